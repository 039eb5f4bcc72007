#include "constructor/DialogPlacement.h"

#include <algorithm>

#include "toolkit/Host.h"
#include "ui/BaseM.h"

void PlaceBesideImage(tk::Form& dialog) {
  const int left = Form1->Left() + Form1->Image1.Left() - dialog.Width();
  const int top = (tk::CurrentHost().ScreenHeight() - dialog.Height()) / 2;
  dialog.SetBounds(std::max(left, 0), top, dialog.Width(), dialog.Height());
}

void SetColorListWidth(tk::ListBox& list, int width) {
  list.SetWidth(width);
  list.SetVisible(width > 0);
}
