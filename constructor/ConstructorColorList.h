#pragma once
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "ui/ColorPicker.h"

// The sliding colour list of a constructor: it keeps its place and is shut while it
// is 0 pixels wide. A shut list is also hidden, so that no host shows it at a width
// of its own.
class ConstructorColorList {
 public:
  ConstructorColorList(tk::Form& window, tk::ListBox& list, tk::Edit& colorEdit);
  // Once, when the window is created.
  void AddLabels();
  // At every opening of the window: shut, timers stopped.
  void Reset();
  // "...": slides the list open to `targetWidth` while it is shut.
  void Open(int targetWidth);
  // A click on the list: the colour name goes into the colour edit, the list shuts.
  void Pick();
  void Tick(int timerId);

 private:
  void ShowWhileOpen();

  tk::Form& window_;
  tk::ListBox& list_;
  ColorPicker picker_;
};
