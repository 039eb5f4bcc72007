/*
 * Keeps which points and lines are selected and carries out operations on that selection. Each
 * half holds a flag for every number and a count of the set flags, and observes its list so that
 * emptied or removed items drop out by themselves. The free functions combine these flags with the
 * numbers kept beside the model's lists. Changing the model can therefore change the selection in
 * the middle of an operation.
 */
#include "model/Selection.h"

#include <string>

#include "model/ItemReader.h"

ItemSelection::ItemSelection(ItemList& points, ItemList& lines) : points_(points), lines_(lines) {}

void ItemSelection::Clear() {
  points_.Clear();
  lines_.Clear();
}

// The half registers its own address and takes it back in the destructor, so the list must outlive
// it.
ItemSelection::Half::Half(ItemList& list) : list(list) { list.AddObserver(this); }

ItemSelection::Half::~Half() { list.RemoveObserver(this); }

void ItemSelection::Half::Set(int number, bool selected) {
  if (number < 0 || number >= kNumberCount) return;
  std::uint8_t& flag = flags[static_cast<std::size_t>(number)];
  // Setting a flag to the state it already has must not touch `count`, which has to equal the
  // number of set flags.
  if ((flag != 0) == selected) return;
  flag = selected ? 1 : 0;
  count += selected ? 1 : -1;
}

void ItemSelection::Half::Clear() {
  if (count == 0) return;
  flags.fill(0);
  count = 0;
}

std::vector<int> ItemSelection::Half::Numbers() const {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  // Stops as soon as `count` numbers are found; the result is ascending.
  for (int n = 0; n < kNumberCount && static_cast<int>(numbers.size()) < count; ++n)
    if (flags[static_cast<std::size_t>(n)]) numbers.push_back(n);
  return numbers;
}

// A deleted item leaves the selection; an item changed in place stays in it.
void ItemSelection::Half::ItemChanged(int index) {
  if (list.Get(index).empty()) Set(index, false);
}

void ItemSelection::Half::ItemsRemoved(int index) {
  // Deselects everything from `index` to the end, and ends early once nothing is selected.
  for (int n = index < 0 ? 0 : index; n < kNumberCount && count > 0; ++n) Set(n, false);
}

std::string SelectionCountText(const ItemSelection& selection) {
  return "Выделено: точек " + std::to_string(selection.PointCount()) + ", отрезков " +
         std::to_string(selection.LineCount());
}

namespace {

// The numbers of a line item as the model keeps them; a text that holds none fails
// here as a reading of it fails.
const KeptLine& ReadLine(const WireModel& model, int number) {
  const KeptLine& line = model.keptLines.Entries()[static_cast<std::size_t>(number)];
  // Called for the conversion error it raises; its result is not used.
  if (line.reading == ItemReading::NoNumber) ReadLineNumbers(model.LineList.Get(number));
  return line;
}

}  // namespace

// Adds to the present selection without clearing it. Points whose text holds no numbers are passed
// over.
void SelectEverything(ItemSelection& selection, const WireModel& model) {
  const auto points = model.keptPoints.Entries();
  for (std::size_t n = 0; n < points.size(); ++n)
    if (points[n].reading == ItemReading::Numbers && model.PointUsed.Get(static_cast<long long>(n)))
      selection.SetPoint(static_cast<int>(n), true);
  SelectSegmentsBetweenSelectedPoints(selection, model);
}

// Only adds: a line already selected stays so even if its ends are not.
void SelectSegmentsBetweenSelectedPoints(ItemSelection& selection, const WireModel& model) {
  const auto lines = model.keptLines.Entries();
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const KeptLine& line = lines[j];
    if (line.reading == ItemReading::Numbers && model.LineUsed.Get(static_cast<long long>(j)) &&
        selection.HasPoint(line.p1) && selection.HasPoint(line.p2))
      selection.SetLine(static_cast<int>(j), true);
  }
}

std::vector<int> PointsWithSegmentEnds(const WireModel& model, const ItemSelection& selection) {
  // A working copy, so that adding the ends leaves the selection as it was.
  std::vector<std::uint8_t> chosen(selection.PointFlags().begin(), selection.PointFlags().end());
  for (int number : selection.Lines()) {
    const KeptLine& line = ReadLine(model, number);
    // An end without an existing point is skipped. With point 5 and a line from 3 to 9 selected,
    // the result is 3, 5, 9.
    for (const std::int32_t end : {line.p1, line.p2})
      if (model.PointUsed.Get(end)) chosen[static_cast<std::size_t>(end)] = 1;
  }
  std::vector<int> points;
  for (int n = 0; n < kNumberCount; ++n)
    if (chosen[static_cast<std::size_t>(n)]) points.push_back(n);
  return points;
}

DeletedCounts DeleteSelected(WireModel& model, const ItemSelection& selection) {
  // Copied because emptying an item can deselect it through ItemChanged, and the flags are still
  // needed for the points below.
  const std::vector<std::uint8_t> points(selection.PointFlags().begin(), selection.PointFlags().end());
  auto pointGoes = [&points](std::int32_t n) { return n >= 0 && n < kNumberCount && points[static_cast<std::size_t>(n)]; };
  std::vector<int> lines;
  for (int j = 0; j < model.LineList.Count(); ++j) {
    if (model.LineList.Get(j).empty()) continue;
    // Reads unselected lines too, since they may end at a selected point. A line that fails to
    // read stops the work here, before anything has been removed.
    const KeptLine& line = ReadLine(model, j);
    if (selection.HasLine(j) || pointGoes(line.p1) || pointGoes(line.p2)) lines.push_back(j);
  }
  DeletedCounts deleted;
  for (int j : lines) {
    model.LineUsed.Set(j, false);
    model.LineList.Set(j, std::string());
    ++deleted.lines;
  }
  for (int n = 0; n < kNumberCount; ++n) {
    // A selected number without an existing point is neither removed nor counted.
    if (!points[static_cast<std::size_t>(n)] || !model.PointUsed.Get(n)) continue;
    model.PointUsed.Set(n, false);
    model.PointList.Set(n, std::string());
    ++deleted.points;
  }
  return deleted;
}
