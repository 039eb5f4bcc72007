#pragma once
#include <functional>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

namespace tk {

// The parts of a window around its client area: the frame's sides, with the caption
// and the menu bar in the top one.
struct NonClientArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What a host provides to the windows: the Qt backend in the program, the
// headless host in the tests.
class Host {
 public:
  virtual ~Host() = default;
  // The size of the screen as the windows see it: the work area of the real
  // screen (WorkArea in toolkit/Screen.h). Every window's place is in the area's
  // pixels; the host shows it shifted by the area's offset.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The whole real screen in the pixels of the work area: on a larger screen its left
  // and top are negative, the room beside the work area.
  virtual ScreenArea WholeScreen() const = 0;
  // A window was created; the host may make its widgets now.
  virtual void FormCreated(Form& form) = 0;
  // Shows the window modally until its modal result is set; returns the result.
  virtual ModalResult RunModal(Form& form) = 0;
  // The modal result of a modal window was set: the host ends its modal loop.
  virtual void EndModal(Form& form) = 0;
  // Shows the window beside the others and gives it the keyboard, or brings it to
  // the front when it is shown already; hides it.
  virtual void ShowModeless(Form& form) = 0;
  virtual void HideModeless(Form& form) = 0;
  // The main window closed: the program ends.
  virtual void Quit() = 0;
  virtual void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // A question with the buttons "Да" and "Нет", "Нет" taking the keyboard; true for "Да".
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // Runs the dialog; on confirming, sets FileName and runs OnCanClose.
  virtual bool ExecuteFileDialog(FileDialog& dialog) = 0;
  virtual void SetTimer(Form& form, int id, int periodMs) = 0;
  virtual void KillTimer(Form& form, int id) = 0;
  // Whether the window is the one the user works in (it has the keyboard).
  virtual bool IsActiveWindow(const Form& form) const = 0;
  // What the window's frame, caption and menu bar take of its outer size.
  virtual NonClientArea NonClient(const Form& form) const = 0;
  // Gives the control the keyboard, as a Tab to it would (an edit's text selected).
  virtual void FocusControl(Control& control) = 0;
  // The system's clipboard as plain text: what another program or this one put
  // there, empty when it holds no text.
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& utf8) = 0;
};

Host& CurrentHost();
void SetHost(Host* host);

// The clipboard of the host in use.
inline std::string ClipboardText() { return CurrentHost().ClipboardText(); }
inline void SetClipboardText(const std::string& utf8) { CurrentHost().SetClipboardText(utf8); }

// Runs one event handler the way the event dispatch does: a conversion error
// that ends the handler is shown in a message box and the program goes on.
void Dispatch(const std::function<void()>& handler);

// Told where the handlers of the event dispatch begin and end, so that whatever a
// handler changes can be taken as one user action. Handlers nest: the events of a
// modal window run inside the handler that showed it.
class DispatchWatcher {
 public:
  virtual ~DispatchWatcher() = default;
  virtual void HandlerStarting() = 0;
  // Also when the handler ended with an error.
  virtual void HandlerEnded() = 0;
};
// One watcher at a time; nullptr for none.
void SetDispatchWatcher(DispatchWatcher* watcher);
DispatchWatcher* CurrentDispatchWatcher();

// The text of the message box for a failed conversion has this title and an error icon.
inline constexpr const char* kProgramName = "Orvanta";

}  // namespace tk
