#include "ui/common/ColorPicker.h"

#include <algorithm>
#include <string>

#include "model/Colors.h"

ColorPicker::ColorPicker(tk::Form& window, tk::ListBox& list, tk::Edit& colorEdit, Shut shut)
    : window_(window), list_(list), colorEdit_(colorEdit), shut_(shut) {}

void ColorPicker::AddLabels() {
  for (const char* label : ColorLabels) list_.Items().Append(label);
  // Open, the list holds its labels whole; sliding, it shows no scroll bar.
  list_.SetHorizontalScrollBar(false);
  // Enter while choosing a colour does not create or change anything yet.
  list_.SetKeepsEnter(true);
}

void ColorPicker::Reset() {
  window_.KillTimer(kOpenTimer);
  window_.KillTimer(kShutTimer);
  list_.SetWidth(0);
  list_.SetVisible(false);
}

void ColorPicker::Open(const ColorListPlace& place, int targetWidth) {
  if (list_.Visible()) return;
  list_.SetBounds(place.left, place.top, 0, place.height);
  list_.SetVisible(true);
  targetWidth_ = targetWidth;
  window_.SetTimer(kOpenTimer, kTimerPeriodMs);
}

void ColorPicker::Open(int targetWidth) {
  if (list_.Width() != 0) return;
  targetWidth_ = targetWidth;
  window_.SetTimer(kOpenTimer, kTimerPeriodMs);
}

void ColorPicker::Pick() {
  // A list without a selection gives index 20, which names no colour.
  const int index = list_.ItemIndex() < 0 ? kColorCount : list_.ItemIndex();
  std::string name;
  ColorNameByIndex(index, name);
  colorEdit_.SetText(name);
  // The keyboard goes on in the colour edit, not in the next control after the list
  // that is about to hide.
  colorEdit_.SetFocus();
  // Left running, the opening timer would tick before the first tick of the
  // shutting one and stop it: the list would stay open.
  window_.KillTimer(kOpenTimer);
  window_.SetTimer(kShutTimer, kTimerPeriodMs);
}

void ColorPicker::Tick(int timerId) {
  if (timerId == kOpenTimer) TickOpen();
  if (timerId == kShutTimer) TickShut();
  if (shut_ == Shut::ZeroWidth) HideWhileZeroWidth();
}

void ColorPicker::TickOpen() {
  window_.KillTimer(kShutTimer);
  if (shut_ == Shut::Hidden) {
    list_.SetWidth(list_.Width() + kStep);
    if (list_.Width() >= targetWidth_) window_.KillTimer(kOpenTimer);
    return;
  }
  if (list_.Width() < targetWidth_)
    list_.SetWidth(list_.Width() + kStep);
  else
    window_.KillTimer(kOpenTimer);
}

void ColorPicker::TickShut() {
  window_.KillTimer(kOpenTimer);
  if (shut_ == Shut::Hidden) {
    list_.SetWidth(std::max(list_.Width() - kStep, 0));
    if (list_.Width() > 0) return;
    list_.SetVisible(false);
    window_.KillTimer(kShutTimer);
    return;
  }
  if (list_.Width() > 0)
    list_.SetWidth(std::max(list_.Width() - kStep, 0));
  else
    window_.KillTimer(kShutTimer);
}

void ColorPicker::HideWhileZeroWidth() { list_.SetVisible(list_.Width() > 0); }

bool ColorPicker::IsShut() const { return !list_.Visible() || list_.Width() == 0; }
