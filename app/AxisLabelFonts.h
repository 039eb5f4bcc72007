#pragma once
// The fonts of a picture drawn as SVG vectors, whose only texts are the axis labels:
// their sizes were measured with Qt's fonts when the program was built
// (tools/MeasureAxisLabels), so that the vectors come out as with Qt's fonts while
// Qt's GUI libraries stay unloaded. Any other text is left to Qt's fonts, which are
// then loaded.
#include <memory>
#include <optional>

#include "app/QtModules.h"
#include "toolkit/Bitmap.h"

class AxisLabelFonts : public tk::FontEngine {
 public:
  // Installed while this lives.
  AxisLabelFonts();
  ~AxisLabelFonts() override;
  AxisLabelFonts(const AxisLabelFonts&) = delete;
  AxisLabelFonts& operator=(const AxisLabelFonts&) = delete;

  tk::TextSize Measure(const tk::Font& font, std::string_view utf8) override;
  tk::TextSize Draw(tk::Bitmap& target, int x, int y, const tk::Font& font, tk::Color background,
                    std::string_view utf8) override;

 private:
  // Nothing when they cannot be loaded; the reason has been said.
  tk::FontEngine* QtFonts();

  std::optional<QtTextDrawing> qt_;
};
