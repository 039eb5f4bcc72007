#pragma once
#include <QRect>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "toolkit/Host.h"
#include "toolkit/qt/QtFontEngine.h"
#include "toolkit/LibPngEncoder.h"

class QTimer;
class QWidget;

namespace tk::qt {

class QtFormPeer;

// The toolkit layer on Qt 6 Widgets. Made after the QApplication; installs itself
// as the host, its fonts as the font engine and the libpng encoder as the PNG
// encoder while it lives. Every window gets
// its widgets when it is created; the main window is shown by ShowMainWindow,
// the others by ShowModal, or beside the main window by Show.
class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // Shows the program's main window, non-modal, at its place.
  void ShowMainWindow(Form& form);
  // The top-level widget of a window.
  QWidget* Window(Form& form);
  // The top-level widget of the program's main window, the first window created.
  QWidget* MainWindow() const;
  bool QuitRequested() const { return quitRequested_; }
  // The real screen and, in the middle of it, the area the windows are laid out
  // on (tk::WorkArea); a window's place is shifted by the area's offset.
  static QRect Screen();
  static QRect WorkArea();

  // Runs what a user's action does to the layer through the event dispatch, then
  // repaints the images, which the program draws on without telling anyone.
  void Run(const std::function<void()>& action);
  void RefreshImages();
  // Inside a long handler: the window manager's and the paint events, not the user's
  // input, which waits for the end of the handler (a close box as well).
  void ProcessWindowEvents();
  bool ProcessingWindowEvents() const { return processingWindowEvents_; }

  // Used by the peers.
  void AddImage(QWidget* image) { images_.insert(image); }
  void RemoveImage(QWidget* image) { images_.erase(image); }
  // The window is gone: its widgets and timers go too.
  void Forget(const Form& form);

  // Host.
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  ScreenArea WholeScreen() const override;
  void FormCreated(Form& form) override;
  ModalResult RunModal(Form& form) override;
  void EndModal(Form& form) override;
  void ShowModeless(Form& form) override;
  void HideModeless(Form& form) override;
  void Quit() override;
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool ExecuteFileDialog(FileDialog& dialog) override;
  void SetTimer(Form& form, int id, int periodMs) override;
  void KillTimer(Form& form, int id) override;
  bool IsActiveWindow(const Form& form) const override;
  NonClientArea NonClient(const Form& form) const override;
  void FocusControl(Control& control) override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& utf8) override;

 private:
  class ReturnFocus;
  QtFormPeer& PeerOf(Form& form);

  QtFontEngine fonts_;
  LibPngEncoder png_;
  // Qt's own texts (file dialogs, message box buttons, the edits' menus).
  QTranslator qtTexts_;
  std::map<const Form*, std::unique_ptr<QtFormPeer>> forms_;
  const Form* mainForm_ = nullptr;
  std::map<std::pair<const Form*, int>, std::unique_ptr<QTimer>> timers_;
  std::set<QWidget*> images_;
  bool quitRequested_ = false;
  bool processingWindowEvents_ = false;
};

}  // namespace tk::qt
