// A pasted text: any bytes read as lines of NewPoint and NewLine procedures. The lines
// of the form a copy writes are read a short way; a blank at the start of every line
// sends each of them the interpreters' way, and both ways must give the same items or
// the same refusal. What is read appends to the model as items every reader takes,
// each segment between two of the new points, with the numbers that reading them gives.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "model/CopyPaste.h"
#include "model/ItemReader.h"

namespace {

std::string WithBlankAtEveryLineStart(std::string_view text) {
  std::string blanked = " ";
  for (const char c : text) {
    blanked += c;
    if (c == '\n') blanked += ' ';
  }
  return blanked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses how full the lists are, so that the limits are met.
  if (size == 0) return 0;
  const int filled = data[0] % 4 == 0 ? kMaxNumber - data[0] / 4 : data[0];
  const std::string_view text = InputText(data + 1, size - 1);

  PastedItems items;
  const std::optional<PasteRefusal> refusal = ReadPastedText(text, filled, filled, items);
  PastedItems slowItems;
  const std::optional<PasteRefusal> slowRefusal =
      ReadPastedText(WithBlankAtEveryLineStart(text), filled, filled, slowItems);
  FUZZ_CHECK(refusal.has_value() == slowRefusal.has_value(), "one way refused, the other did not");
  if (refusal) {
    FUZZ_CHECK(refusal->Message() == slowRefusal->Message(), "'%s' against '%s'", refusal->Message().c_str(),
               slowRefusal->Message().c_str());
    return 0;
  }
  FUZZ_CHECK(items.points == slowItems.points && items.lines == slowItems.lines, "the two ways read other items");
  FUZZ_CHECK(!items.points.empty() || !items.lines.empty(), "nothing was read and nothing said");
  FUZZ_CHECK(filled + static_cast<long long>(items.points.size()) <= kNumberCount, "too many points");
  FUZZ_CHECK(filled + static_cast<long long>(items.lines.size()) <= kNumberCount, "too many segments");

  WireModel model;
  for (int n = 0; n < filled; ++n) model.PointList.Append("");
  for (int n = 0; n < filled; ++n) model.LineList.Append("");
  const std::vector<std::string> points = items.points;
  const std::vector<std::string> lines = items.lines;
  AppendPasted(model, std::move(items));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int n = filled + static_cast<int>(i);
    FUZZ_CHECK(model.PointList.Get(n) == points[i] && model.PointUsed.Get(n), "point %d", n);
    FUZZ_CHECK(TryReadPointNumbers(points[i]).has_value(), "point item '%s' holds no numbers", points[i].c_str());
  }
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const int n = filled + static_cast<int>(j);
    FUZZ_CHECK(model.LineList.Get(n) == lines[j] && model.LineUsed.Get(n), "segment %d", n);
    const std::optional<LineNumbers> ends = TryReadLineNumbers(lines[j]);
    FUZZ_CHECK(ends && ends->p1 >= filled && ends->p2 >= filled && ends->p1 < model.PointList.Count() &&
                   ends->p2 < model.PointList.Count(),
               "segment item '%s' names no new point", lines[j].c_str());
  }
  // The numbers handed to the kept numbers are those of reading the texts.
  KeptPoints readPoints;
  readPoints.ReadAll(model.PointList);
  for (std::size_t i = 0; i < readPoints.Entries().size(); ++i)
    FUZZ_CHECK(model.keptPoints.Entries()[i] == readPoints.Entries()[i], "kept numbers of point %zu", i);
  KeptLines readLines;
  readLines.ReadAll(model.LineList);
  for (std::size_t j = 0; j < readLines.Entries().size(); ++j)
    FUZZ_CHECK(model.keptLines.Entries()[j] == readLines.Entries()[j], "kept numbers of segment %zu", j);
  return 0;
}
