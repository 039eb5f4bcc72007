/*
 * Edits an ordered list of texts and signals each change twice: to the recorder before it, while
 * the old texts still stand, and to the observer after it. Either may be absent.
 */
#include "model/ItemList.h"

#include <stdexcept>

void ItemList::Set(int index, std::string text) {
  if (index == Count()) {
    Append(std::move(text));
    return;
  }
  // A negative index or one above the count throws here, before the recorder is told.
  std::string& item = items_.at(static_cast<std::size_t>(index));
  if (recorder_) recorder_->ItemReplacing(*this, index, item);
  item = std::move(text);
  if (observer_) observer_->ItemChanged(index);
}

void ItemList::Append(std::string text) {
  if (recorder_) recorder_->ItemAppending(*this);
  items_.push_back(std::move(text));
  if (observer_) observer_->ItemAppended(Count() - 1);
}

void ItemList::RemoveFrom(int index) {
  if (index < 0) index = 0;
  if (index >= Count()) return;
  if (recorder_) recorder_->ItemsRemoving(*this, index, items_);
  items_.resize(static_cast<std::size_t>(index));
  if (observer_) observer_->ItemsRemoved(index);
}

void ItemList::Clear() {
  // An empty list stays silent here, whereas Assign signals and counts even then.
  if (items_.empty()) return;
  if (recorder_) recorder_->ItemsReplacing(*this, items_);
  items_.clear();
  ++replacements_;
  if (observer_) observer_->ItemsReset();
}

void ItemList::Assign(std::vector<std::string> items) {
  if (recorder_) recorder_->ItemsReplacing(*this, items_);
  items_ = std::move(items);
  ++replacements_;
  if (observer_) observer_->ItemsReset();
}
