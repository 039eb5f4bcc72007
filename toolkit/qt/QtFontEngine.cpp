#include "toolkit/qt/QtFontEngine.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "toolkit/qt/QtText.h"

namespace tk::qt {

namespace {

// The window font: the family, size and hinting whose text widths come closest to
// the design's "MS Sans Serif" of 8 points (tools/WindowFontWidths.txt).
constexpr const char* kWindowFamily = "Liberation Sans";
constexpr int kWindowPixelSize = 11;
constexpr QFont::HintingPreference kWindowHinting = QFont::PreferFullHinting;

QString FamilyFor(const std::string& name) {
  const QString wanted = ToQString(name).trimmed().toLower();
  if (wanted == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
  if (wanted == QLatin1String("ms sans serif") || wanted.isEmpty()) return QString::fromLatin1(kWindowFamily);
  return ToQString(name);
}

// The controls' font: labels size themselves to their texts in it.
bool IsWindowFont(const Font& font) {
  return ToQString(font.name).trimmed().toLower() == QLatin1String("ms sans serif") && font.size == 8;
}

}  // namespace

int QtFontEngine::PixelSize(int points) {
  if (points <= 0) return 1;
  // Points * 96 / 72, to the nearest pixel.
  return (points * 4 + 1) / 3;
}

QFont QtFontEngine::ToQFont(const Font& font) {
  QFont qfont(FamilyFor(font.name));
  qfont.setPixelSize(PixelSize(font.size));
  // Whole-pixel glyph advances and no blending, as the program's text has on
  // Windows: a text is as wide as its characters, and every pixel of it is in
  // the font or the background colour.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}

QtFontEngine::QtFontEngine() : QtFontEngine(WindowFont()) {}

QtFontEngine::QtFontEngine(const QFont& windowFont) : windowFont_(windowFont) {}

QFont QtFontEngine::WindowFont() {
  QFont qfont = WindowFontOf(QString::fromLatin1(kWindowFamily), kWindowPixelSize);
  qfont.setHintingPreference(kWindowHinting);
  return qfont;
}

QFont QtFontEngine::WindowFontOf(const QString& family, int pixelSize) {
  QFont qfont(family);
  qfont.setPixelSize(pixelSize);
  return qfont;
}

QFont QtFontEngine::FontOfHeight(QFont font, int height) {
  int size = std::max(height, 1);
  font.setPixelSize(size);
  while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
  return font;
}

TextSize QtFontEngine::Measure(const Font& font, std::string_view utf8) {
  if (IsWindowFont(font)) {
    // Measured as a label lays its text out, so that a label sized by it shows its
    // whole text.
    const QFontMetrics metrics(windowFont_);
    constexpr int kRoom = 1 << 20;
    const QRect box =
        metrics.boundingRect(QRect(0, 0, kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop, ToQString(utf8));
    return {box.width(), box.height(), metrics.ascent()};
  }
  QFontMetrics metrics(ToQFont(font));
  return {metrics.horizontalAdvance(ToQString(utf8)), metrics.height(), metrics.ascent()};
}

TextSize QtFontEngine::Draw(Bitmap& target, int x, int y, const Font& font, Color background,
                            std::string_view utf8) {
  if (target.Width() <= 0 || target.Height() <= 0) return {};
  // The painter works on the bitmap's own pixels: 0xFFRRGGBB is Qt's RGB32.
  QImage image(reinterpret_cast<uchar*>(target.Bits()), target.Width(), target.Height(),
               static_cast<qsizetype>(target.Width()) * 4, QImage::Format_RGB32);
  const QFont qfont = ToQFont(font);
  const QString text = ToQString(utf8);
  QFontMetrics metrics(qfont);
  const TextSize size{metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
  QPainter painter(&image);
  painter.fillRect(x, y, size.width, size.height, ToQColor(background));
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.color));
  painter.drawText(x, y + size.ascent, text);
  return size;
}

}  // namespace tk::qt
