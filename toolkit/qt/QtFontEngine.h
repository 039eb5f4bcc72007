#pragma once
#include <QFont>

#include "toolkit/Bitmap.h"

namespace tk::qt {

// Text through Qt's fonts. The program's font names are served by free fonts of
// the same metrics: "courier new" by Liberation Mono, the window font
// "MS Sans Serif" by the font whose text widths come closest to it (the figures are
// in tools/WindowFontWidths.txt). Sizes in points are taken at 96 dots per inch
// (12 points are 16 pixels), whatever the screen says.
class QtFontEngine : public FontEngine {
 public:
  // The program's engine, with the window font of WindowFont().
  QtFontEngine();
  // An engine with another window font, to compare fonts by the windows they give.
  explicit QtFontEngine(const QFont& windowFont);

  // The window font is measured as the controls show it, so that a label sized by it
  // holds its whole text.
  TextSize Measure(const Font& font, std::string_view utf8) override;
  TextSize Draw(Bitmap& target, int x, int y, const Font& font, Color background,
                std::string_view utf8) override;

  static QFont ToQFont(const Font& font);
  // The font of the windows' controls.
  static QFont WindowFont();
  // A window font of that family and pixel size, set up as the controls use it.
  static QFont WindowFontOf(const QString& family, int pixelSize);
  static int PixelSize(int points);
  // The font in the largest size whose lines (ascent and descent) fit `height`
  // pixels, as a font height is meant on Windows.
  static QFont FontOfHeight(QFont font, int height);

 private:
  QFont windowFont_;
};

}  // namespace tk::qt
