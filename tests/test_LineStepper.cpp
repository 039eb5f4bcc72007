// The fixed-point stepper of lines inside the bitmap against the error-term stepper
// that draws every other line: the same pixels, step for step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/LineStepper.h"

namespace {

using Steps = std::vector<std::pair<int, int>>;

Steps ErrorTermSteps(int x0, int y0, int x1, int y1) {
  Steps steps;
  const tk::LineStepper stepper(x0, y0, x1, y1);
  stepper.Run(0, stepper.Steps() - 1, [&](std::int64_t x, std::int64_t y) {
    steps.emplace_back(static_cast<int>(x), static_cast<int>(y));
  });
  return steps;
}

// The offsets in rows of the widest bitmap, turned back into pixels.
Steps FixedPointSteps(int x0, int y0, int x1, int y1) {
  constexpr std::ptrdiff_t kRow = tk::Bitmap::kMaxSide;
  Steps steps;
  tk::FixedPointLine(x0, y0, x1, y1).Run(y0 * kRow + x0, kRow, [&](std::ptrdiff_t at) {
    steps.emplace_back(static_cast<int>(at % kRow), static_cast<int>(at / kRow));
  });
  return steps;
}

// The first step where the two steppers part, for a readable failure.
::testing::AssertionResult SameSteps(int x0, int y0, int x1, int y1) {
  const Steps expected = ErrorTermSteps(x0, y0, x1, y1);
  const Steps got = FixedPointSteps(x0, y0, x1, y1);
  if (got == expected) return ::testing::AssertionSuccess();
  std::size_t s = 0;
  while (s < got.size() && s < expected.size() && got[s] == expected[s]) ++s;
  return ::testing::AssertionFailure() << "line (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
                                       << ") parts at step " << s << " of " << expected.size();
}

// The eight octants of a line `major` long along one axis and `minor` along the other.
constexpr std::array<std::array<int, 3>, 8> kOctants = {{
    {1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}};

TEST(LineStepperTest, EverySlopeUpTo400StepsInEveryOctant) {
  constexpr int kStart = 1000;
  for (int major = 1; major <= 400; ++major)
    for (int minor = 0; minor <= major; ++minor)
      for (const auto& [sx, sy, xMajor] : kOctants) {
        const int dx = sx * (xMajor ? major : minor);
        const int dy = sy * (xMajor ? minor : major);
        ASSERT_TRUE(SameSteps(kStart, kStart, kStart + dx, kStart + dy));
      }
}

TEST(LineStepperTest, AxisAndDiagonalLinesOfManyLengthsUpToTheLongest) {
  std::vector<int> lengths;
  for (int length = 1; length <= 300; ++length) lengths.push_back(length);
  for (int length : {1023, 1024, 1025, 4095, 4096, 16383, 16384, 32766, 32767}) lengths.push_back(length);
  for (int length : lengths)
    for (const auto& [dx, dy] : std::array<std::pair<int, int>, 8>{
             {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}}) {
      const int x0 = dx < 0 ? length : 0;
      const int y0 = dy < 0 ? length : 0;
      ASSERT_TRUE(SameSteps(x0, y0, x0 + dx * length, y0 + dy * length));
    }
}

// Two million short lines anywhere, a few thousand of every length up to the longest
// that fits in a bitmap of the largest side, among them lines from edge to edge.
TEST(LineStepperTest, MillionsOfRandomLinesInsideTheLargestBitmap) {
  constexpr int kLast = tk::Bitmap::kMaxSide - 1;
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> anywhere(0, kLast);
  std::uniform_int_distribution<int> shortOffset(-40, 40);
  for (int i = 0; i < 2'000'000; ++i) {
    const int x0 = anywhere(random), y0 = anywhere(random);
    const int x1 = std::clamp(x0 + shortOffset(random), 0, kLast);
    const int y1 = std::clamp(y0 + shortOffset(random), 0, kLast);
    ASSERT_TRUE(SameSteps(x0, y0, x1, y1));
  }
  std::uniform_int_distribution<int> edge(0, 1);
  for (int i = 0; i < 3000; ++i) {
    // Half of them start and end on an edge: a column or row of 0 or kLast.
    int x0 = anywhere(random), y0 = anywhere(random), x1 = anywhere(random), y1 = anywhere(random);
    if (i % 2 == 0) {
      x0 = edge(random) * kLast;
      y1 = edge(random) * kLast;
    }
    ASSERT_TRUE(SameSteps(x0, y0, x1, y1));
  }
  for (int minor : {0, 1, 2, 16383, 16384, 32765, 32766, 32767})
    for (const auto& [sx, sy, xMajor] : kOctants) {
      const int x0 = sx < 0 ? kLast : 0, y0 = sy < 0 ? kLast : 0;
      const int dx = sx * (xMajor ? kLast : minor), dy = sy * (xMajor ? minor : kLast);
      ASSERT_TRUE(SameSteps(x0, y0, x0 + dx, y0 + dy));
    }
}

// The bitmap takes the fixed-point way for a line inside and the error-term way for
// one that reaches beyond an edge; either lights the pixels of the error-term steps.
TEST(LineStepperTest, TheBitmapDrawsTheStepsOfEitherStepper) {
  std::mt19937 random(7);
  for (const auto& [width, height] : std::array<std::pair<int, int>, 3>{{{640, 480}, {tk::Bitmap::kMaxSide, 3}, {3, tk::Bitmap::kMaxSide}}}) {
    tk::Bitmap drawn(width, height);
    tk::Bitmap expected(width, height);
    std::uniform_int_distribution<int> column(-2, width + 1), row(-2, height + 1);
    for (int i = 0; i < 2000; ++i) {
      const int x0 = column(random), y0 = row(random), x1 = column(random), y1 = row(random);
      const tk::Color color = static_cast<tk::Color>(i + 1);
      drawn.SetPenColor(color);
      if (i % 2 == 0) {
        drawn.MoveTo(x0, y0);
        drawn.LineTo(x1, y1);
      } else {
        drawn.LineBetween(x0, y0, x1, y1);
      }
      for (const auto& [x, y] : ErrorTermSteps(x0, y0, x1, y1)) expected.SetPixel(x, y, color);
    }
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(drawn.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
  }
}

}  // namespace
