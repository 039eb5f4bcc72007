// The plane-figure generator: vertices, turning, placing, numbering and the limit.
#include "constructor/FigureGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Model.h"

namespace {

// These numbers are passed on as the generator's kind argument. The first two give four corners;
// the last two give as many vertices as the second field asks for.
constexpr int kSquare = 1;
constexpr int kRectangle = 2;
constexpr int kPolygon = 3;
constexpr int kCircle = 4;

// The texts of the dialog's fields, at the values it opens with.
struct Fields {
  // The values stay text so that cases can hold input such as "abc" or "1.5". What second means
  // depends on the kind: the height of a rectangle, the vertex count of a polygon or circle. Cases
  // name only the fields they change, and must do so in the order declared here.
  std::string size = "0", second = "0";
  std::string angleX = "0", angleY = "0", angleZ = "0";
  std::string color = "clwhite";
  std::string centreX = "0", centreY = "0", centreZ = "0";

  // Only the first two of the four parameter slots carry a figure's values.
  ShapeFields View() const {
    return {{size, second, "", ""}, angleX, angleY, angleZ, color, centreX, centreY, centreZ};
  }
};

// The vertices as the size edits leave them, then "Создать".
GenerateResult Generate(int kind, const Fields& fields, WireModel& model, FigureVertexArray& vertices) {
  // Parameters that cannot be read leave the vertices as they were, and GenerateFigure is still
  // called, so the refusal a test sees comes from the generator and not from this helper.
  const std::optional<ShapeParameterValues> values = ReadParameters(FigureParameters(kind), fields.View().parameters);
  if (values) RebuildFigureVertices(kind, (*values)[0], (*values)[1], vertices);
  return GenerateFigure(kind, fields.View(), vertices, model);
}
// For tests that don't look at the vertices afterwards: they start from a zeroed array that is
// dropped on return.
GenerateResult Generate(int kind, const Fields& fields, WireModel& model) {
  FigureVertexArray vertices{};
  return Generate(kind, fields, model, vertices);
}

// Builds the expected list row, number first: Point(1, 0, 50, -50) gives "1| X=0| Y=50| Z=-50|
// COL=clred".
std::string Point(int n, int x, int y, int z, const std::string& color = "clred") {
  return std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) + "| Z=" +
         std::to_string(z) + "| COL=" + color;
}
// p1 and p2 are point numbers, not coordinates, and their order matters: Line(2, 3, 2) gives "2|
// P1=3| P2=2| COL=clred", which differs from the same side drawn from 2 to 3.
std::string Line(int n, int p1, int p2, const std::string& color = "clred") {
  return std::to_string(n) + "| P1=" + std::to_string(p1) + "| P2=" + std::to_string(p2) + "| COL=" + color;
}

// Unturned figures lie in the plane X=centreX. Square corners are numbered row by row, so the
// outline runs 0-1-3-2-0. Halves are cut to whole units: side 5 reaches from -2 to 2, and height
// 11 about centre 3 from -2 to 8. Polygons and circles take the size as radius, start at the top
// of Z and go towards +Y; the hexagon's 10*sin(60) = 8.66 becomes 9. Turning by 90 about Z carries
// Y=-50 to X=50.
TEST(GenerateFigure, WorkedFiguresGiveTheirPointsAndSides) {
  const struct Case {
    const char* name;
    int kind;
    Fields fields;
    std::vector<std::string> points, lines;
  } cases[] = {
      {"square of side 100", kSquare, {.size = "100", .color = "clred"},
       {Point(0, 0, -50, -50), Point(1, 0, 50, -50), Point(2, 0, -50, 50), Point(3, 0, 50, 50)},
       {Line(0, 0, 1), Line(1, 1, 3), Line(2, 3, 2), Line(3, 2, 0)}},
      {"odd side loses a unit", kSquare, {.size = "5", .color = "clred"},
       {Point(0, 0, -2, -2), Point(1, 0, 2, -2), Point(2, 0, -2, 2), Point(3, 0, 2, 2)},
       {Line(0, 0, 1), Line(1, 1, 3), Line(2, 3, 2), Line(3, 2, 0)}},
      {"square turned 90 about Z", kSquare, {.size = "100", .angleZ = "90", .color = "clred"},
       {Point(0, 50, 0, -50), Point(1, -50, 0, -50), Point(2, 50, 0, 50), Point(3, -50, 0, 50)},
       {Line(0, 0, 1), Line(1, 1, 3), Line(2, 3, 2), Line(3, 2, 0)}},
      {"rectangle: length along Y, height along Z", kRectangle,
       {.size = "40", .second = "11", .color = "clred", .centreX = "1", .centreY = "2", .centreZ = "3"},
       {Point(0, 1, -18, -2), Point(1, 1, 22, -2), Point(2, 1, -18, 8), Point(3, 1, 22, 8)},
       {Line(0, 0, 1), Line(1, 1, 3), Line(2, 3, 2), Line(3, 2, 0)}},
      {"hexagon of side 10", kPolygon, {.size = "10", .second = "6", .color = "clred"},
       {Point(0, 0, 0, 10), Point(1, 0, 9, 5), Point(2, 0, 9, -5), Point(3, 0, 0, -10), Point(4, 0, -9, -5),
        Point(5, 0, -9, 5)},
       {Line(0, 0, 1), Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 5), Line(5, 5, 0)}},
      {"circle of 4 points", kCircle, {.size = "100", .second = "4", .color = "clred"},
       {Point(0, 0, 0, 100), Point(1, 0, 100, 0), Point(2, 0, 0, -100), Point(3, 0, -100, 0)},
       {Line(0, 0, 1), Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 0)}},
      {"side 0: every point at the centre", kCircle,
       {.size = "0", .second = "3", .color = "clred", .centreX = "7", .centreY = "-8", .centreZ = "9"},
       {Point(0, 7, -8, 9), Point(1, 7, -8, 9), Point(2, 7, -8, 9)},
       {Line(0, 0, 1), Line(1, 1, 2), Line(2, 2, 0)}},
      {"colour kept as typed", kSquare, {.size = "2", .color = "ClRed"},
       {Point(0, 0, -1, -1, "ClRed"), Point(1, 0, 1, -1, "ClRed"), Point(2, 0, -1, 1, "ClRed"),
        Point(3, 0, 1, 1, "ClRed")},
       {Line(0, 0, 1, "ClRed"), Line(1, 1, 3, "ClRed"), Line(2, 3, 2, "ClRed"), Line(3, 2, 0, "ClRed")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh model for each case makes the numbering start at 0, as the expected rows assume.
    WireModel model;
    // A failed ASSERT leaves the whole test, so the remaining cases are not run.
    ASSERT_EQ(Generate(c.kind, c.fields, model), GenerateResult::kDone);
    EXPECT_EQ(model.PointList.Items(), c.points);
    EXPECT_EQ(model.LineList.Items(), c.lines);
    // The in-use flags are kept apart from the lists, so a row without its flag would pass the
    // list comparison above.
    for (int n = 0; n < static_cast<int>(c.points.size()); ++n) EXPECT_TRUE(model.PointUsed.Get(n)) << n;
    for (int n = 0; n < static_cast<int>(c.lines.size()); ++n) EXPECT_TRUE(model.LineUsed.Get(n)) << n;
  }
}

// The counts 2 and 101 lie just outside the accepted 3 to 100. GenerateFigure is called directly,
// without the helper that rebuilds the vertices, so a change to the array could only come from the
// generator itself.
TEST(GenerateFigure, InvalidFieldsChangeNothing) {
  const struct Case {
    const char* name;
    int kind;
    Fields fields;
  } cases[] = {
      {"negative side", kSquare, {.size = "-1"}},
      {"side no whole number", kSquare, {.size = "abc"}},
      {"negative height", kRectangle, {.size = "10", .second = "-1"}},
      {"polygon of 2 vertices", kPolygon, {.size = "10", .second = "2"}},
      {"polygon of 101 vertices", kPolygon, {.size = "10", .second = "101"}},
      {"circle of 2 points", kCircle, {.size = "10", .second = "2"}},
      {"circle of 101 points", kCircle, {.size = "10", .second = "101"}},
      {"angle no whole number", kSquare, {.size = "10", .angleY = "1.5"}},
      {"centre empty", kSquare, {.size = "10", .centreZ = ""}},
      {"no colour name", kSquare, {.size = "10", .color = "red"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireModel model;
    model.PointList.Append(Point(0, 1, 2, 3));
    // Number 0 is taken, so a figure added in spite of the bad input would start at number 1,
    // whose flag is checked below.
    model.PointUsed.Set(0, true);
    FigureVertexArray vertices{};
    // A recognisable vertex: placing the figure before all fields had been checked could show up
    // as a changed X.
    vertices[0] = {1, 2, 3};
    const FigureVertexArray before = vertices;
    EXPECT_EQ(GenerateFigure(c.kind, c.fields.View(), vertices, model), GenerateResult::kInvalidInput);
    EXPECT_EQ(model.PointList.Count(), 1);
    EXPECT_EQ(model.LineList.Count(), 0);
    EXPECT_FALSE(model.PointUsed.Get(1));
    EXPECT_EQ(vertices[0].X, before[0].X);
  }
}

// Both ends of the permitted range, for the two kinds whose second field is a count.
TEST(GenerateFigure, CountsOfThreeAndOneHundredAreAccepted) {
  for (const char* count : {"3", "100"}) {
    for (int kind : {kPolygon, kCircle}) {
      SCOPED_TRACE(std::string(count) + " of kind " + std::to_string(kind));
      WireModel model;
      ASSERT_EQ(Generate(kind, {.size = "10", .second = count}, model), GenerateResult::kDone);
      EXPECT_EQ(model.PointList.Count(), std::stoi(count));
      EXPECT_EQ(model.LineList.Count(), std::stoi(count));
      // The last side closes the outline back to the first point.
      EXPECT_EQ(model.LineList.Items().back(), Line(std::stoi(count) - 1, std::stoi(count) - 1, 0, "clwhite"));
    }
  }
}

TEST(GenerateFigure, NewNumbersComeAfterTheEndOfTheLists) {
  WireModel model;
  for (int n = 0; n < 10; ++n) {
    // Row 4 is blank and its flag is off, as for a deleted point, which tempts a generator to fill
    // the gap.
    model.PointList.Append(n == 4 ? "" : Point(n, n, 0, 0));
    model.PointUsed.Set(n, n != 4);
  }
  model.LineList.Append("");  // a deleted segment
  ASSERT_EQ(Generate(kSquare, {.size = "2", .color = "clred"}, model), GenerateResult::kDone);
  EXPECT_EQ(model.PointList.Get(4), "");
  EXPECT_FALSE(model.PointUsed.Get(4));
  // Ten rows, the blank one included, put the four corners at 10 to 13.
  EXPECT_EQ(model.PointList.Get(10), Point(10, 0, -1, -1));
  EXPECT_EQ(model.PointList.Get(13), Point(13, 0, 1, 1));
  // Lines count from their own list, where one blank row makes the first new number 1, while their
  // ends are shifted by the 10 points already there: side 0-1 becomes 10-11.
  EXPECT_EQ(model.LineList.Get(1), Line(1, 10, 11));
  // The closing side 2-0, shifted in the same way.
  EXPECT_EQ(model.LineList.Get(4), Line(4, 12, 10));
}

// The generator writes the placed coordinates back into the caller's array: corner 0 of a side of
// 10 is (0, -5, -5) and ends at X=100. Whoever needs the outline about the origin again has to
// rebuild it.
TEST(GenerateFigure, PlacedVerticesStayInTheArray) {
  WireModel model;
  FigureVertexArray vertices{};
  ASSERT_EQ(Generate(kSquare, {.size = "10", .centreX = "100"}, model, vertices), GenerateResult::kDone);
  EXPECT_EQ(vertices[0].X, 100);
  EXPECT_EQ(vertices[0].Y, -5);
  EXPECT_EQ(vertices[3].Z, 5);
}

// New numbers above 20000 would have no in-use flag: the figure is refused whole.
TEST(GenerateFigure, NumbersAbove20000AreRefusedWhole) {
  // A square needs four numbers in each list. With kNumberCount - 4 rows the new ones end exactly
  // at kMaxNumber; with one row more the last would fall outside. Where both lists are too full,
  // the points are the ones reported.
  const struct Case {
    int points, lines;
    GenerateResult result;
  } cases[] = {
      {kNumberCount - 4, kNumberCount - 4, GenerateResult::kDone},  // the last numbers are 20000
      {kNumberCount - 3, 0, GenerateResult::kTooManyPoints},
      {kNumberCount - 3, kNumberCount, GenerateResult::kTooManyPoints},
      {0, kNumberCount - 3, GenerateResult::kTooManyLines},
      {kNumberCount + 5, 0, GenerateResult::kTooManyPoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.lines) + " lines");
    WireModel model;
    // The rows are blank, yet they count: the limit goes by the length of the list, not by the
    // points in use.
    model.PointList.Assign(std::vector<std::string>(static_cast<std::size_t>(c.points)));
    model.LineList.Assign(std::vector<std::string>(static_cast<std::size_t>(c.lines)));
    FigureVertexArray vertices{};
    vertices[0] = {1, 2, 3};
    // The size stays 0, which is valid, so only the limit can refuse. Centre X of 9 would turn the
    // 1 in vertex 0 into another value if placing ran first. The temporary Fields lives until the
    // whole expression ends, so it outlasts the call.
    EXPECT_EQ(GenerateFigure(kSquare, Fields{.centreX = "9"}.View(), vertices, model), c.result);
    if (c.result == GenerateResult::kDone) {
      EXPECT_EQ(model.PointList.Count(), kNumberCount);
      EXPECT_TRUE(model.PointUsed.Get(kMaxNumber));
      EXPECT_TRUE(model.LineUsed.Get(kMaxNumber));
      continue;
    }
    EXPECT_EQ(model.PointList.Count(), c.points);
    EXPECT_EQ(model.LineList.Count(), c.lines);
    EXPECT_EQ(vertices[0].X, 1) << "vertices placed before the refusal";
    // Each refusal has to come with a text to show the user.
    EXPECT_NE(RefusalMessage(c.result), nullptr);
  }
  // The number in the text is how many numbers exist, 0 to 20000, and not the highest one.
  EXPECT_STREQ(RefusalMessage(GenerateResult::kTooManyPoints),
               "Ошибка37: превышено максимальное количество точек (20001)");
  EXPECT_STREQ(RefusalMessage(GenerateResult::kTooManyLines),
               "Ошибка38: превышено максимальное количество линий (20001)");
}

// Corner 1 lies at Y=+50 and Z=-50 from the centre, so both sums pass the end of the int range.
// They are expected to stop at the limit, where wrapping round would flip their sign.
TEST(GenerateFigure, CoordinatesBeyondTheIntegerRangeStayWholeNumbers) {
  WireModel model;
  ASSERT_EQ(Generate(kSquare, {.size = "100", .centreY = "2147483647", .centreZ = "-2147483648"}, model),
            GenerateResult::kDone);
  EXPECT_EQ(model.PointList.Get(1), Point(1, 0, 2147483647, -2147483648, "clwhite"));
}

}  // namespace
