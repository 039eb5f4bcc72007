#include "toolkit/qt/WindowFrame.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QVariant>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tk::qt {

namespace {

// The frames found so far, by the window flags that decide the kind of frame.
std::map<Qt::WindowFlags::Int, QMargins>& KnownFrames() {
  static std::map<Qt::WindowFlags::Int, QMargins> frames;
  return frames;
}

Qt::WindowFlags::Int KindOf(const QWidget& window) { return window.windowFlags().toInt(); }

// The window manager answers a request for a frame at once; a slow one is not
// waited for longer than this, and the window is shown with the frame it draws.
constexpr auto kAnswerTime = std::chrono::milliseconds(500);

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property of 32-bit values of the given type; empty when the window has none.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
bool ReadExtents(xcb_connection_t* connection, xcb_window_t window, QMargins& frame) {
  const std::vector<std::uint32_t> extents =
      Property(connection, window, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (extents.size() != 4) return false;
  frame = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                   static_cast<int>(extents[3]));
  return true;
}

// The check window of the running window manager, which names itself; none without one.
xcb_window_t WindowManagerCheck(xcb_connection_t* connection) {
  const xcb_window_t root = RootWindow(connection);
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<std::uint32_t> checkWindow = Property(connection, root, check, XCB_ATOM_WINDOW);
  if (checkWindow.size() != 1 || Property(connection, checkWindow[0], check, XCB_ATOM_WINDOW) != checkWindow)
    return XCB_WINDOW_NONE;
  return checkWindow[0];
}

std::string WindowManagerName(xcb_connection_t* connection) {
  const xcb_window_t check = WindowManagerCheck(connection);
  if (check == XCB_WINDOW_NONE) return {};
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, check, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 0, 64),
      nullptr));
  if (!reply || reply->format != 8) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// A window manager runs and measures frames on request.
bool WindowManagerMeasuresFrames(xcb_connection_t* connection) {
  const xcb_window_t root = RootWindow(connection);
  if (WindowManagerCheck(connection) == XCB_WINDOW_NONE) return false;
  const std::vector<std::uint32_t> supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")) !=
         supported.end();
}

bool RequestExtents(xcb_connection_t* connection, xcb_window_t window, QMargins& frame) {
  // An old answer (the window had other flags) must not be taken for the new one.
  xcb_delete_property(connection, window, Atom(connection, "_NET_FRAME_EXTENTS"));
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, RootWindow(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  while (!ReadExtents(connection, window, frame)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

QMargins FrameExtents(QWidget& window) {
  const auto known = KnownFrames().find(KindOf(window));
  if (known != KnownFrames().end()) return known->second;
  xcb_connection_t* connection = X11Connection();
  if (!connection) {
    // Elsewhere the platform says what it knows of the native window's frame; what
    // it once said holds for the windows of the kind (a window's flags just changed,
    // it may not have its new frame yet).
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    if (!frame.isNull()) KnownFrames()[KindOf(window)] = frame;
    return frame;
  }
  QMargins frame;
  if (WindowManagerMeasuresFrames(connection) &&
      !RequestExtents(connection, static_cast<xcb_window_t>(window.winId()), frame))
    return frame;  // no answer: asked again for the next window
  KnownFrames()[KindOf(window)] = frame;
  return frame;
}

ShownFrame FrameOfShownWindow(QWidget& window) {
  if (!window.isVisible()) return {};
  if (xcb_connection_t* connection = X11Connection()) {
    ShownFrame shown;
    shown.known = ReadExtents(connection, static_cast<xcb_window_t>(window.winId()), shown.frame) ||
                  !WindowManagerMeasuresFrames(connection);
    return shown;
  }
  const QWindow* handle = window.windowHandle();
  return handle ? ShownFrame{true, handle->frameMargins()} : ShownFrame{};
}

void RememberFrame(QWidget& window, QMargins frame) { KnownFrames()[KindOf(window)] = frame; }

FrameWatch::FrameWatch(QWidget& window, std::function<void()> said)
    : window_(window), said_(std::move(said)), atom_(Atom(X11Connection(), "_NET_FRAME_EXTENTS")) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->atom == atom_ && change->state == XCB_PROPERTY_NEW_VALUE && change->window == window_.internalWinId())
    said_();
  return false;
}

std::unique_ptr<FrameWatch> WatchFrame(QWidget& window, std::function<void()> said) {
  if (!X11Connection()) return nullptr;
  return std::make_unique<FrameWatch>(window, std::move(said));
}

void ForgetShownFrame(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  const WId id = window.internalWinId();
  if (!connection || !id) return;
  xcb_delete_property(connection, static_cast<xcb_window_t>(id), Atom(connection, "_NET_FRAME_EXTENTS"));
}

void OfferMinimising(QWidget& window, bool offered) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  // Asked once: the window manager of a session stays.
  static const bool openbox = WindowManagerName(connection) == "Openbox";
  const bool toolBar = !offered && openbox;
  window.winId();
  QWindow* handle = window.windowHandle();
  // Qt's own name for the type it writes whenever it makes the native window anew or
  // its flags change (its "Toolbar" type).
  constexpr const char* kQtWindowType = "_q_xcb_wm_window_type";
  constexpr int kQtToolBarType = 0x8;
  const QVariant wanted = toolBar ? QVariant(kQtToolBarType) : QVariant();
  if (handle->property(kQtWindowType) == wanted) return;
  handle->setProperty(kQtWindowType, wanted);
  // The types in the order of preference, as Qt writes them for a dialog.
  std::vector<xcb_atom_t> types;
  if (toolBar) types.push_back(Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"));
  types.push_back(Atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG"));
  types.push_back(Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL"));
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(types.size()), types.data());
  xcb_flush(connection);
}

}  // namespace tk::qt
