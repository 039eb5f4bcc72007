#include "model/ModelOperations.h"

#include <string>

#include "base/Rounding.h"
#include "model/ItemText.h"

Room CheckRoom(const WireModel& model, int newPoints, int newSegments) {
  // The last new number is the count after the appends minus one.
  if (static_cast<long long>(model.PointList.Count()) + newPoints > kNumberCount) return Room::kTooManyPoints;
  if (static_cast<long long>(model.LineList.Count()) + newSegments > kNumberCount) return Room::kTooManyLines;
  return Room::kEnough;
}

// A placed coordinate beyond the 32-bit range is held at its end, so that the item
// text stays a whole number that every reader accepts.
int AppendPoint(WireModel& model, const TPoint3D& position, std::string_view color) {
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
