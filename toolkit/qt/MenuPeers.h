#pragma once
#include <QObject>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/Menu.h"

class QAction;
class QMenuBar;
class QWidget;

namespace tk::qt {

class QtHost;

// The menu bar of a window, built from its MainMenu: submenus for items with
// items, separators, commands with their short-cuts. Each item's peer keeps the
// caption and the enabled state in step.
class MenuBarPeer : public QObject {
 public:
  MenuBarPeer(MainMenu& menu, QWidget* window, QtHost& host);
  ~MenuBarPeer() override;
  QMenuBar* Bar() const { return bar_; }
  // Stops the items from calling their peers (while the items still live).
  void Unhook();

 protected:
  // Keeps the menu's short-cuts for the menu whichever control of the window has
  // the focus: an edit would take some of them for itself (Ctrl+E, end of line).
  // An item that gives way to edits leaves its keys to a focused edit.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class ItemPeer;
  template <class Container>
  void AddItems(Container* container, MenuItem& parent);
  void Track(MenuItem& item, QAction* action);

  QtHost& host_;
  QMenuBar* bar_;
  QWidget* window_;
  std::vector<std::unique_ptr<ItemPeer>> items_;
  // The actions with short-cuts and the items they stand for.
  std::vector<std::pair<QAction*, const tk::MenuItem*>> shortCutActions_;
};

}  // namespace tk::qt
