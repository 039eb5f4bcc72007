/*
 * Draws small models into a 458 by 458 bitmap through ObjectImageBuilder and checks single pixels,
 * the number of lit pixels, copies of the whole picture and the status messages. A test fills the
 * lists of points and segments, sets the view, calls Rebuild or RebuildModelOnly and then reads
 * the bitmap. The input points at the lists, so changes to them reach the next rebuild directly,
 * while the view texts are copied in by Rebuild. Bitmap, builder and input last for the whole
 * test, so a setting stays in force until it is changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ConvertError.h"
#include "geometry/ObjectImage.h"
#include "toolkit/HeadlessHost.h"

namespace {

// The red component is in the lowest byte, green in the next and blue in the third: 255, 255 * 256
// and 255 * 65536.
constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr tk::Color kBlue = 16711680;
constexpr int kSize = 458;
constexpr int kCentre = kSize / 2;  // 229

const char* const kMessage18 =
    "Ошибка18: создание объекта прервано: неверная запись числа удаления точки в перспективе";
const char* const kMessage22 = "Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X";
const char* const kMessage23 = "Ошибка23: создание объекта прервано: неверная запись угла поворота по оси Y";
const char* const kMessage24 = "Ошибка24: создание объекта прервано: неверная запись угла поворота по оси Z";

// Coordinates are taken as texts so that a test can write an item with an unreadable number; the
// overload below serves the ordinary cases.
std::string PointItem(int number, const std::string& x, const std::string& y, const std::string& z,
                      const std::string& color) {
  return std::to_string(number) + "| X=" + x + "| Y=" + y + "| Z=" + z + "| COL=" + color;
}
std::string PointItem(int number, int x, int y, int z, const std::string& color) {
  return PointItem(number, std::to_string(x), std::to_string(y), std::to_string(z), color);
}
std::string LineItem(int number, const std::string& p1, const std::string& p2, const std::string& color) {
  return std::to_string(number) + "| P1=" + p1 + "| P2=" + p2 + "| COL=" + color;
}
std::string LineItem(int number, int p1, int p2, const std::string& color) {
  return LineItem(number, std::to_string(p1), std::to_string(p2), color);
}

// The object image as the main window prepares it, and the view at its start values.
class ObjectImageTest : public ::testing::Test {
 protected:
  ObjectImageTest() : image(kSize, kSize) {
    PrepareObjectImage(image);
    input.projectOpen = true;
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    input.points = &points;
    input.lines = &lines;
  }

  // The texts are copied again on each call, since the input holds its own copies and a test
  // changes only the members of the fixture.
  void Rebuild() {
    input.distance = distance;
    input.angleX = angleX;
    input.angleY = angleY;
    input.angleZ = angleZ;
    builder.RebuildObject(input, image, [this](const std::string& text) { statusLog.push_back(text); });
  }
  // No axes: only the model's own pixels are lit.
  void RebuildModelOnly() {
    // The flag is not put back, so a later plain Rebuild in the same test has no axes either.
    input.axisLines = false;
    Rebuild();
  }
  // A copy of the pixels, which later drawing into the bitmap can't change.
  std::vector<std::uint32_t> Snapshot() const { return {image.Bits(), image.Bits() + kSize * kSize}; }
  int LitCount() const {
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) lit += image.Pixel(x, y) != tk::clBlack;
    return lit;
  }
  tk::Color At(int x, int y) const { return image.Pixel(x, y); }

  // Declared before the bitmap, so it is constructed first and destroyed last.
  tk::HeadlessHost host;
  tk::Bitmap image;
  ItemList points;
  ItemList lines;
  // The view is kept as text because the checks of unreadable distances and angles are themselves
  // under test.
  std::string distance = "1000";
  std::string angleX = "0";
  std::string angleY = "0";
  std::string angleZ = "0";
  ObjectImageInput input;
  ObjectImageBuilder builder;
  std::vector<std::string> statusLog;
};

TEST_F(ObjectImageTest, AxesAtTheStartValues) {
  Rebuild();
  // The size of a label comes from the font of the image, so the pixels left out below follow the
  // font.
  const tk::TextSize cell = tk::FixedFontEngine::Cell(image.CanvasFont());
  // "X" at the centre, where the X axis collapsed; "Y" 200 right of it, "Z" 200 above.
  auto coveredByLabel = [&](int x, int y) {
    for (auto [left, top] : {std::pair{kCentre, kCentre}, {kCentre + 200, kCentre}, {kCentre, kCentre - 200}})
      if (x >= left && x < left + cell.width && y >= top && y < top + cell.height) return true;
    return false;
  };
  // The Y axis along the centre row from 200 left of the centre to 199 right of it.
  for (int x = 0; x < kSize; ++x) {
    if (coveredByLabel(x, kCentre)) continue;
    // With Y to the right and Z up, a point lands at column 229 + Y and row 229 - Z. The last
    // pixel of a line is not drawn, so the axis covers columns 29 to 428 and leaves 429 dark.
    const bool onAxis = x >= kCentre - 200 && x <= kCentre + 199;
    EXPECT_EQ(At(x, kCentre), onAxis ? tk::clWhite : tk::clBlack) << x;
  }
  // The Z axis along the centre column, drawn from its negative end upwards.
  for (int y = 0; y < kSize; ++y) {
    if (coveredByLabel(kCentre, y)) continue;
    // Drawn upwards from row 429, this axis loses its top pixel instead: rows 30 to 429 are lit.
    const bool onAxis = y >= kCentre - 199 && y <= kCentre + 200;
    EXPECT_EQ(At(kCentre, y), onAxis ? tk::clWhite : tk::clBlack) << y;
  }
  // Each label: its cell on the black brush with a white character inside.
  for (auto [left, top] : {std::pair{kCentre, kCentre}, {kCentre + 200, kCentre}, {kCentre, kCentre - 200}}) {
    // Both axes cross at the corner of the "X" cell, so a black pixel there shows that the label
    // is drawn over them.
    EXPECT_EQ(At(left, top), tk::clBlack);
    EXPECT_EQ(At(left + 1, top + 1), tk::clWhite);
  }
  EXPECT_TRUE(statusLog.empty());
  EXPECT_EQ(image.PenWidth(), 1);
}

TEST_F(ObjectImageTest, WithoutAxesAnEmptyModelIsPlainBlack) {
  image.SetBrushColor(tk::clBlack);
  // A pixel lit beforehand makes the test show that the rebuild clears the picture, not merely
  // that it was black already.
  image.SetPixel(3, 3, kRed);
  RebuildModelOnly();
  EXPECT_EQ(LitCount(), 0);
}

TEST_F(ObjectImageTest, NoProjectOpenDrawsNothing) {
  const auto before = Snapshot();
  input.projectOpen = false;
  // An angle that would be reported if it were read: the empty log shows that a closed project
  // ends the rebuild before the view is checked.
  angleX = "bad";
  Rebuild();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(ObjectImageTest, PointIsItsPixelInItsColour) {
  struct Case {
    const char* name;
    bool perspective;
    const char* angleZ;
    int x, y, z;
    int column, row;
  };
  // The perspective case keeps the distance of 1000, where x = 500 enlarges by 1 + 500 / 1000 =
  // 1.5 and takes 10 to 15. A turn of 90 about Z carries x = 10 over to Y = 10, ten columns to the
  // right.
  const Case cases[] = {
      {"parallel", false, "0", 0, 10, 20, kCentre + 10, kCentre - 20},
      {"perspective k = 1.5", true, "0", 500, 10, 10, kCentre + 15, kCentre - 15},
      {"turned 90 about Z", false, "90", 10, 0, 0, kCentre + 10, kCentre},
      {"turned with a plus sign and a blank", false, " +90", 10, 0, 0, kCentre + 10, kCentre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty item in front gives the point the number 1, so its place in the list and its
    // number agree.
    points.Assign({"", PointItem(1, c.x, c.y, c.z, "clred")});
    input.perspective = c.perspective;
    angleZ = c.angleZ;
    RebuildModelOnly();
    EXPECT_EQ(At(c.column, c.row), kRed);
    EXPECT_EQ(LitCount(), 1);
  }
}

TEST_F(ObjectImageTest, SelectedPointIsRingedWithItsPixelInTheCentre) {
  points.Assign({PointItem(0, 0, 0, 0, "cllime")});
  input.selectedPoint = 0;
  RebuildModelOnly();
  EXPECT_EQ(At(kCentre, kCentre), kLime);
  // The ring reaches from 5 pixels before the centre to 4 after it, ten in all, because the right
  // and bottom edges of its box are not drawn.
  for (auto [x, y] : {std::pair{kCentre - 5, kCentre},
                      {kCentre + 4, kCentre},
                      {kCentre, kCentre - 5},
                      {kCentre, kCentre + 4}})
    EXPECT_EQ(At(x, y), kLime) << x << "," << y;
  for (auto [x, y] : {std::pair{kCentre - 1, kCentre}, {kCentre + 2, kCentre}, {kCentre, kCentre - 3}})
    EXPECT_EQ(At(x, y), tk::clBlack) << x << "," << y;
  EXPECT_EQ(At(kCentre - 6, kCentre), tk::clBlack);
  EXPECT_EQ(At(kCentre + 5, kCentre), tk::clBlack);

  // The list has one point, number 0, so a selection of 1 names nothing and no ring appears.
  input.selectedPoint = 1;
  RebuildModelOnly();
  EXPECT_EQ(LitCount(), 1);
}

// The order of drawing shows in the pixels: the ring comes after the segment, and its black inside
// hides the segment's first pixels.
TEST_F(ObjectImageTest, RingCoversTheSegmentNearTheSelectedPoint) {
  points.Assign({PointItem(0, 0, 0, 0, "clred"), PointItem(1, 0, 50, 0, "clred")});
  lines.Assign({LineItem(0, 0, 1, "clblue")});
  input.selectedPoint = 0;
  input.selectedLine = -1;
  RebuildModelOnly();
  EXPECT_EQ(At(kCentre + 2, kCentre), tk::clBlack);  // inside the ring
  EXPECT_EQ(At(kCentre + 4, kCentre), kRed);         // the ring
  EXPECT_EQ(At(kCentre + 20, kCentre), kBlue);       // the segment
  EXPECT_EQ(At(kCentre + 50, kCentre), kRed);        // its other end, a point
}

TEST_F(ObjectImageTest, SelectedSegmentIsFivePixelsWide) {
  points.Assign({PointItem(0, 0, 0, -50, "clred"), PointItem(1, 0, 0, 50, "clred")});
  lines.Assign({LineItem(0, 0, 1, "clblue"), LineItem(1, 1, 0, "clblue")});
  input.showPoints = false;
  // The segment is vertical, so the blue pixels in the centre row give its width. The points are
  // hidden so that their red can't replace any of them.
  auto widthAcross = [&] {
    int width = 0;
    for (int x = 0; x < kSize; ++x) width += At(x, kCentre) == kBlue;
    return width;
  };
  input.selectedLine = 0;
  RebuildModelOnly();
  EXPECT_EQ(widthAcross(), 5);
  // The thick pen is for the selected segment alone and has to be back at 1 after the rebuild.
  EXPECT_EQ(image.PenWidth(), 1);

  lines.Assign({LineItem(0, 0, 1, "clblue")});
  // Only segment 0 is left, so this selection matches nothing and the segment is drawn thin.
  input.selectedLine = 1;
  RebuildModelOnly();
  EXPECT_EQ(widthAcross(), 1);
  EXPECT_EQ(At(kCentre, kCentre - 49), kBlue);
  EXPECT_EQ(At(kCentre, kCentre - 50), tk::clBlack);  // the end pixel
}

TEST_F(ObjectImageTest, ShowFlagsHidePointsOrSegments) {
  points.Assign({PointItem(0, 0, -20, 0, "clred"), PointItem(1, 0, 20, 0, "clred")});
  lines.Assign({LineItem(0, 0, 1, "clblue")});
  input.selectedPoint = -1;
  input.selectedLine = -1;
  input.showLines = false;
  RebuildModelOnly();
  EXPECT_EQ(LitCount(), 2);
  input.showLines = true;
  input.showPoints = false;
  RebuildModelOnly();
  // From column -20 to 19 about the centre: the end pixel at 20 is not part of the line and would
  // be lit only by its point, which is hidden.
  EXPECT_EQ(LitCount(), 40);
  EXPECT_EQ(At(kCentre - 20, kCentre), kBlue);
}

TEST_F(ObjectImageTest, DeletedPointDrawsNothingEvenWhenSelected) {
  points.Assign({"", PointItem(1, 0, 30, 30, "clred")});
  input.selectedPoint = 0;
  RebuildModelOnly();
  // Only point 1 is lit. A ring around the deleted point 0 would add pixels of its own.
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(At(kCentre + 30, kCentre - 30), kRed);
}

TEST_F(ObjectImageTest, FailedViewCheckLeavesThePictureAndSaysWhy) {
  points.Assign({PointItem(0, 0, 10, 10, "clred")});
  Rebuild();
  const auto before = Snapshot();
  // The point is moved after the good rebuild, so a picture that was cleared or drawn again would
  // differ from the copy.
  points.Assign({PointItem(0, 0, -10, -10, "clred")});

  struct Case {
    const char* name;
    bool perspective;
    const char* distance;
    const char* x;
    const char* y;
    const char* z;
    const char* message;
  };
  // The checks run in the order distance, X, Y, Z, and the first failure is the only one reported.
  // The distance counts only with perspective, so the last case passes over its empty one. "+15"
  // is accepted, while " 15 " is refused for the blank after it.
  const Case cases[] = {
      {"distance 0", true, "0", "0", "0", "0", kMessage18},
      {"distance of letters", true, "abc", "0", "0", "0", kMessage18},
      {"empty distance", true, "", "0", "0", "0", kMessage18},
      {"distance before the angles", true, "0", "x", "y", "z", kMessage18},
      {"X before Y", false, "0", "1.5", "y", "z", kMessage22},
      {"Y before Z", true, "5", "0", "", "z", kMessage23},
      {"Z", false, "", "15", "+15", " 15 ", kMessage24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    statusLog.clear();
    input.perspective = c.perspective;
    distance = c.distance;
    angleX = c.x;
    angleY = c.y;
    angleZ = c.z;
    Rebuild();
    EXPECT_EQ(statusLog, std::vector<std::string>{c.message});
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(ObjectImageTest, DistanceIsIgnoredWithoutPerspective) {
  // With perspective, x = 500 would move this point away from column +10 at most distances, so
  // finding it there shows that none was applied.
  points.Assign({PointItem(0, 500, 10, 10, "clred")});
  input.selectedPoint = -1;
  input.perspective = false;
  for (const char* text : {"0", "abc", ""}) {
    SCOPED_TRACE(text);
    distance = text;
    RebuildModelOnly();
    EXPECT_TRUE(statusLog.empty());
    EXPECT_EQ(At(kCentre + 10, kCentre - 10), kRed);
  }
}

TEST_F(ObjectImageTest, LargestCoordinatesAtDistanceOneDrawWithoutOverflow) {
  // Point 0 projects onto the centre (Y = Z = 0); point 1 to a column near 4.6e18.
  points.Assign({PointItem(0, 2147483647, 0, 0, "clred"), PointItem(1, 2147483647, 2147483647, 0, "clred"),
                 PointItem(2, -2147483647 - 1, -2147483647 - 1, 2147483647, "clred")});
  // Each segment has at least one end far outside the bitmap, and the lines still have to be cut
  // to the visible part correctly.
  lines.Assign({LineItem(0, 1, 0, "clblue"), LineItem(1, 2, 1, "clblue"), LineItem(2, 0, 2, "clblue")});
  input.perspective = true;
  distance = "1";
  input.selectedPoint = 1;
  input.selectedLine = 1;
  RebuildModelOnly();
  // Starts one past the centre, where point 0 has its own red pixel. Point 1 lies far to the right
  // in the same row, so the segment between them fills the rest of it.
  for (int x = kCentre + 1; x < kSize; ++x) EXPECT_EQ(At(x, kCentre), kBlue) << x;

  // The same model turned: every point is far away, and nothing overflows.
  angleX = "2147483647";
  angleY = "-2147483648";
  angleZ = "45";
  input.axisLines = true;
  Rebuild();
  EXPECT_TRUE(statusLog.empty());
}

TEST_F(ObjectImageTest, SegmentsNamingNoDrawablePointAreNotDrawn) {
  points.Assign({PointItem(0, 0, -20, 0, "clred"), "", PointItem(2, 0, 20, 0, "clred")});
  // The ends tried are one past the list, a negative number, the deleted point 1 and both limits
  // of a 32-bit number. None may be used as an index.
  lines.Assign({LineItem(0, 0, 3, "clblue"), LineItem(1, -1, 2, "clblue"), LineItem(2, 0, 1, "clblue"),
                LineItem(3, 2, 2147483647, "clblue"), LineItem(4, -2147483647 - 1, 0, "clblue")});
  // With the points hidden, any lit pixel would have to come from a segment.
  input.showPoints = false;
  RebuildModelOnly();
  EXPECT_EQ(LitCount(), 0);
}

TEST_F(ObjectImageTest, PointsBeyondTheCapacityAreNotDrawn) {
  // All the items are empty but two: 20000, which has to be drawn, and 20003, which lies past the
  // capacity though still in the list. The segments name 20003 once as each end, and it is also
  // selected, so neither a line nor a ring may appear.
  std::vector<std::string> many(ObjectImageBuilder::kCapacity + 5);
  many[20000] = PointItem(20000, 0, 10, 0, "clred");
  many[20003] = PointItem(20003, 0, -10, 0, "clred");
  points.Assign(many);
  lines.Assign({LineItem(0, 20000, 20003, "clblue"), LineItem(1, 20003, 20000, "clblue")});
  input.selectedPoint = 20003;
  RebuildModelOnly();
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(At(kCentre + 10, kCentre), kRed);
}

TEST_F(ObjectImageTest, BadNumberInAnItemEndsTheRebuildWithConvertError) {
  points.Assign({PointItem(0, "1a", "0", "0", "clred")});
  try {
    Rebuild();
    FAIL() << "no ConvertError";
  } catch (const ConvertError& error) {
    // The error carries the text that could not be read, not the whole item.
    EXPECT_EQ(error.Text(), "1a");
  }

  // The points are at columns 0 and 10, so the pixel checked at 5 can come only from segment 0,
  // drawn before the empty P2 of segment 1 ends the rebuild.
  points.Assign({PointItem(0, 0, 0, 0, "clred"), PointItem(1, 0, 10, 0, "clred")});
  lines.Assign({LineItem(0, 0, 1, "clred"), LineItem(1, "0", "", "clred")});
  input.selectedLine = 1;
  input.axisLines = false;
  EXPECT_THROW(Rebuild(), ConvertError);
  // What was drawn before the bad item stays; the thick pen of the selected segment
  // does not outlive the failed rebuild.
  EXPECT_EQ(At(kCentre + 5, kCentre), kRed);
  EXPECT_EQ(image.PenWidth(), 1);
}

TEST_F(ObjectImageTest, RebuildStartsFromScratch) {
  points.Assign({PointItem(0, 0, 10, 10, "clred")});
  RebuildModelOnly();
  points.Assign({PointItem(0, 0, -10, -10, "clred")});
  RebuildModelOnly();
  // The pixel of the first rebuild has to be gone, although the bitmap is the same.
  EXPECT_EQ(At(kCentre + 10, kCentre - 10), tk::clBlack);
  EXPECT_EQ(At(kCentre - 10, kCentre + 10), kRed);
}

// Nothing of the points of the last rebuild survives into the next: a point
// deleted since is neither drawn nor the end of a segment.
TEST_F(ObjectImageTest, PointsOfTheLastRebuildAreGone) {
  points.Assign({PointItem(0, 0, 0, 0, "clred"), PointItem(1, 0, 30, 0, "clblue"), PointItem(2, 0, 60, 0, "cllime")});
  RebuildModelOnly();
  // Makes sure point 2 was really drawn, as otherwise its absence later would prove nothing.
  ASSERT_EQ(At(kCentre + 60, kCentre), kLime);
  // Emptying the texts keeps the list at three items, so the numbers 1 and 2 are still in range
  // for the segments and the selection below.
  points.Set(1, "");
  points.Set(2, "");
  lines.Assign({LineItem(0, 0, 2, "clblue"), LineItem(1, 1, 0, "clblue")});
  input.selectedPoint = 2;
  RebuildModelOnly();
  // Only point 0 is left: the two segments have lost an end each, and the selected point 2 gets no
  // ring.
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(At(kCentre, kCentre), kRed);
}

}  // namespace
