// The solid generators: the vertices of the nine solids, their placing, the points
// and segments in their order, and the limit.
#include "constructor/SolidGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "model/Model.h"

namespace {

// The numbering starts at 1. The enumeration is unscoped so that its values pass as the plain int
// `kind` of the generator functions.
enum Solid { kCube = 1, kBox, kCone, kTruncatedCone, kCylinder, kSphere, kPyramid, kTruncatedPyramid, kPrism };

// The texts of the dialog's fields, at the values it opens with.
struct Fields {
  // A test names just the fields it changes. The zeros are valid sizes, so in the cases for
  // invalid input the field that is named is the one that causes the refusal.
  std::string p1 = "0", p2 = "0", p3 = "0", p4 = "0";
  std::string angleX = "0", angleY = "0", angleZ = "0";
  std::string color = "clwhite";
  std::string centreX = "0", centreY = "0", centreZ = "0";

  ShapeFields View() const { return {{p1, p2, p3, p4}, angleX, angleY, angleZ, color, centreX, centreY, centreZ}; }
};

// The vertices as the parameter edits leave them, then "Создать".
GenerateResult Generate(int kind, const Fields& fields, WireModel& model, SolidVertexArray& vertices) {
  // If the parameters cannot be read the vertices stay as they are, and GenerateSolid is still
  // called: it reads the texts itself and has to give the refusal.
  const std::optional<ShapeParameterValues> values = ReadParameters(SolidParameters(kind), fields.View().parameters);
  if (values) RebuildSolidVertices(kind, *values, vertices);
  return GenerateSolid(kind, fields.View(), vertices, model);
}
GenerateResult Generate(int kind, const Fields& fields, WireModel& model) {
  // Starts from zeros, for the tests that do not look at the vertices afterwards.
  SolidVertexArray vertices{};
  return Generate(kind, fields, model, vertices);
}

// The shape alone, from numbers and without turning or moving it to a centre.
SolidVertexArray Vertices(int kind, ShapeParameterValues values) {
  SolidVertexArray vertices{};
  RebuildSolidVertices(kind, values, vertices);
  return vertices;
}

// The default colour is clred while the dialog's is clwhite, so a test that compares with the
// default has to set the colour in its fields.
std::string Point(int n, int x, int y, int z, const std::string& color = "clred") {
  return std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) + "| Z=" +
         std::to_string(z) + "| COL=" + color;
}
std::string Line(int n, int p1, int p2, const std::string& color = "clred") {
  return std::to_string(n) + "| P1=" + std::to_string(p1) + "| P2=" + std::to_string(p2) + "| COL=" + color;
}

// The segments appended from number `first` on, as pairs of point numbers.
std::vector<std::string> Lines(int first, const std::vector<std::pair<int, int>>& ends,
                               const std::string& color = "clred") {
  std::vector<std::string> lines;
  // The size of the result so far serves as the counter: with first = 3 the pairs {5, 6}, {6, 8}
  // become segments 3 and 4.
  for (auto [p, q] : ends) lines.push_back(Line(first + static_cast<int>(lines.size()), p, q, color));
  return lines;
}

// `from` must not be greater than the number of items, or the range would start behind its end.
std::vector<std::string> Tail(const ItemList& list, int from) {
  return {list.Items().begin() + from, list.Items().end()};
}

void ExpectVertex(const TPoint3D& v, double x, double y, double z) {
  // The tolerance suits expected values written with four decimals, such as 7.0711.
  EXPECT_NEAR(v.X, x, 1e-3);
  EXPECT_NEAR(v.Y, y, 1e-3);
  EXPECT_NEAR(v.Z, z, 1e-3);
}

// Five points and three lines before the run.
void FillSmallModel(WireModel& model) {
  // Both the item and its flag are set, as for a model in use. The next free numbers are then 5
  // for points and 3 for segments, which the expected lists below build on.
  for (int n = 0; n < 5; ++n) {
    model.PointList.Append(Point(n, n, n, n));
    model.PointUsed.Set(n, true);
  }
  for (int n = 0; n < 3; ++n) {
    model.LineList.Append(Line(n, n, n + 1));
    model.LineUsed.Set(n, true);
  }
}

TEST(GenerateSolid, CubeAfterFivePointsAndThreeLines) {
  WireModel model;
  FillSmallModel(model);
  // With an edge of 10 the corners lie 5 from the centre, which at X = 100 gives 95 and 105. X
  // changes slowest and Z fastest in the order of the points.
  ASSERT_EQ(Generate(kCube, {.p1 = "10", .color = "clred", .centreX = "100"}, model), GenerateResult::kDone);
  EXPECT_EQ(Tail(model.PointList, 5),
            (std::vector<std::string>{Point(5, 95, -5, -5), Point(6, 95, -5, 5), Point(7, 95, 5, -5),
                                      Point(8, 95, 5, 5), Point(9, 105, -5, -5), Point(10, 105, -5, 5),
                                      Point(11, 105, 5, -5), Point(12, 105, 5, 5)}));
  EXPECT_EQ(Tail(model.LineList, 3), Lines(3, {{5, 6}, {6, 8}, {8, 7}, {7, 5}, {5, 9}, {9, 10}, {10, 6}, {10, 12},
                                               {12, 11}, {11, 9}, {11, 7}, {12, 8}}));
  // Eight new points after five end at 12 and twelve new segments after three end at 14. The flags
  // just behind must still be off.
  for (int n = 0; n <= 12; ++n) EXPECT_TRUE(model.PointUsed.Get(n)) << n;
  for (int n = 0; n <= 14; ++n) EXPECT_TRUE(model.LineUsed.Get(n)) << n;
  EXPECT_FALSE(model.PointUsed.Get(13));
  EXPECT_FALSE(model.LineUsed.Get(15));
}

TEST(GenerateSolid, TurnedCubeLandsOnTheSamePlacesInAnotherOrder) {
  WireModel model;
  FillSmallModel(model);
  ASSERT_EQ(Generate(kCube, {.p1 = "10", .angleZ = "90", .color = "clred", .centreX = "100"}, model),
            GenerateResult::kDone);
  // The corner (-5, -5, -5) comes first.
  EXPECT_EQ(model.PointList.Get(5), Point(5, 105, -5, -5));
  std::vector<std::string> places, turned;
  // The number is cut off, since the turned corners come in another order. Both lists are then
  // sorted and compared as sets of places.
  for (int n = 5; n <= 12; ++n) turned.push_back(model.PointList.Get(n).substr(model.PointList.Get(n).find('|')));
  for (int x : {95, 105})
    for (int y : {-5, 5})
      for (int z : {-5, 5}) places.push_back(Point(0, x, y, z).substr(1));
  std::sort(turned.begin(), turned.end());
  std::sort(places.begin(), places.end());
  EXPECT_EQ(turned, places);
}

TEST(GenerateSolid, PlacedVerticesAreWrittenBackUnrounded) {
  WireModel model;
  SolidVertexArray vertices{};
  ASSERT_EQ(Generate(kCube, {.p1 = "10", .angleZ = "45", .centreX = "100"}, model, vertices),
            GenerateResult::kDone);
  // Half a quarter turn takes (-5, -5) to (0, -7.0711). The array keeps this value while the item
  // gets -7, so the rounding happens only in the text.
  ExpectVertex(vertices[0], 100, -7.0711, -5);
  EXPECT_EQ(model.PointList.Get(0), Point(0, 100, -7, -5, "clwhite"));
  ExpectVertex(vertices[7], 100, 7.0711, 5);
}

// A solid with an apex puts it first, closes the base ring, then joins the apex to each ring
// point: n points give n + 1 points and 2n segments. A solid with two rings closes the upper one,
// joins each point to the one below and closes the lower: 2n points and 3n segments. The expected
// numbers start at 5 because of the small model.
TEST(GenerateSolid, ApexAndRingSolidsJoinTheirPointsInOrder) {
  const struct Case {
    const char* name;
    int kind;
    Fields fields;
    int points;
    std::vector<std::pair<int, int>> segments;  // from point b = 5 on
  } cases[] = {
      {"cone of 3 points", kCone, {.p1 = "10", .p2 = "3", .p3 = "20"}, 4,
       {{6, 7}, {7, 8}, {8, 6}, {5, 6}, {5, 7}, {5, 8}}},
      {"pyramid of 4 points", kPyramid, {.p1 = "10", .p2 = "4", .p3 = "20"}, 5,
       {{6, 7}, {7, 8}, {8, 9}, {9, 6}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
      {"cylinder of 3 points", kCylinder, {.p1 = "10", .p2 = "3", .p3 = "20"}, 6,
       {{5, 6}, {6, 7}, {7, 5}, {5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 10}, {10, 8}}},
      {"truncated cone of 3 points", kTruncatedCone, {.p1 = "10", .p2 = "20", .p3 = "3", .p4 = "5"}, 6,
       {{5, 6}, {6, 7}, {7, 5}, {5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 10}, {10, 8}}},
      {"truncated pyramid of 4 points", kTruncatedPyramid, {.p1 = "10", .p2 = "20", .p3 = "4", .p4 = "5"}, 8,
       {{5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 9}, {6, 10}, {7, 11}, {8, 12}, {9, 10}, {10, 11}, {11, 12}, {12, 9}}},
      {"prism of 3 points", kPrism, {.p1 = "10", .p2 = "3", .p3 = "20"}, 6,
       {{5, 6}, {6, 7}, {7, 5}, {5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 10}, {10, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireModel model;
    FillSmallModel(model);
    // The table is constant, so the colour is set in a copy.
    Fields fields = c.fields;
    fields.color = "clred";
    ASSERT_EQ(Generate(c.kind, fields, model), GenerateResult::kDone);
    EXPECT_EQ(model.PointList.Count(), 5 + c.points);
    EXPECT_EQ(Tail(model.LineList, 3), Lines(3, c.segments));
  }
}

TEST(GenerateSolid, RingSolidsTakeTheSecondRingFromEntry50) {
  WireModel model;
  // The height of 21 is halved to 10 without the remainder, giving 110 and 90 around the centre.
  // At 120 degrees the ring point is (-5, 8.66), written as 9. The second ring comes from entries
  // 50 to 52 but is numbered 3 to 5, without a gap.
  ASSERT_EQ(Generate(kCylinder, {.p1 = "10", .p2 = "3", .p3 = "21", .color = "clred", .centreZ = "100"}, model),
            GenerateResult::kDone);
  // Upper ring at H div 2, lower ring at -(H div 2), first vertex of each at angle 0.
  EXPECT_EQ(model.PointList.Items(),
            (std::vector<std::string>{Point(0, 10, 0, 110), Point(1, -5, 9, 110), Point(2, -5, -9, 110),
                                      Point(3, 10, 0, 90), Point(4, -5, 9, 90), Point(5, -5, -9, 90)}));
}

TEST(GenerateSolid, SphereSectionsAndMeridians) {
  const struct Case {
    const char* points;
    // The root of the requested count, rounded: 56 has 7.48 and gives 7, 57 has 7.55 and gives 8,
    // 200 has 14.14 and gives 14.
    int sections;
  } cases[] = {{"50", 7}, {"56", 7}, {"57", 8}, {"64", 8}, {"200", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    WireModel model;
    ASSERT_EQ(Generate(kSphere, {.p1 = "100", .p2 = c.points, .color = "clred"}, model), GenerateResult::kDone);
    const int k = c.sections;
    // The result has k sections of k points, which need not be the count asked for: 50 gives 49
    // points.
    ASSERT_EQ(model.PointList.Count(), k * k);
    // Each of the k rings is closed with k segments, and each of the k meridians has k - 1 because
    // it does not close. For k = 7 this is 49 + 42 = 91.
    ASSERT_EQ(model.LineList.Count(), 2 * k * k - k);
    // The rings from the last section down: the first segment joins (k-1, k-2) and
    // (k-1, k-1), the last ring segment closes section 0.
    auto point = [k](int i, int j) { return i * k + j; };
    EXPECT_EQ(model.LineList.Get(0), Line(0, point(k - 1, k - 2), point(k - 1, k - 1)));
    EXPECT_EQ(model.LineList.Get(k - 1), Line(k - 1, point(k - 1, k - 1), point(k - 1, 0)));
    EXPECT_EQ(model.LineList.Get(k * k - 1), Line(k * k - 1, point(0, k - 1), point(0, 0)));
    // Then the meridians from the last column down, each from section k-2 to 0.
    EXPECT_EQ(model.LineList.Get(k * k), Line(k * k, point(k - 2, k - 1), point(k - 1, k - 1)));
    // The last index is one less than the count of segments. The final segment belongs to column 0
    // and joins sections 0 and 1.
    EXPECT_EQ(model.LineList.Get(2 * k * k - k - 1), Line(2 * k * k - k - 1, point(0, 0), point(1, 0)));
  }
}

TEST(GenerateSolid, SphereOf200PointsHas196Items) {
  WireModel model;
  ASSERT_EQ(Generate(kSphere, {.p1 = "100", .p2 = "200", .color = "clred"}, model), GenerateResult::kDone);
  // Section 0 lies nearest the +Z pole, at the polar angle pi / (2 * sqrt(200)).
  const double polar = std::numbers::pi / (2 * std::sqrt(200.0));
  // The angle uses the root itself, 14.14, and not the 14 sections. The sine gives 11.08 and the
  // cosine 99.38, hence 11 and 99 in the item.
  ASSERT_NEAR(100 * std::sin(polar), 11.08, 0.01);
  EXPECT_EQ(model.PointList.Get(0), Point(0, 11, 0, 99));
  // 14 * 14 = 196 points end at number 195, and 2 * 196 - 14 = 378 segments end at 377.
  EXPECT_EQ(model.PointList.Get(195).substr(0, 4), "195|");
  EXPECT_EQ(model.LineList.Get(377).substr(0, 4), "377|");
}

TEST(GenerateSolid, ColourIsKeptAsTypedAndMustBeAColourName) {
  WireModel model;
  ASSERT_EQ(Generate(kCube, {.p1 = "2", .color = "CLRED"}, model), GenerateResult::kDone);
  EXPECT_EQ(model.PointList.Get(0), Point(0, -1, -1, -1, "CLRED"));
  // The twelfth segment of the cube; from point 0 on it is 7 to 3, as it is 12 to 8 when the
  // points start at 5.
  EXPECT_EQ(model.LineList.Get(11), Line(11, 7, 3, "CLRED"));

  WireModel untouched;
  // The name without its prefix is refused, and nothing may have been added to either list.
  EXPECT_EQ(Generate(kCube, {.p1 = "2", .color = "red"}, untouched), GenerateResult::kInvalidInput);
  EXPECT_EQ(untouched.PointList.Count(), 0);
  EXPECT_EQ(untouched.LineList.Count(), 0);
}

TEST(GenerateSolid, InvalidFieldsChangeNothing) {
  // The counts mark the limits from outside: 2 and 100 for an apex solid, 51 for one with two
  // rings, 49 and 201 for the sphere. With more than 50 points the first ring would run into entry
  // 50, where the second begins.
  const struct Case {
    const char* name;
    int kind;
    Fields fields;
  } cases[] = {
      {"negative edge", kCube, {.p1 = "-1"}},
      {"box height no whole number", kBox, {.p1 = "1", .p2 = "1", .p3 = "1x"}},
      {"cone of 100 points", kCone, {.p1 = "1", .p2 = "100"}},
      {"cone of 2 points", kCone, {.p1 = "1", .p2 = "2"}},
      {"pyramid of 100 points", kPyramid, {.p1 = "1", .p2 = "100"}},
      {"cylinder of 51 points", kCylinder, {.p1 = "1", .p2 = "51"}},
      {"prism of 51 points", kPrism, {.p1 = "1", .p2 = "51"}},
      {"truncated cone of 51 points", kTruncatedCone, {.p3 = "51"}},
      {"truncated pyramid of 51 points", kTruncatedPyramid, {.p3 = "51"}},
      {"truncated cone of negative height", kTruncatedCone, {.p3 = "3", .p4 = "-5"}},
      {"sphere of 49 points", kSphere, {.p2 = "49"}},
      {"sphere of 201 points", kSphere, {.p2 = "201"}},
      {"angle no whole number", kCube, {.angleX = "x"}},
      {"centre empty", kCube, {.centreY = ""}},
      {"empty colour", kCube, {.color = ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireModel model;
    FillSmallModel(model);
    SolidVertexArray vertices{};
    // A mark to show that a refused run leaves the vertices alone.
    vertices[0] = {1, 2, 3};
    // Called directly, because the helper would rebuild the vertices first whenever the parameters
    // are readable, as with the bad angle, and overwrite the mark.
    EXPECT_EQ(GenerateSolid(c.kind, c.fields.View(), vertices, model), GenerateResult::kInvalidInput);
    EXPECT_EQ(model.PointList.Count(), 5);
    EXPECT_EQ(model.LineList.Count(), 3);
    EXPECT_FALSE(model.PointUsed.Get(5));
    EXPECT_EQ(vertices[0].X, 1);
  }
}

// The same limits from inside. 99 ring points and the apex make 100 points and 198 segments; two
// rings of 50 make 100 points and 150 segments. The box has the size 0 throughout and still gets
// its eight points and twelve segments.
TEST(GenerateSolid, CountsWithinTheirRangesAreAccepted) {
  const struct Case {
    int kind;
    Fields fields;
    int points, segments;
  } cases[] = {
      {kCone, {.p2 = "99"}, 100, 198},
      {kPyramid, {.p2 = "3"}, 4, 6},
      {kCylinder, {.p2 = "50"}, 100, 150},
      {kTruncatedPyramid, {.p3 = "50"}, 100, 150},
      {kPrism, {.p2 = "3"}, 6, 9},
      {kBox, {}, 8, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    WireModel model;
    ASSERT_EQ(Generate(c.kind, c.fields, model), GenerateResult::kDone);
    EXPECT_EQ(model.PointList.Count(), c.points);
    EXPECT_EQ(model.LineList.Count(), c.segments);
  }
}

TEST(GenerateSolid, NumbersComeAfterDeletedEntriesAtTheEnd) {
  WireModel model;
  FillSmallModel(model);
  // Empty items lengthen the list without being in use. New points count from its length, so they
  // start at 7 and do not fill 5 and 6. Segments have a numbering of their own and go on at 3.
  model.PointList.Append("");
  model.PointList.Append("");
  ASSERT_EQ(Generate(kCube, {.p1 = "2", .color = "clred"}, model), GenerateResult::kDone);
  EXPECT_EQ(model.PointList.Get(5), "");
  EXPECT_EQ(model.PointList.Get(6), "");
  EXPECT_FALSE(model.PointUsed.Get(5));
  EXPECT_EQ(model.PointList.Get(7), Point(7, -1, -1, -1));
  EXPECT_EQ(model.LineList.Get(3), Line(3, 7, 8));
}

TEST(GenerateSolid, AnglesWithPlusSignOrLeadingBlanksCount) {
  WireModel typed;
  WireModel plain;
  ASSERT_EQ(Generate(kCube, {.p1 = "10", .angleX = "+30", .angleY = "  45", .color = "clred"}, typed),
            GenerateResult::kDone);
  ASSERT_EQ(Generate(kCube, {.p1 = "10", .angleX = "30", .angleY = "45", .color = "clred"}, plain),
            GenerateResult::kDone);
  EXPECT_EQ(typed.PointList.Items(), plain.PointList.Items());
  // Without this the test would also pass if both runs ignored the angles: the corner must have
  // left its unturned place.
  EXPECT_NE(typed.PointList.Get(0), Point(0, -5, -5, -5));
}

// New numbers above 20000 would have no in-use flag: the solid is refused whole.
TEST(GenerateSolid, NumbersAbove20000AreRefusedWhole) {
  const struct Case {
    int points, lines;
    GenerateResult result;
  } cases[] = {
      {kNumberCount - 8, kNumberCount - 12, GenerateResult::kDone},
      {kNumberCount - 7, 0, GenerateResult::kTooManyPoints},
      {0, kNumberCount - 11, GenerateResult::kTooManyLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.lines) + " lines");
    WireModel model;
    // Empty items are enough, since the room is judged by the length of the lists.
    model.PointList.Assign(std::vector<std::string>(static_cast<std::size_t>(c.points)));
    model.LineList.Assign(std::vector<std::string>(static_cast<std::size_t>(c.lines)));
    SolidVertexArray vertices{};
    // The vertices are set by hand and not rebuilt, so the outcome is easy to follow: entry 7 is
    // (1, 2, 3), and the centre at X = 9 moves it to (10, 2, 3).
    vertices[7] = {1, 2, 3};
    EXPECT_EQ(GenerateSolid(kCube, Fields{.centreX = "9"}.View(), vertices, model), c.result);
    if (c.result == GenerateResult::kDone) {
      EXPECT_EQ(model.PointList.Get(kMaxNumber), Point(kMaxNumber, 10, 2, 3, "clwhite"));
      EXPECT_TRUE(model.LineUsed.Get(kMaxNumber));
      // The checks below are for the refused cases, where the lists and vertices must be as
      // before.
      continue;
    }
    EXPECT_EQ(model.PointList.Count(), c.points);
    EXPECT_EQ(model.LineList.Count(), c.lines);
    // Had the placing run before the check of the room, this would read 10.
    EXPECT_EQ(vertices[7].X, 1) << "vertices placed before the refusal";
  }
}

TEST(RebuildSolidVertices, CornersLoseOneUnitOfAnOddSize) {
  const struct Case {
    int kind;
    ShapeParameterValues values;
    // The expected half sizes, halved without the remainder: 7 gives 3, so the cube spans 6, and
    // an edge of 1 puts all the corners at the origin.
    double hx, hy, hz;
  } cases[] = {
      {kCube, {1}, 0, 0, 0},
      {kCube, {7}, 3, 3, 3},
      {kCube, {8}, 4, 4, 4},
      // Length along Y, width along X, height along Z.
      {kBox, {10, 4, 2}, 2, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values[0]);
    const SolidVertexArray v = Vertices(c.kind, c.values);
    // The index tells the signs: 4 stands for positive X, 2 for positive Y and 1 for positive Z.
    // Entry 5 is thus (+, -, +). The segment tables of the generator depend on this order.
    ExpectVertex(v[0], -c.hx, -c.hy, -c.hz);
    ExpectVertex(v[1], -c.hx, -c.hy, c.hz);
    ExpectVertex(v[2], -c.hx, c.hy, -c.hz);
    ExpectVertex(v[3], -c.hx, c.hy, c.hz);
    ExpectVertex(v[4], c.hx, -c.hy, -c.hz);
    ExpectVertex(v[5], c.hx, -c.hy, c.hz);
    ExpectVertex(v[6], c.hx, c.hy, -c.hz);
    ExpectVertex(v[7], c.hx, c.hy, c.hz);
  }
}

TEST(RebuildSolidVertices, ApexShapesHangTheirBaseBelowTheApex) {
  // The first parameter of the pyramid is the side of its base: the corners lie at 10 / (2 *
  // sin(45 degrees)) = 7.0711 from the axis. For the cone below, the same 10 is the radius itself.
  const SolidVertexArray pyramid = Vertices(kPyramid, {10, 4, 6});
  ExpectVertex(pyramid[0], 0, 0, 0);
  ExpectVertex(pyramid[1], 7.0711, 0, -6);
  ExpectVertex(pyramid[2], 0, 7.0711, -6);
  ExpectVertex(pyramid[4], 0, -7.0711, -6);

  const SolidVertexArray cone = Vertices(kCone, {10, 4, 6});
  ExpectVertex(cone[1], 10, 0, -6);
  ExpectVertex(cone[2], 0, 10, -6);
}

TEST(RebuildSolidVertices, TruncatedShapesHaveTheUpperBaseAtTheOrigin) {
  const SolidVertexArray cone = Vertices(kTruncatedCone, {10, 20, 4, 7});
  ExpectVertex(cone[0], 10, 0, 0);
  ExpectVertex(cone[1], 0, 10, 0);
  ExpectVertex(cone[50], 20, 0, -7);
  ExpectVertex(cone[51], 0, 20, -7);

  const SolidVertexArray pyramid = Vertices(kTruncatedPyramid, {10, 20, 4, 7});
  // Here too the sides are converted to radii, 10 to 7.0711 and 20 to 14.1421. Entry 53 is the
  // fourth corner of the lower ring, at 270 degrees, so it lies on the negative Y axis.
  ExpectVertex(pyramid[0], 7.0711, 0, 0);
  ExpectVertex(pyramid[53], 0, -14.1421, -7);
}

TEST(RebuildSolidVertices, SphereKeepsTheEntriesItDoesNotUse) {
  SolidVertexArray v{};
  // Entry 49 is the first one behind the 7 * 7 used, where a loop running one too far would write.
  v[49] = {1, 2, 3};
  v[199] = {4, 5, 6};
  ShapeParameterValues values{100, 56};  // K = 7: entries 0 .. 48
  RebuildSolidVertices(kSphere, values, v);
  ExpectVertex(v[49], 1, 2, 3);
  ExpectVertex(v[199], 4, 5, 6);
  // Every used point lies on the sphere.
  for (int i = 0; i < 49; ++i)
    EXPECT_NEAR(std::hypot(v[static_cast<std::size_t>(i)].X, v[static_cast<std::size_t>(i)].Y,
                           v[static_cast<std::size_t>(i)].Z),
                100, 1e-9)
        << i;
}

TEST(RebuildSolidVertices, SquareCountsCloseTheSectionsEvenly) {
  // With 64 points (K = 8) the sections lie symmetrically about Z = 0 and the eight
  // points of a section go once round.
  const SolidVertexArray v = Vertices(kSphere, {50, 64});
  // Section i is compared with section 7 - i at the same place in the ring. The polar angles are
  // odd multiples of pi / 16, so section 0 at pi / 16 has its mirror in section 7 at 15 * pi / 16.
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
      const TPoint3D& p = v[static_cast<std::size_t>(i * 8 + j)];
      const TPoint3D& mirror = v[static_cast<std::size_t>((7 - i) * 8 + j)];
      EXPECT_NEAR(p.Z, -mirror.Z, 1e-9);
      // The remainder brings the angle into the range that atan2 returns: for j = 6 the 3 * pi / 2
      // becomes -pi / 2.
      EXPECT_NEAR(std::atan2(p.Y, p.X), std::remainder(j * std::numbers::pi / 4, 2 * std::numbers::pi), 1e-9);
    }
  // With 57 (K = 8 from the root 7.55) the angles still step by the root: the eighth
  // point of a section goes past the full turn.
  const SolidVertexArray uneven = Vertices(kSphere, {50, 57});
  // The step is 2 * pi / 7.550 = 0.832, where eight even parts would give 0.785. Seven steps make
  // 5.826, which the remainder turns into -0.458.
  const double step = 2 * std::numbers::pi / std::sqrt(57.0);
  EXPECT_NEAR(std::atan2(uneven[7].Y, uneven[7].X), std::remainder(7 * step, 2 * std::numbers::pi), 1e-9);
  // Entry 8 is the first point of section 1, as each section has eight. Its polar angle is three
  // halves of pi divided by the root, about 0.624, which puts Z near 40.6.
  EXPECT_NEAR(uneven[8].Z, 50 * std::cos(3 * std::numbers::pi / (2 * std::sqrt(57.0))), 1e-9);
}

}  // namespace
