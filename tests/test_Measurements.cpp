// The lines measured between up to four points of a model: a cube's edges and
// diagonals, angles, lines and planes, with the points that are missing, coincide or
// lie on one line.
#include "geometry/Measurements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/MeasuredModel.h"

namespace {

using Lines = std::vector<std::string>;
using Texts = std::array<std::string, kMeasuredPoints>;

// Every test starts from a freshly filled model: the cube's corners as points 0 to 7 (edge 2, with
// 0 at the origin and 1 at (2, 0, 0)), then the extra points 8 to 14. Cases name points by number
// text, in the order A, B, C, D, and an empty text leaves that letter out.
class Measurements : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Coordinates> points = CubePoints();
    // A point's number is its position in this vector, so the case tables depend on the order. A
    // point put in earlier would renumber the ones behind it. Number 9 keeps its place although it
    // holds no point.
    points.insert(points.end(), {
                                    std::array<long, 3>{1, 0, 0},    // 8, on the edge 0 - 1
                                    std::nullopt,                    // 9, deleted
                                    std::array<long, 3>{0, 0, 0},    // 10, where 0 is
                                    std::array<long, 3>{5, -5, 0},   // 11
                                    std::array<long, 3>{-1, 0, 0},   // 12
                                    std::array<long, 3>{1, -1, 0},   // 13
                                    std::array<long, 3>{0, 2, -1},   // 14
                                });
    FillModel(model, points);
  }

  // The lines after the points' own lines.
  Lines Results(const Texts& texts) {
    Lines lines = MeasurementLines(model, texts);
    // A text that names no point still gets a line of its own, so the count goes by the texts
    // given and not by the points found. For {"1", "0", "3", ""} three lines are cut off and "|AB|
    // = 2" comes first.
    std::size_t given = 0;
    for (const std::string& text : texts) given += text.empty() ? 0 : 1;
    EXPECT_GE(lines.size(), given);
    // EXPECT_GE reports a short result but lets the function go on, so the minimum keeps the start
    // of the copy from passing the end of lines.
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(std::min(given, lines.size())), lines.end());
  }

  WireModel model;
};

TEST_F(Measurements, EveryPointGivenHasALine) {
  // A number may be written in any form the conversion takes: "$b" is hexadecimal 11. The line
  // shows the plain number, and the length is √(25 + 25) = 5√2.
  EXPECT_EQ(MeasurementLines(model, {"0", "$b", "", ""}),
            (Lines{"Точка A: 0 (0, 0, 0)", "Точка B: 11 (5, -5, 0)", "|AB| = 5√2 ≈ 7,071", "ΔX = 5, ΔY = -5, ΔZ = 0"}));
  EXPECT_EQ(MeasurementLines(model, {"", "", "", ""}), Lines{});
}

// Measuring goes on only as far as the points are found without a gap, while each text given still
// has its line. With C = 15, past the last point, D is listed but only A and B are measured. An
// empty B ends the measuring too, though C is there, and gets no line at all.
TEST_F(Measurements, NumbersThatNameNoPointAreSaidAndEndTheMeasurements) {
  const struct {
    Texts texts;
    Lines lines;
  } cases[] = {
      {{"0", "9", "", ""}, {"Точка A: 0 (0, 0, 0)", "Точка B: нет такой точки"}},
      {{"0", "1", "15", "2"},
       {"Точка A: 0 (0, 0, 0)", "Точка B: 1 (2, 0, 0)", "Точка C: нет такой точки", "Точка D: 2 (2, 2, 0)", "|AB| = 2",
        "ΔX = 2, ΔY = 0, ΔZ = 0"}},
      {{"abc", "1", "", ""}, {"Точка A: нет такой точки", "Точка B: 1 (2, 0, 0)"}},
      {{"-1", "20001", "", ""}, {"Точка A: нет такой точки", "Точка B: нет такой точки"}},
      {{"0", "", "1", ""}, {"Точка A: 0 (0, 0, 0)", "Точка C: 1 (2, 0, 0)"}},
  };
  for (const auto& c : cases) {
    // These rows have no name, so the four texts tell which one failed.
    SCOPED_TRACE(c.texts[0] + " " + c.texts[1] + " " + c.texts[2] + " " + c.texts[3]);
    EXPECT_EQ(MeasurementLines(model, c.texts), c.lines);
  }
}

// The differences are B minus A, so going from 6 to 0 gives -2 on each axis. Lengths come as a
// reduced root with a rounded value, as √12 = 2√3 ≈ 3,464, while a whole length has no rounded
// part. One point given twice is a valid distance of 0.
TEST_F(Measurements, TwoPointsHaveTheirDistanceAndDifferences) {
  const struct {
    const char* what;
    Texts texts;
    Lines lines;
  } cases[] = {
      {"edge", {"0", "1", "", ""}, {"|AB| = 2", "ΔX = 2, ΔY = 0, ΔZ = 0"}},
      {"face diagonal", {"0", "2", "", ""}, {"|AB| = 2√2 ≈ 2,828", "ΔX = 2, ΔY = 2, ΔZ = 0"}},
      {"space diagonal", {"6", "0", "", ""}, {"|AB| = 2√3 ≈ 3,464", "ΔX = -2, ΔY = -2, ΔZ = -2"}},
      {"one point twice", {"3", "3", "", ""}, {"|AB| = 0", "ΔX = 0, ΔY = 0, ΔZ = 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Results(c.texts), c.lines);
  }
}

// The angle lies between BA and BC, and the area is half the length of their cross product. In
// "area of a root over two" BA = (-1, 1, 0) and BC = (-1, 3, -1): the cosine is 4/(√2·√11) =
// 2√2/√11, and the product (-1, -1, -2) gives √6/2. When A or C coincides with B the angle has no
// value, but the area is still told as 0.
TEST_F(Measurements, ThreePointsHaveTheAngleAtBAndTheArea) {
  const struct {
    const char* what;
    Texts texts;
    Lines lines;
  } cases[] = {
      {"right", {"1", "0", "3", ""}, {"|AB| = 2", "ΔX = -2, ΔY = 0, ΔZ = 0", "∠ABC = 90°", "cos ∠ABC = 0", "S(ABC) = 2"}},
      {"obtuse", {"6", "0", "12", ""},
       {"|AB| = 2√3 ≈ 3,464", "ΔX = -2, ΔY = -2, ΔZ = -2", "∠ABC ≈ 125,264°", "cos ∠ABC = -1/√3",
        "S(ABC) = √2 ≈ 1,414"}},
      {"equilateral", {"1", "3", "4", ""},
       {"|AB| = 2√2 ≈ 2,828", "ΔX = -2, ΔY = 2, ΔZ = 0", "∠ABC = 60°", "cos ∠ABC = 1/2", "S(ABC) = 2√3 ≈ 3,464"}},
      {"area of a root over two", {"0", "13", "14", ""},
       {"|AB| = √2 ≈ 1,414", "ΔX = 1, ΔY = -1, ΔZ = 0", "∠ABC ≈ 31,482°", "cos ∠ABC = 2√2/√11",
        "S(ABC) = √6/2 ≈ 1,225"}},
      {"straight", {"1", "8", "0", ""},
       {"|AB| = 1", "ΔX = -1, ΔY = 0, ΔZ = 0", "∠ABC = 180°", "cos ∠ABC = -1",
        "S(ABC) = 0: точки A, B и C лежат на одной прямой"}},
      {"A where B is", {"0", "10", "1", ""},
       {"|AB| = 0", "ΔX = 0, ΔY = 0, ΔZ = 0", "∠ABC не определён: точки A и B совпадают",
        "S(ABC) = 0: точки A, B и C лежат на одной прямой"}},
      {"C where B is", {"1", "0", "10", ""},
       {"|AB| = 2", "ΔX = -2, ΔY = 0, ΔZ = 0", "∠ABC не определён: точки B и C совпадают",
        "S(ABC) = 0: точки A, B и C лежат на одной прямой"}},
      {"all three at one place", {"0", "10", "0", ""},
       {"|AB| = 0", "ΔX = 0, ΔY = 0, ΔZ = 0", "∠ABC не определён: точки A, B и C совпадают",
        "S(ABC) = 0: точки A, B и C лежат на одной прямой"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Results(c.texts), c.lines);
  }
}

// The angle of the lines ignores their direction: in "parallel, a diagonal apart" CD runs against
// AB and the cosine is still 1. The angle of the planes keeps the side of AB on which C and D lie,
// so "crossing diagonals", all in one plane, gives 180° and not 0°. In "skew edges" the normals
// AB×AC = (0, 0, 4) and AB×AD = (0, -4, 4) give 16/(4·4√2) = 1/√2.
TEST_F(Measurements, FourPointsHaveTheLinesABAndCDAndThePlanesABCAndABD) {
  const struct {
    const char* what;
    Texts texts;
    Lines lines;  // the last lines
  } cases[] = {
      {"skew edges", {"0", "1", "3", "7"},
       {"∠(AB, CD) = 90°", "cos ∠(AB, CD) = 0", "Прямые AB и CD скрещиваются", "d(AB, CD) = 2", "∠(ABC, ABD) = 45°",
        "cos ∠(ABC, ABD) = 1/√2"}},
      {"skew diagonal and edge", {"0", "6", "1", "2"},
       {"∠(AB, CD) ≈ 54,736°", "cos ∠(AB, CD) = 1/√3", "Прямые AB и CD скрещиваются", "d(AB, CD) = √2 ≈ 1,414",
        "∠(ABC, ABD) = 60°", "cos ∠(ABC, ABD) = 1/2"}},
      {"parallel edges", {"0", "1", "3", "2"},
       {"∠(AB, CD) = 0°", "cos ∠(AB, CD) = 1", "Прямые AB и CD параллельны", "d(AB, CD) = 2", "∠(ABC, ABD) = 0°",
        "cos ∠(ABC, ABD) = 1"}},
      {"parallel, a diagonal apart", {"0", "1", "6", "7"},
       {"∠(AB, CD) = 0°", "cos ∠(AB, CD) = 1", "Прямые AB и CD параллельны", "d(AB, CD) = 2√2 ≈ 2,828",
        "∠(ABC, ABD) = 0°", "cos ∠(ABC, ABD) = 1"}},
      {"crossing diagonals", {"0", "6", "1", "7"},
       {"∠(AB, CD) ≈ 70,529°", "cos ∠(AB, CD) = 1/3", "Прямые AB и CD пересекаются", "d(AB, CD) = 0",
        "∠(ABC, ABD) = 180°", "cos ∠(ABC, ABD) = -1"}},
      {"regular tetrahedron", {"0", "2", "5", "7"},
       {"∠(AB, CD) = 90°", "cos ∠(AB, CD) = 0", "Прямые AB и CD скрещиваются", "d(AB, CD) = 2",
        "∠(ABC, ABD) ≈ 70,529°", "cos ∠(ABC, ABD) = 1/3"}},
      {"one line", {"0", "1", "8", "1"},
       {"∠(AB, CD) = 0°", "cos ∠(AB, CD) = 1", "Прямые AB и CD совпадают", "d(AB, CD) = 0",
        "∠(ABC, ABD) не определён: точки A, B и C лежат на одной прямой"}},
      {"A where B is", {"0", "10", "1", "2"},
       {"Прямая AB не определена: точки A и B совпадают",
        "∠(ABC, ABD) не определён: точки A, B и C лежат на одной прямой"}},
      {"D where C is", {"0", "2", "1", "1"},
       {"Прямая CD не определена: точки C и D совпадают", "∠(ABC, ABD) = 0°", "cos ∠(ABC, ABD) = 1"}},
      {"D on the edge", {"0", "1", "3", "8"},
       {"∠(AB, CD) ≈ 63,435°", "cos ∠(AB, CD) = 1/√5", "Прямые AB и CD пересекаются", "d(AB, CD) = 0",
        "∠(ABC, ABD) не определён: точки A, B и D лежат на одной прямой"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines all = Results(c.texts);
    // Only the tail is compared, since the lines for two and three points have tests of their own.
    // This must be an ASSERT: with fewer lines than expected, the subtraction below would go
    // before the beginning.
    ASSERT_GE(all.size(), c.lines.size());
    EXPECT_EQ(Lines(all.end() - static_cast<std::ptrdiff_t>(c.lines.size()), all.end()), c.lines);
  }
}

TEST_F(Measurements, TheLargestCoordinatesAreExact) {
  // The points lie at the ends of the 32-bit range, so each difference is 2^32 - 1 = 4294967295,
  // too large for the coordinates' own type. The sum of the three squares, about 5.5·10^19, does
  // not fit in 64 bits either.
  WireModel far;
  FillModel(far, {std::array<long, 3>{-2147483648, -2147483648, -2147483648},
                  std::array<long, 3>{2147483647, 2147483647, 2147483647},
                  std::array<long, 3>{2147483647, -2147483648, 2147483647}});
  const Lines lines = MeasurementLines(far, {"0", "1", "2", ""});
  EXPECT_EQ(lines[3], "|AB| = 4294967295√3 ≈ 7439101571,787");
  EXPECT_EQ(lines[4], "ΔX = 4294967295, ΔY = 4294967295, ΔZ = 4294967295");
  EXPECT_EQ(lines[6], "cos ∠ABC = 1/√3");
  // BA and BC are (-d, -d, -d) and (0, -d, 0) with d = 4294967295, so the area is d²√2/2. The
  // rounded value has 23 digits, more than a double can hold.
  EXPECT_EQ(lines[7], "S(ABC) = 18446744065119617025√2/2 ≈ 13043817819258781213,105");
}

// Here the distance is taken from two sets of numbers directly, with no model. The differences (3,
// 4, 0) give exactly 5, so no root and no rounded value are written.
TEST(SegmentLength, IsTheDistanceOfItsEnds) {
  auto at = [](std::int32_t x, std::int32_t y, std::int32_t z) { return PointNumbers{.x = x, .y = y, .z = z, .color = {}}; };
  EXPECT_EQ(DistanceText(at(0, 0, 0), at(5, -5, 0)), "5√2 ≈ 7,071");
  EXPECT_EQ(DistanceText(at(1, 2, 3), at(4, 6, 3)), "5");
}

}  // namespace
