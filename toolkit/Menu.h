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
  // A short-cut in the form "Ctrl+N", "Alt+F4"; empty for none.
  const std::string& ShortCut() const { return shortCut_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  MenuItem& Add(std::string name, std::string caption, std::string shortCut = {});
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
  bool enabled_ = true;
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
