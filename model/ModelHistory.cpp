#include "model/ModelHistory.h"

#include <algorithm>

namespace {

constexpr std::size_t kReadAhead = 8;

// The heap memory a text holds beyond its own object: none for a short text, which
// lives inside it with the room an empty text has.
std::size_t HeapBytes(const std::string& text) {
  // Measured once from an empty string, as the room inside differs between libraries. If it is 15,
  // a text of capacity 30 counts as 31 bytes, the terminator included.
  static const std::size_t inside = std::string().capacity();
  return text.capacity() > inside ? text.capacity() + 1 : 0;
}

std::size_t BytesOf(const std::vector<std::string>& texts) {
  std::size_t bytes = texts.capacity() * sizeof(std::string);
  for (const std::string& text : texts) bytes += HeapBytes(text);
  return bytes;
}

void Mark(std::vector<unsigned>& marks, int index, unsigned generation) {
  const auto at = static_cast<std::size_t>(index);
  // Growing at least twofold keeps rising indexes from resizing each time. New places get 0, which
  // is no generation in use: the count starts at 1 and skips 0 when it wraps.
  if (at >= marks.size()) marks.resize(std::max(at + 1, marks.size() * 2), 0);
  marks[at] = generation;
}

bool Marked(const std::vector<unsigned>& marks, int index, unsigned generation) {
  const auto at = static_cast<std::size_t>(index);
  return at < marks.size() && marks[at] == generation;
}

}  // namespace

// Equal counts are not enough for a replaced list, so its contents are compared: clearing an empty
// list is no change.
bool ModelHistory::ListChange::Empty() const {
  if (replaced) return wholeBefore == wholeAfter;
  return countBefore == countAfter && items.empty();
}

// The order of the lists and tables here fixes their slots in the pending records and in each
// step. The model must outlive the history, whose destructor still detaches itself from it.
ModelHistory::ModelHistory(WireModel& model, std::size_t byteLimit)
    : lists_{&model.PointList, &model.LineList, &model.GroupList},
      tables_{&model.PointUsed, &model.LineUsed},
      byteLimit_(byteLimit) {
  for (ItemList* list : lists_) list->SetRecorder(this);
  for (FlagTable* table : tables_) table->SetRecorder(this);
}

ModelHistory::~ModelHistory() {
  for (ItemList* list : lists_) list->SetRecorder(nullptr);
  for (FlagTable* table : tables_) table->SetRecorder(nullptr);
}

// ---------------------------------------------------------------------------
// Recording the action under way.

int ModelHistory::SlotOf(const ItemList& list) const {
  for (int slot = 0; slot < kListCount; ++slot)
    if (lists_[static_cast<std::size_t>(slot)] == &list) return slot;
  return -1;
}

int ModelHistory::SlotOf(const FlagTable& table) const {
  for (int slot = 0; slot < kTableCount; ++slot)
    if (tables_[static_cast<std::size_t>(slot)] == &table) return slot;
  return -1;
}

// Must run before the list changes, because the first call of an action takes the count the list
// began with. After a whole replacement it returns nullptr: wholeBefore already holds all there is
// to keep.
ModelHistory::PendingList* ModelHistory::Recorded(const ItemList& list) {
  const int slot = SlotOf(list);
  if (!Recording() || slot < 0) return nullptr;
  PendingList& pending = pendingLists_[static_cast<std::size_t>(slot)];
  if (!pending.started) {
    pending.started = true;
    pending.countBefore = list.Count();
  }
  return pending.replaced ? nullptr : &pending;
}

// Exactly when Recorded() gives a record to keep them in, or a step taken back or
// done again takes the texts the list removes.
bool ModelHistory::KeepsTexts(const ItemList& list) const {
  if (receiving_) return true;
  const int slot = SlotOf(list);
  return Recording() && slot >= 0 && !pendingLists_[static_cast<std::size_t>(slot)].replaced;
}

// The text goes right after, so it is taken, not copied. Items appended during the
// action need nothing kept: the list holds them when it ends.
void ModelHistory::KeepItem(PendingList& pending, int index, std::string& text) {
  // The mark lets only the first text through, the one from before the action; later ones are
  // values the action itself wrote.
  if (index >= pending.countBefore || Marked(pending.marks, index, generation_)) return;
  Mark(pending.marks, index, generation_);
  pending.items.push_back({index, std::move(text), {}});
}

void ModelHistory::ItemReplacing(const ItemList& list, int index, std::string& old) {
  if (PendingList* pending = Recorded(list)) KeepItem(*pending, index, old);
}

// Called for its side effect: the count must be noted before the append raises it.
void ModelHistory::ItemAppending(const ItemList& list) { Recorded(list); }

void ModelHistory::ItemsRemoving(const ItemList& list, int index, std::vector<std::string>& items) {
  if (receiving_) {
    receiving_->items.reserve(receiving_->items.size() + (items.size() - static_cast<std::size_t>(index)));
    for (std::size_t i = static_cast<std::size_t>(index); i < items.size(); ++i) {
      const int at = static_cast<int>(i);
      receiving_->items.push_back(receivingBefore_ ? ItemChange{at, std::move(items[i]), {}}
                                                   : ItemChange{at, {}, std::move(items[i])});
    }
    return;
  }
  PendingList* pending = Recorded(list);
  if (!pending) return;
  for (std::size_t i = static_cast<std::size_t>(index); i < items.size(); ++i)
    KeepItem(*pending, static_cast<int>(i), items[i]);
}

// The content the list had when the action began: what it holds now, with the
// items kept so far put back.
void ModelHistory::ItemsReplacing(const ItemList& list, std::vector<std::string>& items) {
  PendingList* pending = Recorded(list);
  if (!pending) return;
  pending->replaced = true;
  pending->wholeBefore = std::move(items);
  // Cuts off items the action appended, or makes room for those it removed. If 5 items lost the
  // last two and one was appended, 4 are here: the size goes back to 5, and the kept items 3 and 4
  // are put in their places.
  pending->wholeBefore.resize(static_cast<std::size_t>(pending->countBefore));
  for (ItemChange& item : pending->items)
    pending->wholeBefore[static_cast<std::size_t>(item.index)] = std::move(item.before);
  pending->items.clear();
}

void ModelHistory::FlagChanging(const FlagTable& table, int number) {
  const int slot = SlotOf(table);
  if (!Recording() || slot < 0) return;
  PendingTable& pending = pendingTables_[static_cast<std::size_t>(slot)];
  if (Marked(pending.marks, number, generation_)) return;
  Mark(pending.marks, number, generation_);
  // The table calls before it writes, so Get still gives the old state.
  pending.flags.push_back({number, table.Get(number)});
}

// ---------------------------------------------------------------------------
// Ending an action.

ModelHistory::ListChange ModelHistory::FinishList(int slot) {
  PendingList& pending = pendingLists_[static_cast<std::size_t>(slot)];
  const ItemList& list = *lists_[static_cast<std::size_t>(slot)];
  ListChange change;
  if (!pending.started) return change;
  change.countBefore = pending.countBefore;
  change.countAfter = list.Count();
  if (pending.replaced) {
    change.replaced = true;
    change.wholeBefore = std::move(pending.wholeBefore);
    change.wholeAfter = list.Items();
    return change;
  }
  // An item still there that reads as it did is no change; a removed one is kept.
  // The text of one still there stays in the list alone: taking the step back
  // exchanges the two. One pass takes the items into a list of the room they need,
  // which keeps them from being moved again; the pending list keeps its room for the
  // next action.
  change.items.reserve(pending.items.size());
  for (ItemChange& item : pending.items) {
    if (item.index < change.countAfter && list.Text(item.index) == item.before) continue;
    change.items.push_back(std::move(item));
  }
  pending.items.clear();
  // The appended texts stay in the list alone.
  for (int index = change.countBefore; index < change.countAfter; ++index)
    change.appendedBytes += sizeof(ItemChange) + HeapBytes(list.Get(index));
  // The items that taking the step back or doing it again replaces come first, in any
  // order; those it appends follow by number.
  const int common = std::min(change.countBefore, change.countAfter);
  const auto appended = std::partition(change.items.begin(), change.items.end(),
                                       [common](const ItemChange& item) { return item.index < common; });
  auto byIndex = [](const ItemChange& a, const ItemChange& b) { return a.index < b.index; };
  if (!std::is_sorted(appended, change.items.end(), byIndex)) std::sort(appended, change.items.end(), byIndex);
  return change;
}

std::vector<ModelHistory::FlagChange> ModelHistory::FinishTable(int slot) {
  PendingTable& pending = pendingTables_[static_cast<std::size_t>(slot)];
  const FlagTable& table = *tables_[static_cast<std::size_t>(slot)];
  std::vector<FlagChange> flags;
  for (const FlagChange& flag : pending.flags)
    if (table.Get(flag.number) != flag.before) flags.push_back(flag);
  return flags;
}

std::size_t ModelHistory::BytesOf(const Step& step) {
  std::size_t bytes = sizeof(Step);
  for (const ListChange& list : step.lists) {
    bytes += list.items.capacity() * sizeof(ItemChange);
    for (const ItemChange& item : list.items) bytes += HeapBytes(item.before) + HeapBytes(item.after);
    bytes += ::BytesOf(list.wholeBefore) + ::BytesOf(list.wholeAfter) + list.appendedBytes;
  }
  for (const auto& flags : step.flags) bytes += flags.capacity() * sizeof(FlagChange);
  return bytes;
}

void ModelHistory::ForgetPending() {
  for (PendingList& pending : pendingLists_) {
    pending.started = false;
    pending.items.clear();
    pending.replaced = false;
    pending.wholeBefore.clear();
  }
  for (PendingTable& pending : pendingTables_) pending.flags.clear();
  // A new generation unmarks every index at once; when the count wraps, the old
  // marks could read as new ones, so they are wiped.
  if (++generation_ == 0) {
    for (PendingList& pending : pendingLists_) std::fill(pending.marks.begin(), pending.marks.end(), 0);
    for (PendingTable& pending : pendingTables_) std::fill(pending.marks.begin(), pending.marks.end(), 0);
    generation_ = 1;
  }
}

void ModelHistory::EndAction() {
  Step step;
  bool changed = false;
  for (int slot = 0; slot < kListCount; ++slot) {
    ListChange& list = step.lists[static_cast<std::size_t>(slot)];
    list = FinishList(slot);
    changed = changed || !list.Empty();
  }
  for (int slot = 0; slot < kTableCount; ++slot) {
    auto& flags = step.flags[static_cast<std::size_t>(slot)];
    flags = FinishTable(slot);
    changed = changed || !flags.empty();
  }
  // Comes before the early return, so an action without effect also gives way to a fresh record.
  ForgetPending();
  if (!changed) return;

  // The steps that could have been done again go, and with them a saved state
  // among them.
  if (clean_ && *clean_ > dropped_ + position_) clean_.reset();
  while (steps_.size() > position_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  // The size is stored with the step, so that exactly this amount is taken off when the step goes.
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  ++position_;
  // position_ falls as dropped_ rises, so their sum still names the same state for clean_: 0 + 10
  // becomes 2 + 8 after two steps go. A step larger than the limit by itself empties the history.
  while (bytes_ > byteLimit_ && !steps_.empty()) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --position_;
    ++dropped_;
  }
}

// ---------------------------------------------------------------------------
// Moving through the history.

void ModelHistory::Apply(ListChange& change, ItemList& list, bool forward) {
  if (change.Empty()) return;
  if (change.replaced) {
    list.Assign(forward ? change.wholeAfter : change.wholeBefore);
    return;
  }
  const int from = forward ? change.countBefore : change.countAfter;
  const int to = forward ? change.countAfter : change.countBefore;
  const int common = std::min(from, to);
  const std::size_t count = change.items.size();
  std::size_t k = 0;
  for (; k < count; ++k) {
    ItemChange& item = change.items[k];
    if (item.index >= common) break;
    // The texts of a step lie scattered in memory and have long left the cache:
    // asking for one a few items ahead hides the wait for it behind the reading of
    // the current one.
    if (k + kReadAhead < count) __builtin_prefetch(change.items[k + kReadAhead].before.data());
    item.before = list.Exchange(item.index, std::move(item.before));
  }
  const auto beyond = change.items.begin() + static_cast<std::ptrdiff_t>(k);
  if (to < from) {
    receiving_ = &change;
    receivingBefore_ = forward;
    list.RemoveFrom(to);
    receiving_ = nullptr;
    return;
  }
  for (auto item = beyond; item != change.items.end(); ++item)
    list.Append(std::move(forward ? item->after : item->before));
  change.items.erase(beyond, change.items.end());
}

void ModelHistory::Apply(Step& step, bool forward) {
  ++paused_;
  struct Resume {
    int& paused;
    ~Resume() { --paused; }
  } resume{paused_};
  for (int slot = 0; slot < kListCount; ++slot)
    Apply(step.lists[static_cast<std::size_t>(slot)], *lists_[static_cast<std::size_t>(slot)], forward);
  for (int slot = 0; slot < kTableCount; ++slot)
    for (const FlagChange& flag : step.flags[static_cast<std::size_t>(slot)])
      tables_[static_cast<std::size_t>(slot)]->Set(flag.number, forward ? !flag.before : flag.before);
}

void ModelHistory::Undo() {
  // Changes not yet ended become a step of their own, and that step is the one taken back.
  EndAction();
  if (!CanUndo()) return;
  --position_;
  Apply(steps_[position_], false);
}

void ModelHistory::Redo() {
  // If the action under way changed anything, this drops the steps ahead and nothing is left to
  // redo.
  EndAction();
  if (!CanRedo()) return;
  Apply(steps_[position_], true);
  ++position_;
}

void ModelHistory::Clear() {
  ForgetPending();
  steps_.clear();
  position_ = 0;
  dropped_ = 0;
  bytes_ = 0;
  // Zero equals dropped_ + position_ now, so the emptied history stands at its saved state.
  clean_ = 0;
}

void ModelHistory::MarkClean() {
  // Pending changes belong to the saved state, so they must be counted before the position is
  // taken.
  EndAction();
  clean_ = dropped_ + position_;
}
