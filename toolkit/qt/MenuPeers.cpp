#include "toolkit/qt/MenuPeers.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/qt/QtHost.h"
#include "toolkit/qt/QtText.h"

namespace tk::qt {

class MenuBarPeer::ItemPeer : public MenuItemPeer {
 public:
  ItemPeer(MenuItem& item, QAction* action) : item_(item), action_(action) {
    action_->setObjectName(ToQString(item.Name()));
    item_.SetPeer(this);
    Sync();
  }
  void Sync() override {
    if (!item_.IsSeparator()) action_->setText(CaptionText(item_.Caption(), item_.AccessKey()));
    action_->setEnabled(item_.Enabled());
    action_->setCheckable(item_.Checkable());
    action_->setChecked(item_.Checked());
  }
  void Unhook() { item_.SetPeer(nullptr); }

 private:
  MenuItem& item_;
  QAction* action_;
};

MenuBarPeer::MenuBarPeer(MainMenu& menu, QWidget* window, QtHost& host)
    : host_(host), bar_(new QMenuBar(window)), window_(window) {
  bar_->setObjectName(ToQString(menu.Name()));
  bar_->setAccessibleName(ToQString(menu.Name()));
  // The bar belongs in the window even where a desktop offers a global menu.
  bar_->setNativeMenuBar(false);
  AddItems(bar_, menu);
  // Before any control's own filters and handlers see the key.
  QApplication::instance()->installEventFilter(this);
}

MenuBarPeer::~MenuBarPeer() = default;

void MenuBarPeer::Unhook() {
  for (auto& item : items_) item->Unhook();
}

bool MenuBarPeer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // F10 opens the first menu of the bar, wherever the keyboard is in the window; the
  // arrows go on from there. (Alt alone shows the bar's access keys, by the style.)
  if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
    const QList<QAction*> titles = bar_->actions();
    if (!titles.isEmpty() && titles.first()->isEnabled()) bar_->setActiveAction(titles.first());
    return true;
  }
  const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
  for (const auto& [action, item] : shortCutActions_) {
    if (!action->shortcuts().contains(pressed)) continue;
    // The edit takes its own keys: Qt's line edit claims Ctrl+C, Ctrl+V, Ctrl+A and
    // Delete for its text, and they never become the short-cut.
    if (item->GivesWayToEdits() && qobject_cast<QLineEdit*>(widget)) return false;
    // Not overridden: the key goes to the menu's short-cut. A disabled item lets it
    // through as a key press, which the control gets unless the item keeps its keys.
    if (event->type() == QEvent::ShortcutOverride) {
      event->ignore();
      return true;
    }
    return item->KeepsKeysWhenDisabled();
  }
  return false;
}

void MenuBarPeer::Track(MenuItem& item, QAction* action) {
  items_.push_back(std::make_unique<ItemPeer>(item, action));
}

template <class Container>
void MenuBarPeer::AddItems(Container* container, MenuItem& parent) {
  for (const auto& child : parent.Items()) {
    MenuItem& item = *child;
    if (item.IsSeparator()) {
      Track(item, container->addSeparator());
      continue;
    }
    if (!item.Items().empty()) {
      auto* submenu = new QMenu(CaptionText(item.Caption(), item.AccessKey()), container);
      submenu->setObjectName(ToQString(item.Name()));
      container->addMenu(submenu);
      Track(item, submenu->menuAction());
      AddItems(submenu, item);
      continue;
    }
    auto* action = new QAction(CaptionText(item.Caption(), item.AccessKey()), container);
    if (!item.ShortCut().empty()) {
      QList<QKeySequence> keys{QKeySequence::fromString(ToQString(item.ShortCut()), QKeySequence::PortableText)};
      for (const std::string& other : item.OtherShortCuts())
        keys.append(QKeySequence::fromString(ToQString(other), QKeySequence::PortableText));
      action->setShortcuts(keys);
      shortCutActions_.emplace_back(action, &item);
    }
    // A check item's mark is the program's: Qt's own toggle of it gives way to it.
    connect(action, &QAction::triggered, this, [this, &item, action] {
      host_.Run([&item] { item.Click(); });
      action->setChecked(item.Checked());
    });
    container->addAction(action);
    Track(item, action);
  }
}

}  // namespace tk::qt
