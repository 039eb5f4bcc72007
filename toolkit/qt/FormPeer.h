#pragma once
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/Host.h"

class QEventLoop;

namespace tk::qt {

class FrameWatch;
class MenuBarPeer;

// The client area of a window: the controls stand by pixel from its origin, which is
// its own corner but for a full-screen window, whose client area covers the whole
// screen with its origin at the work area's corner.
class ClientWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint origin;
};
class QtControlPeer;
class QtHost;

// The top-level widget of a window. Its close box asks the layer instead of
// closing; a key that no control used goes to the layer too.
class FormWindow : public QWidget {
 public:
  std::function<void()> onCloseBox;
  std::function<void(int key)> onUnusedKey;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The Qt side of a window: a top-level widget with the menu bar on top and the
// client area below it, whose children are the controls' widgets placed by pixel.
class QtFormPeer : public QObject, public FormPeer {
 public:
  // The main window is a top-level window of its own from the start, the others are
  // dialogs: a native window whose kind changes before it is first shown would be
  // placed by another corner.
  QtFormPeer(Form& form, QtHost& host, bool main);
  ~QtFormPeer() override;

  QWidget* Window() const { return window_.get(); }
  QWidget* ClientArea() const { return client_; }
  // Shows the window as the program's main, non-modal window.
  void ShowAsMain();
  // Shows the window application-modal until EndModal.
  void RunModal();
  // Shows the window beside the others, or brings it to the front; it stays in front
  // of the main window.
  void ShowModeless();
  void EndModal();
  void Hide();
  // The window's native window has the keyboard. Qt's active widget is not asked:
  // it stays empty after a shown window changed its flags (going borderless),
  // though the new native window has the keyboard.
  bool HasKeyboard() const;
  // What the frame, the caption and the menu bar take of the window's outer size.
  NonClientArea NonClient() const;

  // FormPeer.
  void Sync() override;
  void ControlAdded(Control& control) override;
  void FormDestroyed() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMissingPeers();
  void BuildMenu();
  void ApplyWindowFlags();
  bool Framed() const;
  void ApplyGeometry();
  void CheckShownFrame();
  void Present();
  void FocusFirstControl();
  // Key preview watches the native window, which has each key before any widget.
  void WatchKeys();
  void BelongToMainWindow();
  void ApplyWindowType();
  void PreviewKey(const QKeyEvent& event);

  Form& form_;
  QtHost& host_;
  std::unique_ptr<FormWindow> window_;
  ClientWidget* client_;
  std::unique_ptr<MenuBarPeer> menu_;
  std::vector<std::unique_ptr<QtControlPeer>> controls_;
  QEventLoop* modalLoop_ = nullptr;
  bool main_ = false;
  // False once the window object is gone: nothing of the layer may be touched.
  bool formAlive_ = true;
  bool closing_ = false;
  // The geometry last taken from the layer, so that a window the user moved
  // stays where it is until the program places it again.
  QRect placed_;
  // The window manager's frame around the widget, and what tells when it says another.
  QMargins frame_;
  std::unique_ptr<FrameWatch> frameWatch_;
};

}  // namespace tk::qt
