#pragma once
#include <QObject>
#include <QRect>
#include <memory>

#include "toolkit/Controls.h"

class QWidget;

namespace tk::qt {

class QtHost;

// The Qt side of one control: a widget named after the control (objectName and
// accessible name) and kept in step with it. The control is the truth; the
// widget reports the user's actions to it through the host's event dispatch.
class QtControlPeer : public QObject, public ControlPeer {
 public:
  QtControlPeer(Control& control, QWidget* widget, QtHost& host);

  QWidget* Widget() const { return widget_; }
  // Place, size, enabled and visible state, then what the kind of control shows.
  void Sync() final;
  // A synchronous paint of the widget alone: no events are processed meanwhile.
  void Repaint() final;
  // Gives the widget the keyboard as a Tab would.
  void Focus() override;
  // Stops the control from calling this peer (while the control still lives).
  virtual void Unhook() { control_.SetPeer(nullptr); }

 protected:
  virtual void SyncContent() = 0;
  // Where the widget goes in the window's client area.
  virtual QRect Placement() const;
  // The text that assistive technology (and the end-to-end tests) read.
  void SetAccessibleText(const QString& text);

  Control& control_;
  QWidget* widget_;
  QtHost& host_;
};

// The peer for a control of any kind, its widget a child of `parent`.
std::unique_ptr<QtControlPeer> MakeControlPeer(Control& control, QWidget* parent, QtHost& host);

}  // namespace tk::qt
