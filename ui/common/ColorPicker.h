#pragma once
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// Where a sliding colour list stands while it is open: its left edge, its top and
// its height. It slides open from the left edge towards the right.
struct ColorListPlace {
  int left = 0;
  int top = 0;
  int height = 0;
};

// The sliding colour list of the point and line dialogs and of both constructors:
// "..." slides the list of the twenty colour labels open, a pick writes the colour
// name into the window's colour edit and slides the list shut again. Two timers of
// the window drive the sliding, 2 pixels a tick; the window forwards its timer
// ticks here.
//
// The windows differ in what a shut list is: the dialogs hide it and place it
// afresh at every opening (Hidden); the constructors keep it at its place, only
// 0 pixels wide (ZeroWidth), and hidden while it is, so that no host shows it at a
// width of its own. The two kinds also step as those windows always did:
// a hidden-kind list stops its timer on the tick that reaches the target, a
// zero-width list on the tick after it.
class ColorPicker {
 public:
  enum class Shut { Hidden, ZeroWidth };

  static constexpr int kOpenTimer = 0;
  static constexpr int kShutTimer = 1;
  static constexpr int kTimerPeriodMs = 10;
  static constexpr int kStep = 2;

  ColorPicker(tk::Form& window, tk::ListBox& list, tk::Edit& colorEdit, Shut shut);

  // Fills the list with the colour labels in the order of the colour names; once,
  // when the window is created.
  void AddLabels();
  // Shuts the list at once and stops both timers; at every opening of the window.
  void Reset();

  // "..." of a Hidden list: unless the list is shown already, places it, 0 wide,
  // shows it and starts sliding it open to `targetWidth`.
  void Open(const ColorListPlace& place, int targetWidth);
  // "..." of a ZeroWidth list: only while it is 0 wide, starts sliding it open at its
  // own place to `targetWidth`.
  void Open(int targetWidth);
  // A click on the list: the colour edit gets the name of the first selected label
  // (the empty text when none is selected), which runs its change handler, and the
  // keyboard; the list stops opening and starts sliding shut.
  void Pick();
  // A tick of a window timer. Numbers other than the two timers' are ignored.
  void Tick(int timerId);

  // The list is shut: hidden, or 0 wide.
  bool IsShut() const;

 private:
  void TickOpen();
  void TickShut();
  void HideWhileZeroWidth();

  tk::Form& window_;
  tk::ListBox& list_;
  tk::Edit& colorEdit_;
  Shut shut_;
  int targetWidth_ = 0;
};
