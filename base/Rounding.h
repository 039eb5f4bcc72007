#pragma once
#include <cmath>
#include <cstdint>

// Nearest whole value, an exact half going to the even neighbour (2.5 -> 2, -2.5 -> -2).
// Inline: every pixel position of a drawing goes through it.
inline double RoundHalfEven(double value) {
  // Below 2^52 a double has a fractional part; adding and taking away 2^52 rounds
  // it away exactly in the processor's rounding to nearest, halves to even (the
  // program never changes the rounding mode). Larger values, infinities and NaN are
  // whole already or have no whole neighbour.
  constexpr double kTwoTo52 = 4503599627370496.0;
  const double magnitude = std::fabs(value);
  if (!(magnitude < kTwoTo52)) return value;
  return std::copysign((magnitude + kTwoTo52) - kTwoTo52, value);
}

// RoundHalfEven clamped into the 32-bit range, for generated coordinates and
// progress values that must become an int. NaN gives 0.
std::int32_t RoundToInt32(double value);
