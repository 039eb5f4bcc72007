#include "app/AxisLabelFonts.h"

#include <string>

#include "AxisLabelSizes.h"
#include "geometry/ObjectImage.h"

AxisLabelFonts::AxisLabelFonts() { tk::SetFontEngine(this); }

AxisLabelFonts::~AxisLabelFonts() {
  // The text drawing puts the stand-in back when it goes, and so does this.
  qt_.reset();
  tk::SetFontEngine(nullptr);
}

tk::FontEngine* AxisLabelFonts::QtFonts() {
  // Once loaded, Qt's fonts are installed in place of these.
  if (!qt_) qt_.emplace();
  return qt_->Ready() ? &tk::Fonts() : nullptr;
}

tk::TextSize AxisLabelFonts::Measure(const tk::Font& font, std::string_view utf8) {
  if (font.name == kAxisLabelFontName && font.size == kAxisLabelFontSize)
    for (std::size_t i = 0; i < kAxisLabels.size(); ++i)
      if (utf8 == kAxisLabels[i]) return kMeasuredAxisLabels[i];
  tk::FontEngine* qt = QtFonts();
  return qt ? qt->Measure(font, utf8) : tk::TextSize{};
}

tk::TextSize AxisLabelFonts::Draw(tk::Bitmap& target, int x, int y, const tk::Font& font, tk::Color background,
                                  std::string_view utf8) {
  if (tk::FontEngine* qt = QtFonts()) return qt->Draw(target, x, y, font, background, utf8);
  return {};
}
