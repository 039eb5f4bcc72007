/*
 * Works out where chosen model points land when shifted, turned, scaled or mirrored, and writes
 * the result back as moved points or as appended copies. ChoosePoints gives the point numbers, and
 * PlanTransform turns them into a plan of rounded places and segments while only reading the
 * model, so a refused plan leaves the model as it was. ApplyPlan then writes a plan that came back
 * as Done. It relies on the model being unchanged since planning, because the plan holds item
 * numbers and positions rather than copies of the items.
 */
#include "geometry/Transform.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "base/Rounding.h"
#include "model/ItemReader.h"
#include "model/ItemText.h"
#include "model/ModelOperations.h"

namespace {

// A negative number becomes a huge index under the cast, so the one size test turns away both ends
// before the entry is read.
bool Readable(const WireModel& model, int number) {
  const auto entries = model.keptPoints.Entries();
  return model.PointUsed.Get(number) && static_cast<std::size_t>(number) < entries.size() &&
         entries[static_cast<std::size_t>(number)].reading == ItemReading::Numbers;
}

// Makes no check of its own: the number must have passed Readable. A double holds every 32-bit
// whole number exactly, so nothing is lost here.
TPoint3D PlaceOf(const WireModel& model, int number) {
  const KeptPoint& point = model.keptPoints.Entries()[static_cast<std::size_t>(number)];
  return {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
}

// A place rounded as the model rounds, or false when a coordinate leaves the 32-bit
// whole numbers that an item holds.
bool RoundPlace(TPoint3D& place) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  for (double* value : {&place.X, &place.Y, &place.Z}) {
    *value = RoundHalfEven(*value);
    // Tested after rounding, so 2147483647.4 still fits while 2147483647.6 does not. The negated
    // form also refuses NaN, which fails both comparisons.
    if (!(*value >= kLowest && *value <= kHighest)) return false;
  }
  return true;
}

// A whole number written in decimal, without a text of its own on the heap.
class WholeText {
 public:
  // The value must already have passed RoundPlace, since the cast to 32 bits is only defined
  // within that range.
  explicit WholeText(double value)
      : end_(std::to_chars(digits_, digits_ + sizeof digits_, static_cast<std::int32_t>(value)).ptr) {}
  // The view points into this object, so it must not outlive it.
  std::string_view View() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

 private:
  // Room for the longest value, "-2147483648" with its 11 characters; to_chars adds no terminating
  // zero.
  char digits_[12];
  char* end_;
};

}  // namespace

void Transformation::Apply(std::span<TPoint3D> points) const {
  switch (kind) {
    case TransformKind::Shift:
      for (TPoint3D& p : points) {
        p.X += amount.X;
        p.Y += amount.Y;
        p.Z += amount.Z;
      }
      return;
    case TransformKind::Turn:
      for (TPoint3D& p : points) {
        // The turn itself goes about the origin, so the centre is moved there first and back
        // afterwards.
        p.X -= centre.X;
        p.Y -= centre.Y;
        p.Z -= centre.Z;
      }
      RotateXYZ(points, DegreesToRadians(amount.X), DegreesToRadians(amount.Y), DegreesToRadians(amount.Z));
      for (TPoint3D& p : points) {
        p.X += centre.X;
        p.Y += centre.Y;
        p.Z += centre.Z;
      }
      return;
    case TransformKind::Scale:
      for (TPoint3D& p : points) {
        // Only the distance from the centre is scaled: with centre 10 and factor 2, 13 becomes 16.
        // A factor of 0 flattens the points onto the centre, and a negative one also flips them to
        // its other side.
        p.X = centre.X + amount.X * (p.X - centre.X);
        p.Y = centre.Y + amount.Y * (p.Y - centre.Y);
        p.Z = centre.Z + amount.Z * (p.Z - centre.Z);
      }
      return;
    case TransformKind::MirrorX:
      // The point goes as far beyond the plane as it was before it: with the plane at 10, 13
      // becomes 7. The other two coordinates of the centre play no part.
      for (TPoint3D& p : points) p.X = 2 * centre.X - p.X;
      return;
    case TransformKind::MirrorY:
      for (TPoint3D& p : points) p.Y = 2 * centre.Y - p.Y;
      return;
    case TransformKind::MirrorZ:
      for (TPoint3D& p : points) p.Z = 2 * centre.Z - p.Z;
      return;
  }
}

ChosenPoints ChoosePoints(const WireModel& model, std::span<const NumberRange> ranges) {
  ChosenPoints chosen;
  // Capped at kNumberCount because PlanTransform uses the chosen numbers as indices into a table
  // of that size.
  const int end = std::min(model.PointList.Count(), kNumberCount);
  if (ranges.empty()) {
    for (int n = 0; n < end; ++n)
      if (Readable(model, n)) chosen.numbers.push_back(n);
    return chosen;
  }
  // Marking the numbers first and collecting them afterwards gives ascending order without
  // duplicates, however the ranges overlap or are ordered.
  std::vector<std::uint8_t> named(static_cast<std::size_t>(end), 0);
  for (const NumberRange& range : ranges) {
    // A range may be given backwards: 7 to 3 names the same points as 3 to 7.
    const std::int64_t low = std::min(range.first, range.last);
    const std::int64_t high = std::min<std::int64_t>(std::max(range.first, range.last), end - 1);
    bool namesOne = false;
    for (std::int64_t n = low; n <= high; ++n) {
      if (!Readable(model, static_cast<int>(n))) continue;
      named[static_cast<std::size_t>(n)] = 1;
      namesOne = true;
    }
    // One range without a readable point drops the whole choice, including what earlier ranges
    // named. A range wholly beyond the list ends here too, as its loop never runs.
    if (!namesOne) return {{}, range.text};
  }
  for (int n = 0; n < end; ++n)
    if (named[static_cast<std::size_t>(n)]) chosen.numbers.push_back(n);
  return chosen;
}

// The middle of the extremes, not the average: X values 0, 0 and 10 give 5. The result is not
// rounded, so it may lie on a half.
TPoint3D BoxCentre(const WireModel& model, std::span<const int> points) {
  if (points.empty()) return {};
  TPoint3D low = PlaceOf(model, points.front());
  TPoint3D high = low;
  for (int number : points) {
    const TPoint3D p = PlaceOf(model, number);
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  return {(low.X + high.X) / 2, (low.Y + high.Y) / 2, (low.Z + high.Z) / 2};
}

PlanResult PlanTransform(const WireModel& model, std::vector<int> chosen, const Transformation& step, int copies,
                         TransformPlan& plan) {
  plan = {};
  plan.chosen = std::move(chosen);
  plan.copies = copies;
  const std::size_t count = plan.chosen.size();
  // The inverse of `chosen`: with points 5 and 9 chosen, entry 5 holds 0, entry 9 holds 1 and the
  // others stay -1.
  std::vector<int> placeOf(kNumberCount, -1);
  for (std::size_t i = 0; i < count; ++i) placeOf[static_cast<std::size_t>(plan.chosen[i])] = static_cast<int>(i);
  // Segment ends come from the items and may be any 32-bit number, hence the range test before the
  // lookup.
  auto place = [&placeOf](std::int32_t n) { return n >= 0 && n < kNumberCount ? placeOf[static_cast<std::size_t>(n)] : -1; };

  // The copied segments, and the room for everything the copies add, before any
  // place is worked out.
  const auto lines = model.keptLines.Entries();
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const KeptLine& line = lines[j];
    if (line.reading != ItemReading::Numbers || !model.LineUsed.Get(static_cast<long long>(j))) continue;
    const int from = place(line.p1), to = place(line.p2);
    if (copies > 0 && from >= 0 && to >= 0) plan.copiedLines.push_back(static_cast<int>(j));
    // A moved segment's other end stays, and must be a point the picture draws.
    const bool ends = (from >= 0 || model.PointUsed.Get(line.p1)) && (to >= 0 || model.PointUsed.Get(line.p2));
    // Counting from -1 keeps point 0 apart from place 0: a staying point 0 is written as -1, point
    // 7 as -8.
    if (copies == 0 && (from >= 0 || to >= 0) && ends)
      plan.segments.push_back({from >= 0 ? from : -1 - line.p1, to >= 0 ? to : -1 - line.p2});
  }
  // A move appends nothing and needs no room. For copies, this check also bounds the size of
  // `places` before it is allocated below.
  if (copies > 0) {
    // More than the numbers left, and more than an int counts, are too many alike.
    auto items = [copies](std::size_t n) {
      return static_cast<int>(std::min<long long>(static_cast<long long>(n) * copies, kNumberCount + 1));
    };
    switch (CheckRoom(model, items(count), items(plan.copiedLines.size()))) {
      case Room::kTooManyPoints:
        return PlanResult::TooManyPoints;
      case Room::kTooManyLines:
        return PlanResult::TooManyLines;
      case Room::kEnough:
        break;
    }
  }

  // Each copy is the one before it taken one step further, unrounded.
  const int rounds = std::max(copies, 1);
  // Copy k of chosen point i stands at k * count + i: with three points, the last one of the
  // second copy is place 5.
  plan.places.resize(count * static_cast<std::size_t>(rounds));
  std::vector<TPoint3D> unrounded(count);
  for (std::size_t i = 0; i < count; ++i) unrounded[i] = PlaceOf(model, plan.chosen[i]);
  // Rounding waits until all steps are taken, so that small steps add up: from 0, shifts of 0.4
  // give 0, 1, 1, 2, 2 after rounding, where rounding at each step would stay at 0.
  for (int k = 0; k < rounds; ++k) {
    step.Apply(unrounded);
    std::copy(unrounded.begin(), unrounded.end(), plan.places.begin() + static_cast<std::ptrdiff_t>(k * count));
  }
  for (TPoint3D& p : plan.places)
    if (!RoundPlace(p)) return PlanResult::OutOfRange;

  // Runs only for copies, as a move's segments were collected above. Both ends of a copied segment
  // are chosen, so `place` never gives -1 here: with three points, a segment from place 0 to 2
  // becomes 3 to 5 in the second copy.
  for (int k = 0; k < copies; ++k) {
    const auto offset = static_cast<std::int32_t>(k * count);
    for (int number : plan.copiedLines) {
      const KeptLine& line = lines[static_cast<std::size_t>(number)];
      plan.segments.push_back({offset + place(line.p1), offset + place(line.p2)});
    }
  }
  return PlanResult::Done;
}

WrittenItems ApplyPlan(WireModel& model, const TransformPlan& plan) {
  WrittenItems written;
  const std::size_t count = plan.chosen.size();
  // The colour texts of the originals, read once for all their copies; the plan
  // chose items that hold their numbers, which the one-pass reading reads.
  std::vector<std::string> colors(count);
  // Read before any writing, because writePoint replaces the whole item text and has to put the
  // colour back in.
  for (std::size_t i = 0; i < count; ++i) colors[i] = ReadPointNumbers(model.PointList.Get(plan.chosen[i])).color;
  auto writePoint = [&model](int number, const TPoint3D& p, std::string_view color) {
    const WholeText x(p.X), y(p.Y), z(p.Z);
    model.PointList.Set(number, PointItemText(number, x.View(), y.View(), z.View(), color));
    model.PointUsed.Set(number, true);
  };
  if (plan.copies == 0) {
    for (std::size_t i = 0; i < count; ++i) writePoint(plan.chosen[i], plan.places[i], colors[i]);
    written.points = plan.chosen;
    return written;
  }

  // Each copy's text is written once, and its numbers go to the numbers kept beside
  // the list as they are: a copy reads as its original does, in the same colour.
  const int firstPoint = model.PointList.Count();
  // The count above has to be taken before the first append: it is the number that place 0 gets,
  // and the segments below are numbered from it.
  ReserveAppends(model, plan.places.size(), plan.segments.size());
  written.points.reserve(plan.places.size());
  for (std::size_t i = 0; i < plan.places.size(); ++i) {
    const TPoint3D& place = plan.places[i];
    // The places run copy after copy, so the remainder finds the original: with three points,
    // place 5 takes the colour of chosen point 2.
    const KeptPoint numbers = WrittenPointNumbers(static_cast<std::int32_t>(place.X), static_cast<std::int32_t>(place.Y),
                                                  static_cast<std::int32_t>(place.Z), colors[i % count]);
    // The count before the append is the number the new item gets, and the item's text carries
    // that same number.
    written.points.push_back(model.PointList.Count());
    AppendPointItem(model, PointItemText(written.points.back(), numbers.x, numbers.y, numbers.z, colors[i % count]),
                    numbers);
  }
  std::vector<std::string> lineColors(plan.copiedLines.size());
  for (std::size_t j = 0; j < lineColors.size(); ++j)
    lineColors[j] = ReadLineNumbers(model.LineList.Get(plan.copiedLines[j])).color;
  // The copied segments stand in the plan's segments, copy after copy.
  written.lines.reserve(plan.segments.size());
  // Runs on across the copies. The two loops must keep the order in which PlanTransform filled the
  // segments, or the ends would be paired with another segment's colour.
  std::size_t segment = 0;
  for (int k = 0; k < plan.copies; ++k) {
    for (std::size_t j = 0; j < lineColors.size(); ++j) {
      const PreviewSegment& ends = plan.segments[segment++];
      // The points were appended in the order of `places`, so adding the first new number turns a
      // place into a point number: with 40 points before, place 5 is point 45.
      const KeptLine numbers = WrittenLineNumbers(firstPoint + ends.from, firstPoint + ends.to, lineColors[j]);
      written.lines.push_back(model.LineList.Count());
      AppendLineItem(model, LineItemText(written.lines.back(), numbers.p1, numbers.p2, lineColors[j]), numbers);
    }
  }
  return written;
}
