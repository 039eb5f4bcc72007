/*
 * Rounds a double to a 32-bit integer, clamping at both ends.
 */
#include "base/Rounding.h"

#include <limits>

std::int32_t RoundToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = RoundHalfEven(value);
  // Clamping comes before the cast, which is undefined outside the range.
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}
