#pragma once
#include <string>
#include <vector>

#include "toolkit/Form.h"

namespace tk {

// A label whose text, in the window font as the host's font engine measures it, does
// not have the room it needs: it runs past the label's own box, into the control that
// stands beside it on its row, or out of the window's client area.
struct CrampedLabel {
  std::string label;
  std::string text;
  // Where the text ends, and where it had to end by.
  int textRight = 0;
  int limit = 0;
  // What the limit is: "its box", "the client area" or the name of the control.
  std::string against;
};

// Pixels left free between the end of a label's text and the control beside it.
inline constexpr int kLabelClearance = 1;

// The shown labels of the window in the window font (a label with a font height of
// its own is left out) that lack room.
std::vector<CrampedLabel> CrampedLabels(const Form& form);

}  // namespace tk
