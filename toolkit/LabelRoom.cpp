/*
 * Measures the text of each shown label and compares its right end with up to three limits: the
 * label's box, the nearest control beside it and the client area. Each limit passed adds its own
 * entry, so one label can appear several times.
 */
#include "toolkit/LabelRoom.h"

#include "toolkit/AutoSize.h"

namespace tk {

namespace {

bool Overlap(int top1, int height1, int top2, int height2) {
  // Rows that only touch do not overlap: a label at 0 with height 13 misses a control at 13.
  return top1 < top2 + height2 && top2 < top1 + height1;
}

// The nearest shown control right of the label's left edge whose rows meet the label's.
const Control* Beside(const Form& form, const Label& label, int labelHeight) {
  const Control* nearest = nullptr;
  for (const Control* control : form.Controls()) {
    if (control == &label || !control->Visible() || control->Width() <= 0) continue;
    if (control->Left() <= label.Left() || !Overlap(label.Top(), labelHeight, control->Top(), control->Height()))
      continue;
    if (!nearest || control->Left() < nearest->Left()) nearest = control;
  }
  return nearest;
}

}  // namespace

std::vector<CrampedLabel> CrampedLabels(const Form& form) {
  std::vector<CrampedLabel> cramped;
  for (const Control* control : form.Controls()) {
    const auto* label = dynamic_cast<const Label*>(control);
    if (!label || !label->Visible() || label->Caption().empty() || label->FontHeight() > 0) continue;
    const TextSize text = Fonts().Measure(WindowFont(), label->Caption());
    const int right = label->Left() + text.width;
    auto check = [&](int limit, const std::string& against) {
      // Ending exactly at the limit is enough room. With a clearance of 1, a text ending at 60
      // fits beside a control at 61 but not at 60.
      if (right > limit) cramped.push_back({label->Name(), label->Caption(), right, limit, against});
    };
    // A label left at a width of 0 takes the width of its text.
    if (label->Width() > 0) check(label->Left() + label->Width(), "its box");
    const int height = label->Height() > 0 ? label->Height() : text.height;
    if (const Control* next = Beside(form, *label, height)) check(next->Left() - kLabelClearance, next->Name());
    check(form.ClientWidth(), "the client area");
  }
  return cramped;
}

}  // namespace tk
