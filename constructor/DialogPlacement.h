#pragma once
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// What the two constructor windows share in their layout.

inline int Right(const tk::Control& control) { return control.Left() + control.Width(); }

// The dialog's right edge at the left edge of the main window's image, but never
// left of the screen; vertically centred on the screen.
void PlaceBesideImage(tk::Form& dialog);

// The colour list is closed while its width is 0; a closed list is hidden, so that
// no host shows it at a size of its own.
void SetColorListWidth(tk::ListBox& list, int width);
