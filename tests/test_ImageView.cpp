// The view of the picture as a value: placing projected points, the steps of the
// scale, the zoom about a fixed place, the fit, the depth cue and the stereo colours.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "geometry/ImageView.h"

namespace {

constexpr int kSize = 458;
constexpr double kCentre = kSize / 2.0;

ImageView View(double scale, int panX = 0, int panY = 0) {
  ImageView view;
  view.scale = scale;
  view.panX = panX;
  view.panY = panY;
  return view;
}

TEST(ImageView, PlacesAboutTheCentreThenPans) {
  struct Case {
    const char* name;
    ImageView view;
    TPoint2D projected, placed;
  };
  const Case cases[] = {
      {"start: as projected, fractions kept", View(1), {12.3456789, -4000.25}, {12.3456789, -4000.25}},
      {"scale 2 about the centre", View(2), {239, 219}, {249, 209}},
      {"the centre stays at any scale", View(64), {kCentre, kCentre}, {kCentre, kCentre}},
      {"pan after the scale", View(4, 10, -20), {230, 228}, {243, 205}},
      {"pan alone", View(1, -3, 7), {100.5, 100.5}, {97.5, 107.5}},
      {"a sixteenth", View(1.0 / 16, 0, 0), {229 + 160, 229 - 32}, {239, 227}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPoint2D placed = c.view.Place(c.projected, kSize, kSize);
    EXPECT_DOUBLE_EQ(placed.X, c.placed.X);
    EXPECT_DOUBLE_EQ(placed.Y, c.placed.Y);
    const TPoint2D back = c.view.Unplace(placed, kSize, kSize);
    EXPECT_NEAR(back.X, c.projected.X, 1e-9);
    EXPECT_NEAR(back.Y, c.projected.Y, 1e-9);
  }
  // An odd width puts the centre at a half pixel, as the projection does.
  const TPoint2D odd = View(2).Place({400.5, 0}, 801, 600);
  EXPECT_DOUBLE_EQ(odd.X, 400.5);
}

TEST(ImageView, StepsByAQuarterOctaveWithinItsRange) {
  const TPoint2D centre{kCentre, kCentre};
  auto zoomed = [&](double scale, int steps) { return View(scale).Zoomed(steps, centre, kSize, kSize).scale; };
  EXPECT_EQ(zoomed(1, 4), 2);
  EXPECT_EQ(zoomed(1, -4), 0.5);
  EXPECT_DOUBLE_EQ(zoomed(1, 1), std::pow(2, 0.25));
  EXPECT_EQ(zoomed(1, 24), 64);
  EXPECT_EQ(zoomed(1, -16), 1.0 / 16);
  EXPECT_EQ(zoomed(64, 1), 64);
  EXPECT_EQ(zoomed(1.0 / 16, -3), 1.0 / 16);
  EXPECT_EQ(zoomed(1, 1000), 64);
  // Four steps up and four down come back to exactly 1, one at a time.
  ImageView view;
  for (int i = 0; i < 4; ++i) view = view.Zoomed(1, centre, kSize, kSize);
  for (int i = 0; i < 4; ++i) view = view.Zoomed(-1, centre, kSize, kSize);
  EXPECT_EQ(view.scale, 1);
  EXPECT_TRUE(view.PlacesAsProjected());
  // A scale between two steps (after a fit) goes to the next step either way.
  EXPECT_DOUBLE_EQ(zoomed(2.5, 1), std::pow(2, 1.5));
  EXPECT_DOUBLE_EQ(zoomed(2.5, -1), std::pow(2, 1.25));
  EXPECT_DOUBLE_EQ(zoomed(2.5, 2), std::pow(2, 1.75));
}

// The wheel zooms about the pointer: what was under it stays under it.
TEST(ImageView, ZoomKeepsThePlaceUnderThePointer) {
  struct Case {
    ImageView view;
    TPoint2D pointer;
    int steps;
  };
  const Case cases[] = {
      {View(1), {229, 229}, 1},       {View(1), {0, 0}, 1},           {View(1), {457, 12}, 3},
      {View(2, 15, -40), {100, 300}, -1}, {View(4, -300, 250), {400, 50}, 5},
      {View(64, 5000, -7000), {1, 456}, -24}, {View(1.0 / 16, 3, 4), {300, 300}, 2},
      {View(2.5, 7, 9), {57, 402}, 1},    {View(std::pow(2, 0.75), 0, 0), {228, 230}, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.view.scale) + " at " + std::to_string(c.pointer.X) + ", " +
                 std::to_string(c.pointer.Y) + " by " + std::to_string(c.steps));
    const TPoint2D projected = c.view.Unplace(c.pointer, kSize, kSize);
    const ImageView zoomed = c.view.Zoomed(c.steps, c.pointer, kSize, kSize);
    EXPECT_NE(zoomed.scale, c.view.scale);
    const TPoint2D placed = zoomed.Place(projected, kSize, kSize);
    EXPECT_LE(std::abs(placed.X - c.pointer.X), 0.5);
    EXPECT_LE(std::abs(placed.Y - c.pointer.Y), 0.5);
  }
}

TEST(ImageView, ScaleInWholePercent) {
  EXPECT_EQ(View(1).ScalePercent(), 100);
  EXPECT_EQ(View(2.5).ScalePercent(), 250);
  EXPECT_EQ(View(std::pow(2, 0.25)).ScalePercent(), 119);
  EXPECT_EQ(View(1.0 / 16).ScalePercent(), 6);  // 6.25, the half to the even neighbour
  EXPECT_EQ(View(64).ScalePercent(), 6400);
}

// "Показать всё": the wider side 16 pixels from either edge, the box in the middle.
TEST(ImageView, FitsABoxWithItsWiderSideSixteenPixelsFromTheEdges) {
  struct Case {
    const char* name;
    ImageView::Box box;
  };
  const Case cases[] = {
      {"a small square in the middle", {219, 219, 239, 239}},
      {"wider than high, off to the left", {-900, 100, -300, 140}},
      {"higher than wide, below", {500, 600, 520, 2000}},
      {"much larger than the picture", {-2500, -2000, 3500, 2000}},
      {"the picture's own size", {16, 16, 442, 442}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageView start = View(3, 40, -50);
    start.depthCue = true;
    const ImageView fitted = start.Fitted(c.box, kSize, kSize);
    const TPoint2D topLeft = fitted.Place({c.box.left, c.box.top}, kSize, kSize);
    const TPoint2D bottomRight = fitted.Place({c.box.right, c.box.bottom}, kSize, kSize);
    const bool wide = c.box.right - c.box.left >= c.box.bottom - c.box.top;
    const double from = wide ? topLeft.X : topLeft.Y, to = wide ? bottomRight.X : bottomRight.Y;
    EXPECT_NEAR(from, 16, 0.5);
    EXPECT_NEAR(to, kSize - 16, 0.5);
    EXPECT_NEAR((topLeft.X + bottomRight.X) / 2, kCentre, 0.5);
    EXPECT_NEAR((topLeft.Y + bottomRight.Y) / 2, kCentre, 0.5);
    EXPECT_TRUE(fitted.depthCue);
  }
  // Beyond the scale's range the box is only centred.
  const ImageView tiny = View(1).Fitted(ImageView::Box{10, 10, 11, 11}, kSize, kSize);
  EXPECT_EQ(tiny.scale, 64);
  EXPECT_EQ(tiny.Place({10.5, 10.5}, kSize, kSize).X, kCentre);
  EXPECT_EQ(View(1).Fitted(ImageView::Box{-1e7, -1e7, 1e7, 1e7}, kSize, kSize).scale, 1.0 / 16);
  // One place: scale 1, that place in the middle.
  const ImageView one = View(5, 1, 1).Fitted(ImageView::Box{329, 129, 329, 129}, kSize, kSize);
  EXPECT_EQ(one.scale, 1);
  EXPECT_EQ(one.panX, -100);
  EXPECT_EQ(one.panY, 100);
  // Nothing drawn: scale 1 and no pan.
  const ImageView none = View(5, 1, 1).Fitted(std::nullopt, kSize, kSize);
  EXPECT_TRUE(none.PlacesAsProjected());
}

TEST(ImageView, BoxOfPointsLeavesOutWhatIsNoNumber) {
  BoxOfPoints box;
  EXPECT_FALSE(box.Box());
  box.Include({5, 7});
  box.Include({NAN, 1000});
  box.Include({-3, INFINITY});
  box.Include({2, -1});
  ASSERT_TRUE(box.Box());
  EXPECT_EQ(box.Box()->left, 2);
  EXPECT_EQ(box.Box()->right, 5);
  EXPECT_EQ(box.Box()->top, -1);
  EXPECT_EQ(box.Box()->bottom, 7);
}

TEST(DepthCue, FullAtTheNearestAndAThirdAndMoreAtTheFarthest) {
  DepthCue cue;
  EXPECT_EQ(cue.Brightness(5), 1);
  cue.Include(40);
  EXPECT_EQ(cue.Brightness(40), 1) << "one depth: nothing is dimmed";
  cue.Include(-60);
  cue.Include(0);
  EXPECT_DOUBLE_EQ(cue.Brightness(40), 1);
  EXPECT_DOUBLE_EQ(cue.Brightness(-60), 0.35);
  EXPECT_DOUBLE_EQ(cue.Brightness(-10), 0.675);
  EXPECT_DOUBLE_EQ(cue.Brightness(-500), 0.35);
  // Each channel dimmed and rounded: 255 * 0.35 = 89.25, 128 * 0.675 = 86.4.
  EXPECT_EQ(cue.Dim(0xFFFFFF, -60), 0x595959u);
  EXPECT_EQ(cue.Dim(0x008000, -10), 0x005600u);
  EXPECT_EQ(cue.Dim(0x123456, 40), 0x123456u);
}

TEST(Stereo, ColoursBecomeTheirBrightness) {
  EXPECT_EQ(Brightness(tk::clWhite), 255u);
  EXPECT_EQ(Brightness(tk::clBlack), 0u);
  EXPECT_EQ(Brightness(0x0000FF), 76u);   // red: 76.245
  EXPECT_EQ(Brightness(0x00FF00), 150u);  // lime: 149.685
  EXPECT_EQ(Brightness(0xFF0000), 29u);   // blue: 29.07
  EXPECT_EQ(Brightness(0x808080), 128u);
  EXPECT_EQ(StereoColor(200, 0), 0x0000C8u);
  EXPECT_EQ(StereoColor(0, 17), 0x111100u);
  EXPECT_EQ(StereoColor(255, 255), tk::clWhite);
}

}  // namespace
