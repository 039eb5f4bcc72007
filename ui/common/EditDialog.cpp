/*
 * Lays out the edit dialogs in pixels, fills their lists and builds procedure texts, keeping no
 * state between calls.
 */
#include "ui/common/EditDialog.h"

#include "toolkit/Host.h"

namespace {

constexpr int kLabelLeft = 10;
constexpr int kEditGap = 8;
constexpr int kButtonGap = 20;

}  // namespace

void PlaceBesideImage(tk::Form& dialog, int imageLeft) {
  // The dialog needs its final size before this call: at width 300 and imageLeft 500, left becomes
  // 200.
  const int left = imageLeft - dialog.Width();
  const int top = (tk::CurrentHost().ScreenHeight() - dialog.Height()) / 2;
  dialog.SetBounds(left, top, dialog.Width(), dialog.Height());
}

void PlaceButtonRow(tk::Button& action, tk::Button& cancel, int left, int top) {
  action.SetBounds(left, top, kDialogButtonWidth, kDialogButtonHeight);
  cancel.SetBounds(left + kDialogButtonWidth + kButtonGap, top, kDialogButtonWidth, kDialogButtonHeight);
}

void ShowListCopy(tk::ListBox& list, const ItemList& items) {
  list.Items().CopyFrom(items);
  list.SetItemIndex(-1);
}

void PlaceRow(tk::Label& label, int labelWidth, tk::Edit& edit, int editWidth, int top) {
  label.SetBounds(kLabelLeft, top, labelWidth, kDialogLabelHeight);
  // A labelWidth of 50 puts the edit at 10 + 50 + 8 = 68.
  edit.SetBounds(kLabelLeft + labelWidth + kEditGap, top, editWidth, kDialogEditHeight);
}

std::string ComposeProcedure(std::string_view name, std::initializer_list<std::string_view> fields) {
  std::string text(name);
  text += '(';
  // Empty until the first field is written, so "P" with "1", "", "2" gives "P(1,,2)" and no fields
  // give "P()".
  const char* separator = "";
  for (std::string_view field : fields) {
    text += separator;
    text += field;
    separator = ",";
  }
  text += ')';
  return text;
}
