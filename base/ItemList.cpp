#include "base/ItemList.h"

#include <algorithm>

void ItemList::Set(int index, std::string text) {
  if (index == Count()) {
    Append(std::move(text));
    return;
  }
  std::string& item = items_.at(static_cast<std::size_t>(index));
  if (recorder_) recorder_->ItemReplacing(*this, index, item);
  item = std::move(text);
  TellObservers([index](Observer& observer) { observer.ItemChanged(index); });
}

void ItemList::Append(std::string text) {
  if (recorder_) recorder_->ItemAppending(*this);
  items_.push_back(std::move(text));
  const int index = Count() - 1;
  TellObservers([index](Observer& observer) { observer.ItemAppended(index); });
}

void ItemList::Reserve(int more) {
  const std::size_t needed = items_.size() + static_cast<std::size_t>(std::max(more, 0));
  if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
}

void ItemList::RemoveFrom(int index) {
  if (index < 0) index = 0;
  if (index >= Count()) return;
  if (recorder_) recorder_->ItemsRemoving(*this, index, items_);
  items_.resize(static_cast<std::size_t>(index));
  TellObservers([index](Observer& observer) { observer.ItemsRemoved(index); });
}

void ItemList::Clear() {
  if (items_.empty()) return;
  if (recorder_) recorder_->ItemsReplacing(*this, items_);
  items_.clear();
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::Assign(std::vector<std::string> items) {
  if (recorder_) recorder_->ItemsReplacing(*this, items_);
  items_ = std::move(items);
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::AddObserver(Observer* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void ItemList::RemoveObserver(Observer* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}
