/*
 * Builds the text lines that describe a wire model: counts, bounding box, total length, connected
 * parts and lists of unusual items. The points are read first, into a table indexed by point
 * number, because segments name their ends by number. One pass over the segments then marks the
 * points in use, joins the parts and adds up the lengths. The second pass over the points relies
 * on those marks and joins, so it has to come after the segments. The model itself is only read.
 */
#include "geometry/ModelSummary.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>

#include "geometry/ExactValues.h"
#include "geometry/Measurements.h"

namespace {

// The sums of whole multiples of roots that are written out; with more different
// roots only the decimal is.
constexpr std::size_t kMostRootsWritten = 4;
// How many numbers a line names.
constexpr std::size_t kMostNumbersNamed = 10;

// "2 (5, 7)": how many, and the first of them.
std::string CountAndNumbers(const std::vector<int>& numbers) {
  std::string text = std::to_string(numbers.size());
  // An empty list gives a plain "0" without brackets.
  if (numbers.empty()) return text;
  text += " (";
  for (std::size_t i = 0; i < numbers.size() && i < kMostNumbersNamed; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(numbers[i]);
  }
  if (numbers.size() > kMostNumbersNamed) text += ", …";
  return text + ")";
}

// Half a whole number: "50", "-0,5".
std::string HalfText(std::int64_t twice) {
  // The sign is kept apart because the division drops it: -1 halves to 0 with remainder 1, and
  // must still read "-0,5".
  const std::string sign = twice < 0 ? "-" : "";
  const std::int64_t magnitude = twice < 0 ? -twice : twice;
  return sign + std::to_string(magnitude / 2) + (magnitude % 2 == 1 ? ",5" : "");
}

// The sum of the segments' lengths: exact as a sum of multiples of simplest roots
// while there are few, and its decimal from the roots of each length in billionths.
class LengthSum {
 public:
  void Add(const mpz_class& squares) {
    mpz_class billionths;
    // Scaling by 10^18 under the root scales the root by 10^9, so the whole-number root counts
    // billionths: 2 gives 1414213562. It is cut off, not rounded, so each length falls short by
    // less than one billionth.
    const mpz_class scaled = squares * mpz_class("1000000000000000000");
    mpz_sqrt(billionths.get_mpz_t(), scaled.get_mpz_t());
    billionths_ += billionths;
    // The decimal is already added above, so it stays complete after the exact form has been given
    // up. That step is final: nothing sets the flag again.
    if (!exact_) return;
    const Root root = SimplifyRoot(squares);
    if (!root.simplest) {
      exact_ = false;
      return;
    }
    // Lengths with the same number under the root share an entry: √2 and 3√2 add up to 4√2.
    multiples_[root.inside] += root.outside;
    if (multiples_.size() > kMostRootsWritten) exact_ = false;
  }

  std::string Text() const {
    if (!exact_) return " ≈ " + DecimalText();
    std::string text;
    for (const auto& [inside, outside] : multiples_) {
      if (outside == 0) continue;
      if (!text.empty()) text += " + ";
      text += RootProductText(outside, inside);
    }
    if (text.empty()) return ": 0";
    // A lone entry under 1 is a whole number, and repeating it as a decimal would tell nothing
    // more.
    const bool whole = multiples_.size() == 1 && multiples_.begin()->first == 1;
    return ": " + text + (whole ? "" : " ≈ " + DecimalText());
  }

 private:
  std::string DecimalText() const {
    mpz_class thousandths = billionths_ / 1000000;
    const mpz_class rest = billionths_ % 1000000;
    // Rounds to the nearest thousandth, an exact half going to the even one: 2500000 billionths
    // give 2 thousandths, 3500000 give 4.
    if (rest > 500000 || (rest == 500000 && mpz_odd_p(thousandths.get_mpz_t()))) ++thousandths;
    return ThousandthsText(thousandths);
  }

  mpz_class billionths_ = 0;
  std::map<mpz_class, mpz_class> multiples_;
  bool exact_ = true;
};

// The parts that the segments join the points into.
class Parts {
 public:
  // A forest of parent links in which a root is its own parent. At the start every point is a
  // root, and so a part of its own.
  explicit Parts(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
  // Follows the links to the root and shortens the path on the way, by pointing each visited entry
  // at its grandparent. Two numbers are in one part exactly when their roots are equal.
  std::size_t Root(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) { parent_[Root(a)] = Root(b); }

 private:
  std::vector<std::size_t> parent_;
};

}  // namespace

std::vector<std::string> ModelSummaryLines(const WireModel& model) {
  const int pointItems = model.PointList.Count();
  std::vector<std::optional<PointNumbers>> points(static_cast<std::size_t>(pointItems));
  int pointCount = 0, deletedPoints = 0;
  for (int i = 0; i < pointItems; ++i) {
    // Counted apart from the reading below: an item in use that gives no point adds to neither
    // count.
    if (!model.PointUsed.Get(i)) ++deletedPoints;
    points[static_cast<std::size_t>(i)] = ExistingPoint(model, i);
    if (points[static_cast<std::size_t>(i)]) ++pointCount;
  }
  auto point = [&](std::int32_t number) -> const std::optional<PointNumbers>* {
    // Null stands both for a number outside the table and for one that holds no point, so callers
    // need a single test.
    if (number < 0 || number >= pointItems || !points[static_cast<std::size_t>(number)]) return nullptr;
    return &points[static_cast<std::size_t>(number)];
  };

  int segmentCount = 0, deletedSegments = 0;
  std::vector<int> coinciding, missingEnds;
  std::vector<bool> used(points.size(), false);
  Parts parts(points.size());
  LengthSum lengths;
  for (int j = 0; j < model.LineList.Count(); ++j) {
    if (!model.LineUsed.Get(j)) {
      ++deletedSegments;
      continue;
    }
    const std::optional<LineNumbers> line = TryReadLineNumbers(model.LineList.Get(j));
    if (!line) continue;
    // Done before the check of both ends: a segment with one missing end still keeps its other end
    // off the list of points without segments, though it joins nothing.
    for (std::int32_t end : {line->p1, line->p2})
      if (point(end)) used[static_cast<std::size_t>(end)] = true;
    const auto* first = point(line->p1);
    const auto* second = point(line->p2);
    if (!first || !second) {
      missingEnds.push_back(j);
      continue;
    }
    ++segmentCount;
    const PointNumbers& a = **first;
    const PointNumbers& b = **second;
    // Compares places, not numbers, so two different points at one place count too. Such a segment
    // still counts as a segment and joins its ends.
    if (a.x == b.x && a.y == b.y && a.z == b.z) coinciding.push_back(j);
    parts.Join(static_cast<std::size_t>(line->p1), static_cast<std::size_t>(line->p2));
    lengths.Add(SquaredDistance(a, b));
  }

  std::vector<int> unused;
  int partCount = 0;
  std::array<std::int32_t, 3> least{}, most{};
  bool any = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i]) continue;
    if (!used[i]) unused.push_back(static_cast<int>(i));
    // Each part has exactly one root, so counting roots counts parts. Only existing points are
    // ever joined, so the root of an existing point is never skipped above.
    if (parts.Root(i) == i) ++partCount;
    const std::array<std::int32_t, 3> at = {points[i]->x, points[i]->y, points[i]->z};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      // The first point sets both bounds; starting from the zeros would pull the origin into the
      // box.
      least[axis] = any ? std::min(least[axis], at[axis]) : at[axis];
      most[axis] = any ? std::max(most[axis], at[axis]) : at[axis];
    }
    any = true;
  }

  std::vector<std::string> lines = {
      "Точек: " + std::to_string(pointCount),
      "Отрезков: " + std::to_string(segmentCount),
      "Удалено точек: " + std::to_string(deletedPoints) + ", отрезков: " + std::to_string(deletedSegments),
      "Подпроектов: " + std::to_string(model.GroupList.Count()),
  };
  if (!any) {
    lines.push_back("Габариты: нет точек");
  } else {
    std::string box = "Габариты:", size = "Размеры: ", centre = "Центр: ";
    const char* axes[] = {"X", "Y", "Z"};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      // Widened to 64 bits because the sum and difference can leave 32: from -2147483648 to
      // 2147483647 is a size of 4294967295.
      const std::int64_t from = least[axis], to = most[axis];
      box += std::string(axis > 0 ? "," : "") + " " + axes[axis] + " от " + std::to_string(from) + " до " +
             std::to_string(to);
      size += (axis > 0 ? " × " : "") + std::to_string(to - from);
      centre += (axis > 0 ? "; " : "") + HalfText(from + to);
    }
    lines.insert(lines.end(), {box, size, centre});
  }
  // The text brings its own ": " or " ≈ ", so no separator is written here.
  lines.push_back("Сумма длин отрезков" + lengths.Text());
  lines.push_back("Связных частей: " + std::to_string(partCount));
  lines.push_back("Точек без отрезков: " + CountAndNumbers(unused));
  lines.push_back("Отрезков с совпадающими концами: " + CountAndNumbers(coinciding));
  lines.push_back("Отрезков с несуществующими концами: " + CountAndNumbers(missingEnds));
  return lines;
}
