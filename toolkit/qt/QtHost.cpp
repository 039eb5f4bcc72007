#include "toolkit/qt/QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/Screen.h"
#include "toolkit/qt/FileDialogs.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/WindowFrame.h"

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

// A window that asked for the keyboard has it once the window system says so; it
// says so at once, this is how long it may take at most.
constexpr auto kActivationTime = std::chrono::milliseconds(500);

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

// Qt's Fusion style, with the keyboard habit of the toolkit this design comes from:
// Alt alone takes the keyboard to the menu bar, whose access keys are underlined.
class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

// Gives the keyboard back to the window that had it once a modal window closes, and
// waits until it has it: with no window manager (a virtual or nested X server) nobody
// else gives it, and the program goes on as soon as the modal window is gone.
class QtHost::ReturnFocus {
 public:
  explicit ReturnFocus(QtHost& host) : host_(host), previous_(QApplication::activeWindow()) {}
  ~ReturnFocus() {
    if (!previous_ || !previous_->isVisible()) return;
    QWindow* handle = previous_->windowHandle();
    if (!handle || handle == QGuiApplication::focusWindow()) return;
    // Asked of the native window itself: while the dialog just hidden still has the
    // keyboard, Qt takes the window it belongs to for active and would not ask.
    handle->requestActivate();
    const QDeadlineTimer deadline(kActivationTime);
    while (previous_ && handle == previous_->windowHandle() && handle != QGuiApplication::focusWindow() &&
           !deadline.hasExpired()) {
      host_.ProcessWindowEvents();
      QThread::yieldCurrentThread();
    }
  }
  ReturnFocus(const ReturnFocus&) = delete;
  ReturnFocus& operator=(const ReturnFocus&) = delete;

 private:
  QtHost& host_;
  QPointer<QWidget> previous_;
};

QtHost::QtHost() {
  // The same look on every desktop: Qt's own style, palette and the window font.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    auto* style = new ProgramStyle(fusion);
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

QWidget* QtHost::MainWindow() const {
  auto it = forms_.find(mainForm_);
  return it != forms_.end() ? it->second->Window() : nullptr;
}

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
  if (&form == mainForm_) mainForm_ = nullptr;
  // Out of the map first: taking the widgets down may run other windows' handlers.
  auto peer = forms_.extract(&form);
}

QtFormPeer& QtHost::PeerOf(Form& form) {
  auto it = forms_.find(&form);
  if (it != forms_.end()) return *it->second;
  // The first window created is the program's main window.
  const bool main = forms_.empty();
  if (main) mainForm_ = &form;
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

ScreenArea QtHost::WholeScreen() const {
  const QRect screen = Screen();
  const QPoint offset = screen.topLeft() - WorkArea().topLeft();
  return {offset.x(), offset.y(), screen.width(), screen.height()};
}

void QtHost::FormCreated(Form& form) { PeerOf(form); }

ModalResult QtHost::RunModal(Form& form) {
  if (!quitRequested_) {
    ReturnFocus returnFocus(*this);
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
  if (!quitRequested_) PeerOf(form).ShowModeless();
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
  ReturnFocus returnFocus(*this);
  QMessageBox box(ToQIcon(icon), ToQString(title), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setTextFormat(Qt::PlainText);
  OfferMinimising(box, false);
  box.exec();
}

bool QtHost::AskYesNo(const std::string& text, const std::string& title) {
  if (quitRequested_) return false;
  RefreshImages();
  ReturnFocus returnFocus(*this);
  QMessageBox box(QMessageBox::Warning, ToQString(title), ToQString(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("QuestionBox"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("Yes"));
  no->setObjectName(QStringLiteral("No"));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  OfferMinimising(box, false);
  box.exec();
  return box.clickedButton() == yes;
}

bool QtHost::ExecuteFileDialog(FileDialog& dialog) {
  if (quitRequested_) return false;
  RefreshImages();
  ReturnFocus returnFocus(*this);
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

// The clipboard, not the selection that X11 keeps beside it: what Ctrl+C and Ctrl+V
// of every other program use.
std::string QtHost::ClipboardText() const { return ToUtf8(QGuiApplication::clipboard()->text()); }

void QtHost::SetClipboardText(const std::string& utf8) { QGuiApplication::clipboard()->setText(ToQString(utf8)); }

bool QtHost::IsActiveWindow(const Form& form) const {
  auto it = forms_.find(&form);
  return it != forms_.end() && it->second->HasKeyboard();
}

}  // namespace tk::qt
