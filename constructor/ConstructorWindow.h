#pragma once
#include <array>
#include <initializer_list>

#include "constructor/Generation.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "ui/common/MainWindowPort.h"

// What the plane-figure and the solid constructor windows share: their place and the
// end of a generation.

inline int Right(const tk::Control& control) { return control.Left() + control.Width(); }

// The dialog's right edge at the left edge of the main window's image, but never
// left of the screen (a long explanation line makes the window wide); vertically
// centred on the screen.
void PlaceBesideImageOnScreen(tk::Form& dialog, const MainWindowPort& main);

// A label with its fixed caption, sized to it, and its edit on the same row.
struct LabelledRow {
  tk::Label& label;
  const char* caption;
  tk::Edit& edit;
  int top, editLeft, editWidth;
};
void PlaceRows(std::initializer_list<LabelledRow> rows, int labelLeft);

// The three explanation lines, each label sized to its text.
void SetExplanation(tk::Label& first, tk::Label& second, tk::Label& third, const std::array<const char*, 3>& lines);

// "Создать" and "Отмена" centred in the window, 30 pixels apart.
void CentreButtons(const tk::Form& dialog, tk::Button& create, tk::Button& cancel);

// A size or count edit changed: only a text that is a whole number 0 or more has
// any effect, not even a rebuild otherwise.
bool OwnTextCounts(const tk::Edit& edit);

// What "Создать" does after the generator ran: a refusal for the number limit goes
// to the status line; a generation marks the project changed. True when the dialog
// is to close.
bool FinishGeneration(GenerateResult result, MainWindowPort& main);
