#pragma once
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// What the two constructor windows share in their layout.

inline int Right(const tk::Control& control) { return control.Left() + control.Width(); }

// The dialog's right edge at the left edge of the main window's image, but never
// left of the screen (a long explanation line makes the window wide); vertically
// centred on the screen.
void PlaceBesideImageOnScreen(tk::Form& dialog);

// The colour list is shut while it is 0 pixels wide; a shut list is also hidden, so
// that no host shows it at a width of its own.
void ShowColorListWhileOpen(tk::ListBox& list);
