#include "model/CopyPaste.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ItemText.h"
#include "model/ModelOperations.h"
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

namespace {

// A segment read, its ends places among the text's points, checked once every line is read.
struct PendingLine {
  std::int32_t first = 0, second = 0;
  std::string color;
  int textLine = 0;
};

bool StartsWithName(std::string_view text, std::string_view name) {
  if (text.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != name[i]) return false;
  }
  return true;
}

// The form a copy writes, read in one pass over the line without the interpreters'
// whole way: the name in any letter case and "(", whole numbers of one to nine
// decimal digits after an optional "-", a colour name in small letters, ")" and the
// end of the line, with nothing else. The interpreters read every such line to the
// same procedure and parameters; the values of the numbers are read in the same
// pass. The position after the line's end, or npos when the line at `at` is of
// another form.
std::size_t ReadPlainLine(std::string_view text, std::size_t at, ParsedProcedure& parsed,
                          std::array<std::int32_t, 3>& values) {
  constexpr std::size_t kOther = std::string_view::npos;
  const std::string_view line = text.substr(at);
  std::size_t count = 0;
  std::size_t name = 0;
  if (StartsWithName(line, "newpoint(")) {
    parsed.procedure = kPastedPoint;
    count = 4;
    name = 9;
  } else if (StartsWithName(line, "newline(")) {
    parsed.procedure = kPastedLine;
    count = 3;
    name = 8;
  } else {
    return kOther;
  }
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + at + name;
  auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  auto small = [](char c) { return static_cast<unsigned char>(c - 'a') < 26; };
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const char* const first = p;
    const bool negative = p < end && *p == '-';
    p += negative;
    const char* const digits = p;
    // Unsigned, so that a run of digits too long to be plain wraps harmlessly.
    std::uint32_t value = 0;
    for (; p < end && digit(*p); ++p) value = value * 10 + static_cast<std::uint32_t>(*p - '0');
    if (p == digits || p - digits > 9 || p == end || *p != ',') return kOther;
    parsed.parameters[i] = std::string_view(first, static_cast<std::size_t>(p - first));
    values[i] = negative ? -static_cast<std::int32_t>(value) : static_cast<std::int32_t>(value);
    ++p;
  }
  const char* const color = p;
  while (p < end && small(*p)) ++p;
  if (p == end || *p != ')') return kOther;
  parsed.parameters[count - 1] = std::string_view(color, static_cast<std::size_t>(p - color));
  if (!IsColorName(parsed.parameters[count - 1])) return kOther;
  ++p;
  if (p < end && *p == '\r') ++p;
  if (p == end) return text.size() + 1;
  if (*p != '\n') return kOther;
  return static_cast<std::size_t>(p + 1 - begin);
}

// The numbers of a point item holding a plain line's values as they were written: its
// colour a name in small letters, its values in the plain form where they hold no
// leading zero and no minus before 0.
KeptPoint PlainLinePoint(const std::array<std::int32_t, 3>& values, const std::array<std::string_view, kMaxParameters>& texts) {
  bool plain = true;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string_view digits = texts[i].substr(texts[i].starts_with('-') ? 1 : 0);
    plain = plain && (digits.size() == 1 || digits[0] != '0') && !(texts[i].starts_with('-') && values[i] == 0);
  }
  return {values[0], values[1], values[2], ColorByName(texts[3]), ItemReading::Numbers, plain};
}

// The segment's item after those read before it, its ends on the points' new numbers.
void AddLine(PastedItems& items, const PendingLine& line, std::string_view color) {
  const int number = items.firstLine + static_cast<int>(items.lines.size());
  items.lines.push_back(LineItemText(number, items.firstPoint + line.first, items.firstPoint + line.second, color));
  items.lineNumbers.push_back(WrittenLineNumbers(items.firstPoint + line.first, items.firstPoint + line.second, color));
}

}  // namespace

std::optional<PasteRefusal> ReadPastedText(std::string_view text, int pointCount, int lineCount, PastedItems& items) {
  items = {.firstPoint = pointCount, .firstLine = lineCount, .points = {}, .lines = {}, .pointNumbers = {},
           .lineNumbers = {}};
  std::vector<PendingLine> lines;
  std::string normalized;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size();) {
    ++lineNumber;
    ParsedProcedure parsed;
    std::array<std::int32_t, 3> values{};
    const std::size_t next = ReadPlainLine(text, start, parsed, values);
    const bool plain = next != std::string_view::npos;
    if (plain) {
      start = next;
    } else {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string_view line = text.substr(start, end - start);
      if (line.ends_with('\r')) line.remove_suffix(1);
      start = end + 1;
      NormalizeProcedureText(line, normalized);
      if (normalized.empty()) continue;
      if (NamesAnotherProcedure(normalized)) return PasteRefusal{lineNumber, kOnlyNewProcedures};
      if (const char* error = ParseProcedure(normalized, PasteLanguage(), parsed)) return PasteRefusal{lineNumber, error};
    }
    const auto& p = parsed.parameters;
    auto number = [&](std::size_t i) { return plain ? values[i] : StrToInt(p[i]); };
    if (parsed.procedure == kPastedPoint) {
      const int n = pointCount + static_cast<int>(items.points.size());
      if (n >= kNumberCount) return PasteRefusal{0, kTooManyPoints};
      items.points.push_back(PointItemText(n, p[0], p[1], p[2], p[3]));
      // A plain line's values are plain decimals and its colour a name, which the
      // item's text reads back as; others are read from the text as it was written.
      items.pointNumbers.push_back(plain ? PlainLinePoint(values, p) : KeptPoint::Read(items.points.back()));
      continue;
    }
    if (lineCount + static_cast<long long>(items.lines.size() + lines.size()) >= kNumberCount)
      return PasteRefusal{0, kTooManyLines};
    const PendingLine line{number(0), number(1), std::string(), lineNumber};
    // Ends among the points read so far name points of the text whatever follows; a
    // segment before its points waits for the end of the text, and so do those after it.
    if (lines.empty() && line.first >= 0 && line.second >= 0 && line.first < static_cast<int>(items.points.size()) &&
        line.second < static_cast<int>(items.points.size())) {
      AddLine(items, line, p[2]);
      continue;
    }
    lines.push_back(line);
    lines.back().color = p[2];
  }
  if (items.points.empty() && items.lines.empty() && lines.empty()) return PasteRefusal{0, kNothingToPaste};

  const auto count = static_cast<std::int64_t>(items.points.size());
  for (const PendingLine& line : lines) {
    if (line.first < 0 || line.first >= count) return PasteRefusal{line.textLine, kMissingFirstPoint};
    if (line.second < 0 || line.second >= count) return PasteRefusal{line.textLine, kMissingSecondPoint};
    AddLine(items, line, line.color);
  }
  return std::nullopt;
}

void AppendPasted(WireModel& model, PastedItems&& items) {
  ReserveAppends(model, items.points.size(), items.lines.size());
  for (std::size_t i = 0; i < items.points.size(); ++i)
    AppendPointItem(model, std::move(items.points[i]), items.pointNumbers[i]);
  for (std::size_t j = 0; j < items.lines.size(); ++j)
    AppendLineItem(model, std::move(items.lines[j]), items.lineNumbers[j]);
}
