#pragma once
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Menu.h"

namespace tk {

enum class BorderStyle { Single, None };
enum class FormPosition { Designed, ScreenCenter };

struct BorderIcons {
  bool systemMenu = true;
  bool minimize = false;
  bool maximize = false;
};

class FormPeer {
 public:
  virtual ~FormPeer() = default;
  virtual void Sync() = 0;
  // A control was added after the peer was made.
  virtual void ControlAdded(Control& control) = 0;
  // The window is going away; its controls are already gone.
  virtual void FormDestroyed() = 0;
};

// A window. Its controls are members of the window class that register
// themselves here; its handlers are function members set by the window.
class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Outer place and size in screen pixels: frame, caption and menu bar included.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  // The client area, where the controls stand: what the frame, the caption and the
  // menu bar leave of the outer size, as the host knows them now.
  int ClientWidth() const;
  int ClientHeight() const;

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s);
  BorderIcons GetBorderIcons() const { return borderIcons_; }
  void SetBorderIcons(BorderIcons icons);
  FormPosition Position() const { return position_; }
  void SetPosition(FormPosition p);
  // Full screen: the window covers the whole screen (Host::WholeScreen); its client
  // area keeps its corner at the work area's, and controls placed beside the work area
  // stand on the rest of the screen.
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool v);
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c);

  // Key preview: OnKeyDown sees each key before the focused control does.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }

  MainMenu* Menu() const { return menu_; }
  void SetMenu(MainMenu* menu) { menu_ = menu; }

  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(FindControl(name));
  }

  bool Visible() const { return visible_; }
  bool IsModal() const { return modal_; }
  // Shown by Show: the user works in it and in the other windows alike.
  bool IsModeless() const { return modeless_; }

  // Shows the window modally and returns its modal result once it closes.
  ModalResult ShowModal();
  ModalResult GetModalResult() const { return modalResult_; }
  // Setting a result other than mrNone closes a modal window.
  void SetModalResult(ModalResult r);
  // Shows the window beside the others, not modally (a tool window); showing it
  // again brings it to the front. OnShow runs when it appears.
  void Show();
  // Hides a window that Show showed; OnHide runs when it goes.
  void Hide();
  // Asks to close: a modal window ends with mrCancel when it has no result yet, a
  // window shown by Show hides once OnCloseQuery lets it; the main window asks
  // OnCloseQuery and then ends the program.
  void Close();

  // A key that the focused control left unused. Esc in a modal window, or in one
  // shown by Show, does what its close box does, unless a handler of the key has
  // closed the window already; Enter presses the default button while it is shown
  // and enabled.
  void UnusedKey(int key);

  // Whether this is the window the user works in.
  bool Active() const;

  // Window timers by number.
  void SetTimer(int id, int periodMs);
  void KillTimer(int id);

  // Handlers.
  std::function<void()> OnCreate;
  std::function<void()> OnActivate;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void(bool& canClose)> OnCloseQuery;
  // A modal window is closing: its modal result is set, the window is still shown.
  std::function<void()> OnClose;
  std::function<void(int key)> OnKeyDown;
  std::function<void(int timerId)> OnTimer;

  void SetPeer(FormPeer* peer) { peer_ = peer; }
  FormPeer* Peer() const { return peer_; }

  // Used by the hosts.
  void Register(Control& control);
  void SetVisibleState(bool visible) { visible_ = visible; }
  void SetModalState(bool modal) { modal_ = modal; }
  void ResetModalResult() { modalResult_ = mrNone; }

 private:
  void Changed() {
    if (peer_) peer_->Sync();
  }

  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  BorderStyle borderStyle_ = BorderStyle::Single;
  BorderIcons borderIcons_;
  FormPosition position_ = FormPosition::Designed;
  bool fullScreen_ = false;
  Color background_ = 0xF0F0F0;
  bool keyPreview_ = false;
  MainMenu* menu_ = nullptr;
  std::vector<Control*> controls_;
  bool visible_ = false;
  bool modal_ = false;
  bool modeless_ = false;
  ModalResult modalResult_ = mrNone;
  FormPeer* peer_ = nullptr;
};

}  // namespace tk
