#pragma once
#include <array>
#include <cstdint>

#include "base/ItemList.h"
#include "model/KeptNumbers.h"

// Numbers of points and lines run from 0 to 20000.
inline constexpr int kMaxNumber = 20000;
inline constexpr int kNumberCount = kMaxNumber + 1;

inline constexpr const char* kTooManyPoints =
    "Ошибка37: превышено максимальное количество точек (20001)";
inline constexpr const char* kTooManyLines =
    "Ошибка38: превышено максимальное количество линий (20001)";

// In-use flags of the numbers 0 .. 20000. A number outside that range is never in use.
class FlagTable {
 public:
  // Told before a flag changes, while its old state can still be read: the model's
  // history keeps it.
  class Recorder {
   public:
    virtual ~Recorder() = default;
    virtual void FlagChanging(const FlagTable& table, int number) = 0;
  };

  bool Get(long long number) const {
    return number >= 0 && number <= kMaxNumber && flags_[static_cast<std::size_t>(number)] != 0;
  }
  // Numbers outside the range are ignored: no table is written outside 0 .. 20000.
  void Set(long long number, bool used) {
    if (number < 0 || number > kMaxNumber) return;
    std::uint8_t& flag = flags_[static_cast<std::size_t>(number)];
    const std::uint8_t value = used ? 1 : 0;
    if (flag == value) return;
    if (recorder_) recorder_->FlagChanging(*this, static_cast<int>(number));
    flag = value;
  }
  void ClearAll();
  // The smallest free number, or kNumberCount when all 20001 are in use.
  int LowestFree() const;

  void SetRecorder(Recorder* recorder) { recorder_ = recorder; }

 private:
  std::array<std::uint8_t, kNumberCount> flags_{};
  Recorder* recorder_ = nullptr;
};

// The object of the open project: the three lists and the two flag tables, and
// beside the point and line lists the numbers of their items.
struct WireModel {
  ItemList PointList;
  ItemList LineList;
  ItemList GroupList;
  FlagTable PointUsed;
  FlagTable LineUsed;
  KeptPoints keptPoints{PointList};
  KeptLines keptLines{LineList};

  // Items taken apart elsewhere, with the numbers read from them on the way: the
  // kept numbers take those rather than reading the texts again.
  void AssignPoints(ItemBlock items, std::vector<KeptPoint> numbers) { AssignRead(PointList, keptPoints, items, numbers); }
  void AssignLines(ItemBlock items, std::vector<KeptLine> numbers) { AssignRead(LineList, keptLines, items, numbers); }

  void Clear() {
    PointList.Clear();
    LineList.Clear();
    GroupList.Clear();
    PointUsed.ClearAll();
    LineUsed.ClearAll();
  }

 private:
  template <class Entry>
  static void AssignRead(ItemList& list, KeptNumbers<Entry>& kept, ItemBlock& items, std::vector<Entry>& numbers) {
    kept.ExpectReset(std::move(numbers));
    try {
      list.AssignViews(std::move(items));
    } catch (...) {
      // A block refused leaves the list as it was, and its numbers must not stay
      // waiting for the next reset.
      kept.ExpectReset({});
      throw;
    }
  }
};
