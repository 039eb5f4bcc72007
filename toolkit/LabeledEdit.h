#pragma once
#include <string>

#include "toolkit/Controls.h"

namespace tk {

// An edit with its label just above it. The label is a control of the window of
// its own, named after the edit with "Label" added; it shows and hides with the edit.
class LabeledEdit : public Edit {
 public:
  static constexpr int kLabelHeight = 13;
  static constexpr int kLabelSpacing = 3;

  LabeledEdit(Form* owner, const std::string& name) : Edit(owner, name), EditLabel(owner, name + "Label") {}

  // The label at (left, top), the edit below it.
  void Place(int left, int top, int width, int height) {
    EditLabel.SetBounds(left, top, width, kLabelHeight);
    SetBounds(left, top + kLabelHeight + kLabelSpacing, width, height);
  }
  void SetShown(bool shown) {
    EditLabel.SetVisible(shown);
    SetVisible(shown);
  }

  Label EditLabel;
};

}  // namespace tk
