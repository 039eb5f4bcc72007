#pragma once
// Helpers of the Qt backend tests: a fresh host for every test, widgets found by
// the control's name, and actions run inside the modal loop of a window, message
// box or file dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "toolkit/Form.h"
#include "toolkit/qt/QtHost.h"

// Whether the window has the keyboard: it is the focus window itself. (A window
// counts as active, for QWindow::isActive and qWaitForWindowActive, also while a
// dialog of it or the window a dialog belongs to has the keyboard.)
inline bool HasKeyboard(const QWidget* window) {
  return window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow();
}

// Waits until the window has the keyboard, as a user waits before typing into it.
[[nodiscard]] inline bool WaitForKeyboard(const QWidget* window) {
  return QTest::qWaitFor([window] { return HasKeyboard(window); });
}

class QtHostFixture : public ::testing::Test {
 protected:
  tk::qt::QtHost host;

  // The widget of a control of the window, by the control's name.
  template <class W>
  W* Widget(tk::Form& form, const std::string& name) {
    W* widget = host.Window(form)->findChild<W*>(QString::fromStdString(name));
    if (!widget) throw std::logic_error("no widget " + name + " of that kind");
    return widget;
  }

  // Shows the window as the main window and waits until it has the keyboard, as it
  // has for a user who starts the program.
  void ShowMain(tk::Form& form) {
    host.ShowMainWindow(form);
    ASSERT_TRUE(WaitForKeyboard(host.Window(form)));
  }

  // A key pressed while the window has the keyboard: it goes the way of a real key,
  // through the native window (short-cuts, key preview) to the focused widget.
  void Key(tk::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(host.Window(form)->windowHandle(), key, modifiers);
  }

  // Gives the widget the keyboard focus, as a click of the user would.
  static void Focus(QWidget* widget) {
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
};

// Runs `action` once a modal widget of kind W is shown, from inside its modal loop.
template <class W>
void OnModal(std::function<void(W*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}

// Qt's strings and places in test failures, as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& place, std::ostream* out) { *out << place.x() << ',' << place.y(); }
