/*
 * Adds points and segments at the end of the model's two lists and marks their numbers as used.
 * The item text is either written here from a position or from two point numbers, or handed in
 * finished together with the numbers it reads as. The append functions do not test the limit
 * themselves, so CheckRoom has to be asked before them.
 */
#include "model/ModelOperations.h"

#include <string>
#include <utility>

#include "base/Rounding.h"
#include "model/Colors.h"
#include "model/ItemText.h"

// Counts list entries, emptied ones included, because appending does not refill them. The sum is
// widened so that it cannot overflow int. When both lists would be too long, the points are
// reported.
Room CheckRoom(const WireModel& model, int newPoints, int newSegments) {
  // The last new number is the count after the appends minus one.
  if (static_cast<long long>(model.PointList.Count()) + newPoints > kNumberCount) return Room::kTooManyPoints;
  if (static_cast<long long>(model.LineList.Count()) + newSegments > kNumberCount) return Room::kTooManyLines;
  return Room::kEnough;
}

// A placed coordinate beyond the 32-bit range is held at its end, so that the item
// text stays a whole number that every reader accepts.
int AppendPoint(WireModel& model, const TPoint3D& position, std::string_view color) {
  // Taken before the append, while the count still equals the number that the new item will get.
  const int number = model.PointList.Count();
  model.PointList.Append(PointItemText(number, std::to_string(RoundToInt32(position.X)),
                                       std::to_string(RoundToInt32(position.Y)),
                                       std::to_string(RoundToInt32(position.Z)), color));
  model.PointUsed.Set(number, true);
  return number;
}

void AppendSegment(WireModel& model, int first, int second, std::string_view color) {
  const int number = model.LineList.Count();
  model.LineList.Append(LineItemText(number, std::to_string(first), std::to_string(second), color));
  model.LineUsed.Set(number, true);
}

namespace {

// The one-pass reading, which tells the plain form, takes values of up to nine digits.
bool ShortValue(std::int32_t value) { return value >= -999999999 && value <= 999999999; }

}  // namespace

KeptPoint WrittenPointNumbers(std::int32_t x, std::int32_t y, std::int32_t z, std::string_view color) {
  const ColorReading reading = ReadColorName(color);
  // The last field is the plain-form flag: a coordinate of 1000000000 has ten digits and clears
  // it, though the numbers themselves stay valid.
  return {x, y, z, reading.value, ItemReading::Numbers,
          ShortValue(x) && ShortValue(y) && ShortValue(z) && reading.plainName};
}

KeptLine WrittenLineNumbers(std::int32_t p1, std::int32_t p2, std::string_view color) {
  const ColorReading reading = ReadColorName(color);
  return {p1, p2, reading.value, ItemReading::Numbers, ShortValue(p1) && ShortValue(p2) && reading.plainName};
}

void ReserveAppends(WireModel& model, std::size_t points, std::size_t lines) {
  model.PointList.Reserve(static_cast<int>(points));
  // The list is passed the number of additional items, the kept numbers the total: 50 and 150 for
  // 50 points on top of 100.
  model.keptPoints.Reserve(static_cast<std::size_t>(model.PointList.Count()) + points);
  model.LineList.Reserve(static_cast<int>(lines));
  model.keptLines.Reserve(static_cast<std::size_t>(model.LineList.Count()) + lines);
}

void AppendPointItem(WireModel& model, std::string item, const KeptPoint& numbers) {
  const int number = model.PointList.Count();
  // Handed over before the text, so that the numbers are already there when the list grows; keep
  // this order.
  model.keptPoints.Appending(numbers);
  model.PointList.Append(std::move(item));
  model.PointUsed.Set(number, true);
}

void AppendLineItem(WireModel& model, std::string item, const KeptLine& numbers) {
  const int number = model.LineList.Count();
  model.keptLines.Appending(numbers);
  model.LineList.Append(std::move(item));
  model.LineUsed.Set(number, true);
}
