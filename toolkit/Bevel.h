#pragma once
#include "toolkit/Controls.h"

namespace tk {

// A sunken frame drawn around a group of controls; it shows nothing else.
class Bevel : public Control {
 public:
  using Control::Control;
};

}  // namespace tk
