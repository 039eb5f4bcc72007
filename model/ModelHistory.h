#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/Model.h"

// What the user's actions changed in the model, step by step, to take them back and
// to do them again. It watches the three lists and the two flag tables themselves:
// whatever changes them between two ends of actions is one step, whichever window
// made the change. A step keeps only the items and flags it changed, as they were
// before and after, so its size follows the change and not the model.
class ModelHistory : private ItemList::Recorder, private FlagTable::Recorder {
 public:
  static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

  explicit ModelHistory(WireModel& model, std::size_t byteLimit = kDefaultByteLimit);
  ~ModelHistory() override;
  ModelHistory(const ModelHistory&) = delete;
  ModelHistory& operator=(const ModelHistory&) = delete;

  // Ends the action under way: what it changed becomes one step, and the steps that
  // could have been done again go. An action that changed nothing leaves no step.
  // When the history outgrows its limit, the oldest steps go.
  void EndAction();

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // Puts the model back as it was before the last step, or as it was after the next
  // one, item by item through the lists' own changes, so that whatever shows or
  // reads the lists follows.
  void Undo();
  void Redo();

  // Forgets every step, and what the action under way has changed so far.
  void Clear();

  // A project loaded, emptied or closed: the history is emptied, the changes made
  // while this lives are no steps, and it is empty afterwards too.
  class StartOver {
   public:
    explicit StartOver(ModelHistory& history) : history_(history) {
      history_.Clear();
      ++history_.paused_;
    }
    ~StartOver() {
      --history_.paused_;
      history_.Clear();
    }
    StartOver(const StartOver&) = delete;
    StartOver& operator=(const StartOver&) = delete;

   private:
    ModelHistory& history_;
  };

  // The model as it is now is the saved one.
  void MarkClean();
  // Whether undoing and redoing have brought the model back to the saved one.
  bool AtClean() const { return clean_ && *clean_ == dropped_ + position_; }

  int UndoCount() const { return static_cast<int>(position_); }
  int RedoCount() const { return static_cast<int>(steps_.size() - position_); }
  // The memory the steps hold, and the most they may hold.
  std::size_t BytesUsed() const { return bytes_; }
  std::size_t ByteLimit() const { return byteLimit_; }

 private:
  static constexpr int kListCount = 3;
  static constexpr int kTableCount = 2;

  // One item a step changed, below the count the list had before the step. Of an
  // item below both counts only `before` is kept, and taking the step back or again
  // exchanges it with the list's text: it holds the text of the side of the step the
  // list is not on.
  struct ItemChange {
    int index;
    std::string before, after;
  };
  // What a step did to one list. Items beyond the shorter of the two counts were
  // appended or removed; a list replaced whole (Clear, Assign) keeps both contents.
  struct ListChange {
    int countBefore = 0, countAfter = 0;
    // Those below both counts first, then the others by index. The items beyond the
    // shorter count are here only while the list is at the shorter count; while it
    // is at the longer one, the list alone holds their texts. Taking the step back or
    // doing it again moves the texts between the two instead of copying them.
    std::vector<ItemChange> items;
    // The memory the step takes for appended items when it is taken back, counted
    // as it ends.
    std::size_t appendedBytes = 0;
    bool replaced = false;
    std::vector<std::string> wholeBefore, wholeAfter;
    bool Empty() const;
  };
  // A flag a step turned over.
  struct FlagChange {
    int number;
    bool before;
  };
  struct Step {
    std::array<ListChange, kListCount> lists;
    std::array<std::vector<FlagChange>, kTableCount> flags;
    std::size_t bytes = 0;
  };

  // What the action under way has changed so far, with a mark per index of the
  // generation that last recorded it, so each item is kept once an action.
  struct PendingList {
    bool started = false;
    int countBefore = 0;
    std::vector<ItemChange> items;
    bool replaced = false;
    std::vector<std::string> wholeBefore;
    std::vector<unsigned> marks;
  };
  struct PendingTable {
    std::vector<FlagChange> flags;
    std::vector<unsigned> marks;
  };

  // ItemList::Recorder.
  void ItemReplacing(const ItemList& list, int index, std::string& old) override;
  void ItemAppending(const ItemList& list) override;
  void ItemsRemoving(const ItemList& list, int index, std::vector<std::string>& items) override;
  void ItemsReplacing(const ItemList& list, std::vector<std::string>& items) override;
  bool KeepsTexts(const ItemList& list) const override;
  // FlagTable::Recorder.
  void FlagChanging(const FlagTable& table, int number) override;

  bool Recording() const { return paused_ == 0; }
  int SlotOf(const ItemList& list) const;
  int SlotOf(const FlagTable& table) const;
  // The list's record of the action under way, or nullptr when it is not recorded.
  PendingList* Recorded(const ItemList& list);
  void KeepItem(PendingList& pending, int index, std::string& text);
  void ForgetPending();
  ListChange FinishList(int slot);
  std::vector<FlagChange> FinishTable(int slot);
  void Apply(Step& step, bool forward);
  void Apply(ListChange& change, ItemList& list, bool forward);
  static std::size_t BytesOf(const Step& step);

  std::array<ItemList*, kListCount> lists_;
  std::array<FlagTable*, kTableCount> tables_;
  std::size_t byteLimit_;

  std::deque<Step> steps_;
  std::size_t position_ = 0;  // the steps before it are done
  std::size_t dropped_ = 0;   // the oldest steps that went for the limit
  std::size_t bytes_ = 0;
  // The saved state as a count of steps done since the history began, if it can
  // still be reached.
  std::optional<std::size_t> clean_ = 0;

  std::array<PendingList, kListCount> pendingLists_;
  std::array<PendingTable, kTableCount> pendingTables_;
  unsigned generation_ = 1;
  int paused_ = 0;
  // While a step taken back or done again shortens a list, the step's change of it,
  // which takes the texts the list removes, and whether they are the texts from
  // before the step.
  ListChange* receiving_ = nullptr;
  bool receivingBefore_ = false;
};
