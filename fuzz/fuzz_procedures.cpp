// A sequence of point and line procedures on one model. Each input line is typed
// into both procedure edits and applied by both interpreters (a text of the one
// language is refused by the other without a change); a line "*N" presses Enter N
// more times on the previous text. After each step the model must hold what every
// writer promises: counts within 20001, each flag set exactly for a non-empty item,
// items in their written form, no segment naming a missing point; a refused
// procedure changes nothing and only an accepted one redraws.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ProcedureText.h"
#include "tests/FakeProcedureHost.h"

namespace {

// Enough presses in one input to fill all numbers of points and then of lines, and
// no more: each press on a full model costs a scan of it.
constexpr int kMaxPresses = 2 * (kNumberCount + 1);

// The indices of a list changed since the last look.
class ChangedItems : public ItemList::Observer {
 public:
  void ItemChanged(int index) override { Note(index); }
  void ItemAppended(int index) override { Note(index); }
  void ItemsReset() override {
    reset_ = true;
    ++changes_;
  }

  // How many changes there were so far.
  long Changes() const { return changes_; }
  // The changed indices, all of the list after a reset; forgets them.
  std::vector<int> Take(const ItemList& list) {
    std::vector<int> taken;
    if (reset_) {
      for (int i = 0; i < list.Count(); ++i) taken.push_back(i);
    } else {
      taken.swap(indices_);
    }
    indices_.clear();
    reset_ = false;
    return taken;
  }

 private:
  void Note(int index) {
    indices_.push_back(index);
    ++changes_;
  }

  std::vector<int> indices_;
  bool reset_ = false;
  long changes_ = 0;
};

bool StartsWithNumber(const std::string& item, int n, std::string_view separator) {
  return item.starts_with(std::to_string(n) + std::string(separator));
}

void CheckFlags(const ItemList& list, const FlagTable& flags, const char* what) {
  FUZZ_CHECK(list.Count() <= kNumberCount, "%s: %d items", what, list.Count());
  for (int n = 0; n < kNumberCount; ++n) {
    const bool filled = n < list.Count() && !list.Get(n).empty();
    FUZZ_CHECK(flags.Get(n) == filled, "%s: flag %d is %d for the item '%s'", what, n, flags.Get(n),
               n < list.Count() ? list.Get(n).c_str() : "(none)");
  }
}

// Looks at the whole model after a step. Items are read again only where they
// changed; the end points of every segment are kept, so that a deleted point is
// looked for in all segments without reading them all again.
class ModelChecker {
 public:
  explicit ModelChecker(WireModel& model) : model_(model) {
    model.PointList.AddObserver(&points_);
    model.LineList.AddObserver(&lines_);
  }
  long Changes() const { return points_.Changes() + lines_.Changes(); }

  void Check() {
    CheckFlags(model_.PointList, model_.PointUsed, "points");
    CheckFlags(model_.LineList, model_.LineUsed, "lines");
    for (int n : points_.Take(model_.PointList)) CheckPoint(n);
    ends_.resize(static_cast<std::size_t>(model_.LineList.Count()));
    for (int n : lines_.Take(model_.LineList)) ReadEnds(n);
    for (std::size_t n = 0; n < ends_.size(); ++n) {
      if (!ends_[n]) continue;
      FUZZ_CHECK(model_.PointUsed.Get(ends_[n]->first) && model_.PointUsed.Get(ends_[n]->second),
                 "line %zu names a missing point: '%s'", n, model_.LineList.Get(static_cast<int>(n)).c_str());
    }
  }

 private:
  void CheckPoint(int n) {
    const std::string& item = model_.PointList.Get(n);
    if (item.empty()) return;
    const PointFields fields = ReadPointItem(item);
    FUZZ_CHECK(StartsWithNumber(item, n, "| X=") && IsWholeNumber(fields.x) && IsWholeNumber(fields.y) &&
                   IsWholeNumber(fields.z) && IsColorName(fields.color),
               "point %d: '%s'", n, item.c_str());
  }

  void ReadEnds(int n) {
    std::optional<std::pair<std::int32_t, std::int32_t>>& ends = ends_[static_cast<std::size_t>(n)];
    ends.reset();
    const std::string& item = model_.LineList.Get(n);
    if (item.empty()) return;
    const LineFields fields = ReadLineItem(item);
    const std::optional<std::int32_t> p1 = TryStrToInt(fields.p1);
    const std::optional<std::int32_t> p2 = TryStrToInt(fields.p2);
    FUZZ_CHECK(StartsWithNumber(item, n, "| P1=") && p1 && p2 && IsColorName(fields.color), "line %d: '%s'", n,
               item.c_str());
    ends.emplace(*p1, *p2);
  }

  WireModel& model_;
  ChangedItems points_, lines_;
  std::vector<std::optional<std::pair<std::int32_t, std::int32_t>>> ends_;
};

// One press of Enter in one of the edits; `check` looks at the whole model after it.
void Apply(FakeProcedureHost& host, ModelChecker& checker, bool pointEdit, bool check) {
  const int rebuilds = host.rebuilds;
  const long changes = checker.Changes();
  if (pointEdit)
    ApplyPointProcedure(host);
  else
    ApplyLineProcedure(host);
  const bool accepted = host.status == kProcedureAccepted;
  FUZZ_CHECK(accepted || host.status.empty() || host.status.starts_with("Ошибка"), "status '%s'",
             host.status.c_str());
  FUZZ_CHECK(host.rebuilds == rebuilds + (accepted ? 1 : 0), "%d redraws for '%s'", host.rebuilds - rebuilds,
             host.status.c_str());
  if (!accepted)
    FUZZ_CHECK(checker.Changes() == changes, "refused with '%s' but changed the model", host.status.c_str());
  if (check) checker.Check();
}

// The count of a line "*N", or nothing for a procedure text.
std::optional<int> RepeatCount(std::string_view line) {
  if (!line.starts_with('*')) return std::nullopt;
  int count = 0;
  const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), count);
  if (error != std::errc() || end != line.data() + line.size() || count < 0) return std::nullopt;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeProcedureHost host;
  host.status.clear();
  ModelChecker checker(host.model);
  int pressesLeft = kMaxPresses;
  for (std::string_view line : InputLines(InputText(data, size))) {
    if (const std::optional<int> repeat = RepeatCount(line)) {
      const int presses = std::min(*repeat, pressesLeft);
      pressesLeft -= presses;
      // A refused press changes nothing, so the model needs looking at only once
      // the presses are done, however many were accepted.
      for (int i = 0; i < presses; ++i) {
        const bool last = i + 1 == presses;
        Apply(host, checker, true, last);
        Apply(host, checker, false, last);
      }
      continue;
    }
    host.edit1 = host.edit2 = std::string(line);
    Apply(host, checker, true, true);
    Apply(host, checker, false, true);
  }
  return 0;
}
