#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class MenuItem;

class MenuItemPeer {
 public:
  virtual ~MenuItemPeer() = default;
  virtual void Sync() = 0;
};

// An item of a main menu: a command, a submenu (it has items) or a separator.
class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, std::string shortCut = {});
  static constexpr const char* kSeparator = "-";

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsSeparator() const { return caption_ == kSeparator; }
  // The letter of the caption that the menu underlines, which chooses the item from
  // the keyboard while its menu is open (with Alt for a title of the menu bar): the
  // first occurrence of it in the caption, as written there. The caption itself
  // stays as it is.
  const std::string& AccessKey() const { return accessKey_; }
  void SetAccessKey(std::string letter);
  // A short-cut in the form "Ctrl+N", "Alt+F4"; empty for none.
  const std::string& ShortCut() const { return shortCut_; }
  // Further keys that choose the item too; the menu shows only the first one.
  const std::vector<std::string>& OtherShortCuts() const { return otherShortCuts_; }
  void AddShortCut(std::string keys) { otherShortCuts_.push_back(std::move(keys)); }
  // Whether the keys are one of the item's short-cuts.
  bool HasShortCut(const std::string& keys) const;
  // The item's keys reach no control of its window, also while it is disabled; for
  // keys a control would otherwise take for its own version of the command (an
  // edit's Ctrl+Z). Other keys of a disabled item go on to the control.
  bool KeepsKeysWhenDisabled() const { return keepsKeysWhenDisabled_; }
  void SetKeepsKeysWhenDisabled(bool v) { keepsKeysWhenDisabled_ = v; }
  // While an edit of the item's window has the keyboard, the item's keys are the
  // edit's own (Ctrl+C, Ctrl+V, Ctrl+A, Delete work on its text); elsewhere in the
  // window they choose the item.
  bool GivesWayToEdits() const { return givesWayToEdits_; }
  void SetGivesWayToEdits(bool v) { givesWayToEdits_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // A check item shows a mark while it is checked. Choosing it runs OnClick, which
  // sets the mark as it sees fit; nothing else changes it.
  bool Checkable() const { return checkable_; }
  void SetCheckable(bool v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);

  MenuItem& Add(std::string name, std::string caption, std::string shortCut = {});
  // Adds an item in front of `next`, which is one of this item's items.
  MenuItem& AddBefore(const MenuItem& next, std::string name, std::string caption, std::string shortCut = {});
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  MenuItem* Parent() const { return parent_; }
  // The item or sub-item of this name, or nullptr.
  MenuItem* Find(const std::string& name);

  // What choosing the item does: its OnClick, when it is enabled.
  void Click();

  std::function<void()> OnClick;

  void SetPeer(MenuItemPeer* peer) { peer_ = peer; }

 private:
  std::string name_;
  std::string caption_;
  std::string shortCut_;
  std::string accessKey_;
  std::vector<std::string> otherShortCuts_;
  bool enabled_ = true;
  bool checkable_ = false;
  bool checked_ = false;
  bool keepsKeysWhenDisabled_ = false;
  bool givesWayToEdits_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
  MenuItem* parent_ = nullptr;
  MenuItemPeer* peer_ = nullptr;
};

// The menu bar of a window: its top-level items.
class MainMenu : public MenuItem {
 public:
  // The height of the bar, the same in every host, so that the client area below
  // it has the same size everywhere.
  static constexpr int kBarHeight = 20;

  explicit MainMenu(std::string name) : MenuItem(std::move(name), {}) {}
};

}  // namespace tk
