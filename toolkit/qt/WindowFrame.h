#pragma once
#include <QMargins>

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

// Whether the window manager offers to minimise (and maximise) a dialog that is not
// shown, from its next showing on. Most window managers read the window's Motif
// hints; openbox offers minimising every window but those that say they are tool
// bars, so a dialog that offers none says so first, and is a dialog after that.
void OfferMinimising(QWidget& dialog, bool offered);

}  // namespace tk::qt
