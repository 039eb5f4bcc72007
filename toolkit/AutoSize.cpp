/*
 * Fixes the window font and fits a label's bounds to its caption as measured in that font.
 */
#include "toolkit/AutoSize.h"

namespace tk {

Font WindowFont() { return Font{"MS Sans Serif", 8, clBlack}; }

void SetAutoSizeCaption(Label& label, const std::string& caption) {
  label.SetCaption(caption);
  const TextSize size = Fonts().Measure(WindowFont(), caption);
  label.SetBounds(label.Left(), label.Top(), size.width, size.height);
}

}  // namespace tk
