/*
 * Plays the user against windows that are drawn nowhere. An action on a control first checks that
 * the control can take it, moves the focus, and then runs the handler through Dispatch, so a
 * conversion error ends up in the message log as it would in a message box. Modal windows,
 * questions and file dialogs are answered at once by callbacks set beforehand, with no loop of
 * their own. Mouse moves are the exception to this directness: one waits in shared press state
 * until ProcessEvents or a later mouse action delivers it. Forms are tracked through a peer, so
 * that pointers to a destroyed form are dropped.
 */
#include "toolkit/HeadlessHost.h"

#include <algorithm>

namespace tk {

namespace {

// Number of characters of a UTF-8 text (continuation bytes do not count).
int CharacterCount(std::string_view utf8) {
  int count = 0;
  // A byte of the form 10xxxxxx continues a character, so "Да" with its four bytes counts as 2.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The text without its last UTF-8 character.
std::string WithoutLastCharacter(std::string text) {
  // Bytes go from the end until one that starts a character has gone: of "Да" the bytes B0 and D0
  // are removed and "Д" stays. An empty text comes back empty.
  while (!text.empty()) {
    unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
  return text;
}

bool Enabled(const Control& control) { return control.Enabled() && control.Visible(); }

}  // namespace

TextSize FixedFontEngine::Cell(const Font& font) {
  // Roughly the cell of a fixed-pitch font at 96 dots per inch.
  int height = font.size * 4 / 3 + 2;
  // Font size 9 gives a height of 9 * 4 / 3 + 2 = 14 and a width of 42 / 5 = 8, rounded down.
  return {height * 3 / 5, height};
}

// Has to return the same three values as Draw, or a layout measured here would not match what is
// drawn.
TextSize FixedFontEngine::Measure(const Font& font, std::string_view utf8) {
  TextSize cell = Cell(font);
  return {cell.width * CharacterCount(utf8), cell.height, cell.height - 2};
}

TextSize FixedFontEngine::Draw(Bitmap& target, int x, int y, const Font& font, Color background,
                               std::string_view utf8) {
  TextSize cell = Cell(font);
  int count = CharacterCount(utf8);
  // The bitmap's brush is borrowed: its colour is put back after the last block, so the caller's
  // next fill is unaffected.
  Color oldBrush = target.BrushColor();
  target.SetBrushColor(background);
  target.FillRect(x, y, x + cell.width * count, y + cell.height);
  // Each character is a block inside its cell, one pixel in from every side.
  target.SetBrushColor(font.color);
  for (int i = 0; i < count; ++i) {
    int left = x + i * cell.width;
    target.FillRect(left + 1, y + 1, left + cell.width - 1, y + cell.height - 1);
  }
  target.SetBrushColor(oldBrush);
  return {cell.width * count, cell.height, cell.height - 2};
}

HeadlessHost::HeadlessHost() {
  // Both globals receive plain pointers into this object, which is why the destructor has to take
  // them back.
  SetFontEngine(&fonts_);
  SetHost(this);
}

HeadlessHost::~HeadlessHost() {
  // Destroying the watches detaches them from the forms still alive, so a form that outlives the
  // host keeps no pointer to a dead peer.
  windows_.clear();
  SetHost(nullptr);
  SetFontEngine(nullptr);
}

void HeadlessHost::AnswerModal(const std::string& formName, std::function<void(Form&)> answer) {
  // The answer stays for every later showing of that name; a second one for the same name replaces
  // it.
  modalAnswers_[formName] = std::move(answer);
}

bool HeadlessHost::TimerActive(const Form& form, int id) const {
  return timers_.count({&form, id}) != 0;
}

int HeadlessHost::TimerPeriod(const Form& form, int id) const {
  auto it = timers_.find({&form, id});
  // A period of 0 can also have been set, so only TimerActive tells whether the timer runs.
  return it == timers_.end() ? 0 : it->second;
}

void HeadlessHost::Tick(Form& form, int id) {
  // No clock runs here: a timer fires only through this call, and stays active afterwards until
  // KillTimer.
  if (!TimerActive(form, id) || !form.OnTimer) return;
  Dispatch([&] { form.OnTimer(id); });
}

void HeadlessHost::Click(Button& button) {
  if (!Enabled(button)) return;
  // The focus moves before the handler runs, so the handler already sees the button as focused.
  focused_ = &button;
  Dispatch([&] { button.Click(); });
}

void HeadlessHost::Click(CheckBox& box) {
  if (!Enabled(box)) return;
  focused_ = &box;
  Dispatch([&] { box.SetChecked(!box.Checked()); });
}

void HeadlessHost::Click(Edit& edit) {
  if (!Enabled(edit)) return;
  focused_ = &edit;
  if (edit.OnClick) Dispatch(edit.OnClick);
}

void HeadlessHost::Choose(MenuItem& item) {
  Dispatch([&] { item.Click(); });
}

bool HeadlessHost::ShortCut(Form& form, const std::string& keys) {
  if (!form.Menu()) return false;
  // Searches depth first, an item before its children, so the first match in menu order wins. It
  // is a std::function because the lambda has to call itself.
  std::function<MenuItem*(MenuItem&)> find = [&](MenuItem& parent) -> MenuItem* {
    for (auto& item : parent.Items()) {
      if (item->HasShortCut(keys)) return item.get();
      if (MenuItem* found = find(*item)) return found;
    }
    return nullptr;
  };
  MenuItem* item = find(*form.Menu());
  if (!item) return false;
  if (item->GivesWayToEdits()) {
    // The cast also accepts classes derived from Edit, such as LabeledEdit. An edit focused in
    // another form does not hold the keys back.
    const auto* edit = dynamic_cast<const Edit*>(focused_);
    if (edit && edit->Owner() == &form) return false;
  }
  Choose(*item);
  return true;
}

void HeadlessHost::Type(Edit& edit, const std::string& utf8) {
  if (!Enabled(edit) || edit.ReadOnly()) return;
  focused_ = &edit;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t length = 1;
    // Takes in the continuation bytes that follow, so a character is never split: for "Дa" the
    // steps are 2 bytes, then 1.
    while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
      ++length;
    // The text is read anew for each character, so a change made by a handler is built upon. A
    // conversion error on one character does not stop the next.
    std::string next = edit.Text() + utf8.substr(i, length);
    Dispatch([&] { edit.SetText(next); });
    i += length;
  }
}

void HeadlessHost::Replace(Edit& edit, const std::string& text) {
  if (!Enabled(edit) || edit.ReadOnly()) return;
  focused_ = &edit;
  Dispatch([&] { edit.SetText(text); });
}

void HeadlessHost::Backspace(Edit& edit) {
  if (!Enabled(edit) || edit.ReadOnly()) return;
  focused_ = &edit;
  Dispatch([&] { edit.SetText(WithoutLastCharacter(edit.Text())); });
}

void HeadlessHost::PressKey(Form& form, int key) {
  if (form.KeyPreview() && form.OnKeyDown) Dispatch([&] { form.OnKeyDown(key); });
  // The image does not use the key up: Esc and Enter still go on to the form below.
  if (auto* image = dynamic_cast<Image*>(focused_); image && image->Owner() == &form && Enabled(*image) &&
                                                   image->OnKeyDown)
    Dispatch([&] { image->OnKeyDown(key); });
  // No control uses Esc. A button and a list that keeps Enter use it themselves;
  // elsewhere it goes to the window.
  const Control* focused = focused_ && focused_->Owner() == &form ? focused_ : nullptr;
  const auto* focusedList = dynamic_cast<const ListBox*>(focused);
  const bool enterUsed = dynamic_cast<const Button*>(focused) || (focusedList && focusedList->KeepsEnter());
  if (key == VK_ESCAPE || (key == VK_RETURN && !enterUsed)) {
    Dispatch([&] { form.UnusedKey(key); });
    return;
  }
  auto* list = dynamic_cast<ListBox*>(focused_);
  if (!list || !Enabled(*list) || list->Items().Count() == 0) return;
  const int last = list->Items().Count() - 1;
  const int index = list->ItemIndex();
  // A list 100 pixels high shows 100 / 16 = 6 whole rows and moves by 5, keeping one row in view.
  // The lower bound of 1 makes a very low list move too.
  const int page = std::max(1, list->Height() / kListRowHeight - 1);
  // Without a selection the keyboard starts from the first item.
  const int from = std::max(index, 0);
  int next = index;
  switch (key) {
    // Without a selection Down picks item 0 instead of stepping past it. The bounds hold the
    // others in range: with last = 9 and a page of 5, Page Down from 7 lands on 9.
    case VK_DOWN: next = index < 0 ? 0 : std::min(index + 1, last); break;
    case VK_UP: next = std::max(from - 1, 0); break;
    case VK_NEXT: next = std::min(from + page, last); break;
    case VK_PRIOR: next = std::max(from - page, 0); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = last; break;
    default: return;
  }
  // A key that leaves the selection where it was, as Down on the last item, runs no OnClick.
  if (next == index) return;
  list->SetItemIndex(next);
  if (list->OnClick) Dispatch(list->OnClick);
}

void HeadlessHost::PressKey(ListBox& list, int key) {
  if (!Enabled(list) || !list.Owner()) return;
  focused_ = &list;
  // Goes through the form, so its key preview sees the key before the list does.
  PressKey(*list.Owner(), key);
}

void HeadlessHost::MouseDown(ListBox& list, int index, MouseButton button) {
  if (!Enabled(list)) return;
  focused_ = &list;
  const bool onItem = index >= 0 && index < list.Items().Count();
  // Selected before OnMouseDown, so that handler finds the new item. Other buttons leave the
  // selection alone but are still told.
  if (button == MouseButton::Left && onItem) list.SetItemIndex(index);
  if (list.OnMouseDown) Dispatch([&] { list.OnMouseDown(button); });
  // A click is a left press on an item; a press below the last item is none.
  if (button == MouseButton::Left && onItem && list.OnClick) Dispatch(list.OnClick);
}

namespace {

// One bit per button lets pressedButtons_ hold several at once.
int ButtonBit(MouseButton button) { return 1 << static_cast<int>(button); }

}  // namespace

void HeadlessHost::MouseDown(Image& image, int x, int y, MouseButton button, ShiftState shift) {
  if (!Enabled(image)) return;
  // A move still waiting belongs before this press and to the image pressed earlier, so it is told
  // before that state is overwritten.
  ProcessEvents();
  focused_ = &image;
  if (pressedImage_ != &image) pressedButtons_ = 0;
  pressedImage_ = &image;
  // Kept beside the image so that WindowDestroyed can compare forms without touching the image.
  pressedForm_ = image.Owner();
  pressedButtons_ |= ButtonBit(button);
  if (image.OnMouseDown) Dispatch([&] { image.OnMouseDown(button, shift, x, y); });
}

void HeadlessHost::MouseMove(Image& image, int x, int y) {
  if (pressedImage_ != &image) return;
  // Overwrites the move already waiting: after three moves the handler is told once, with the last
  // place.
  waitingMove_ = {x, y};
}

void HeadlessHost::MouseUp(Image& image, int x, int y, MouseButton button) {
  if (pressedImage_ != &image || !(pressedButtons_ & ButtonBit(button))) return;
  // Must come before the press state is cleared, since ProcessEvents tells a move only while an
  // image is pressed.
  ProcessEvents();
  pressedButtons_ &= ~ButtonBit(button);
  if (pressedButtons_ == 0) pressedImage_ = nullptr;
  if (image.OnMouseUp) Dispatch([&] { image.OnMouseUp(button, x, y); });
}

void HeadlessHost::DoubleClick(Image& image, int x, int y, ShiftState shift) {
  if (!Enabled(image)) return;
  MouseDown(image, x, y, MouseButton::Left, shift);
  MouseUp(image, x, y);
  // The second press is told as OnDblClick and not as OnMouseDown, so its state is set by hand;
  // without it the closing MouseUp would return early.
  pressedImage_ = &image;
  pressedForm_ = image.Owner();
  pressedButtons_ = ButtonBit(MouseButton::Left);
  if (image.OnDblClick) Dispatch([&] { image.OnDblClick(x, y); });
  MouseUp(image, x, y);
}

void HeadlessHost::MouseWheel(Image& image, int x, int y, int steps) {
  if (!Enabled(image) || steps == 0) return;
  ProcessEvents();
  if (image.OnMouseWheel) Dispatch([&] { image.OnMouseWheel(steps, x, y); });
}

std::string HeadlessHost::ToolTip(Image& image, int x, int y) {
  ProcessEvents();
  std::string text;
  // Dispatch returns nothing, so the text comes out through the capture; it stays empty if the
  // handler ends in a conversion error.
  if (Enabled(image) && image.OnToolTip) Dispatch([&] { text = image.OnToolTip(x, y); });
  return text;
}

void HeadlessHost::ProcessEvents() {
  if (!waitingMove_ || !pressedImage_) return;
  // Not a structured binding: clang 14, of the fuzz build, cannot capture one.
  const int x = waitingMove_->first, y = waitingMove_->second;
  // Cleared before the handler runs, so a nested ProcessEvents does not tell the same move again.
  waitingMove_.reset();
  Image& image = *pressedImage_;
  if (image.OnMouseMove) Dispatch([&] { image.OnMouseMove(x, y); });
}

void HeadlessHost::CloseBox(Form& form) {
  Dispatch([&] { form.Close(); });
}

// The peer of one form, there to hear of its destruction; nothing is drawn, so the other notices
// are ignored.
class HeadlessHost::WindowWatch : public FormPeer {
 public:
  WindowWatch(HeadlessHost& host, Form& form) : host_(host), form_(form) {}
  ~WindowWatch() override { form_.SetPeer(nullptr); }
  void Sync() override {}
  void ControlAdded(Control&) override {}
  void FormDestroyed() override { host_.WindowDestroyed(form_); }

 private:
  HeadlessHost& host_;
  Form& form_;
};

void HeadlessHost::FormCreated(Form& form) {
  if (!mainForm_) mainForm_ = &form;
  auto& watch = windows_[&form];
  watch = std::make_unique<WindowWatch>(*this, form);
  // Has to follow the assignment above: a watch replaced there sets the form's peer to null as it
  // dies.
  form.SetPeer(watch.get());
}

// Called from the window's destructor: the watch goes last.
void HeadlessHost::WindowDestroyed(const Form& form) {
  if (mainForm_ == &form) mainForm_ = nullptr;
  if (activated_ == &form) activated_.reset();
  if (pressedImage_ && pressedForm_ == &form) {
    pressedImage_ = nullptr;
    pressedButtons_ = 0;
    waitingMove_.reset();
  }
  // The entry leaves the map at once, but the watch lives until this function returns. Its own
  // FormDestroyed is the caller and must not use a member afterwards.
  auto watch = windows_.extract(&form);
}

const Form* HeadlessHost::ActiveWindow() const {
  // Tests whether a choice was made, not the pointer: a chosen nullptr is returned as it is.
  if (activated_) return *activated_;
  return modalForms_.empty() ? mainForm_ : modalForms_.back();
}

ModalResult HeadlessHost::RunModal(Form& form) {
  modalLog_.push_back(form.Name());
  modalForms_.push_back(&form);
  activated_.reset();
  // A destructor does this so that the form leaves the stack even when an exception passes
  // through.
  struct Closed {
    HeadlessHost& host;
    ~Closed() {
      host.modalForms_.pop_back();
      host.activated_.reset();
    }
  } closed{*this};
  auto it = modalAnswers_.find(form.Name());
  if (it != modalAnswers_.end() && it->second) {
    auto answer = it->second;  // the answer may replace itself
    Dispatch([&] { answer(form); });
  }
  if (form.GetModalResult() == mrNone) CloseBox(form);
  // A close query that refused leaves no result; the window is closed all the same.
  return form.GetModalResult() == mrNone ? mrCancel : form.GetModalResult();
}

// RunModal reads the result once the answer has returned, so there is no loop to end.
void HeadlessHost::EndModal(Form&) {}

NonClientArea HeadlessHost::NonClient(const Form& form) const {
  NonClientArea area;
  // Only the frame depends on border and full screen; a menu bar adds its height in either case.
  if (form.GetBorderStyle() != BorderStyle::None && !form.FullScreen()) area = frame_;
  if (form.Menu()) area.top += MainMenu::kBarHeight;
  return area;
}

void HeadlessHost::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  messages_.push_back({text, title, icon});
}

bool HeadlessHost::AskYesNo(const std::string& text, const std::string&) {
  questions_.push_back(text);
  return !AnswerQuestion || AnswerQuestion(text);
}

bool HeadlessHost::ExecuteFileDialog(FileDialog& dialog) {
  // Logged before the answer runs, so a cancelled dialog is in the log too.
  fileDialogLog_.push_back({dialog.Name(), dialog.Title, dialog.Filter, dialog.InitialDir});
  std::optional<std::string> path;
  if (AnswerFileDialog) path = AnswerFileDialog(dialog);
  if (!path) return false;
  dialog.FileName = *path;
  bool canClose = true;
  if (dialog.OnCanClose) dialog.OnCanClose(canClose);
  // A refusal by OnCanClose returns false, though FileName already holds the chosen path.
  return canClose;
}

void HeadlessHost::SetTimer(Form& form, int id, int periodMs) { timers_[{&form, id}] = periodMs; }

void HeadlessHost::KillTimer(Form& form, int id) { timers_.erase({&form, id}); }

}  // namespace tk
