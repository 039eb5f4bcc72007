#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "toolkit/Bitmap.h"

namespace tk {

class Form;

// The backend's side of a control: told to show the control's new state.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Sync() = 0;
  // Paints the control at once, inside the running handler, handling no input; the
  // window system's other events go on meanwhile, so that the window's frame follows
  // a window that changed its size.
  virtual void Repaint() {}
  // Gives the control the keyboard.
  virtual void Focus() {}
};

enum class MouseButton { Left, Right, Middle };

// The modifier keys held at a mouse press.
struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const ShiftState&) const = default;
};

// Key codes the windows react to.
enum Key : int {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_ESCAPE = 27,
  VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
  VK_F1 = 112, VK_F4 = 115, VK_F9 = 120, VK_ADD = 107, VK_SUBTRACT = 109,
};

// A control of a window, named as the window names it. Setters that change
// nothing fire nothing; a setter that changes a value tells the peer.
class Control {
 public:
  Control(Form* owner, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Form* Owner() const { return owner_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  // Gives the control the keyboard, as a Tab to it would: an edit's text is selected.
  void SetFocus();

  void SetPeer(ControlPeer* peer) { peer_ = peer; }
  ControlPeer* Peer() const { return peer_; }

  // Shows the control's present state now, while a long handler is still running
  // (a progress bar as it moves); otherwise the host paints after the event.
  void Repaint() {
    if (peer_) peer_->Repaint();
  }

 protected:
  void Changed() {
    if (peer_) peer_->Sync();
  }

 private:
  Form* owner_;
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  ControlPeer* peer_ = nullptr;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  // Font height in pixels, 0 for the window font.
  int FontHeight() const { return fontHeight_; }
  void SetFontHeight(int h);

 private:
  std::string caption_;
  int fontHeight_ = 0;
};

class Edit : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // A different text runs OnChange, also when the program sets it.
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  std::function<void()> OnChange;
  std::function<void()> OnClick;

 private:
  std::string text_;
  bool readOnly_ = false;
};

enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class Button : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  // A button with a modal result closes its modal window with that result on a click.
  ModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(ModalResult r) { modalResult_ = r; }
  // What a press of the button does: OnClick, then its modal result.
  void Click();
  // The window's action button: Enter presses it wherever the keyboard is in its
  // window, except on another button, which Enter presses, and in a list that keeps
  // Enter (ListBox::KeepsEnter).
  bool Default() const { return default_; }
  void SetDefault(bool v) { default_ = v; }

  std::function<void()> OnClick;

 private:
  std::string caption_;
  ModalResult modalResult_ = mrNone;
  bool default_ = false;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  bool Checked() const { return checked_; }
  // A different state runs OnClick, also when the program sets it.
  void SetChecked(bool v);

  std::function<void()> OnClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

// A list box shows an ItemList: its own, or one it is bound to (the model lists).
class ListBox : public Control {
 public:
  ListBox(Form* owner, std::string name);
  ItemList& Items() { return *items_; }
  const ItemList& Items() const { return *items_; }
  void BindItems(ItemList& items);

  // The first selected item, or -1 when none is. Emptying or replacing the
  // list clears the selection, and so does removing the selected item.
  int ItemIndex() const {
    return selectedIn_ == items_->Replacements() && itemIndex_ < items_->Count() ? itemIndex_ : -1;
  }
  void SetItemIndex(int index);

  // A horizontal scroll bar shows when an item is wider than the list; items are
  // never cut short.
  bool HorizontalScrollBar() const { return horizontalScrollBar_; }
  void SetHorizontalScrollBar(bool v);
  // Enter in the list stays there instead of pressing the window's default button
  // (a list that is chosen from while the window's work goes on).
  bool KeepsEnter() const { return keepsEnter_; }
  void SetKeepsEnter(bool v) { keepsEnter_ = v; }

  // A press of a mouse button; a left press has already moved the selection.
  std::function<void(MouseButton)> OnMouseDown;
  // A left press on an item, after OnMouseDown; and each move of the selection
  // by the user's keyboard. SetItemIndex runs no handler.
  std::function<void()> OnClick;

 private:
  ItemList ownItems_;
  ItemList* items_;
  int itemIndex_ = -1;
  // The list's replacement count when the selection was made.
  unsigned selectedIn_ = 0;
  bool horizontalScrollBar_ = true;
  bool keepsEnter_ = false;
};

class ProgressBar : public Control {
 public:
  using Control::Control;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  void SetPosition(int position);

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

// A multi-line text, read-only for the user when ReadOnly is set.
class Memo : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool VerticalScrollBar() const { return verticalScrollBar_; }
  void SetVerticalScrollBar(bool v);

 private:
  std::vector<std::string> lines_;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  bool verticalScrollBar_ = false;
};

// One text along the bottom edge of its window.
class StatusBar : public Control {
 public:
  using Control::Control;
  const std::string& SimpleText() const { return text_; }
  void SetSimpleText(const std::string& text);

 private:
  std::string text_;
};

// Shows its bitmap. Drawing on the bitmap needs no call: the host repaints the
// images after every event.
class Image : public Control {
 public:
  using Control::Control;
  Bitmap& Picture() { return picture_; }
  const Bitmap& Picture() const { return picture_; }
  // Show the picture scaled to the control's size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);

  // The mouse on the image, at pixel (x, y) of the control. A move is told only
  // while a button pressed on the image is held, also outside the image. Moves
  // that come while a handler runs are merged: the next pass of the event loop
  // tells one move, to the latest place.
  std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(MouseButton, int x, int y)> OnMouseUp;
  // The second press of a double click with the left button, told instead of its
  // OnMouseDown; its release is an OnMouseUp.
  std::function<void(int x, int y)> OnDblClick;
  // The tool tip for the pointer resting at (x, y); an empty text shows none.
  std::function<std::string(int x, int y)> OnToolTip;
  // The wheel turned over the image with the pointer at (x, y), by whole notches:
  // positive away from the user, negative towards.
  std::function<void(int steps, int x, int y)> OnMouseWheel;
  // A key pressed while the image has the keyboard, after the window's key preview.
  // A press of any mouse button on the image gives it the keyboard.
  std::function<void(int key)> OnKeyDown;

 private:
  Bitmap picture_;
  bool stretch_ = false;
};

}  // namespace tk
