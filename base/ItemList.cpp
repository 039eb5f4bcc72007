/*
 * Keeps a list of texts of which some may still be views into one shared block. Changes that touch
 * existing items first settle their views, then tell the recorder while the old texts are
 * readable, then change the items, and tell the observers last. Exchange alone skips the recorder.
 * The views, their byte total and the block have to change together, since the total decides when
 * the block goes.
 */
#include "base/ItemList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

std::vector<std::string> ItemBlock::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) texts.emplace_back(Text(i));
  return texts;
}

const std::string& ItemList::Get(int index) const {
  const std::string& item = items_.at(static_cast<std::size_t>(index));
  // Own fills the same string in place, so the reference taken above shows the text.
  if (IsView(static_cast<std::size_t>(index))) Own(static_cast<std::size_t>(index));
  return item;
}

const std::vector<std::string>& ItemList::Items() const {
  OwnAll();
  return items_;
}

void ItemList::Own(std::size_t index) const {
  items_[index].assign(ViewOf(index));
  viewedBytes_ -= views_[index].size;
  // Size 0 marks the item as a string, so its bytes are not subtracted twice.
  views_[index].size = 0;
}

void ItemList::OwnAll() const {
  for (std::size_t i = 0; i < views_.size(); ++i)
    if (views_[i].size != 0) items_[i].assign(ViewOf(i));
  views_.clear();
  viewedBytes_ = 0;
}

void ItemList::DropView(std::size_t index) {
  viewedBytes_ -= views_[index].size;
  views_[index].size = 0;
}

void ItemList::LetGoOfSparseBlock() {
  // With a block of 100 bytes, 51 viewed bytes keep it and 50 let it go.
  if (!block_ || viewedBytes_ * 2 > block_->size()) return;
  OwnAll();
  block_.reset();
}

void ItemList::RecordReplacing() {
  if (!recorder_) return;
  // Viewed items hold empty strings in items_, so they need their texts before a recorder that
  // keeps them sees them.
  if (recorder_->KeepsTexts(*this)) OwnAll();
  recorder_->ItemsReplacing(*this, items_);
}

void ItemList::Set(int index, std::string text) {
  if (index == Count()) {
    Append(std::move(text));
    return;
  }
  const std::size_t at = static_cast<std::size_t>(index);
  std::string& item = items_.at(at);
  if (IsView(at)) {
    // Without a recorder that keeps texts the old text is not copied out of the block.
    if (RecorderKeepsTexts())
      Own(at);
    else
      DropView(at);
  }
  if (recorder_) recorder_->ItemReplacing(*this, index, item);
  item = std::move(text);
  LetGoOfSparseBlock();
  TellObservers([index](Observer& observer) { observer.ItemChanged(index); });
}

std::string ItemList::Exchange(int index, std::string text) {
  const std::size_t at = static_cast<std::size_t>(index);
  std::string& item = items_.at(at);
  // The old text is handed back, so a view must become a string first.
  if (IsView(at)) Own(at);
  std::string old = std::exchange(item, std::move(text));
  LetGoOfSparseBlock();
  TellObservers([index](Observer& observer) { observer.ItemChanged(index); });
  return old;
}

void ItemList::Append(std::string text) {
  if (recorder_) recorder_->ItemAppending(*this);
  items_.push_back(std::move(text));
  const int index = Count() - 1;
  TellObservers([index](Observer& observer) { observer.ItemAppended(index); });
}

void ItemList::Reserve(int more) {
  const std::size_t needed = items_.size() + static_cast<std::size_t>(std::max(more, 0));
  // At least doubling keeps repeated small calls cheap: with 100 items and capacity 100, room for
  // one more reserves 200.
  if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
}

void ItemList::RemoveFrom(int index) {
  if (index < 0) index = 0;
  if (index >= Count()) return;
  const std::size_t from = static_cast<std::size_t>(index);
  if (recorder_) {
    if (recorder_->KeepsTexts(*this))
      for (std::size_t i = from; i < views_.size(); ++i)
        if (IsView(i)) Own(i);
    recorder_->ItemsRemoving(*this, index, items_);
  }
  // Views made strings above have size 0 by now and subtract nothing.
  for (std::size_t i = from; i < views_.size(); ++i) viewedBytes_ -= views_[i].size;
  if (views_.size() > from) views_.resize(from);
  items_.resize(from);
  LetGoOfSparseBlock();
  TellObservers([index](Observer& observer) { observer.ItemsRemoved(index); });
}

void ItemList::Clear() {
  if (items_.empty()) return;
  RecordReplacing();
  items_.clear();
  views_.clear();
  viewedBytes_ = 0;
  block_.reset();
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::Assign(std::vector<std::string> items) {
  RecordReplacing();
  items_ = std::move(items);
  views_.clear();
  viewedBytes_ = 0;
  block_.reset();
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::AssignViews(ItemBlock block) {
  std::size_t viewed = 0;
  for (const ItemSpan& span : block.items) {
    // Subtracting the offset avoids an overflowing sum: in a text of 12 bytes, offset 10 with size
    // 3 fails because 3 > 2. The check precedes every change to the list.
    if (span.offset > block.text.size() || span.size > block.text.size() - span.offset)
      throw std::out_of_range("an item outside its block");
    viewed += span.size;
  }
  RecordReplacing();
  items_.clear();
  items_.resize(block.items.size());
  views_ = std::move(block.items);
  viewedBytes_ = viewed;
  block_ = std::make_shared<const std::string>(std::move(block.text));
  // A block that its items view by half or less is given up at once.
  LetGoOfSparseBlock();
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::CopyFrom(const ItemList& other) {
  // Otherwise the recorder could take the very texts about to be copied.
  if (&other == this) return;
  RecordReplacing();
  items_ = other.items_;
  views_ = other.views_;
  viewedBytes_ = other.viewedBytes_;
  // Both lists share the block, which is const, so neither can alter the other's views.
  block_ = other.block_;
  LetGoOfSparseBlock();
  ++replacements_;
  TellObservers([](Observer& observer) { observer.ItemsReset(); });
}

void ItemList::AddObserver(Observer* observer) {
  // Null and repeated observers are ignored, so one is told once per change.
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void ItemList::RemoveObserver(Observer* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}
