/*
 * Implements the controls' setters on one pattern: an unchanged value returns at once, otherwise
 * the field is stored and Changed then tells the peer, if there is one. Where a setter also runs a
 * handler, it does so last, so the handler finds the new value in place. Replacing a memo's lines
 * or binding a list skips the comparison and tells the peer regardless.
 */
#include "toolkit/Controls.h"

#include "toolkit/Form.h"
#include "toolkit/Host.h"

namespace tk {

// Registration happens in the base constructor, before the derived part exists, so Register and
// the peer's ControlAdded can rely only on what Control itself holds.
Control::Control(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {
  if (owner_) owner_->Register(*this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void Control::SetFocus() { CurrentHost().FocusControl(*this); }

void Label::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Changed();
}

void Label::SetFontHeight(int h) {
  if (h == fontHeight_) return;
  fontHeight_ = h;
  Changed();
}

// An OnChange that sets the text again re-enters here; the comparison ends the recursion once the
// text no longer differs.
void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed();
  if (OnChange) OnChange();
}

void Edit::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Changed();
}

void Button::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Changed();
}

// The button's result is read after OnClick, so the handler can still set it to mrNone and keep
// the window open.
void Button::Click() {
  if (OnClick) OnClick();
  if (modalResult_ != mrNone && Owner() && Owner()->IsModal()) Owner()->SetModalResult(modalResult_);
}

void CheckBox::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  Changed();
}

void CheckBox::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Changed();
  if (OnClick) OnClick();
}

ListBox::ListBox(Form* owner, std::string name) : Control(owner, std::move(name)), items_(&ownItems_) {}

// Only the address is kept, so the list must live as long as the box shows it.
void ListBox::BindItems(ItemList& items) {
  items_ = &items;
  itemIndex_ = -1;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  // Compares with ItemIndex(), not the raw field: once the list has been replaced the old index
  // counts as -1, so choosing the same row again still takes effect.
  if (index == ItemIndex()) return;
  itemIndex_ = index;
  selectedIn_ = items_->Replacements();
  Changed();
}

void ListBox::SetHorizontalScrollBar(bool v) {
  if (v == horizontalScrollBar_) return;
  horizontalScrollBar_ = v;
  Changed();
}

void ProgressBar::SetRange(int min, int max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  Changed();
}

void ProgressBar::SetPosition(int position) {
  // In the range 0 to 100, a position of 130 becomes 100, and a bar already there is not synced
  // again.
  if (position < min_) position = min_;
  if (position > max_) position = max_;
  if (position == position_) return;
  position_ = position;
  Changed();
}

void Memo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

void Memo::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Changed();
}

void Memo::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  Changed();
}

void Memo::SetVerticalScrollBar(bool v) {
  if (v == verticalScrollBar_) return;
  verticalScrollBar_ = v;
  Changed();
}

void StatusBar::SetSimpleText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void Image::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Changed();
}

}  // namespace tk
