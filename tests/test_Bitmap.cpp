/*
 * Checks how the toolkit's bitmap packs colours, changes size and draws rectangles, lines,
 * ellipses, text and other bitmaps. The line tests start from a black bitmap with a red pen, draw,
 * and gather the pixels that are no longer black into a set, which is compared with a set worked
 * out by hand, by a formula or from a second bitmap. Lines depend on a pen position that MoveTo
 * sets and LineTo both uses and moves, so the order of calls matters. Several tests end with
 * extreme calls that have no expectation: there the check is only that the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessHost.h"

namespace {

// Red sits in the lowest byte of a Color and blue in the third, the reverse of the packed pixel:
// 255 becomes 0xFFFF0000, with the top byte set to full alpha.
constexpr tk::Color kRed = 255;
constexpr tk::Color kBlue = 16711680;

using Pixels = std::set<std::pair<int, int>>;

// A black bitmap with a red pen.
tk::Bitmap BlackBitmap(int width, int height) {
  tk::Bitmap bitmap(width, height);
  bitmap.SetBrushColor(tk::clBlack);
  bitmap.FillRect(0, 0, width, height);
  bitmap.SetPenColor(kRed);
  // The brush is still black here, so a test that fills something visible has to set its own brush
  // colour first.
  return bitmap;
}

// Every pixel that is not black.
Pixels Lit(const tk::Bitmap& bitmap) {
  // A set drops the order of drawing and pixels painted twice, so two results are equal exactly
  // when the same places are lit. The colour is lost too: red, blue and white all count as lit.
  Pixels lit;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) != tk::clBlack) lit.insert({x, y});
  return lit;
}

// Leaves the pen at (x1, y1), even when nothing was drawn, so a bare LineTo afterwards continues
// from there.
void Line(tk::Bitmap& bitmap, double x0, double y0, double x1, double y1) {
  bitmap.MoveTo(x0, y0);
  bitmap.LineTo(x1, y1);
}

TEST(BitmapTest, ColoursArePackedAsTheProgramWritesThem) {
  EXPECT_EQ(tk::ToPixel(kRed), 0xFFFF0000u);
  EXPECT_EQ(tk::ToPixel(kBlue), 0xFF0000FFu);
  EXPECT_EQ(tk::ToPixel(32768), 0xFF008000u);
  // The values set different bytes, such as 8388736 = 0x800080 for red and blue and 15780518 =
  // 0xF0CAA6 for three unequal ones, so a swapped or lost channel shows on the way back.
  for (tk::Color c : {0u, 255u, 32896u, 8388736u, 15780518u, 16777215u})
    EXPECT_EQ(tk::FromPixel(tk::ToPixel(c)), c);

  tk::Bitmap bitmap = BlackBitmap(3, 2);
  bitmap.SetPixel(2, 1, kBlue);
  // Rows are stored from the top without padding: (2, 1) in a bitmap 3 wide is at 1 * 3 + 2 = 5.
  EXPECT_EQ(bitmap.Bits()[5], 0xFF0000FFu);
  EXPECT_EQ(bitmap.Pixel(2, 1), kBlue);
}

TEST(BitmapTest, PixelsOutsideAreIgnoredAndReadAsBlack) {
  tk::Bitmap bitmap(4, 4);
  // The starting state is recorded because a new bitmap is white, not black, and so counts as
  // fully lit.
  const Pixels before = Lit(bitmap);
  // Each coordinate is tested just past its edge. (4, 0) matters most: with 4 pixels to a row its
  // plain offset is 4, which is the valid pixel (0, 1), so checking the offset alone would paint
  // there.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {std::numeric_limits<int>::min(), 2}}) {
    bitmap.SetPixel(x, y, kRed);
    EXPECT_EQ(bitmap.Pixel(x, y), tk::clBlack);
  }
  EXPECT_EQ(Lit(bitmap), before);
}

TEST(BitmapTest, SetSizeKeepsTheCommonPartAndAddsWhite) {
  tk::Bitmap bitmap = BlackBitmap(3, 3);
  bitmap.SetPixel(1, 1, kRed);
  // The width grows while the height shrinks. Pixel (1, 1) moves from offset 1 * 3 + 1 = 4 to 1 *
  // 5 + 1 = 6, so the rows have to be copied one by one; resizing the buffer alone would shift the
  // picture.
  bitmap.SetSize(5, 2);
  EXPECT_EQ(bitmap.Pixel(1, 1), kRed);
  EXPECT_EQ(bitmap.Pixel(0, 0), tk::clBlack);
  EXPECT_EQ(bitmap.Pixel(4, 1), tk::clWhite);
  // A negative width is held at 0.
  bitmap.SetSize(-3, 7);
  EXPECT_EQ(bitmap.Width(), 0);
}

TEST(BitmapTest, FillRectIsClippedAndLeavesOutTheRightAndBottomEdges) {
  tk::Bitmap bitmap = BlackBitmap(10, 10);
  bitmap.SetBrushColor(kBlue);
  // After clipping, columns 0 to 1 and rows 0 to 2 remain, six pixels: right = 2 and bottom = 3
  // are themselves left out.
  bitmap.FillRect(-5, -5, 2, 3);
  Pixels expected;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) expected.insert({x, y});
  EXPECT_EQ(Lit(bitmap), expected);

  bitmap.FillRect(8, 8, 4, 4);  // reversed: nothing
  EXPECT_EQ(Lit(bitmap), expected);

  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // The difference between these edges does not fit in an int, so the rectangle has to be clipped
  // before any width is computed from it.
  bitmap.FillRect(kMin, kMin, kMax, kMax);
  EXPECT_EQ(Lit(bitmap).size(), 100u);
}

TEST(BitmapTest, LineLeavesOutItsEndPixel) {
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {2, 5, 12, 5},  {12, 5, 2, 5},  {4, 1, 4, 15},  {4, 15, 4, 1},   // axes
      {1, 1, 11, 11}, {11, 11, 1, 1}, {1, 11, 11, 1}, {11, 1, 1, 11},  // diagonals
      {0, 0, 17, 5},  {17, 5, 0, 0},  {3, 16, 6, 0},  {5, 5, 6, 6},    // general, short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
    tk::Bitmap bitmap = BlackBitmap(20, 20);
    Line(bitmap, c.x0, c.y0, c.x1, c.y1);
    const Pixels lit = Lit(bitmap);
    // A line takes one pixel per step along its longer axis: (0, 0) to (17, 5) lights 17, and (5,
    // 5) to (6, 6) just one.
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0))));
    EXPECT_TRUE(lit.contains({c.x0, c.y0}));
    // Direction matters because of this: a line drawn backwards leaves out the other end, which is
    // why the cases come in both directions.
    EXPECT_FALSE(lit.contains({c.x1, c.y1}));
    // Each pixel lies within half a pixel of the ideal line (measured across its major axis).
    const double dx = c.x1 - c.x0;
    const double dy = c.y1 - c.y0;
    for (auto [x, y] : lit) {
      // The longer axis is the divisor, so it is not zero for these cases. For (0, 0) to (17, 5)
      // at x = 7 the ideal y is 35 / 17, about 2.06, and only y = 2 is near enough.
      if (std::abs(dx) >= std::abs(dy))
        EXPECT_LE(std::abs(c.y0 + (x - c.x0) * dy / dx - y), 0.5);
      else
        EXPECT_LE(std::abs(c.x0 + (y - c.y0) * dx / dy - x), 0.5);
    }
  }
}

TEST(BitmapTest, AxisAndDiagonalLinesAreExact) {
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  Line(bitmap, 3, 7, 8, 7);
  Line(bitmap, 10, 10, 14, 6);
  EXPECT_EQ(Lit(bitmap),
            (Pixels{{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {10, 10}, {11, 9}, {12, 8}, {13, 7}}));
}

TEST(BitmapTest, LineEndsRoundHalvesToEven) {
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  // Rounding halves up would start at (3, 5), and cutting off the fraction would end the line at 5
  // and lose a pixel.
  Line(bitmap, 2.5, 4.5, 5.5, 4.5);  // (2, 4) to (6, 4)
  EXPECT_EQ(Lit(bitmap), (Pixels{{2, 4}, {3, 4}, {4, 4}, {5, 4}}));
}

TEST(BitmapTest, ZeroLengthLineDrawsNothingAndThePenMovesOn) {
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  Line(bitmap, 5, 5, 5, 5);
  EXPECT_TRUE(Lit(bitmap).empty());
  // (5, 5) is lit only now, as the first pixel of this line; the zero-length line before left it
  // black.
  bitmap.LineTo(5, 8);  // continues from (5, 5)
  EXPECT_EQ(Lit(bitmap), (Pixels{{5, 5}, {5, 6}, {5, 7}}));
}

TEST(BitmapTest, ClippingDoesNotMoveThePixelsOfALine) {
  // The same lines drawn whole into a large bitmap and clipped into a small window
  // of it light the same pixels in the window.
  struct Case {
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {-300, -77, 400, 133}, {17, -500, 3, 600}, {-250, 40, 260, -10}, {-90, -90, 130, 130}};
  // Moves all the ends into the large bitmap: the lowest coordinate, -500, becomes 100 and the
  // highest, 600, becomes 1200, both well within 1400 even for the widest pen. The large line is
  // therefore drawn without clipping.
  constexpr int kOffset = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x0);
    // With a wide pen, a line whose centre runs just outside the window still lights pixels inside
    // it, so clipping by the centre alone would fail here.
    for (int width : {1, 3, 5}) {
      tk::Bitmap small = BlackBitmap(40, 30);
      tk::Bitmap large = BlackBitmap(1400, 1400);
      small.SetPenWidth(width);
      large.SetPenWidth(width);
      Line(small, c.x0, c.y0, c.x1, c.y1);
      Line(large, c.x0 + kOffset, c.y0 + kOffset, c.x1 + kOffset, c.y1 + kOffset);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
          ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + kOffset, y + kOffset)) << x << "," << y;
    }
  }
}

// Lines whose ends lie inside take a shorter way than lines that need clipping;
// both light the pixels of the same rule. Ends on and next to the edges included.
TEST(BitmapTest, LinesInsideAndLinesCutByTheEdgeLightTheSamePixels) {
  constexpr int kWidth = 64, kHeight = 48, kOffset = 200;
  // A fixed seed repeats the same sequence on the same C library, so a failing line can be found
  // again.
  std::srand(20001);
  // Of eight picks, one gives the first pixel, one the last, one lies 1 to 3 pixels before the
  // start and one 0 to 2 past the last valid position plus one; the other four fall anywhere
  // inside. Plain random numbers would rarely hit the edges.
  auto coordinate = [](int size) {
    const int pick = std::rand() % 8;
    if (pick == 0) return 0;
    if (pick == 1) return size - 1;
    if (pick == 2) return -1 - std::rand() % 3;
    if (pick == 3) return size + std::rand() % 3;
    return std::rand() % size;
  };
  for (int i = 0; i < 2000; ++i) {
    const int x0 = coordinate(kWidth), y0 = coordinate(kHeight), x1 = coordinate(kWidth), y1 = coordinate(kHeight);
    SCOPED_TRACE(::testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
    tk::Bitmap window = BlackBitmap(kWidth, kHeight);
    // A margin of 200 on each side is far more than the 3 pixels an end can lie outside, so this
    // line is not clipped.
    tk::Bitmap large = BlackBitmap(kWidth + 2 * kOffset, kHeight + 2 * kOffset);
    Line(window, x0, y0, x1, y1);
    Line(large, x0 + kOffset, y0 + kOffset, x1 + kOffset, y1 + kOffset);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(window.Pixel(x, y), large.Pixel(x + kOffset, y + kOffset)) << x << "," << y;
  }
}

TEST(BitmapTest, FarAwayEndsDrawOnlyTheVisiblePart) {
  // Far beyond the range of int, so the ends cannot be turned into integer pixels before clipping.
  // Walking the line from its start would also take about 1e12 steps.
  constexpr double kFar = 1e12;
  tk::Bitmap bitmap = BlackBitmap(30, 20);
  Line(bitmap, -kFar, 5, kFar, 5);
  Line(bitmap, 7, kFar, 7, -kFar);
  Line(bitmap, -kFar, -kFar, kFar, kFar);
  Pixels expected;
  for (int x = 0; x < 30; ++x) expected.insert({x, 5});
  for (int y = 0; y < 20; ++y) expected.insert({7, y});
  for (int i = 0; i < 20; ++i) expected.insert({i, i});
  EXPECT_EQ(Lit(bitmap), expected);
}

TEST(BitmapTest, HugeEndsNeitherOverflowNorLoseTheLine) {
  // Ends such as a perspective at distance 1 makes of the largest coordinates.
  const double huge = 2147483647.0 * 2147483648.0;
  tk::Bitmap bitmap = BlackBitmap(40, 40);
  Line(bitmap, 20, 20, 20 + huge, 20);  // a ray to the right from the centre
  Line(bitmap, -huge, -huge, huge, huge);
  for (int x = 20; x < 40; ++x) EXPECT_EQ(bitmap.Pixel(x, 20), kRed) << x;
  EXPECT_EQ(bitmap.Pixel(19, 20), tk::clBlack);
  EXPECT_EQ(bitmap.Pixel(5, 5), kRed);
  EXPECT_EQ(bitmap.Pixel(35, 35), kRed);

  // Both ends so far that no double can say where the line crosses: it is drawn
  // somewhere or not at all, but nothing overflows.
  Line(bitmap, 1e300, -1e300, -1e300, 1e300);
  Line(bitmap, 3e18, -7e18, -2e19, 1e19);
  // Here even the difference of the ends overflows a double and becomes infinite, although each
  // end is finite.
  Line(bitmap, std::numeric_limits<double>::max(), 3, -std::numeric_limits<double>::max(), 3);
}

TEST(BitmapTest, LinesOutsideDrawNothing) {
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  bitmap.SetPenWidth(5);
  Line(bitmap, -100, -100, -3, -50);
  // A pen 5 wide reaches 2 pixels to each side, so a centre at 23 covers columns 21 to 25, while
  // the last column is 19. The centre at 21 further down covers 19 to 23 and shows.
  Line(bitmap, 23, -1e9, 23, 1e9);  // beyond the stamp's reach on the right
  Line(bitmap, -1e15, 1e15, 1e15, 1e15 + 1);
  EXPECT_TRUE(Lit(bitmap).empty());
  Line(bitmap, 21, -1e9, 21, 1e9);  // within the stamp's reach
  EXPECT_EQ(bitmap.Pixel(19, 10), kRed);
}

TEST(BitmapTest, NotANumberOrInfinityDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  Line(bitmap, nan, 5, 10, 5);
  Line(bitmap, 5, 5, 10, nan);
  Line(bitmap, -inf, 5, inf, 5);
  Line(bitmap, 3, 3, inf, 3);
  // The failed line still moved the pen, so this one starts at infinity and is dropped as well.
  // The next MoveTo makes the pen usable again.
  bitmap.LineTo(8, 8);  // from infinity
  EXPECT_TRUE(Lit(bitmap).empty());
  Line(bitmap, 1, 1, 3, 1);
  EXPECT_EQ(Lit(bitmap).size(), 2u);
}

TEST(BitmapTest, WidePensStampARoundPenAlongTheLine) {
  struct Case {
    int width;
    int thickness;  // across a horizontal or vertical line
  };
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}}) {
    SCOPED_TRACE(c.width);
    tk::Bitmap bitmap = BlackBitmap(40, 40);
    bitmap.SetPenWidth(c.width);
    Line(bitmap, 10, 10, 30, 10);
    // Kept clear of the other line: it covers at most columns 3 to 7, and the horizontal one rows
    // 8 to 12, so the counts along column 20 and row 25 each meet a single line.
    Line(bitmap, 5, 15, 5, 35);
    int across = 0;
    for (int y = 0; y < 40; ++y) across += bitmap.Pixel(20, y) == kRed;
    EXPECT_EQ(across, c.thickness);
    across = 0;
    for (int x = 0; x < 40; ++x) across += bitmap.Pixel(x, 25) == kRed;
    EXPECT_EQ(across, c.thickness);
  }
}

TEST(BitmapTest, PenOfWidthFiveIsASquareWithoutCorners) {
  tk::Bitmap bitmap = BlackBitmap(20, 20);
  bitmap.SetPenWidth(5);
  Line(bitmap, 10, 10, 11, 10);  // one step: one stamp at (10, 10)
  Pixels expected;
  // The sum of the distances reaches 4 only at the four corners, which leaves 25 - 4 = 21 pixels.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (std::abs(dx) + std::abs(dy) < 4) expected.insert({10 + dx, 10 + dy});
  EXPECT_EQ(Lit(bitmap), expected);
}

// A line a pixel wider is the thin line and the same line moved by one pixel across
// it, inside the bitmap and at its edges alike, whatever pen width is set.
TEST(BitmapTest, AWiderLineIsTheThinLineTwiceOnePixelApart) {
  std::srand(30);
  for (int i = 0; i < 3000; ++i) {
    // Ends run from -5 to 64 on a bitmap 60 wide, so lines inside, cut and wholly outside all
    // occur.
    const int x0 = std::rand() % 70 - 5, y0 = std::rand() % 70 - 5;
    const int x1 = std::rand() % 70 - 5, y1 = std::rand() % 70 - 5;
    SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " - " << x1 << "," << y1);
    tk::Bitmap wider = BlackBitmap(60, 60);
    wider.SetPenWidth(3);
    wider.WiderLineBetween(x0, y0, x1, y1);
    EXPECT_EQ(wider.PenWidth(), 3);
    tk::Bitmap twice = BlackBitmap(60, 60);
    // A line at exactly 45 degrees counts as flat, so its second copy is moved down, not right. A
    // different choice for the tie would light other pixels.
    const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
    twice.LineBetween(x0, y0, x1, y1);
    twice.LineBetween(x0 + (flat ? 0 : 1), y0 + (flat ? 1 : 0), x1 + (flat ? 0 : 1), y1 + (flat ? 1 : 0));
    ASSERT_EQ(Lit(wider), Lit(twice));
  }
}

TEST(BitmapTest, PenWidthIsHeldInItsRange) {
  tk::Bitmap bitmap(2, 2);
  bitmap.SetPenWidth(0);
  EXPECT_EQ(bitmap.PenWidth(), 1);
  bitmap.SetPenWidth(-7);
  EXPECT_EQ(bitmap.PenWidth(), 1);
  bitmap.SetPenWidth(1000000);
  EXPECT_EQ(bitmap.PenWidth(), tk::Bitmap::kMaxPenWidth);
}

class EllipseTest : public ::testing::Test {
 protected:
  // A red ring with a black inside around (20, 20) on a white bitmap.
  void SetUp() override {
    // The pen draws the outline and the brush fills the inside. The box covers pixels 15 to 24
    // each way, since its right and bottom edges at 25 are left out.
    bitmap.SetPenColor(kRed);
    bitmap.SetBrushColor(tk::clBlack);
    bitmap.Ellipse(kX - 5, kY - 5, kX + 5, kY + 5);
  }
  static constexpr int kX = 20;
  static constexpr int kY = 20;
  tk::Bitmap bitmap{40, 40};
};

TEST_F(EllipseTest, RingWithABlackInsideAndThePointOnTop) {
  EXPECT_EQ(bitmap.Pixel(kX, kY), tk::clBlack);
  for (auto [x, y] : {std::pair{kX - 5, kY}, {kX + 4, kY}, {kX, kY - 5}, {kX, kY + 4}})
    EXPECT_EQ(bitmap.Pixel(x, y), kRed) << x << "," << y;
  // Two pixels in from the outline, at 17 and 22, the brush already shows, which limits how thick
  // the ring may be.
  for (auto [x, y] : {std::pair{kX - 3, kY}, {kX + 2, kY}, {kX, kY - 3}, {kX, kY + 2}})
    EXPECT_EQ(bitmap.Pixel(x, y), tk::clBlack) << x << "," << y;
  bitmap.SetPixel(kX, kY, kRed);
  EXPECT_EQ(bitmap.Pixel(kX, kY), kRed);
  EXPECT_EQ(bitmap.Pixel(kX - 1, kY), tk::clBlack);
}

TEST_F(EllipseTest, StaysInItsBoxAndIsClosedAndSymmetric) {
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inBox = x >= kX - 5 && x < kX + 5 && y >= kY - 5 && y < kY + 5;
      if (!inBox) {
        EXPECT_EQ(bitmap.Pixel(x, y), tk::clWhite) << x << "," << y;
      }
    }
  }
  // Every row and every column of the box starts and ends in the outline.
  for (int i = kY - 5; i < kY + 5; ++i) {
    // The index i serves both as a row and as a column, with j running across it. That works only
    // while kX equals kY and the box is square.
    std::vector<int> row, column;
    for (int j = kX - 5; j < kX + 5; ++j) {
      if (bitmap.Pixel(j, i) != tk::clWhite) row.push_back(j);
      if (bitmap.Pixel(i, j) != tk::clWhite) column.push_back(j);
      // The box's centre lies between pixels: the ring is its own mirror image.
      EXPECT_EQ(bitmap.Pixel(j, i), bitmap.Pixel(2 * kX - 1 - j, i));
      EXPECT_EQ(bitmap.Pixel(j, i), bitmap.Pixel(j, 2 * kY - 1 - i));
    }
    ASSERT_FALSE(row.empty());
    ASSERT_FALSE(column.empty());
    EXPECT_EQ(bitmap.Pixel(row.front(), i), kRed);
    EXPECT_EQ(bitmap.Pixel(row.back(), i), kRed);
    EXPECT_EQ(bitmap.Pixel(i, column.front()), kRed);
    EXPECT_EQ(bitmap.Pixel(i, column.back()), kRed);
  }
}

TEST_F(EllipseTest, OutlineIsOnePixelThickForAThinPen) {
  int ring = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ring += bitmap.Pixel(x, y) == kRed;
  // Each red pixel has two red neighbours among its eight.
  for (int y = kY - 5; y < kY + 5; ++y) {
    for (int x = kX - 5; x < kX + 5; ++x) {
      if (bitmap.Pixel(x, y) != kRed) continue;
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && bitmap.Pixel(x + dx, y + dy) == kRed;
      EXPECT_GE(neighbours, 2) << x << "," << y;
    }
  }
  // A circle about 9 across has a circumference near 28; these bounds leave room for the
  // rasterising but not for a ring two pixels thick.
  EXPECT_GT(ring, 20);
  EXPECT_LT(ring, 40);
}

TEST(BitmapTest, EllipseAtTheEdgeOrFarAwayIsClipped) {
  tk::Bitmap bitmap = BlackBitmap(10, 10);
  bitmap.Ellipse(-5, -5, 5, 5);
  EXPECT_EQ(bitmap.Pixel(4, 0), kRed);
  // Far positions are held at 2 to the 30th, so adding or subtracting a radius of 5 cannot
  // overflow an int.
  const int far = tk::RoundToPixel(1e300);
  bitmap.Ellipse(far - 5, far - 5, far + 5, far + 5);
  bitmap.Ellipse(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                 std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  bitmap.Ellipse(6, 6, 6, 9);  // empty box
}

TEST(BitmapTest, RoundToPixelHoldsFarPositionsFarAway) {
  EXPECT_EQ(tk::RoundToPixel(2.5), 2);
  EXPECT_EQ(tk::RoundToPixel(3.5), 4);
  EXPECT_EQ(tk::RoundToPixel(-2.5), -2);
  EXPECT_EQ(tk::RoundToPixel(1e300), 1 << 30);
  EXPECT_EQ(tk::RoundToPixel(-1e300), -(1 << 30));
  // NaN compares false with both limits, so it needs a case of its own; it has to land far outside
  // on the negative side.
  EXPECT_LT(tk::RoundToPixel(std::numeric_limits<double>::quiet_NaN()), -(1 << 29));
}

TEST(BitmapTest, TextGoesThroughTheFontEngineOnTheBrush) {
  tk::Bitmap bitmap(60, 40);
  bitmap.SetBrushColor(kBlue);
  bitmap.CanvasFont().color = kRed;
  const tk::TextSize cell = tk::FixedFontEngine::Cell(bitmap.CanvasFont());
  EXPECT_EQ(bitmap.TextWidth("XY"), 2 * cell.width);
  EXPECT_EQ(bitmap.TextHeight("XY"), cell.height);
  bitmap.TextOut(3, 4, "XY");
  // The cell starts exactly at the given position, and its background is painted in the brush
  // colour, not left as it was.
  EXPECT_EQ(bitmap.Pixel(3, 4), kBlue);        // background of the cell
  EXPECT_EQ(bitmap.Pixel(4, 5), kRed);         // the character
  EXPECT_EQ(bitmap.Pixel(2, 4), tk::clWhite);  // before the text
  bitmap.TextOut(-1000000000, 1000000000, "far");
}

TEST(BitmapTest, DrawCopiesOneBitmapOntoAnotherClipped) {
  tk::Bitmap source = BlackBitmap(4, 4);
  source.SetPixel(3, 3, kRed);
  tk::Bitmap target(10, 10);
  // The source's (3, 3) lands on (1, 1), and (2, 2) lies just past its last row and column, so it
  // stays white.
  target.Draw(-2, -2, source);
  EXPECT_EQ(target.Pixel(0, 0), tk::clBlack);
  EXPECT_EQ(target.Pixel(1, 1), kRed);
  EXPECT_EQ(target.Pixel(2, 2), tk::clWhite);
  target.Draw(8, 9, source);
  EXPECT_EQ(target.Pixel(9, 9), tk::clBlack);
  target.Draw(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), source);
  // Copying in place from left to right would first overwrite the red (1, 1) with the black (0, 1)
  // and then carry that black on to (2, 1).
  target.Draw(1, 0, target);  // onto itself: as from a copy
  EXPECT_EQ(target.Pixel(2, 1), kRed);
}

}  // namespace
