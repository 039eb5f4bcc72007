#include "model/ItemList.h"

#include <stdexcept>

void ItemList::Set(int index, std::string text) {
  if (index == Count()) {
    Append(std::move(text));
    return;
  }
  items_.at(static_cast<std::size_t>(index)) = std::move(text);
  if (observer_) observer_->ItemChanged(index);
}

void ItemList::Append(std::string text) {
  items_.push_back(std::move(text));
  if (observer_) observer_->ItemAppended(Count() - 1);
}

void ItemList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  ++replacements_;
  if (observer_) observer_->ItemsReset();
}

void ItemList::Assign(std::vector<std::string> items) {
  items_ = std::move(items);
  ++replacements_;
  if (observer_) observer_->ItemsReset();
}
