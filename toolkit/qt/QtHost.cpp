#include "toolkit/qt/QtHost.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/Screen.h"
#include "toolkit/qt/FileDialogs.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/QtText.h"

namespace tk::qt {

namespace {

// Windows' timers tick no faster than this.
constexpr int kShortestTimerPeriodMs = 10;

QMessageBox::Icon ToQIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Gives the keyboard back to the window that had it once a modal window closes:
// with no window manager (a virtual or nested X server) nobody else does.
class ReturnFocus {
 public:
  ReturnFocus() : previous_(QApplication::activeWindow()) {}
  ~ReturnFocus() {
    if (previous_ && previous_->isVisible()) previous_->activateWindow();
  }
  ReturnFocus(const ReturnFocus&) = delete;
  ReturnFocus& operator=(const ReturnFocus&) = delete;

 private:
  QPointer<QWidget> previous_;
};

// Keeps the user's input from the widgets while it is installed on the application.
class InputHeldBack : public QObject {
 public:
  void QueueAgain() {
    for (auto& [receiver, event] : events_)
      if (receiver) QCoreApplication::postEvent(receiver, event.release());
    events_.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        events_.emplace_back(watched, event->clone());
        return true;
      default:
        return false;
    }
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> events_;
};

}  // namespace

QtHost::QtHost() {
  // The same look on every desktop: Qt's own style, palette and the window font.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  QApplication::setFont(QtFontEngine::WindowFont());
  // Everything the program shows is Russian, Qt's own dialogs and menus too, with
  // their dates, sizes and file type names.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  if (qtTexts_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts_);
  // The program ends when the layer says so (Quit), not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  SetFontEngine(&fonts_);
  SetPngEncoder(&png_);
  SetHost(this);
}

QtHost::~QtHost() {
  timers_.clear();
  forms_.clear();
  SetHost(nullptr);
  SetPngEncoder(nullptr);
  SetFontEngine(nullptr);
}

void QtHost::ShowMainWindow(Form& form) {
  if (!quitRequested_) PeerOf(form).ShowAsMain();
}

QWidget* QtHost::Window(Form& form) { return PeerOf(form).Window(); }

void QtHost::Run(const std::function<void()>& action) {
  Dispatch(action);
  RefreshImages();
}

void QtHost::RefreshImages() {
  for (QWidget* image : images_) image->update();
}

void QtHost::ProcessWindowEvents() {
  if (processingWindowEvents_) return;
  processingWindowEvents_ = true;
  // The window system's input waits by itself; input that reaches the queue in
  // another way is held back and queued again after the others.
  InputHeldBack heldBack;
  qApp->installEventFilter(&heldBack);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  qApp->removeEventFilter(&heldBack);
  heldBack.QueueAgain();
  processingWindowEvents_ = false;
}

void QtHost::Forget(const Form& form) {
  for (auto it = timers_.begin(); it != timers_.end();)
    it = it->first.first == &form ? timers_.erase(it) : std::next(it);
  // Out of the map first: taking the widgets down may run other windows' handlers.
  auto peer = forms_.extract(&form);
}

QtFormPeer& QtHost::PeerOf(Form& form) {
  auto it = forms_.find(&form);
  if (it != forms_.end()) return *it->second;
  // The first window created is the program's main window.
  const bool main = forms_.empty();
  auto& peer = forms_[&form];
  peer = std::make_unique<QtFormPeer>(form, *this, main);
  return *peer;
}

QRect QtHost::Screen() { return QGuiApplication::primaryScreen()->geometry(); }

QRect QtHost::WorkArea() {
  const QRect screen = Screen();
  const ScreenArea area = tk::WorkArea({screen.x(), screen.y(), screen.width(), screen.height()});
  return QRect(area.left, area.top, area.width, area.height);
}

int QtHost::ScreenWidth() const { return WorkArea().width(); }

int QtHost::ScreenHeight() const { return WorkArea().height(); }

void QtHost::FormCreated(Form& form) { PeerOf(form); }

ModalResult QtHost::RunModal(Form& form) {
  if (!quitRequested_) {
    ReturnFocus returnFocus;
    PeerOf(form).RunModal();
  }
  // A close query that refused leaves no result; the window is closed all the same.
  return form.GetModalResult() == mrNone ? mrCancel : form.GetModalResult();
}

void QtHost::EndModal(Form& form) {
  auto it = forms_.find(&form);
  if (it != forms_.end()) it->second->EndModal();
}

void QtHost::ShowModeless(Form& form) {
  if (quitRequested_) return;
  QWidget* owner = nullptr;
  for (auto& [shown, peer] : forms_)
    if (peer->IsMain()) owner = peer->Window();
  PeerOf(form).ShowModeless(owner);
}

void QtHost::HideModeless(Form& form) {
  auto it = forms_.find(&form);
  if (it != forms_.end()) it->second->Hide();
}

void QtHost::Quit() {
  quitRequested_ = true;
  std::vector<QtFormPeer*> peers;
  for (auto& entry : forms_) peers.push_back(entry.second.get());
  for (QtFormPeer* peer : peers) {
    peer->EndModal();
    peer->Hide();
  }
  // Outside any event loop (before the program's loop starts) there is nothing to
  // end, and an exit now would end every loop started later at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtHost::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  if (quitRequested_) return;
  RefreshImages();
  ReturnFocus returnFocus;
  QMessageBox box(ToQIcon(icon), ToQString(title), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtHost::ExecuteFileDialog(FileDialog& dialog) {
  if (quitRequested_) return false;
  RefreshImages();
  ReturnFocus returnFocus;
  return RunFileDialog(dialog, QApplication::activeWindow());
}

void QtHost::SetTimer(Form& form, int id, int periodMs) {
  std::unique_ptr<QTimer>& timer = timers_[{&form, id}];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, &form, id] {
      if (!quitRequested_ && form.OnTimer) Run([&] { form.OnTimer(id); });
    });
  }
  // Setting a running timer again restarts it with the new period.
  timer->start(std::max(periodMs, kShortestTimerPeriodMs));
}

void QtHost::KillTimer(Form& form, int id) {
  // The timer object stays: a handler may stop the very timer whose tick it runs.
  auto it = timers_.find({&form, id});
  if (it != timers_.end()) it->second->stop();
}

NonClientArea QtHost::NonClient(const Form& form) const {
  auto it = forms_.find(&form);
  return it != forms_.end() ? it->second->NonClient() : NonClientArea{};
}

void QtHost::FocusControl(Control& control) {
  if (ControlPeer* peer = control.Peer()) peer->Focus();
}

bool QtHost::IsActiveWindow(const Form& form) const {
  auto it = forms_.find(&form);
  return it != forms_.end() && it->second->HasKeyboard();
}

}  // namespace tk::qt
