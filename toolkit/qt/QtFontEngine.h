#pragma once
#include <QFont>

#include "toolkit/Bitmap.h"

namespace tk::qt {

// Text through Qt's fonts. The program's font names are served by free fonts of
// the same metrics: "courier new" by Liberation Mono, the window font
// "MS Sans Serif" by Liberation Sans. Sizes in points are taken at 96 dots per
// inch (12 points are 16 pixels), whatever the screen says.
class QtFontEngine : public FontEngine {
 public:
  // The window font is measured as the controls show it (WindowFont), so that a
  // label sized by it holds its whole text.
  TextSize Measure(const Font& font, std::string_view utf8) override;
  void Draw(Bitmap& target, int x, int y, const Font& font, Color background,
            std::string_view utf8) override;

  static QFont ToQFont(const Font& font);
  // The font of the windows' controls.
  static QFont WindowFont();
  static int PixelSize(int points);
  // The font in the largest size whose lines (ascent and descent) fit `height`
  // pixels, as a font height is meant on Windows.
  static QFont FontOfHeight(QFont font, int height);
};

}  // namespace tk::qt
