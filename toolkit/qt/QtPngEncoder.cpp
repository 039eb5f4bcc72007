#include "toolkit/qt/QtPngEncoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace tk::qt {

std::string QtPngEncoder::Encode(const Bitmap& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return {};
  // The bitmap's pixels are 0xFFRRGGBB, Qt's RGB32; the file gets them without alpha.
  const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                     static_cast<qsizetype>(picture.Width()) * 4, QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return {};
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tk::qt
