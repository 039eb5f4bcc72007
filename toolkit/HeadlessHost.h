#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Host.h"
#include "toolkit/Screen.h"

namespace tk {

// Fixed text sizes for the headless host: every character is a cell of the same
// size, drawn as a filled block in the font colour on the background colour, so
// tests can see where a text stands.
class FixedFontEngine : public FontEngine {
 public:
  TextSize Measure(const Font& font, std::string_view utf8) override;
  TextSize Draw(Bitmap& target, int x, int y, const Font& font, Color background,
                std::string_view utf8) override;
  // The cell of one character of a font.
  static TextSize Cell(const Font& font);
};

// A complete host without a window system. The test plays the user: it answers
// modal windows, file dialogs and message boxes, ticks timers and sets the screen.
class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  // The real screen; the windows see its work area.
  void SetScreenSize(int width, int height) { screen_ = {0, 0, width, height}; }
  ScreenArea WorkArea() const { return tk::WorkArea(screen_); }
  int ScreenWidth() const override { return WorkArea().width; }
  int ScreenHeight() const override { return WorkArea().height; }
  ScreenArea WholeScreen() const override {
    const ScreenArea area = WorkArea();
    return {screen_.left - area.left, screen_.top - area.top, screen_.width, screen_.height};
  }

  // What the user does while a modal window of this name is shown. Without an
  // answer, or when the answer leaves no modal result, the window is closed by its
  // close box (result mrCancel).
  void AnswerModal(const std::string& formName, std::function<void(Form&)> answer);
  // The names of the modal windows shown so far, in order.
  const std::vector<std::string>& ModalLog() const { return modalLog_; }

  // What the user chooses in a file dialog: a full path, or nothing to cancel.
  std::function<std::optional<std::string>(FileDialog&)> AnswerFileDialog;
  // The dialogs run so far (copies as they were when shown).
  struct ShownDialog {
    std::string name, title, filter, initialDir;
  };
  const std::vector<ShownDialog>& FileDialogLog() const { return fileDialogLog_; }

  struct Message {
    std::string text, title;
    MessageIcon icon;
  };
  const std::vector<Message>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

  // What the user answers to a question with "Да" and "Нет": true for "Да". Without
  // an answer the user clicks "Да", so that a test that wants no question answers as
  // the program's saving did before it asked.
  std::function<bool(const std::string& text)> AnswerQuestion;
  // The questions asked so far: their texts, in order.
  const std::vector<std::string>& Questions() const { return questions_; }

  // Timers.
  bool TimerActive(const Form& form, int id) const;
  int TimerPeriod(const Form& form, int id) const;
  // One tick of a running timer: the window's OnTimer with the number.
  void Tick(Form& form, int id);

  bool QuitRequested() const { return quit_; }

  // The user's actions; each runs through the event dispatch and does nothing on
  // a disabled control.
  void Click(Button& button);
  void Click(CheckBox& box);
  void Click(Edit& edit);  // a mouse click into the edit: focus and OnClick
  void Choose(MenuItem& item);
  // A short-cut such as "Ctrl+N" typed to the window: the enabled item that has it,
  // unless the item gives way to an edit that has the keyboard (false: the edit
  // took the keys).
  bool ShortCut(Form& form, const std::string& keys);
  // Types characters at the end of the edit's text, one change per character.
  void Type(Edit& edit, const std::string& utf8);
  // Selects the whole text and types a new one: one change.
  void Replace(Edit& edit, const std::string& text);
  // Erases the last character: one change.
  void Backspace(Edit& edit);
  // A key pressed in the window, to the focused control; key preview first. A
  // focused list moves its selection on the arrow keys, Home, End, Page Up and
  // Page Down, and a move runs its OnClick; a focused image is told every key. Enter
  // on a button or in a list that keeps it goes no further; elsewhere it presses the
  // default button.
  void PressKey(Form& form, int key);
  // Focuses the list, as the Tab key would, and presses the key in it.
  void PressKey(ListBox& list, int key);
  // The height of a row of a list: Page Up and Page Down move by the rows it shows.
  static constexpr int kListRowHeight = 16;
  // A mouse press on item `index` of the list (-1 below the last item).
  void MouseDown(ListBox& list, int index, MouseButton button = MouseButton::Left);
  // The mouse on an image, at pixel (x, y) of the control. A press gives the image
  // the keyboard. A move with a button held that was pressed on the image waits,
  // merged with the moves before it, for the next pass of the event loop:
  // ProcessEvents, or the next press or release.
  void MouseDown(Image& image, int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = {});
  void MouseMove(Image& image, int x, int y);
  void MouseUp(Image& image, int x, int y, MouseButton button = MouseButton::Left);
  // A double click with the left button: press, release, the second press and its
  // release, at one place; the modifier keys are told with the first press.
  void DoubleClick(Image& image, int x, int y, ShiftState shift = {});
  // The wheel turned by `steps` notches over the image at (x, y), away from the user
  // for positive steps.
  void MouseWheel(Image& image, int x, int y, int steps);
  // The tool tip the image shows while the pointer rests at (x, y).
  std::string ToolTip(Image& image, int x, int y);
  // One pass of the event loop: the move waiting, if there is one, is told.
  void ProcessEvents();
  // The window's close box.
  void CloseBox(Form& form);

  // The active window is the innermost modal window shown, else the first window
  // created (the main window). A window shown by Show becomes the active one, and the
  // test may activate another one, or nullptr for a window of another program, until
  // the next modal window opens or closes (or the window shown by Show hides).
  void ActivateWindow(const Form* form) { activated_ = form; }
  const Form* ActiveWindow() const;

  Control* Focused() const { return focused_; }
  void SetFocus(Control* control) { focused_ = control; }

  // The frame that a window manager draws around every window with a border; none
  // by default, as on a screen without a window manager.
  void SetFrame(NonClientArea frame) { frame_ = frame; }

  // Host.
  void FormCreated(Form& form) override;
  ModalResult RunModal(Form& form) override;
  void EndModal(Form& form) override;
  void ShowModeless(Form& form) override { activated_ = &form; }
  void HideModeless(Form& form) override {
    if (activated_ == &form) activated_.reset();
  }
  void Quit() override { quit_ = true; }
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool ExecuteFileDialog(FileDialog& dialog) override;
  void SetTimer(Form& form, int id, int periodMs) override;
  void KillTimer(Form& form, int id) override;
  bool IsActiveWindow(const Form& form) const override { return ActiveWindow() == &form; }
  NonClientArea NonClient(const Form& form) const override;
  void FocusControl(Control& control) override { focused_ = &control; }
  // A plain text of its own, as a clipboard that no other program shares.
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }

 private:
  ScreenArea screen_{0, 0, kDesignedScreenWidth, kDesignedScreenHeight};
  std::map<std::string, std::function<void(Form&)>> modalAnswers_;
  std::vector<std::string> modalLog_;
  std::vector<ShownDialog> fileDialogLog_;
  std::vector<Message> messages_;
  std::vector<std::string> questions_;
  std::map<std::pair<const Form*, int>, int> timers_;
  bool quit_ = false;
  Control* focused_ = nullptr;
  std::string clipboard_;
  NonClientArea frame_;
  // The image a button was pressed on, until its release, and the place of the
  // move waiting for the event loop.
  Image* pressedImage_ = nullptr;
  const Form* pressedForm_ = nullptr;
  int pressedButtons_ = 0;
  std::optional<std::pair<int, int>> waitingMove_;
  // Tells the host when a window goes.
  class WindowWatch;
  void WindowDestroyed(const Form& form);
  std::map<const Form*, std::unique_ptr<WindowWatch>> windows_;
  const Form* mainForm_ = nullptr;
  std::vector<const Form*> modalForms_;
  std::optional<const Form*> activated_;
  FixedFontEngine fonts_;
};

}  // namespace tk
