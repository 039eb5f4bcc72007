// A sequence of point and line procedures on one model. Each input line is typed
// into both procedure edits and applied by both interpreters (a text of the one
// language is refused by the other without a change); a line "*N" presses Enter N
// more times on the previous text. After each step the model must hold what every
// writer promises: counts within 20001, each flag set exactly for a non-empty item,
// items in their written form, no segment naming a missing point; a refused
// procedure changes nothing and only an accepted one redraws.
#include <algorithm>
#include <charconv>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ProcedureText.h"
#include "tests/FakeProcedureHost.h"

namespace {

// More presses than there are numbers, so that the limits are reached.
constexpr int kMaxRepeat = kNumberCount + 1;

void CheckFlags(const ItemList& list, const FlagTable& flags, const char* what) {
  FUZZ_CHECK(list.Count() <= kNumberCount, "%s: %d items", what, list.Count());
  for (int n = 0; n < kNumberCount; ++n) {
    const bool filled = n < list.Count() && !list.Get(n).empty();
    FUZZ_CHECK(flags.Get(n) == filled, "%s: flag %d is %d for the item '%s'", what, n, flags.Get(n),
               n < list.Count() ? list.Get(n).c_str() : "(none)");
  }
}

bool StartsWithNumber(const std::string& item, int n, std::string_view separator) {
  return item.starts_with(std::to_string(n) + std::string(separator));
}

void CheckModel(const WireModel& model) {
  CheckFlags(model.PointList, model.PointUsed, "points");
  CheckFlags(model.LineList, model.LineUsed, "lines");
  for (int n = 0; n < model.PointList.Count(); ++n) {
    const std::string& item = model.PointList.Get(n);
    if (item.empty()) continue;
    const PointFields fields = ReadPointItem(item);
    FUZZ_CHECK(StartsWithNumber(item, n, "| X=") && IsWholeNumber(fields.x) && IsWholeNumber(fields.y) &&
                   IsWholeNumber(fields.z) && IsColorName(fields.color),
               "point %d: '%s'", n, item.c_str());
  }
  for (int n = 0; n < model.LineList.Count(); ++n) {
    const std::string& item = model.LineList.Get(n);
    if (item.empty()) continue;
    const LineFields fields = ReadLineItem(item);
    const std::optional<std::int32_t> p1 = TryStrToInt(fields.p1);
    const std::optional<std::int32_t> p2 = TryStrToInt(fields.p2);
    FUZZ_CHECK(StartsWithNumber(item, n, "| P1=") && p1 && p2 && IsColorName(fields.color), "line %d: '%s'", n,
               item.c_str());
    FUZZ_CHECK(model.PointUsed.Get(*p1) && model.PointUsed.Get(*p2), "line %d names a missing point: '%s'", n,
               item.c_str());
  }
}

// Counts the changes of a list: a refused procedure makes none. Its flags need no
// watching of their own, as they are checked against the items after every step.
class ChangeCounter : public ItemList::Observer {
 public:
  int changes = 0;
  void ItemChanged(int) override { ++changes; }
  void ItemAppended(int) override { ++changes; }
  void ItemsReset() override { ++changes; }
};

// One press of Enter in one of the edits; `check` looks at the whole model after it.
void Apply(FakeProcedureHost& host, ChangeCounter& changes, bool pointEdit, bool check) {
  const int changesBefore = changes.changes;
  const int rebuilds = host.rebuilds;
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
    FUZZ_CHECK(changes.changes == changesBefore, "refused with '%s' but changed the model", host.status.c_str());
  if (check) CheckModel(host.model);
}

// The count of a line "*N", or nothing for a procedure text.
std::optional<int> RepeatCount(std::string_view line) {
  if (!line.starts_with('*')) return std::nullopt;
  int count = 0;
  const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), count);
  if (error != std::errc() || end != line.data() + line.size() || count < 0) return std::nullopt;
  return std::min(count, kMaxRepeat);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeProcedureHost host;
  host.status.clear();
  ChangeCounter changes;
  host.model.PointList.SetObserver(&changes);
  host.model.LineList.SetObserver(&changes);
  for (std::string_view line : InputLines(InputText(data, size))) {
    if (const std::optional<int> repeat = RepeatCount(line)) {
      // Looking at all of the model after each of thousands of presses would take
      // minutes: the cheap checks run every time, the whole model at the end.
      for (int i = 0; i < *repeat; ++i) {
        const bool last = i + 1 == *repeat;
        Apply(host, changes, true, last);
        Apply(host, changes, false, last);
      }
      continue;
    }
    host.edit1 = host.edit2 = std::string(line);
    Apply(host, changes, true, true);
    Apply(host, changes, false, true);
  }
  return 0;
}
