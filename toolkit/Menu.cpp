/*
 * Keeps a menu as a tree: each item owns its sub-items and points back to its parent. Setters call
 * the peer's Sync, if there is a peer, only when the value changes. Name lookups run down the
 * tree, while a click checks enabled flags up to the root.
 */
#include "toolkit/Menu.h"

#include <algorithm>

namespace tk {

MenuItem::MenuItem(std::string name, std::string caption, std::string shortCut)
    : name_(std::move(name)), caption_(std::move(caption)), shortCut_(std::move(shortCut)) {}

void MenuItem::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (peer_) peer_->Sync();
}

void MenuItem::SetAccessKey(std::string letter) {
  if (letter == accessKey_) return;
  accessKey_ = std::move(letter);
  if (peer_) peer_->Sync();
}

void MenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (peer_) peer_->Sync();
}

void MenuItem::SetCheckable(bool v) {
  if (v == checkable_) return;
  checkable_ = v;
  if (peer_) peer_->Sync();
}

void MenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (peer_) peer_->Sync();
}

bool MenuItem::HasShortCut(const std::string& keys) const {
  // Without this, empty keys would match an item with no short-cut, whose shortCut_ is empty.
  if (keys.empty()) return false;
  return keys == shortCut_ || std::find(otherShortCuts_.begin(), otherShortCuts_.end(), keys) != otherShortCuts_.end();
}

MenuItem& MenuItem::Add(std::string name, std::string caption, std::string shortCut) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(shortCut)));
  items_.back()->parent_ = this;
  return *items_.back();
}

MenuItem& MenuItem::AddBefore(const MenuItem& next, std::string name, std::string caption, std::string shortCut) {
  // If next is not among the items, the new one goes last.
  const auto at = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == &next; });
  const auto added =
      items_.insert(at, std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(shortCut)));
  (*added)->parent_ = this;
  return **added;
}

MenuItem* MenuItem::Find(const std::string& name) {
  if (name_ == name) return this;
  // Depth first: of items sharing a name, the first in menu order wins.
  for (auto& item : items_)
    if (MenuItem* found = item->Find(name)) return found;
  return nullptr;
}

void MenuItem::Click() {
  // A disabled ancestor blocks the click even when this item is enabled.
  for (const MenuItem* item = this; item; item = item->parent_)
    if (!item->enabled_) return;
  if (OnClick) OnClick();
}

}  // namespace tk
