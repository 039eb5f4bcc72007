#include "toolkit/qt/ImageWidget.h"

#include <QImage>
#include <QPainter>

namespace tk::qt {

ImageWidget::ImageWidget(const Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

QSize ImageWidget::sizeHint() const { return {image_.Picture().Width(), image_.Picture().Height()}; }

void ImageWidget::paintEvent(QPaintEvent*) {
  const Bitmap& picture = image_.Picture();
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  // A view of the bitmap's own pixels, 0xFFRRGGBB as Qt's RGB32: nothing is copied.
  const QImage view(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                    static_cast<qsizetype>(picture.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(this);
  if (image_.Stretch())
    painter.drawImage(rect(), view);
  else
    painter.drawImage(0, 0, view);
}

}  // namespace tk::qt
