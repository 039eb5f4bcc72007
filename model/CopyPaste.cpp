#include "model/CopyPaste.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ItemText.h"
#include "model/ProcedureText.h"

namespace {

constexpr const char* kNothingToPaste = "Вставка невозможна: в буфере обмена нет процедур NewPoint и NewLine";
constexpr const char* kOnlyNewProcedures = "вставляются только процедуры NewPoint и NewLine";

// NewPoint first, as the point interpreter looks for it before the others.
enum PastedProcedure { kPastedPoint, kPastedLine };
const std::array<ProcedureSyntax, 2>& PasteLanguage() {
  static const std::array<ProcedureSyntax, 2> language{kNewPointSyntax, kNewLineSyntax};
  return language;
}

// The procedures that change or delete what exists, or need a number of their own,
// cannot be pasted; their texts would read as errors of another procedure.
bool NamesAnotherProcedure(std::string_view text) {
  for (std::string_view name : {"newnumericpoint", "editpoint", "deletepoint", "editline", "deleteline"})
    if (text.starts_with(name)) return true;
  return false;
}

// The number and the colour of an item that the copy reads; its numbers as the
// model keeps them, a text that holds none failing as a reading of it would.
template <class Entry>
const Entry& KeptEntry(const KeptNumbers<Entry>& kept, const ItemList& list, int number) {
  const Entry& entry = kept.Entries()[static_cast<std::size_t>(number)];
  if (entry.reading == ItemReading::NoNumber) {
    if constexpr (std::is_same_v<Entry, KeptPoint>)
      ReadPointNumbers(list.Get(number));  // raises its ConvertError
    else
      ReadLineNumbers(list.Get(number));
  }
  return entry;
}

}  // namespace

std::string CopyText(const WireModel& model, std::span<const int> points, std::span<const int> lines) {
  // Everything is read before anything is written, so that a failing item leaves no text.
  for (int number : points) KeptEntry(model.keptPoints, model.PointList, number);
  for (int number : lines) KeptEntry(model.keptLines, model.LineList, number);

  std::vector<int> place(kNumberCount, -1);
  auto placeOf = [&place](std::int32_t number) {
    return number >= 0 && number < kNumberCount ? place[static_cast<std::size_t>(number)] : -1;
  };
  std::string text;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int number = points[i];
    place[static_cast<std::size_t>(number)] = static_cast<int>(i);
    const KeptPoint& point = model.keptPoints.Entries()[static_cast<std::size_t>(number)];
    text.append("NewPoint(").append(std::to_string(point.x));
    text.append(",").append(std::to_string(point.y));
    text.append(",").append(std::to_string(point.z));
    text.append(",").append(ReadPointItem(model.PointList.Get(number)).color).append(")\n");
  }
  for (int number : lines) {
    const KeptLine& line = model.keptLines.Entries()[static_cast<std::size_t>(number)];
    text.append("NewLine(").append(std::to_string(placeOf(line.p1)));
    text.append(",").append(std::to_string(placeOf(line.p2)));
    text.append(",").append(ReadLineItem(model.LineList.Get(number)).color).append(")\n");
  }
  return text;
}

std::string PasteRefusal::Message() const {
  if (line == 0) return reason;
  return "Вставка невозможна: строка " + std::to_string(line) + ": " + reason;
}

std::optional<PasteRefusal> ReadPastedText(std::string_view text, int pointRoom, int lineRoom, PastedItems& items) {
  items = {};
  // The text line of each segment, for the check of its ends once every point is known.
  std::vector<int> segmentLines;
  std::vector<std::array<std::int32_t, 2>> segmentEnds;
  std::string normalized;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    ++lineNumber;
    NormalizeProcedureText(line, normalized);
    if (normalized.empty()) continue;
    if (NamesAnotherProcedure(normalized)) return PasteRefusal{lineNumber, kOnlyNewProcedures};
    ParsedProcedure parsed;
    if (const char* error = ParseProcedure(normalized, PasteLanguage(), parsed)) return PasteRefusal{lineNumber, error};
    const auto& p = parsed.parameters;
    if (parsed.procedure == kPastedPoint) {
      if (static_cast<int>(items.points.size()) >= pointRoom) return PasteRefusal{0, kTooManyPoints};
      items.points.push_back({std::string(p[0]), std::string(p[1]), std::string(p[2]), std::string(p[3])});
      continue;
    }
    if (static_cast<int>(items.lines.size()) >= lineRoom) return PasteRefusal{0, kTooManyLines};
    items.lines.push_back({0, 0, std::string(p[2])});
    segmentLines.push_back(lineNumber);
    segmentEnds.push_back({StrToInt(p[0]), StrToInt(p[1])});
  }
  if (items.points.empty() && items.lines.empty()) return PasteRefusal{0, kNothingToPaste};

  const auto count = static_cast<std::int64_t>(items.points.size());
  for (std::size_t i = 0; i < items.lines.size(); ++i) {
    const auto [first, second] = segmentEnds[i];
    if (first < 0 || first >= count) return PasteRefusal{segmentLines[i], kMissingFirstPoint};
    if (second < 0 || second >= count) return PasteRefusal{segmentLines[i], kMissingSecondPoint};
    items.lines[i].first = first;
    items.lines[i].second = second;
  }
  return std::nullopt;
}

FirstNumbers AppendPasted(WireModel& model, const PastedItems& items) {
  const FirstNumbers first{model.PointList.Count(), model.LineList.Count()};
  for (const PastedItems::Point& point : items.points) {
    const int number = model.PointList.Count();
    model.PointList.Append(PointItemText(number, point.x, point.y, point.z, point.color));
    model.PointUsed.Set(number, true);
  }
  for (const PastedItems::Line& line : items.lines) {
    const int number = model.LineList.Count();
    model.LineList.Append(LineItemText(number, std::to_string(first.point + line.first),
                                       std::to_string(first.point + line.second), line.color));
    model.LineUsed.Set(number, true);
  }
  return first;
}
