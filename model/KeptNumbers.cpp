/*
 * Turns item texts into numeric entries and keeps them index for index with a list by answering
 * its change callbacks. Construction reads the whole list before registering as observer. After
 * that a changed or appended item costs at most one read, and a reset rereads everything unless
 * fitting entries were handed over first. Each path also keeps the count of entries without a
 * number exact, since the search relies on it.
 */
#include "model/KeptNumbers.h"

#include <algorithm>
#include <optional>

#include "model/Colors.h"
#include "model/ItemReader.h"

namespace {

constexpr std::size_t kReadAhead = 8;

}  // namespace

KeptPoint KeptPoint::Read(std::string_view item) {
  KeptPoint point;
  // A free number keeps the default Empty reading, so it does not count as a failed one.
  if (item.empty()) return point;
  const std::optional<PointNumbers> numbers = TryReadPointNumbers(item);
  if (!numbers) {
    point.reading = ItemReading::NoNumber;
    return point;
  }
  const ColorReading color = ReadColorName(numbers->color);
  point = {numbers->x, numbers->y, numbers->z, color.value, ItemReading::Numbers, numbers->plain && color.plainName};
  return point;
}

KeptLine KeptLine::Read(std::string_view item) {
  KeptLine line;
  if (item.empty()) return line;
  const std::optional<LineNumbers> numbers = TryReadLineNumbers(item);
  if (!numbers) {
    line.reading = ItemReading::NoNumber;
    return line;
  }
  const ColorReading color = ReadColorName(numbers->color);
  line = {numbers->p1, numbers->p2, color.value, ItemReading::Numbers, numbers->plain && color.plainName};
  return line;
}

template <class Entry>
KeptNumbers<Entry>::KeptNumbers(ItemList& list) : list_(&list) {
  ReadAll(list);
  list.AddObserver(this);
}

template <class Entry>
KeptNumbers<Entry>::~KeptNumbers() {
  // Numbers made without a list have nothing to leave; otherwise the list must still exist here.
  if (list_) list_->RemoveObserver(this);
}

template <class Entry>
void KeptNumbers<Entry>::ReadAll(const ItemList& list) {
  entries_.resize(static_cast<std::size_t>(list.Count()));
  noNumbers_ = 0;
  std::size_t i = 0;
  const auto read = [this, &i](std::string_view item) {
    entries_[i] = Entry::Read(item);
    noNumbers_ += entries_[i++].reading == ItemReading::NoNumber;
  };
  // Items that are views lie one after another in their block.
  if (list.BlockBytes() != 0) {
    list.ForEachText(read);
    return;
  }
  // Strings lie scattered in memory: asking for one a few items ahead hides the wait
  // for it behind the reading of the current one.
  const std::vector<std::string>& items = list.Items();
  // With 20 items the last request ahead is made at 11, for item 19.
  for (std::size_t at = 0; at < items.size(); ++at) {
    if (at + kReadAhead < items.size()) __builtin_prefetch(items[at + kReadAhead].data());
    read(items[at]);
  }
}

template <class Entry>
int KeptNumbers<Entry>::FirstNoNumber(std::size_t end) const {
  // The count covers the whole list, so a single failure at index 7 still gives -1 for an end of
  // 5.
  if (noNumbers_ == 0) return -1;
  end = std::min(end, entries_.size());
  for (std::size_t i = 0; i < end; ++i)
    if (entries_[i].reading == ItemReading::NoNumber) return static_cast<int>(i);
  return -1;
}

template <class Entry>
void KeptNumbers<Entry>::Keep(std::size_t index, const Entry& entry) {
  // The old entry leaves the count before it is overwritten.
  noNumbers_ -= entries_[index].reading == ItemReading::NoNumber;
  entries_[index] = entry;
  noNumbers_ += entry.reading == ItemReading::NoNumber;
}

template <class Entry>
void KeptNumbers<Entry>::ItemChanged(int index) {
  Keep(static_cast<std::size_t>(index), Entry::Read(list_->Text(index)));
}

template <class Entry>
void KeptNumbers<Entry>::ItemAppended(int index) {
  // The new entry starts as Empty, so Keep takes nothing off the count for it.
  entries_.resize(static_cast<std::size_t>(index) + 1);
  Keep(static_cast<std::size_t>(index), handedOver_ ? handed_ : Entry::Read(list_->Text(index)));
  handedOver_ = false;
}

template <class Entry>
void KeptNumbers<Entry>::ItemsReset() {
  std::optional<std::vector<Entry>> expected = std::move(expected_);
  // A moved-from optional still holds a vector, so it is emptied explicitly to serve one reset
  // only.
  expected_.reset();
  // An empty vector left waiting fits only a list reset to no items, where it is right.
  if (!expected || expected->size() != static_cast<std::size_t>(list_->Count())) {
    ReadAll(*list_);
    return;
  }
  entries_ = std::move(*expected);
  noNumbers_ = static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.reading == ItemReading::NoNumber; }));
}

template <class Entry>
void KeptNumbers<Entry>::ItemsRemoved(int index) {
  const std::size_t from = static_cast<std::size_t>(index);
  for (std::size_t i = from; i < entries_.size(); ++i) noNumbers_ -= entries_[i].reading == ItemReading::NoNumber;
  entries_.resize(from);
}

template class KeptNumbers<KeptPoint>;
template class KeptNumbers<KeptLine>;
