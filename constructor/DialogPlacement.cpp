/*
 * Clamps an already placed dialog's left edge to 0 and hides a list of zero width.
 */
#include "constructor/DialogPlacement.h"

#include "ui/EditDialog.h"

void PlaceBesideImageOnScreen(tk::Form& dialog) {
  PlaceBesideImage(dialog);
  if (dialog.Left() < 0) dialog.SetBounds(0, dialog.Top(), dialog.Width(), dialog.Height());
}

void ShowColorListWhileOpen(tk::ListBox& list) { list.SetVisible(list.Width() > 0); }
