// The constructors' previews: the figure's outline and the solid's edges, drawn by
// the image builder from the constructors' vertices and field texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "constructor/FigureGenerator.h"
#include "constructor/SolidGenerator.h"
#include "geometry/ObjectImage.h"
#include "toolkit/HeadlessHost.h"

namespace {

constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr int kSize = 458;
constexpr int kCentre = kSize / 2;  // 229

enum Figure { kSquare = 1, kRectangle, kPolygon, kCircle };
enum Solid { kCube = 1, kBox, kCone, kTruncatedCone, kCylinder, kSphere, kPyramid, kTruncatedPyramid, kPrism };

// An empty model without axes at the start view, a constructor open over it.
class ShapePreview : public ::testing::Test {
 protected:
  ShapePreview() : image(kSize, kSize) {
    PrepareObjectImage(image);
    input.projectOpen = true;
    input.perspective = false;
    input.axisLines = false;
    input.points = &points;
    input.lines = &lines;
    input.previewActive = true;
  }

  void Rebuild() {
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    for (int i = 0; i < PreviewInput::kEditCount; ++i) input.preview.edits[i] = edits[i];
    builder.RebuildObject(input, image, {});
  }

  // The plane-figure constructor with its edits at their opening values but for the
  // sizes; the vertices change only while the sizes are valid, as the size edits
  // change them.
  void Figure(int kind, const std::string& size, const std::string& second, const std::string& color = "clred") {
    for (std::string& edit : edits) edit = '0';
    edits[1] = size;
    edits[2] = second;
    edits[6] = color;
    if (auto values = ReadParameters(FigureParameters(kind), {size, second, "", ""}))
      RebuildFigureVertices(kind, (*values)[0], (*values)[1], figureVertices);
    input.previewSource = kFigurePreview;
    input.preview.kind = kind - 1;
    input.preview.vertices = figureVertices.data();
    input.preview.vertexCount = kFigureVertexCapacity;
    Rebuild();
  }

  // The solid constructor likewise, with the colour clred; the vertices are kept
  // while the parameters are invalid.
  void Solid(int kind, ShapeParameterTexts parameters) {
    for (std::string& edit : edits) edit = '0';
    for (int i = 0; i < kShapeParameterCount; ++i) edits[i + 1] = parameters[static_cast<std::size_t>(i)];
    edits[8] = "clred";
    if (auto values = ReadParameters(SolidParameters(kind), parameters))
      RebuildSolidVertices(kind, *values, solidVertices);
    input.previewSource = kSolidPreview;
    input.preview.kind = kind - 1;
    input.preview.vertices = solidVertices.data();
    input.preview.vertexCount = kSolidVertexCapacity;
    Rebuild();
  }

  int LitCount() const {
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) lit += image.Pixel(x, y) != tk::clBlack;
    return lit;
  }
  tk::Color At(int x, int y) const { return image.Pixel(x, y); }

  tk::HeadlessHost host;
  tk::Bitmap image;
  ItemList points;
  ItemList lines;
  std::string distance = "1000";
  std::string angleX = "0", angleY = "0", angleZ = "0";
  std::string edits[PreviewInput::kEditCount];
  FigureVertexArray figureVertices{};
  SolidVertexArray solidVertices{};
  ObjectImageInput input;
  ObjectImageBuilder builder;
};

TEST_F(ShapePreview, SquareOutlineWithAThreePixelPenInItsColour) {
  Figure(kSquare, "100", "0");
  // Corners at 229 -+ 50: the four sides, each three pixels wide.
  for (int along = kCentre - 45; along <= kCentre + 45; along += 5) {
    SCOPED_TRACE(along);
    for (int edge : {kCentre - 50, kCentre + 50}) {
      for (int across = -1; across <= 1; ++across) {
        EXPECT_EQ(At(along, edge + across), kRed);  // bottom and top
        EXPECT_EQ(At(edge + across, along), kRed);  // left and right
      }
      EXPECT_EQ(At(along, edge - 2), tk::clBlack);
      EXPECT_EQ(At(along, edge + 2), tk::clBlack);
      EXPECT_EQ(At(edge - 2, along), tk::clBlack);
      EXPECT_EQ(At(edge + 2, along), tk::clBlack);
    }
  }
  EXPECT_EQ(At(kCentre, kCentre), tk::clBlack);
  EXPECT_EQ(image.PenWidth(), 1);
}

TEST_F(ShapePreview, FigureIsPlacedByItsOwnTurnAndCentre) {
  Figure(kCircle, "20", "100", "cllime");
  EXPECT_EQ(At(kCentre, kCentre - 20), kLime);
  EXPECT_EQ(At(kCentre + 20, kCentre), kLime);

  // Moved 100 to the right and 50 up.
  edits[8] = "100";
  edits[9] = "50";
  Rebuild();
  EXPECT_EQ(At(kCentre + 100, kCentre - 50 - 20), kLime);
  EXPECT_EQ(At(kCentre, kCentre - 20), tk::clBlack);

  // Turned 90 degrees about Z, the circle stands edge-on to the viewer.
  edits[8] = "0";
  edits[9] = "0";
  edits[5] = "90";
  Rebuild();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::abs(x - kCentre) > 1) { ASSERT_EQ(At(x, y), tk::clBlack) << x << "," << y; }
  EXPECT_EQ(At(kCentre, kCentre - 15), kLime);
}

TEST_F(ShapePreview, PreviewTurnsWithTheViewAngles) {
  Figure(kSquare, "100", "0");
  EXPECT_EQ(At(kCentre + 50, kCentre), kRed);
  // The view turned 90 degrees about Z shows the square edge-on.
  angleZ = "90";
  Rebuild();
  EXPECT_EQ(At(kCentre + 50, kCentre), tk::clBlack);
  EXPECT_EQ(At(kCentre, kCentre + 40), kRed);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::abs(x - kCentre) > 1) { ASSERT_EQ(At(x, y), tk::clBlack) << x << "," << y; }
  // And with the perspective the plane X = 0 keeps its place.
  angleZ = "0";
  input.perspective = true;
  Rebuild();
  EXPECT_EQ(At(kCentre + 50, kCentre), kRed);
}

TEST_F(ShapePreview, FieldThatFailsItsGateHidesTheFigure) {
  const struct Case {
    const char* name;
    int kind;
    const char* size;
    const char* second;
    const char* color;
  } cases[] = {
      {"polygon of 2 vertices", kPolygon, "50", "2", "clred"},
      {"polygon of 101 vertices", kPolygon, "50", "101", "clred"},
      {"circle of 101 points", kCircle, "50", "101", "clred"},
      {"negative side", kSquare, "-1", "0", "clred"},
      {"negative height", kRectangle, "50", "-1", "clred"},
      {"no colour name", kSquare, "50", "0", "red"},
      {"colour name with a blank", kSquare, "50", "0", "clred "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Figure(c.kind, "50", "3");  // vertices of a valid figure stay from before
    EXPECT_GT(LitCount(), 0);
    Figure(c.kind, c.size, c.second, c.color);
    EXPECT_EQ(LitCount(), 0);
  }
  for (int edit : {3, 4, 5, 7, 8, 9}) {
    SCOPED_TRACE(edit);
    Figure(kSquare, "50", "0");
    edits[edit] = "1.5";
    Rebuild();
    EXPECT_EQ(LitCount(), 0);
  }
  Figure(kPolygon, "50", "3");
  EXPECT_GT(LitCount(), 0) << "a triangle";
  Figure(kPolygon, "5", "100");  // a circumradius of 80
  EXPECT_GT(LitCount(), 0);
}

// An edge of 200 in perspective: the near face (X = 100) is drawn 1.1 times as
// large, the far face 0.9 times.
TEST_F(ShapePreview, CubeShowsItsTwelveEdges) {
  input.perspective = true;
  Solid(kCube, {"200", "0", "0", "0"});
  const int nearSide = 110, farSide = 90, between = 100;
  const struct {
    const char* edge;
    int x, y;
  } samples[] = {
      {"near top", kCentre, kCentre - nearSide},      {"near bottom", kCentre, kCentre + nearSide},
      {"near left", kCentre - nearSide, kCentre},     {"near right", kCentre + nearSide, kCentre},
      {"far top", kCentre, kCentre - farSide},        {"far bottom", kCentre, kCentre + farSide},
      {"far left", kCentre - farSide, kCentre},       {"far right", kCentre + farSide, kCentre},
      {"top left", kCentre - between, kCentre - between},
      {"top right", kCentre + between, kCentre - between},
      {"bottom left", kCentre - between, kCentre + between},
      {"bottom right", kCentre + between, kCentre + between},
  };
  for (const auto& sample : samples) EXPECT_EQ(At(sample.x, sample.y), kRed) << sample.edge;
  EXPECT_EQ(At(kCentre, kCentre - between), tk::clBlack);
  EXPECT_EQ(At(kCentre - between, kCentre), tk::clBlack);
  EXPECT_EQ(At(kCentre, kCentre), tk::clBlack);
  EXPECT_EQ(image.PenWidth(), 1);
}

TEST_F(ShapePreview, ApexAndRingSolidsJoinTheirVertices) {
  // A cone of 4 points, radius 100 and height 100, with the view turned 90 degrees
  // about Y: the apex at the centre, the base's corners 100 from it.
  angleY = "90";
  Solid(kCone, {"100", "4", "100", "0"});
  for (auto [x, y] : {std::pair{kCentre + 50, kCentre}, {kCentre, kCentre + 50}, {kCentre - 50, kCentre},
                      {kCentre, kCentre - 50}, {kCentre + 50, kCentre + 50}, {kCentre - 50, kCentre - 50}})
    EXPECT_EQ(At(x, y), kRed) << x << "," << y;

  // A cylinder of 4 points from the side: both rings and the side edges between them.
  angleY = "0";
  Solid(kCylinder, {"100", "4", "100", "0"});
  for (auto [x, y] : {std::pair{kCentre + 100, kCentre}, {kCentre - 100, kCentre}, {kCentre + 50, kCentre - 50},
                      {kCentre - 50, kCentre + 50}, {kCentre, kCentre + 30}})
    EXPECT_EQ(At(x, y), kRed) << x << "," << y;
}

TEST_F(ShapePreview, PointCountsBeyondTheirRangesShowNothing) {
  const struct Case {
    int kind;
    ShapeParameterTexts accepted, refused;
  } cases[] = {
      {kCone, {"50", "99", "50", "0"}, {"50", "100", "50", "0"}},
      {kPyramid, {"50", "99", "50", "0"}, {"50", "100", "50", "0"}},
      {kTruncatedCone, {"50", "40", "50", "30"}, {"50", "40", "51", "30"}},
      {kCylinder, {"50", "50", "50", "0"}, {"50", "51", "50", "0"}},
      {kTruncatedPyramid, {"50", "40", "50", "30"}, {"50", "40", "51", "30"}},
      {kPrism, {"50", "50", "50", "0"}, {"50", "51", "50", "0"}},
      {kSphere, {"50", "200", "0", "0"}, {"50", "201", "0", "0"}},
      {kSphere, {"50", "50", "0", "0"}, {"50", "49", "0", "0"}},
      {kBox, {"50", "40", "30", "0"}, {"50", "40", "-30", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    angleX = "20";
    Solid(c.kind, c.accepted);
    EXPECT_GT(LitCount(), 0);
    Solid(c.kind, c.refused);
    EXPECT_EQ(LitCount(), 0);
  }
}

TEST_F(ShapePreview, SphereOf57PointsPreviewsEightRingsOfEight) {
  // A far vertex beyond the 64 that the grid uses stays out of the picture.
  solidVertices[64] = {0, 200, 200};
  Solid(kSphere, {"100", "57", "0", "0"});
  const TPoint3D& last = solidVertices[63];
  EXPECT_EQ(At(tk::RoundToPixel(kCentre + last.Y), tk::RoundToPixel(kCentre - last.Z)), kRed);
  EXPECT_EQ(At(kCentre + 200, kCentre - 200), tk::clBlack);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::hypot(x - kCentre, y - kCentre) > 103) { ASSERT_EQ(At(x, y), tk::clBlack) << x << "," << y; }
}

TEST_F(ShapePreview, PreviewNeedsTheSwitch) {
  Figure(kSquare, "100", "0");
  EXPECT_GT(LitCount(), 0);
  input.previewActive = false;
  Rebuild();
  EXPECT_EQ(LitCount(), 0);
}

// The builder reads no vertex beyond those the window gives.
TEST_F(ShapePreview, ShapeNeedingMoreVerticesThanGivenShowsNothing) {
  Solid(kSphere, {"100", "200", "0", "0"});
  EXPECT_GT(LitCount(), 0);
  input.preview.vertexCount = kFigureVertexCapacity;  // 196 needed
  Rebuild();
  EXPECT_EQ(LitCount(), 0);
  input.preview.vertices = nullptr;
  input.preview.vertexCount = kSolidVertexCapacity;
  Rebuild();
  EXPECT_EQ(LitCount(), 0);
}

}  // namespace
