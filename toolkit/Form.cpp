/*
 * Keeps a window's state and decides how it opens, closes and answers unused keys. Setters store a
 * value and have the peer sync, while the event loop, frame sizes and timers come from the current
 * host. Modal closing runs through SetModalResult, which Close and a button with a result both
 * reach; a window opened by Show closes through Hide.
 */
#include "toolkit/Form.h"

#include "toolkit/Host.h"

namespace tk {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  if (peer_) peer_->FormDestroyed();
}

void Form::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed();
}

void Form::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

int Form::ClientWidth() const {
  // The frame is asked for at each call: a width of 400 with 8 on both sides gives 384.
  const NonClientArea frame = CurrentHost().NonClient(*this);
  return width_ - frame.left - frame.right;
}

int Form::ClientHeight() const {
  const NonClientArea frame = CurrentHost().NonClient(*this);
  return height_ - frame.top - frame.bottom;
}

void Form::SetBorderStyle(BorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  Changed();
}

void Form::SetBorderIcons(BorderIcons icons) {
  // BorderIcons has no comparison, so the peer syncs even when nothing changed.
  borderIcons_ = icons;
  Changed();
}

void Form::SetPosition(FormPosition p) {
  if (p == position_) return;
  position_ = p;
  Changed();
}

void Form::SetFullScreen(bool v) {
  if (v == fullScreen_) return;
  fullScreen_ = v;
  Changed();
}

void Form::SetBackgroundColor(Color c) {
  if (c == background_) return;
  background_ = c;
  Changed();
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

void Form::Register(Control& control) {
  controls_.push_back(&control);
  if (peer_) peer_->ControlAdded(control);
}

ModalResult Form::ShowModal() {
  modalResult_ = mrNone;
  // Set before the handlers run, so that a result set in OnShow already counts as closing and runs
  // OnClose.
  modal_ = true;
  visible_ = true;
  // A failed conversion in the opening handlers is reported and the window shows
  // all the same, as it does for any other handler of a shown window.
  if (OnShow) Dispatch(OnShow);
  if (OnActivate) Dispatch(OnActivate);
  ModalResult result = modalResult_;
  // A result set by an opening handler skips the modal loop.
  if (result == mrNone) result = CurrentHost().RunModal(*this);
  modal_ = false;
  visible_ = false;
  if (OnHide) OnHide();
  return result;
}

// OnClose runs once a showing, when the first result is set.
void Form::SetModalResult(ModalResult r) {
  // Setting mrOk and then mrCancel leaves mrCancel but runs OnClose once; a Close from inside
  // OnClose cannot recurse for the same reason.
  const bool closing = modalResult_ == mrNone;
  modalResult_ = r;
  if (!modal_ || r == mrNone) return;
  if (closing && OnClose) OnClose();
  CurrentHost().EndModal(*this);
}

void Form::Show() {
  if (modeless_) {
    CurrentHost().ShowModeless(*this);
    return;
  }
  modeless_ = true;
  visible_ = true;
  if (OnShow) Dispatch(OnShow);
  CurrentHost().ShowModeless(*this);
}

void Form::Hide() {
  if (!modeless_) return;
  // Cleared before OnHide, so a Hide called from that handler returns at once.
  modeless_ = false;
  visible_ = false;
  CurrentHost().HideModeless(*this);
  if (OnHide) OnHide();
}

void Form::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return;
  if (modal_) {
    // A result already chosen is kept; mrNone would close nothing, hence mrCancel.
    SetModalResult(modalResult_ != mrNone ? modalResult_ : mrCancel);
    return;
  }
  if (modeless_) {
    Hide();
    return;
  }
  visible_ = false;
  CurrentHost().Quit();
}

void Form::UnusedKey(int key) {
  if (!visible_) return;
  if (key == VK_ESCAPE) {
    if (modeless_ || (modal_ && modalResult_ == mrNone)) Close();
    return;
  }
  if (key != VK_RETURN || (modal_ && modalResult_ != mrNone)) return;
  // The first match in registration order is pressed, and no other.
  for (Control* control : controls_) {
    auto* button = dynamic_cast<Button*>(control);
    if (button && button->Default() && button->Visible() && button->Enabled()) {
      button->Click();
      return;
    }
  }
}

bool Form::Active() const { return CurrentHost().IsActiveWindow(*this); }

void Form::SetTimer(int id, int periodMs) { CurrentHost().SetTimer(*this, id, periodMs); }

void Form::KillTimer(int id) { CurrentHost().KillTimer(*this, id); }

}  // namespace tk
