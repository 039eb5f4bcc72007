/*
 * Checks turns of points about the three axes and the two projections onto the picture plane. The
 * turns share one cached sine and cosine, so the fixture resets that cache before each test, and
 * the tests read a running count of fills to see when it is recomputed. Closed-form cases use a
 * small tolerance, while tests that compare two ways to one result demand exact equality.
 */
#include <gtest/gtest.h>

#include <vector>

#include <array>

#include <cmath>
#include <numbers>

#include "base/Rounding.h"
#include "geometry/M3D.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;
// The double nearest to pi/2 has a cosine of about 6e-17, not 0, so a quarter turn leaves a tiny
// remainder that this tolerance absorbs.
constexpr double kRounding = 1e-12;

enum class Axis { X, Y, Z };

void Rotate(Axis axis, TPoint3D& point, double angle) {
  switch (axis) {
    case Axis::X:
      RotateX(point, angle);
      break;
    case Axis::Y:
      RotateY(point, angle);
      break;
    case Axis::Z:
      RotateZ(point, angle);
      break;
  }
}

void ExpectNear(const TPoint3D& actual, const TPoint3D& expected) {
  EXPECT_NEAR(actual.X, expected.X, kRounding);
  EXPECT_NEAR(actual.Y, expected.Y, kRounding);
  EXPECT_NEAR(actual.Z, expected.Z, kRounding);
}

// EXPECT_DOUBLE_EQ allows four units in the last place, tighter than the tolerance for turned
// points.
void ExpectEqual(const TPoint2D& actual, const TPoint2D& expected) {
  EXPECT_DOUBLE_EQ(actual.X, expected.X);
  EXPECT_DOUBLE_EQ(actual.Y, expected.Y);
}

class M3DTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRotationCache(); }
};

TEST_F(M3DTest, QuarterTurnsAboutEachAxis) {
  struct Case {
    const char* name;
    Axis axis;
    TPoint3D from, to;
  };
  const Case cases[] = {
      {"Z turns X into Y", Axis::Z, {1, 0, 0}, {0, 1, 0}},
      {"X turns Y into Z", Axis::X, {0, 1, 0}, {0, 0, 1}},
      {"Y turns X into -Z", Axis::Y, {1, 0, 0}, {0, 0, -1}},
      {"Z keeps Z", Axis::Z, {0, 0, 7}, {0, 0, 7}},
      {"X keeps X", Axis::X, {7, 0, 0}, {7, 0, 0}},
      {"Y keeps Y", Axis::Y, {0, 7, 0}, {0, 7, 0}},
  };
  for (const Case& c : cases) {
    // Failures inside ExpectNear are reported at the helper's own lines, so the trace names the
    // case.
    SCOPED_TRACE(c.name);
    TPoint3D point = c.from;
    Rotate(c.axis, point, kHalfPi);
    ExpectNear(point, c.to);
  }
}

TEST_F(M3DTest, QuarterTurnLeavesTheCosineOfTheTurnedCoordinate) {
  TPoint3D point{1, 0, 0};
  RotateZ(point, kHalfPi);
  // Exact on purpose: X becomes 1 * cos - 0 * sin, and the remainder must not be snapped to zero.
  EXPECT_EQ(point.X, std::cos(kHalfPi));
  EXPECT_EQ(point.Y, 1.0);
}

TEST_F(M3DTest, TurnAndItsInverseReturnThePoint) {
  const TPoint3D start{12.5, -300, 4711};
  for (Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
    for (double degrees : {1.0, 33.0, 90.0, 180.0, -270.0, 1000.0}) {
      SCOPED_TRACE(degrees);
      TPoint3D point = start;
      Rotate(axis, point, DegreesToRadians(degrees));
      Rotate(axis, point, DegreesToRadians(-degrees));
      // Near 4711 adjacent doubles lie about 9e-13 apart, so two turns need more room than
      // kRounding gives.
      EXPECT_NEAR(point.X, start.X, 1e-9);
      EXPECT_NEAR(point.Y, start.Y, 1e-9);
      EXPECT_NEAR(point.Z, start.Z, 1e-9);
    }
  }
}

TEST_F(M3DTest, TurnsAboutFixedAxesInTheOrderXYZ) {
  // (0, 1, 0): X by 90 makes (0, 0, 1), Y by 90 makes (1, 0, 0), Z by 90 makes (0, 1, 0).
  TPoint3D point{0, 1, 0};
  // The order matters: Z, then Y, then X would carry (0, 1, 0) through (-1, 0, 0) and (0, 0, 1) to
  // (0, -1, 0).
  RotateX(point, kHalfPi);
  RotateY(point, kHalfPi);
  ExpectNear(point, {1, 0, 0});
  RotateZ(point, kHalfPi);
  ExpectNear(point, {0, 1, 0});
}

TEST_F(M3DTest, ZeroAngleAfterResetChangesNothingAndComputesNothing) {
  // The reset cache already stands for angle 0, so the count must not move.
  const std::uint64_t fills = RotationCacheFills();
  TPoint3D point{-5, 2147483647.0, 3.25};
  RotateX(point, 0);
  RotateY(point, 0);
  RotateZ(point, 0);
  EXPECT_EQ(point.X, -5);
  EXPECT_EQ(point.Y, 2147483647.0);
  EXPECT_EQ(point.Z, 3.25);
  EXPECT_EQ(RotationCacheFills(), fills);
}

TEST_F(M3DTest, OneCacheForAllThreeAxes) {
  const std::uint64_t fills = RotationCacheFills();
  TPoint3D point{1, 2, 3};
  for (int i = 0; i < 100; ++i) {
    RotateX(point, 0.5);
    RotateY(point, 0.5);
    RotateZ(point, 0.5);
  }
  EXPECT_EQ(RotationCacheFills(), fills + 1);
  // Only the last angle is kept: 0.25 displaces 0.5, and going back to 0.5 costs another fill,
  // hence 1 + 2 = 3.
  RotateX(point, 0.25);
  RotateZ(point, 0.5);
  EXPECT_EQ(RotationCacheFills(), fills + 3);
  // A reset restores angle 0 without counting as a fill and without clearing the count.
  ResetRotationCache();
  RotateY(point, 0);
  EXPECT_EQ(RotationCacheFills(), fills + 3);
}

TEST_F(M3DTest, TheOnePassTurnGivesTheValuesOfTheThreeTurns) {
  std::vector<TPoint3D> points;
  for (int i = 0; i < 50; ++i) points.push_back({i * 7.0 - 90, 3.5 * i, -2.0 * i + 11});
  for (const auto& [x, y, z] : std::vector<std::array<double, 3>>{{0.3, -1.2, 2.9}, {0, 0, 0}, {0.5, 0.5, 0.5}}) {
    std::vector<TPoint3D> expected = points;
    for (TPoint3D& point : expected) {
      RotateX(point, x);
      RotateY(point, y);
      RotateZ(point, z);
    }
    std::vector<TPoint3D> turned = points;
    // The loop above leaves z cached; the expected count assumes a start from 0. The angles 0.3,
    // -1.2, 2.9 then take three fills, three zeros none, and three times 0.5 one.
    ResetRotationCache();
    const std::uint64_t fills = RotationCacheFills();
    RotateXYZ(turned, x, y, z);
    // A sine and cosine once per angle that differs from the one before.
    EXPECT_EQ(RotationCacheFills() - fills, (x != 0) + (y != x) + (z != y));
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Exact equality holds the single pass to the same roundings as the separate turns.
      EXPECT_EQ(turned[i].X, expected[i].X);
      EXPECT_EQ(turned[i].Y, expected[i].Y);
      EXPECT_EQ(turned[i].Z, expected[i].Z);
    }
  }
}

TEST_F(M3DTest, ParallelProjectionPutsTheOriginAtTheCentre) {
  ExpectEqual(ProjectParallel(800, 600, {123, 0, 0}), {400, 300});
  // Y runs right and Z up while X is ignored: 800 / 2 + 10 = 410 and 600 / 2 - 10 = 290.
  ExpectEqual(ProjectParallel(800, 600, {0, 10, 10}), {410, 290});
  ExpectEqual(ProjectParallel(800, 600, {-9, -10, -20}), {390, 320});
}

TEST_F(M3DTest, PerspectiveScalesLinearlyWithDepth) {
  struct Case {
    std::int32_t distance;
    TPoint3D point;
    TPoint2D expected;
  };
  // Offsets from the centre are scaled by k = 1 + X / distance. For X = -2000 at 1000, k = -1
  // turns (410, 290) into (390, 310); for X = 500 at -1000, k = 0.5 gives (405, 295).
  const Case cases[] = {
      {1000, {500, 10, 10}, {415, 285}},    // k = 1.5
      {1000, {0, 10, 10}, {410, 290}},      // the plane X = 0 keeps its place
      {1000, {-1000, 10, 10}, {400, 300}},  // shrinks onto the centre
      {1000, {-2000, 10, 10}, {390, 310}},  // mirrored about the centre
      {-1000, {500, 10, 10}, {405, 295}},   // a negative distance shrinks positive X
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ExpectEqual(ProjectPerspective(800, 600, c.distance, c.point), c.expected);
  }
}

// Zero cannot go through k = 1 + X / distance, so it stands for no perspective at all, whatever X
// is.
TEST_F(M3DTest, DistanceZeroIsExactlyTheParallelProjection) {
  for (TPoint3D point : {TPoint3D{500, 10, 10}, TPoint3D{-1e9, 0.1, -7}, TPoint3D{3, 2147483647.0, 1}}) {
    const TPoint2D parallel = ProjectParallel(457, 333, point);
    const TPoint2D perspective = ProjectPerspective(457, 333, 0, point);
    EXPECT_EQ(perspective.X, parallel.X);
    EXPECT_EQ(perspective.Y, parallel.Y);
  }
}

TEST_F(M3DTest, OddWidthPutsTheCentreAtAHalfPixelThatRoundsToEven) {
  const TPoint2D centre = ProjectParallel(801, 601, {});
  EXPECT_EQ(centre.X, 400.5);
  EXPECT_EQ(centre.Y, 300.5);
  // Both ties fall to the even neighbour below; rounding halves up would give 401 and 301.
  EXPECT_EQ(RoundHalfEven(centre.X), 400);
  EXPECT_EQ(RoundHalfEven(centre.Y), 300);
}

TEST_F(M3DTest, ExtremeValuesStayFinite) {
  // The largest model coordinates at the smallest distance: nothing overflows.
  TPoint3D point{2147483647.0, 2147483647.0, -2147483648.0};
  RotateX(point, DegreesToRadians(2147483647.0));
  RotateY(point, DegreesToRadians(-2147483648.0));
  RotateZ(point, DegreesToRadians(45));
  // With distance 1 the scale is about X itself, so products reach roughly 1e19, far below the
  // limit of a double.
  const TPoint2D projected = ProjectPerspective(2147483647, 2147483647, 1, point);
  EXPECT_TRUE(std::isfinite(projected.X));
  EXPECT_TRUE(std::isfinite(projected.Y));
}

}  // namespace
