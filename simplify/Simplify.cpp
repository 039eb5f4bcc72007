#include "simplify/Simplify.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Rounding.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "model/ProcedureText.h"

namespace {

constexpr std::string_view kPointKeyTag = "| X=";
constexpr std::string_view kFirstEndTag = "| P1=";
constexpr std::string_view kSecondEndTag = "| P2=";
constexpr std::string_view kColorTag = "| COL=";

constexpr int kScanRange = 200;
constexpr int kMatchRange = 100;

std::optional<std::string_view> KeyFrom(std::string_view item, std::string_view tag) {
  const std::size_t at = item.find(tag);
  if (at == std::string_view::npos) return std::nullopt;
  return item.substr(at);
}

std::string_view TextAt(std::string_view item, TextSpan span) { return item.substr(span.begin, span.size); }

// Whether an end text of a line item reads `number` exactly.
bool NamesAsText(std::string_view item, std::string_view number) {
  const LineEndSpans ends = FindLineEnds(item);
  return (ends.first.found && TextAt(item, ends.first) == number) ||
         (ends.second.found && TextAt(item, ends.second) == number);
}

// The number that a text names in plain decimal (no sign, no leading zero), or -1.
// Only such a text is the decimal text of a number and can be renamed.
int PlainDecimal(std::string_view text) {
  if (text.empty() || text.size() > 5 || (text[0] == '0' && text.size() > 1)) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// `scale` × value / count, to the nearest whole number.
int Share(int scale, int value, int count) { return RoundToInt32(static_cast<double>(scale) * value / count); }

std::string DeletePointText(int number) { return "deletepoint(" + std::to_string(number) + ")"; }
std::string DeleteLineText(int number) { return "deleteline(" + std::to_string(number) + ")"; }

// One deletion of the pairwise scan: item `drop` repeats item `keep`, the lower number.
struct Deletion {
  int keep, drop;
};

// Items with equal keys, found by one pass with a hash table instead of comparing
// every pair. `deletions` come in the order of the pairwise scan: by the number that
// stays, then by the number that goes.
struct Repeats {
  std::vector<Deletion> deletions;
  // For each item: the number of the item it repeats, its own number when it repeats
  // none (it stays and is scanned), -1 when it is not in use.
  std::vector<int> keptAs;

  // The highest number up to `limit` that the scan compares with later items, or -1.
  int LastScanned(int limit) const {
    for (int i = limit; i >= 0; --i)
      if (keptAs[i] == i) return i;
    return -1;
  }
};

// Hashes of item keys, equal for equal keys. A key in the plain form is hashed by
// its numbers and its colour value, which the kept numbers of an item in the plain
// form hold already, so that such items are hashed without reading their texts;
// any other key by its text.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15u;
  return hash ^ (hash >> 29);
}

template <std::size_t N>
std::uint64_t NumbersHash(const std::array<std::int32_t, N>& numbers, std::uint32_t color) {
  std::uint64_t hash = 0x243F6A8885A308D3u;
  for (std::int32_t number : numbers) hash = Mixed(hash, static_cast<std::uint32_t>(number));
  return Mixed(hash, color);
}

std::uint64_t TextHash(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return Mixed(hash, text.size());
}

std::uint64_t KeyHash(const KeptPoint& kept, std::string_view key) {
  if (kept.plain) return NumbersHash(std::array{kept.x, kept.y, kept.z}, kept.color);
  if (const auto numbers = PlainPointKeyNumbers(key))
    return NumbersHash(*numbers, ColorByName(key.substr(key.find(kColorTag) + kColorTag.size())));
  return TextHash(key);
}

std::uint64_t KeyHash(const KeptLine& kept, std::string_view key) {
  if (kept.plain) return NumbersHash(std::array{kept.p1, kept.p2}, kept.color);
  if (const auto numbers = PlainLineKeyNumbers(key))
    return NumbersHash(*numbers, ColorByName(key.substr(key.find(kColorTag) + kColorTag.size())));
  return TextHash(key);
}

// Whether two items in the plain form have equal keys: equal numbers and colours.
bool SameKey(const KeptPoint& a, const KeptPoint& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.color == b.color;
}
bool SameKey(const KeptLine& a, const KeptLine& b) { return a.p1 == b.p1 && a.p2 == b.p2 && a.color == b.color; }

using KeyOf = std::optional<std::string_view> (*)(std::string_view);

// One pass over the items with a table of the first item of each key, open
// addressing in a flat array of at least 1.5 slots an item. Two items in the plain
// form are told apart by their kept numbers: only the texts of other items are read.
template <class Kept>
Repeats FindRepeats(const ItemList& items, const FlagTable& used, const KeptNumbers<Kept>& kept, KeyOf keyOf) {
  const int count = items.Count();
  const std::span<const Kept> numbers = kept.Entries();
  Repeats repeats;
  repeats.keptAs.assign(count, -1);
  std::vector<int> next(count, -1);  // the next item of the same key
  std::vector<int> last(count, -1);  // for a first item, the last of its key
  int bits = 4;
  while ((std::size_t{1} << bits) < static_cast<std::size_t>(count) * 3 / 2) ++bits;
  struct Slot {
    std::uint32_t tag = 0;
    int first = -1;
  };
  std::vector<Slot> slots(std::size_t{1} << bits);
  const std::size_t mask = slots.size() - 1;
  for (int i = 0; i < count; ++i) {
    if (!used.Get(i)) continue;
    repeats.keptAs[i] = i;
    const Kept& entry = numbers[static_cast<std::size_t>(i)];
    // An item in the plain form has its key; any other is looked at.
    std::optional<std::string_view> key;
    if (!entry.plain) {
      key = keyOf(items.Get(i));
      if (!key) continue;
    }
    const std::uint64_t hash = KeyHash(entry, key.value_or(std::string_view{}));
    const auto tag = static_cast<std::uint32_t>(hash);
    int first = -1;
    for (std::size_t at = static_cast<std::size_t>(hash >> (64 - bits));; at = (at + 1) & mask) {
      Slot& slot = slots[at];
      if (slot.first < 0) {
        slot = {tag, i};
        break;
      }
      if (slot.tag != tag) continue;
      const Kept& other = numbers[static_cast<std::size_t>(slot.first)];
      bool same = false;
      if (entry.plain && other.plain) {
        same = SameKey(entry, other);
      } else {
        if (!key) key = keyOf(items.Get(i));
        same = keyOf(items.Get(slot.first)) == key;
      }
      if (same) {
        first = slot.first;
        break;
      }
    }
    if (first >= 0) {
      repeats.keptAs[i] = first;
      next[last[first]] = i;
      last[first] = i;
    } else {
      last[i] = i;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (repeats.keptAs[i] != i) continue;
    for (int j = next[i]; j != -1; j = next[j]) repeats.deletions.push_back({i, j});
  }
  return repeats;
}

// Where the match bar stands after the scan of `count` items: the last comparison is
// that of the last scanned item with the last item.
std::optional<int> MatchAfterScan(const Repeats& repeats, int count) {
  if (count < 2) return std::nullopt;
  const int lastScanned = repeats.LastScanned(count - 2);
  if (lastScanned < 0) return std::nullopt;
  const bool merged = repeats.keptAs[count - 1] == lastScanned;
  return merged ? Share(kMatchRange, count - 1, count) : 0;
}

class Simplification {
 public:
  explicit Simplification(SimplifyHost& host)
      : host_(host), main_(host.MainWindow()), model_(main_.Model()), scan_(host.ScanBar()), match_(host.MatchBar()) {}

  void Run() {
    // The rebuild of the first deletion shows a picture that the last one replaces.
    main_.RebuildOnce([this] {
      scan_.SetPosition(0);
      MergeSimilarPoints();
      scan_.SetPosition(0);
      RemoveHomogeneousLines();
      // The deletions after the first were applied in bulk: their common end is that
      // of the last one, a rebuild in interpretative mode and the acceptance message.
      if (deletions_ > 1) {
        if (main_.IsInterpretative()) main_.RebuildObject();
        main_.SetStatusText(kProcedureAccepted);
      }
    });
    Show();
  }

 private:
  void MergeSimilarPoints() {
    const int count = model_.PointList.Count();
    const Repeats repeats = FindRepeats(model_.PointList, model_.PointUsed, model_.keptPoints, PointKey);
    const std::vector<Deletion>& merges = repeats.deletions;
    if (!merges.empty()) {
      // Before its first merge the scan bar stands where the comparison before it left it.
      const Deletion first = merges.front();
      const int scanned = first.drop > first.keep + 1 ? first.keep : repeats.LastScanned(first.keep - 1);
      SetBars(scanned >= 0 ? Share(kScanRange, scanned, count) : 0, Share(kMatchRange, first.drop, count));
      MergeOneByProcedure(first);
      MergeInBulk(merges, 1, count);
    }
    if (const std::optional<int> match = MatchAfterScan(repeats, count)) match_.SetPosition(*match);
  }

  void RemoveHomogeneousLines() {
    const int count = model_.LineList.Count();
    const Repeats repeats = FindRepeats(model_.LineList, model_.LineUsed, model_.keptLines, LineKey);
    const std::vector<Deletion>& removals = repeats.deletions;
    std::size_t next = 0;
    if (deletions_ == 0 && !removals.empty()) {
      const Deletion first = removals[next++];
      SetBars(first.keep >= 1 ? Share(kScanRange, first.keep - 1, count) : 0, Share(kMatchRange, first.drop, count));
      host_.SetLineProcedureText(DeleteLineText(first.drop));
      ++deletions_;
      ApplyLineProcedure(main_);
    }
    for (; next < removals.size(); ++next) {
      const Deletion removal = removals[next];
      model_.LineUsed.Set(removal.drop, false);
      model_.LineList.Set(removal.drop, std::string());
      ++deletions_;
      Progress(Share(kScanRange, removal.keep, count), Share(kMatchRange, removal.drop, count));
      if (next + 1 == removals.size()) host_.SetLineProcedureText(DeleteLineText(removal.drop));
    }
    if (const std::optional<int> match = MatchAfterScan(repeats, count)) match_.SetPosition(*match);
    scan_.SetPosition(count >= 2 ? Share(kScanRange, count - 2, count) : 0);
  }

  // The first deletion goes through the interpreter as typed: it meets a stored
  // number that is no whole number exactly where the one-by-one run would (in its
  // pass over the segments or in its rebuild), and the run ends there. Once it has
  // passed, no later deletion can meet one: they only empty items and rename ends
  // to other plain decimal numbers.
  void MergeOneByProcedure(Deletion merge) {
    const std::string from = std::to_string(merge.drop);
    const std::string to = std::to_string(merge.keep);
    ItemList& lines = model_.LineList;
    const std::span<const KeptLine> kept = model_.keptLines.Entries();
    for (int l = 0; l < lines.Count(); ++l) {
      // The ends of an item in the plain form are the texts of its numbers.
      const KeptLine& line = kept[static_cast<std::size_t>(l)];
      if (line.reading == ItemReading::Empty) continue;
      if (line.plain ? line.p1 != merge.drop && line.p2 != merge.drop : !NamesAsText(lines.Get(l), from)) continue;
      std::string item = lines.Get(l);
      RenameLineEnds(item, from, to);
      lines.Set(l, std::move(item));
    }
    host_.SetPointProcedureText(DeletePointText(merge.drop));
    ++deletions_;
    ApplyPointProcedure(main_);
  }

  // The merges from `from` on, with the effects of renaming and "deletepoint" one
  // after the other. A segment is touched only by the merges of the points that it
  // names by the plain decimal text of an end (that end is renamed, to a point that
  // stays) or by the value of an end (it goes with the point, unless that end was
  // just renamed). Neither depends on the order of the merges, so each segment is
  // taken once, with the at most four merges it meets. Of an item in the plain form
  // both are its numbers, kept beside the list: its text is read only when it changes.
  void MergeInBulk(const std::vector<Deletion>& merges, std::size_t from, int count) {
    if (from >= merges.size()) return;
    std::vector<int> keepOf(count, -1);  // -1: not merged here
    // Which points are merged, in a table small enough to stay at hand while the
    // segments are looked through.
    std::vector<bool> isMerged(count, false);
    for (std::size_t k = from; k < merges.size(); ++k) {
      keepOf[merges[k].drop] = merges[k].keep;
      isMerged[merges[k].drop] = true;
    }
    auto merged = [&](long long number) { return number >= 0 && number < count && isMerged[number]; };

    ItemList& lines = model_.LineList;
    const std::span<const KeptLine> kept = model_.keptLines.Entries();
    for (int l = 0; l < lines.Count(); ++l) {
      const KeptLine& line = kept[static_cast<std::size_t>(l)];
      if (line.reading == ItemReading::Empty) continue;
      if (!line.plain) {
        MergeIntoLine(l, keepOf, count);
        continue;
      }
      if (!merged(line.p1) && !merged(line.p2)) continue;
      lines.Set(l, PlainLineRenamed(lines.Get(l), merged(line.p1) ? keepOf[line.p1] : line.p1,
                                    merged(line.p2) ? keepOf[line.p2] : line.p2));
    }

    for (std::size_t k = from; k < merges.size(); ++k) {
      model_.PointUsed.Set(merges[k].drop, false);
      model_.PointList.Set(merges[k].drop, std::string());
      ++deletions_;
      Progress(Share(kScanRange, merges[k].keep, count), Share(kMatchRange, merges[k].drop, count));
    }
    host_.SetPointProcedureText(DeletePointText(merges.back().drop));
  }

  // A line item in the plain form with these numbers in place of its own.
  static std::string PlainLineRenamed(const std::string& item, int first, int second) {
    const std::size_t firstAt = item.find('=') + 1;
    const std::size_t secondTag = item.find(kSecondEndTag, firstAt);
    const std::size_t colorTag = item.find(kColorTag, secondTag + kSecondEndTag.size());
    std::string renamed;
    renamed.reserve(item.size() + 8);
    renamed.append(item, 0, firstAt).append(std::to_string(first)).append(kSecondEndTag);
    renamed.append(std::to_string(second)).append(item, colorTag);
    return renamed;
  }

  // The merges that a line item in any other form meets, read from its text.
  void MergeIntoLine(int l, const std::vector<int>& keepOf, int count) {
    ItemList& lines = model_.LineList;
    const std::string& item = lines.Get(l);
    std::array<int, 4> named{};
    int namedCount = 0;
    auto note = [&](long long number) {
      if (number < 0 || number >= count || keepOf[number] < 0) return;
      const int point = static_cast<int>(number);
      for (int k = 0; k < namedCount; ++k)
        if (named[k] == point) return;
      named[namedCount++] = point;
    };
    const LineEndSpans ends = FindLineEnds(item);
    if (ends.first.found) note(PlainDecimal(TextAt(item, ends.first)));
    if (ends.second.found) note(PlainDecimal(TextAt(item, ends.second)));
    const LineFields fields = ReadLineItem(item);
    note(StrToInt(fields.p1));
    note(StrToInt(fields.p2));
    if (namedCount == 0) return;

    std::string text = item;
    bool renamed = false;
    bool removed = false;
    for (int k = 0; k < namedCount && !removed; ++k) {
      const int point = named[k];
      renamed |= RenameLineEnds(text, std::to_string(point), std::to_string(keepOf[point]));
      const LineFields now = ReadLineItem(text);
      removed = StrToInt(now.p1) == point || StrToInt(now.p2) == point;
    }
    if (removed) {
      model_.LineUsed.Set(l, false);
      lines.Set(l, std::string());
    } else if (renamed) {
      lines.Set(l, std::move(text));
    }
  }

  void SetBars(int scan, int match) {
    scan_.SetPosition(scan);
    match_.SetPosition(match);
    Show();
  }

  // Moves the bars while the bulk work goes on; they are repainted whenever the scan
  // bar has moved, at most once for each of its steps.
  void Progress(int scan, int match) {
    match_.SetPosition(match);
    if (scan == scan_.Position()) return;
    scan_.SetPosition(scan);
    Show();
  }

  void Show() {
    scan_.Repaint();
    match_.Repaint();
  }

  SimplifyHost& host_;
  ProcedureHost& main_;
  WireModel& model_;
  tk::ProgressBar& scan_;
  tk::ProgressBar& match_;
  int deletions_ = 0;
};

}  // namespace

std::optional<std::string_view> PointKey(std::string_view item) { return KeyFrom(item, kPointKeyTag); }

std::optional<std::string_view> LineKey(std::string_view item) { return KeyFrom(item, kFirstEndTag); }

LineEndSpans FindLineEnds(std::string_view item) {
  LineEndSpans ends;
  const std::size_t firstTag = item.find(kFirstEndTag);
  if (firstTag == std::string_view::npos) return ends;
  const std::size_t firstBegin = firstTag + kFirstEndTag.size();
  const std::size_t secondTag = item.find(kSecondEndTag, firstBegin);
  if (secondTag == std::string_view::npos) return ends;
  ends.first = {true, firstBegin, secondTag - firstBegin};
  const std::size_t secondBegin = secondTag + kSecondEndTag.size();
  const std::size_t colorTag = item.find(kColorTag, secondBegin);
  if (colorTag == std::string_view::npos) return ends;
  ends.second = {true, secondBegin, colorTag - secondBegin};
  return ends;
}

bool RenameLineEnds(std::string& item, std::string_view from, std::string_view to) {
  bool changed = false;
  LineEndSpans ends = FindLineEnds(item);
  if (ends.first.found && TextAt(item, ends.first) == from) {
    item.replace(ends.first.begin, ends.first.size, to);
    changed = true;
    ends = FindLineEnds(item);  // the item is read again for its second end
  }
  if (ends.second.found && TextAt(item, ends.second) == from) {
    item.replace(ends.second.begin, ends.second.size, to);
    changed = true;
  }
  return changed;
}

void SimplifyProject(SimplifyHost& host) { Simplification(host).Run(); }
