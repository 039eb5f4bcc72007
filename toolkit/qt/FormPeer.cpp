#include "toolkit/qt/FormPeer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "toolkit/qt/ControlPeers.h"
#include "toolkit/qt/Keys.h"
#include "toolkit/qt/MenuPeers.h"
#include "toolkit/qt/QtHost.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WindowFrame.h"

namespace tk::qt {

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onCloseBox) onCloseBox();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKey(*event);
  // The Enter of the number block is Enter too.
  const Qt::KeyboardModifiers modifiers =
      key == VK_RETURN ? event->modifiers() & ~Qt::KeypadModifier : event->modifiers();
  if (key == 0 || modifiers != Qt::NoModifier || !onUnusedKey) {
    QWidget::keyPressEvent(event);
    return;
  }
  onUnusedKey(key);
}

QtFormPeer::QtFormPeer(Form& form, QtHost& host, bool main)
    : form_(form), host_(host), window_(std::make_unique<FormWindow>()), client_(new ClientWidget(window_.get())),
      main_(main) {
  const QString name = ToQString(form.Name());
  window_->setObjectName(name);
  window_->setAccessibleName(name);
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  window_->onCloseBox = [this] {
    if (!host_.ProcessingWindowEvents()) host_.Run([this] { form_.Close(); });
  };
  window_->onUnusedKey = [this](int key) { host_.Run([this, key] { form_.UnusedKey(key); }); };
  window_->installEventFilter(this);
  frameWatch_ = WatchFrame(*window_, [this] {
    QMetaObject::invokeMethod(this, [this] { if (!closing_ && formAlive_) CheckShownFrame(); }, Qt::QueuedConnection);
  });
  client_->setObjectName(QStringLiteral("ClientArea"));
  form_.SetPeer(this);
  CreateMissingPeers();
  BuildMenu();
  Sync();
}

QtFormPeer::~QtFormPeer() {
  closing_ = true;
  if (formAlive_) {
    form_.SetPeer(nullptr);
    for (auto& control : controls_) control->Unhook();
    if (menu_) menu_->Unhook();
  }
  // The peers go first, and with them every connection and event filter, so that
  // nothing reaches them while the widgets are taken down.
  controls_.clear();
  menu_.reset();
  frameWatch_.reset();
  window_.reset();
}

void QtFormPeer::CreateMissingPeers() {
  for (Control* control : form_.Controls()) {
    if (control->Peer()) continue;
    std::unique_ptr<QtControlPeer> peer = MakeControlPeer(*control, client_, host_);
    if (!peer) continue;
    controls_.push_back(std::move(peer));
  }
}

void QtFormPeer::BuildMenu() {
  if (menu_ || !form_.Menu()) return;
  menu_ = std::make_unique<MenuBarPeer>(*form_.Menu(), window_.get(), host_);
}

void QtFormPeer::ApplyWindowFlags() {
  Qt::WindowFlags flags = main_ ? Qt::Window : Qt::Dialog;
  if (form_.GetBorderStyle() == BorderStyle::None || form_.FullScreen()) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const BorderIcons icons = form_.GetBorderIcons();
    if (icons.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (window_->windowFlags() == flags) return;
  // New flags hide a shown window and may give it a new native window.
  const bool shown = window_->isVisible();
  const bool active = HasKeyboard();
  window_->setWindowFlags(flags);
  // A new native window is placed afresh.
  placed_ = QRect();
  if (!shown) return;
  ApplyWindowType();
  ForgetShownFrame(*window_);
  window_->show();
  WatchKeys();
  // The window that had the keyboard keeps it (a window going full screen).
  if (!active) return;
  window_->raise();
  window_->activateWindow();
}

// A dialog stands over the main window and goes with it: the window manager keeps
// it above the main window, minimises and restores the two together, and offers no
// minimising of the dialog alone.
void QtFormPeer::BelongToMainWindow() {
  if (main_) return;
  QWidget* main = host_.MainWindow();
  if (!main || main == window_.get()) return;
  window_->winId();
  main->winId();
  window_->windowHandle()->setTransientParent(main->windowHandle());
}

// A dialog offers minimising and maximising only where its border icons do; the
// window manager reads it as the window is mapped.
void QtFormPeer::ApplyWindowType() {
  if (main_) return;
  const BorderIcons icons = form_.GetBorderIcons();
  OfferMinimising(*window_, !Framed() || icons.minimize || icons.maximize);
}

void QtFormPeer::WatchKeys() {
  if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
}

bool QtFormPeer::Framed() const {
  return form_.GetBorderStyle() != BorderStyle::None && !form_.FullScreen();
}

// Every top-level window is placed here. The window's outer place and size (frame,
// caption and menu bar included) are the layer's; the widget gets what the window
// manager's frame leaves of them, its client area what the menu bar leaves of that.
void QtFormPeer::ApplyGeometry() {
  // Places are in the pixels of the work area; the window is shown shifted by its offset.
  const QRect area = QtHost::WorkArea();
  QRect outer;
  // Where the menu and the controls stand in the widget; for a window with a border,
  // the whole widget inside the frame.
  QRect content;
  if (form_.FullScreen()) {
    // The whole screen, black around the work area; the content covers it all.
    outer = QtHost::Screen();
    content = QRect(QPoint(0, 0), outer.size());
  } else {
    const QSize size(std::max(1, form_.Width()), std::max(1, form_.Height()));
    QPoint at = area.topLeft() + QPoint(form_.Left(), form_.Top());
    if (form_.Position() == FormPosition::ScreenCenter)
      at = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    outer = QRect(at, size);
  }
  // The state first: leaving full screen, Qt and the window manager give the window
  // back its earlier place, which the place below then overrides.
  const Qt::WindowStates states = form_.FullScreen() ? Qt::WindowFullScreen : Qt::WindowNoState;
  if (window_->windowState() != states) window_->setWindowState(states);
  if (QWindow* handle = window_->windowHandle(); handle && handle->windowStates() != states)
    handle->setWindowStates(states);
  if (Framed() && window_->minimumSize() != window_->maximumSize()) {
    // The window manager draws the frame of a window that cannot be resized.
    window_->setFixedSize(outer.size());
  }
  frame_ = Framed() ? FrameExtents(*window_) : QMargins();
  const QSize size(std::max(1, outer.width() - frame_.left() - frame_.right()),
                   std::max(1, outer.height() - frame_.top() - frame_.bottom()));
  if (!form_.FullScreen()) content = QRect(QPoint(0, 0), size);
  const int menuHeight = menu_ ? MainMenu::kBarHeight : 0;
  if (menu_) menu_->Bar()->setGeometry(content.x(), content.y(), content.width(), menuHeight);
  const QRect clientPlace(content.x(), content.y() + menuHeight, content.width(),
                          std::max(1, content.height() - menuHeight));
  const QPoint origin = form_.FullScreen() ? area.topLeft() - outer.topLeft() : QPoint(0, 0);
  if (client_->geometry() != clientPlace || client_->origin != origin) {
    client_->origin = origin;
    client_->setGeometry(clientPlace);
    // Controls placed against the bottom edge follow it.
    for (auto& control : controls_) control->Sync();
  }
  if (outer != placed_ || window_->size() != size) {
    placed_ = outer;
    window_->setFixedSize(size);
    // The widget stands inside the frame, so that the frame's outer corner is at the
    // window's place: asked for where the widget goes, the window manager puts it there.
    window_->setGeometry(QRect(outer.topLeft() + QPoint(frame_.left(), frame_.top()), size));
  }
}

NonClientArea QtFormPeer::NonClient() const {
  const int menuHeight = menu_ ? MainMenu::kBarHeight : 0;
  return {frame_.left(), frame_.top() + menuHeight, frame_.right(), frame_.bottom()};
}

// A window manager that measures no frame in advance says what it drew once the
// window is shown, and a busy one may say it only after the window became active;
// the window is then brought to its outer size.
void QtFormPeer::CheckShownFrame() {
  if (!Framed()) return;
  const ShownFrame shown = FrameOfShownWindow(*window_);
  if (!shown.known || shown.frame == frame_) return;
  RememberFrame(*window_, shown.frame);
  placed_ = QRect();
  ApplyGeometry();
}

void QtFormPeer::Sync() {
  if (closing_) return;
  const QString caption = ToQString(form_.Caption());
  if (window_->windowTitle() != caption) window_->setWindowTitle(caption);
  // A full-screen window is black around what its controls show.
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, form_.FullScreen() ? QColor(Qt::black) : ToQColor(form_.BackgroundColor()));
  client_->setPalette(palette);
  client_->setAutoFillBackground(true);
  window_->setPalette(palette);
  window_->setAutoFillBackground(true);
  ApplyWindowFlags();
  ApplyGeometry();
}

void QtFormPeer::ControlAdded(Control&) {
  // The control is still being built; its peer is made once it is complete.
  QMetaObject::invokeMethod(
      this, [this] { if (formAlive_) CreateMissingPeers(); }, Qt::QueuedConnection);
}

void QtFormPeer::FormDestroyed() {
  formAlive_ = false;
  host_.Forget(form_);  // deletes this peer
}

void QtFormPeer::Present() {
  CreateMissingPeers();
  BuildMenu();
  // Every showing starts at the layer's place and state. What the window manager did
  // to the window while it was last shown may still come in after the program placed
  // it: leaving full screen, it gives the window back the place it had before (the
  // whole screen's corner) and says so late, and Qt takes such news for the
  // window's own geometry and state.
  placed_ = QRect();
  Sync();
  host_.RefreshImages();
  BelongToMainWindow();
  ApplyWindowType();
  ForgetShownFrame(*window_);
  window_->show();
  WatchKeys();
  window_->raise();
  window_->activateWindow();
}

// Every opening of a dialog starts with the keyboard where its first opening had
// it: on the first control, in the window's order, that takes the keyboard, and not
// on the button pressed last time.
void QtFormPeer::FocusFirstControl() {
  for (auto& control : controls_) {
    const QWidget* widget = control->Widget();
    if (widget->isVisibleTo(window_.get()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
      control->Focus();
      return;
    }
  }
}

void QtFormPeer::ShowAsMain() {
  main_ = true;
  form_.SetVisibleState(true);
  if (form_.OnShow) host_.Run(form_.OnShow);
  Present();
}

void QtFormPeer::RunModal() {
  window_->setWindowModality(Qt::ApplicationModal);
  Present();
  FocusFirstControl();
  QEventLoop loop;
  modalLoop_ = &loop;
  if (form_.GetModalResult() == mrNone && !host_.QuitRequested()) loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  Hide();
  window_->setWindowModality(Qt::NonModal);
}

void QtFormPeer::ShowModeless() {
  const bool shown = window_->isVisible();
  // Belonging to the main window, it stays in front of it, also while the user works
  // in the main window.
  Present();
  if (!shown) FocusFirstControl();
}

void QtFormPeer::EndModal() {
  if (modalLoop_) modalLoop_->quit();
}

void QtFormPeer::Hide() { window_->hide(); }

bool QtFormPeer::HasKeyboard() const {
  const QWindow* handle = window_->windowHandle();
  return handle && handle == QGuiApplication::focusWindow();
}

void QtFormPeer::PreviewKey(const QKeyEvent& event) {
  if (!form_.KeyPreview() || !form_.OnKeyDown) return;
  const int key = VirtualKey(event);
  if (key == 0) return;
  host_.Run([&] { form_.OnKeyDown(key); });
}

bool QtFormPeer::eventFilter(QObject* watched, QEvent* event) {
  if (closing_ || !formAlive_) return false;
  // The native window gets each key once, before it goes on to the focused control
  // (a key the control ignores then travels up through its parents).
  if (event->type() == QEvent::KeyPress && watched == window_->windowHandle()) {
    PreviewKey(*static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::WindowActivate && watched == window_.get()) {
    CheckShownFrame();
    if (main_ && form_.Visible() && form_.OnActivate && !host_.QuitRequested()) host_.Run(form_.OnActivate);
  }
  // The key goes on to the focused control.
  return false;
}

}  // namespace tk::qt
