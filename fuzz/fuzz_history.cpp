// The model's history against whole copies of the model: the input is a run of
// changes to the three lists and the two flag tables, ends of actions, undos and
// redos. After every move through the history the model must equal the copy taken
// when the history was at that place, and every action that changed the model, and
// only such an action, must be one step.
#include <array>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "model/ModelHistory.h"

namespace {

// The flags that the input can reach; the others stay 0.
constexpr int kFlagRange = 64;

struct Copy {
  std::array<std::vector<std::string>, 3> lists;
  std::array<std::string, 2> flags;
  bool operator==(const Copy&) const = default;
};

Copy CopyOf(const WireModel& model) {
  Copy copy{{model.PointList.Items(), model.LineList.Items(), model.GroupList.Items()},
            {std::string(kFlagRange, '0'), std::string(kFlagRange, '0')}};
  for (int n = 0; n < kFlagRange; ++n) {
    if (model.PointUsed.Get(n)) copy.flags[0][static_cast<std::size_t>(n)] = '1';
    if (model.LineUsed.Get(n)) copy.flags[1][static_cast<std::size_t>(n)] = '1';
  }
  return copy;
}

class Run {
 public:
  Run(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void Go() {
    while (at_ < size_) Step();
    EndAction();
    while (position_ > 0) Undo();
    FUZZ_CHECK(CopyOf(model_) == copies_.front(), "undone to the start");
  }

 private:
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  // Few distinct texts, so that a change often writes what was there.
  std::string Text() { return 't' + std::to_string(Next() % 8); }
  ItemList& List() {
    std::array<ItemList*, 3> lists{&model_.PointList, &model_.LineList, &model_.GroupList};
    return *lists[Next() % 3];
  }
  FlagTable& Table() { return Next() % 2 ? model_.LineUsed : model_.PointUsed; }
  int IndexIn(const ItemList& list) { return Next() % (list.Count() + 1); }

  void Step() {
    switch (Next() % 10) {
      case 0: {
        ItemList& list = List();
        list.Set(IndexIn(list), Text());
        break;
      }
      case 1:
        List().Append(Text());
        break;
      case 2: {
        ItemList& list = List();
        list.RemoveFrom(IndexIn(list));
        break;
      }
      case 3: {
        ItemList& list = List();
        std::vector<std::string> items(Next() % 4);
        for (std::string& item : items) item = Text();
        list.Assign(std::move(items));
        break;
      }
      case 4:
        List().Clear();
        break;
      case 5: {
        FlagTable& table = Table();
        table.Set(Next() % kFlagRange, Next() % 2);
        break;
      }
      case 6:
        Table().ClearAll();
        break;
      case 7:
        EndAction();
        break;
      case 8:
        EndAction();
        if (position_ > 0) Undo();
        break;
      default:
        EndAction();
        if (position_ + 1 < copies_.size()) Redo();
        break;
    }
  }

  void EndAction() {
    history_.EndAction();
    Copy now = CopyOf(model_);
    if (!(now == copies_[position_])) {
      copies_.resize(position_ + 1);
      copies_.push_back(std::move(now));
      ++position_;
    }
    FUZZ_CHECK(history_.UndoCount() == static_cast<int>(position_), "steps done: %d, not %zu", history_.UndoCount(),
               position_);
    FUZZ_CHECK(history_.RedoCount() == static_cast<int>(copies_.size() - 1 - position_), "steps to redo: %d",
               history_.RedoCount());
  }
  void Undo() {
    history_.Undo();
    --position_;
    FUZZ_CHECK(CopyOf(model_) == copies_[position_], "undone to step %zu", position_);
  }
  void Redo() {
    history_.Redo();
    ++position_;
    FUZZ_CHECK(CopyOf(model_) == copies_[position_], "redone to step %zu", position_);
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  WireModel model_;
  ModelHistory history_{model_};
  std::vector<Copy> copies_{CopyOf(model_)};
  std::size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(data, size).Go();
  return 0;
}
