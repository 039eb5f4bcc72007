#pragma once
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <functional>
#include <memory>

class QWidget;

namespace tk::qt {

// The frame that the window manager draws around a top-level window with a border:
// its sides, the caption in the top one. On X11 the window manager is asked before
// the window is mapped (_NET_REQUEST_FRAME_EXTENTS), so that the window appears at
// its outer size at once; the answer is kept for every window of the same kind.
// Without a window manager the frame is empty. Elsewhere it is what the platform
// says of the native window, which on some platforms knows the frame only once the
// window is shown.
QMargins FrameExtents(QWidget& window);

// What the window manager says of a shown window's frame, when it has said it:
// `known` false until then.
struct ShownFrame {
  bool known = false;
  QMargins frame;
};
ShownFrame FrameOfShownWindow(QWidget& window);

// The frame was found to be another one once the window was shown: it is kept for
// the windows of its kind from now on.
void RememberFrame(QWidget& window, QMargins frame);

// Before the window is shown again: what the window manager said of its frame at an
// earlier showing, with other flags (full screen, without a frame), is no answer for
// this one, which the window manager gives once it has framed the window anew.
void ForgetShownFrame(QWidget& window);

// Calls `said` whenever the window manager says anew what frame it draws around the
// shown window. A busy one may first say the frame of the window's earlier kind (none
// after full screen) and the right one a moment later. Nothing on platforms without
// such an answer (empty).
class FrameWatch : public QAbstractNativeEventFilter {
 public:
  FrameWatch(QWidget& window, std::function<void()> said);
  ~FrameWatch() override;
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<void()> said_;
  unsigned atom_;
};
std::unique_ptr<FrameWatch> WatchFrame(QWidget& window, std::function<void()> said);

// Whether the window manager offers to minimise (and maximise) a dialog that is not
// shown, from its next showing on. Most window managers read the window's Motif
// hints; openbox offers minimising every window but those that say they are tool
// bars, so a dialog that offers none says so first, and is a dialog after that.
void OfferMinimising(QWidget& dialog, bool offered);

}  // namespace tk::qt
