/*
 * Gives the constructor dialogs their common layout steps, their test of a typed size and their
 * handling of a generator's result. A label gets its width from its caption, so whatever is
 * positioned from that label must be placed afterwards.
 */
#include "constructor/ConstructorWindow.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/IntConv.h"
#include "toolkit/AutoSize.h"
#include "toolkit/Host.h"
#include "ui/common/EditDialog.h"

void PlaceBesideImageOnScreen(tk::Form& dialog, const MainWindowPort& main) {
  PlaceBesideImage(dialog, main.ImageLeftOnScreen());
  // On a screen larger than the work area the room left of the area serves too.
  const int screenLeft = std::min(0, tk::CurrentHost().WholeScreen().left);
  if (dialog.Left() < screenLeft) dialog.SetBounds(screenLeft, dialog.Top(), dialog.Width(), dialog.Height());
}

void PlaceRows(std::initializer_list<LabelledRow> rows, int labelLeft) {
  for (const LabelledRow& row : rows) {
    row.label.SetBounds(labelLeft, row.top, 0, 0);
    tk::SetAutoSizeCaption(row.label, row.caption);
    row.edit.SetBounds(row.editLeft, row.top, row.editWidth, kDialogEditHeight);
  }
}

void SetExplanation(tk::Label& first, tk::Label& second, tk::Label& third, const std::array<const char*, 3>& lines) {
  tk::SetAutoSizeCaption(first, lines[0]);
  tk::SetAutoSizeCaption(second, lines[1]);
  tk::SetAutoSizeCaption(third, lines[2]);
}

void CentreButtons(const tk::Form& dialog, tk::Button& create, tk::Button& cancel) {
  // Both buttons are taken to be as wide as the first: in a dialog of 536 with buttons of 89 they
  // start at 164 and 283, leaving 164 on either side.
  create.SetLeft((dialog.Width() - 2 * create.Width() - 30) / 2);
  cancel.SetLeft(Right(create) + 30);
}

bool OwnTextCounts(const tk::Edit& edit) {
  const std::optional<std::int32_t> value = TryStrToInt(edit.Text());
  return value && *value >= 0;
}

bool FinishGeneration(GenerateResult result, MainWindowPort& main) {
  // A result without a message leaves the status line untouched, and one other than kDone leaves
  // the project unmarked.
  if (const char* message = RefusalMessage(result)) main.SetStatusText(message);
  if (result != GenerateResult::kDone) return false;
  main.MarkChanged();
  return true;
}
