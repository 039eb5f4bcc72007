#pragma once
// What the point and line dialogs share: their place beside the object image, the
// row of their two buttons and the copy of a model list that they show.
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/ItemList.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// What the point and the line dialog do when they open, by the menu item that opens them.
enum class EditDialogMode { Create, Delete, Edit };

// Every control's height in the dialogs, in the window font.
inline constexpr int kDialogLabelHeight = 13;
inline constexpr int kDialogEditHeight = 21;
inline constexpr int kDialogButtonWidth = 75;
inline constexpr int kDialogButtonHeight = 25;

// Places the dialog so that its right edge meets the left edge of the main window's
// image (at the screen column `imageLeft`), vertically centred on the screen.
void PlaceBesideImage(tk::Form& dialog, int imageLeft);

// The action button at (left, top) and the cancel button 20 pixels right of it.
void PlaceButtonRow(tk::Button& action, tk::Button& cancel, int left, int top);

// Shows a copy of a model list, line i being element i, with nothing selected.
void ShowListCopy(tk::ListBox& list, const ItemList& items);

// A label at (10, top) and its edit 8 pixels right of it, both at that top.
void PlaceRow(tk::Label& label, int labelWidth, tk::Edit& edit, int editWidth, int top);

// A procedure text: the name, then the fields as they stand, joined by commas, in
// brackets.
std::string ComposeProcedure(std::string_view name, std::initializer_list<std::string_view> fields);
