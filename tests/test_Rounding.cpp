/*
 * Checks the rounding of doubles to whole numbers, ties to even, and its 32-bit form, against
 * tables of exact results.
 */
#include "base/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // 4503599627370497 is 2^52 + 1, odd and already whole: adding 0.5 to it in double arithmetic
  // would give 4503599627370498.
  const struct {
    double value, expected;
  } cases[] = {
      {0.0, 0.0},    {0.4, 0.0},   {0.5, 0.0},     {0.5000001, 1.0}, {1.5, 2.0},
      {2.5, 2.0},    {3.5, 4.0},   {2.4999999, 2.0}, {-0.5, 0.0},    {-1.5, -2.0},
      {-2.5, -2.0},  {-3.5, -4.0}, {-2.6, -3.0},   {-2.4, -2.0},     {1e300, 1e300},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Zeros of either sign compare equal, so -0.5 may give -0.0.
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
  // NaN equals nothing, itself included, so the table's comparison cannot hold it.
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
  EXPECT_EQ(RoundHalfEven(INFINITY), INFINITY);
}

TEST(RoundToInt32, ClampsAndMapsNanToZero) {
  // 2147483646.5 is a tie that goes down to the even 2147483646, so it stays one below kMax
  // without clamping.
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2},
      {-2.5, -2},
      {2147483646.5, 2147483646},
      {2147483647.4, kMax},
      {3e9, kMax},
      {-2147483648.4, kMin},
      {-3e9, kMin},
      {INFINITY, kMax},
      {-INFINITY, kMin},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundToInt32(c.value), c.expected);
  }
}

}  // namespace
