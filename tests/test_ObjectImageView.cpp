// The image builder under a view: the red-cyan stereo picture made of the two eyes'
// pictures, the eyes' parallax, the depth cue over sub-projects, and the SVG vectors
// following the scale, the pan, the cue and the stereo.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "geometry/ObjectImage.h"
#include "model/Model.h"
#include "project/GroupEntry.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/HeadlessHost.h"

namespace {

constexpr int kSize = 458;
constexpr int kCentre = kSize / 2;

class ObjectImageViewTest : public ::testing::Test {
 protected:
  ObjectImageViewTest() {
    input.projectOpen = true;
    input.distance = "1000";
    input.angleX = "10";
    input.angleY = "-25";
    input.angleZ = "35";
    input.selectedPoint = 1;
    input.selectedLine = 2;
    input.points = &points;
    input.lines = &lines;
    input.groups = &groups;
    const char* colors[] = {"clred", "cllime", "clblue", "clyellow", "claqua", "clfuchsia", "clwhite", "clolive"};
    int n = 0;
    for (int x : {-120, 120})
      for (int y : {-120, 120})
        for (int z : {-120, 120}) {
          points.Append(std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) +
                        "| Z=" + std::to_string(z) + "| COL=" + colors[n]);
          ++n;
        }
    const int edges[][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7}, {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    n = 0;
    for (auto [a, b] : edges) {
      lines.Append(std::to_string(n) + "| P1=" + std::to_string(a) + "| P2=" + std::to_string(b) + "| COL=" +
                   colors[n % 8]);
      ++n;
    }
    WriteBytes(dir.File("sub.txt"), ProjectFileBytes({"0| X=0| Y=-40| Z=0| COL=clmaroon", "1| X=0| Y=40| Z=0| COL=clteal"},
                                                     {"0| P1=0| P2=1| COL=clnavy"}));
    groups.Append(GroupEntryText(TFLType{dir.File("sub.txt"), 200, 30, -60, 0, 0, 40}));
  }

  tk::Bitmap Draw(const ImageView& view) {
    tk::Bitmap image(kSize, kSize);
    PrepareObjectImage(image);
    input.view = view;
    ObjectImageBuilder builder;
    EXPECT_TRUE(builder.RebuildObject(input, image, {}));
    return image;
  }
  static ImageView Eye(ImageView::Eye eye, ImageView view = {}) {
    view.eye = eye;
    return view;
  }
  static ImageView Stereo(ImageView view = {}) {
    view.stereo = true;
    return view;
  }

  tk::HeadlessHost host;
  TempDir dir;
  ItemList points, lines, groups;
  ObjectImageInput input;
};

TEST_F(ObjectImageViewTest, StereoIsTheLeftEyeInRedAndTheRightEyeInGreenAndBlue) {
  ImageView zoomed;
  zoomed.scale = 1.5;
  zoomed.panX = -20;
  zoomed.depthCue = true;
  for (bool perspective : {true, false})
    for (const ImageView& view : {ImageView{}, zoomed}) {
      SCOPED_TRACE(std::string(perspective ? "perspective" : "parallel") + (view.depthCue ? ", zoomed and cued" : ""));
      input.perspective = perspective;
      const tk::Bitmap left = Draw(Eye(ImageView::Eye::Left, view));
      const tk::Bitmap right = Draw(Eye(ImageView::Eye::Right, view));
      const tk::Bitmap stereo = Draw(Stereo(view));
      int differ = 0, mismatched = 0;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          const tk::Color l = left.Pixel(x, y), r = right.Pixel(x, y), s = stereo.Pixel(x, y);
          differ += l != r;
          mismatched += s != StereoColor(Brightness(l), Brightness(r));
        }
      EXPECT_EQ(mismatched, 0);
      EXPECT_GT(differ, 100) << "the eyes see the model from two places";
    }
}

// Looked at with the red filter on the left eye, what is nearer than the picture's
// plane is seen in front of it: its left picture lies to the right of its right one.
TEST_F(ObjectImageViewTest, TheEyesSeeNearPointsApartAndThePictureSPlaneAsOne) {
  points.Assign({"0| X=0| Y=-60| Z=0| COL=clwhite", "1| X=300| Y=0| Z=0| COL=clwhite", "2| X=-300| Y=0| Z=60| COL=clwhite"});
  lines.Clear();
  groups.Clear();
  input.axisLines = false;
  input.selectedPoint = -1;
  input.angleX = input.angleY = input.angleZ = "0";
  struct Case {
    bool perspective;
    int nearShift;  // right of the middle eye's place for the left eye, at X = 300
  };
  // With perspective: half the eye distance times X / distance, 245.67 / 2 * 0.3.
  // Without: 300 * sin(2 degrees).
  for (auto [perspective, nearShift] : {Case{true, 37}, Case{false, 10}}) {
    SCOPED_TRACE(perspective ? "perspective" : "parallel");
    input.perspective = perspective;
    const tk::Bitmap left = Draw(Eye(ImageView::Eye::Left));
    const tk::Bitmap right = Draw(Eye(ImageView::Eye::Right));
    EXPECT_EQ(left.Pixel(kCentre + nearShift, kCentre), tk::clWhite);
    EXPECT_EQ(right.Pixel(kCentre - nearShift, kCentre), tk::clWhite);
    // The far point the other way round: seen behind the picture.
    const int farY = kCentre - static_cast<int>(std::lround(60 * (perspective ? 0.7 : 1)));
    EXPECT_EQ(left.Pixel(kCentre - nearShift, farY), tk::clWhite);
    EXPECT_EQ(right.Pixel(kCentre + nearShift, farY), tk::clWhite);
    if (perspective) {
      EXPECT_EQ(left.Pixel(kCentre - 60, kCentre), tk::clWhite) << "in the plane X = 0 both eyes see one place";
      EXPECT_EQ(right.Pixel(kCentre - 60, kCentre), tk::clWhite);
    }
  }
}

// The cue's range is that of everything drawn, the sub-projects included.
TEST_F(ObjectImageViewTest, DepthCueReachesOverTheSubProjects) {
  points.Assign({"0| X=0| Y=-60| Z=0| COL=clwhite", "1| X=0| Y=60| Z=0| COL=clwhite"});
  lines.Assign({"0| P1=0| P2=1| COL=clwhite"});
  groups.Clear();
  // A sub-project 100 nearer and one 100 farther.
  WriteBytes(dir.File("one.txt"), ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clwhite"}, {}));
  groups.Append(GroupEntryText(TFLType{dir.File("one.txt"), 100, 0, 80, 0, 0, 0}));
  groups.Append(GroupEntryText(TFLType{dir.File("one.txt"), -100, 0, -80, 0, 0, 0}));
  input.axisLines = false;
  input.perspective = false;
  input.selectedPoint = input.selectedLine = -1;
  input.angleX = input.angleY = input.angleZ = "0";
  ImageView cued;
  cued.depthCue = true;
  const tk::Bitmap image = Draw(cued);
  EXPECT_EQ(image.Pixel(kCentre + 30, kCentre), 0xACACACu);  // the middle: 172
  EXPECT_EQ(image.Pixel(kCentre, kCentre - 80), tk::clWhite);
  EXPECT_EQ(image.Pixel(kCentre, kCentre + 80), 0x595959u);
}

// Everything the picture draws moves with the scale and the pan: the marks of the
// selection, the previews, the sub-projects, the axes and their labels.
TEST_F(ObjectImageViewTest, EverythingDrawnFollowsTheScaleAndThePan) {
  points.Assign({"0| X=0| Y=-30| Z=10| COL=clred", "1| X=0| Y=40| Z=-20| COL=cllime"});
  lines.Assign({"0| P1=0| P2=1| COL=clblue"});
  groups.Clear();
  WriteBytes(dir.File("one.txt"), ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clyellow"}, {}));
  groups.Append(GroupEntryText(TFLType{dir.File("one.txt"), 0, 50, 50, 0, 0, 0}));
  input.perspective = false;
  input.angleX = input.angleY = input.angleZ = "0";
  input.selectedPoint = 0;
  input.selectedLine = 0;
  FlagTable used;
  used.Set(0, true);
  used.Set(1, true);
  input.preview.pointUsed = &used;
  ImageView view;
  view.scale = 2;
  view.panX = -37;
  view.panY = 25;
  // The place of a pixel drawn at (x, y) at the start view.
  auto at = [&](int x, int y) {
    const TPoint2D placed = view.Place({static_cast<double>(x), static_cast<double>(y)}, kSize, kSize);
    return std::pair(tk::RoundToPixel(placed.X), tk::RoundToPixel(placed.Y));
  };
  struct Case {
    const char* name;
    int previewSource;  // -1 for none
    std::array<std::string_view, 5> edits;
    std::pair<int, int> place;   // where the thing is drawn at the start view
    std::pair<int, int> offset;  // a pixel of it this far from its place, at any scale
    tk::Color color;
  };
  const Case cases[] = {
      {"the point", -1, {}, {199, 219}, {0, 0}, 0x0000FF},
      {"the ring of the selected point", -1, {}, {199, 219}, {-5, 0}, 0x0000FF},
      {"the thick selected segment", -1, {}, {234, 234}, {0, 2}, 0xFF0000},
      {"the sub-project's point", -1, {}, {279, 179}, {0, 0}, 0x00FFFF},
      {"the point dialog's ring", kPointDialogPreview, {"", "0", "-40", "-40", "clfuchsia"}, {189, 269}, {-5, 0},
       0xFF00FF},
      {"the line dialog's thick segment", kLineDialogPreview, {"", "", "0", "1", "clwhite"}, {234, 234}, {0, -2},
       tk::clWhite},
      {"the Z axis", -1, {}, {229, 150}, {0, 0}, tk::clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.previewActive = c.previewSource >= 0;
    input.previewSource = c.previewSource;
    for (std::size_t i = 0; i < c.edits.size(); ++i) input.preview.edits[i] = c.edits[i];
    const auto [dx, dy] = c.offset;
    ASSERT_EQ(Draw({}).Pixel(c.place.first + dx, c.place.second + dy), c.color);
    const auto [x, y] = at(c.place.first, c.place.second);
    EXPECT_EQ(Draw(view).Pixel(x + dx, y + dy), c.color) << x << ", " << y;
  }
  // The label at the X axis's end, which points at the viewer, keeps its size.
  const tk::TextSize cell = tk::FixedFontEngine::Cell(tk::Font{"courier new", 12, tk::clWhite});
  const auto [labelX, labelY] = at(kCentre, kCentre);
  const tk::Bitmap zoomed = Draw(view);
  EXPECT_EQ(zoomed.Pixel(labelX + 1, labelY + 1), tk::clWhite);
  EXPECT_EQ(zoomed.Pixel(labelX + cell.width, labelY + 1), tk::clBlack);
}

// The farthest coordinates at the largest scale and pan, through every way of drawing
// and fitting: nothing overflows, and what lies far away is cut off.
TEST_F(ObjectImageViewTest, FarCoordinatesAtTheLargestScaleAndPan) {
  points.Assign({"0| X=2147483647| Y=-2147483648| Z=2147483647| COL=clred",
                 "1| X=-2147483648| Y=2147483647| Z=-2147483648| COL=cllime", "2| X=0| Y=0| Z=0| COL=clblue"});
  lines.Assign({"0| P1=0| P2=1| COL=clwhite", "1| P1=1| P2=2| COL=clwhite", "2| P1=2| P2=0| COL=clwhite"});
  for (bool perspective : {true, false})
    for (int pan : {ImageView::kMaxPan, -ImageView::kMaxPan, 0}) {
      input.perspective = perspective;
      ImageView view;
      view.scale = ImageView::kMaxScale;
      view.panX = pan;
      view.panY = -pan;
      view.depthCue = true;
      view.stereo = true;
      Draw(view);
      ObjectImageBuilder builder;
      std::string svg;
      input.view = view;
      EXPECT_TRUE(builder.WriteSvg(input, kSize, kSize, svg, {}));
      std::optional<ImageView::Box> box;
      ASSERT_TRUE(builder.FindDrawnBox(input, kSize, kSize, box, {}));
      ASSERT_TRUE(box);
      const ImageView fitted = view.Fitted(box, kSize, kSize);
      EXPECT_GE(fitted.scale, ImageView::kMinScale);
      EXPECT_LE(std::abs(fitted.panX), ImageView::kMaxPan);
      EXPECT_EQ(fitted.Zoomed(-100, {0, 0}, kSize, kSize).scale, ImageView::kMinScale);
    }
}

// The numbers of the SVG's <line> elements, in order.
std::vector<std::vector<double>> SvgLines(const std::string& svg) {
  std::vector<std::vector<double>> found;
  for (std::size_t at = svg.find("<line "); at != std::string::npos; at = svg.find("<line ", at + 1)) {
    double x1, y1, x2, y2;
    unsigned colour;
    if (std::sscanf(svg.c_str() + at, R"(<line x1="%lf" y1="%lf" x2="%lf" y2="%lf" stroke="#%6x")", &x1, &y1, &x2,
                    &y2, &colour) == 5)
      found.push_back({x1, y1, x2, y2, static_cast<double>(colour)});
  }
  return found;
}

TEST_F(ObjectImageViewTest, SvgFollowsTheView) {
  points.Assign({"0| X=0| Y=-60| Z=20| COL=clwhite", "1| X=0| Y=60| Z=-20| COL=clred"});
  lines.Assign({"0| P1=0| P2=1| COL=cllime"});
  groups.Clear();
  input.axisLines = false;
  input.perspective = false;
  input.angleX = input.angleY = input.angleZ = "0";
  ObjectImageBuilder builder;
  std::string svg;
  ImageView view;
  view.scale = 2;
  view.panX = 7;
  view.panY = -3;
  input.view = view;
  ASSERT_TRUE(builder.WriteSvg(input, kSize, kSize, svg, {}));
  // (169, 209) and (289, 249) scaled by 2 about the centre and moved.
  ASSERT_EQ(SvgLines(svg), (std::vector<std::vector<double>>{{116, 186, 356, 266, 0x00ff00}}));
  EXPECT_NE(svg.find(R"(<rect x="355.5" y="265.5" width="1" height="1" fill="#ff0000"/>)"), std::string::npos);

  view.depthCue = true;
  view.stereo = true;
  input.view = view;
  input.perspective = true;
  ASSERT_TRUE(builder.WriteSvg(input, kSize, kSize, svg, {}));
  const auto stereo = SvgLines(svg);
  ASSERT_EQ(stereo.size(), 2u);
  // Lime's brightness 150 in red for the left eye, in green and blue for the right
  // one, drawn over the left one so that the brighter channel shows.
  EXPECT_EQ(stereo[0][4], 0x960000);
  EXPECT_EQ(stereo[1][4], 0x009696);
  EXPECT_LT(svg.find("</g>\n<g style=\"mix-blend-mode:lighten\">"), svg.find("#009696"));
  // In the plane X = 0 the eyes see the segment where the middle eye does.
  EXPECT_EQ(stereo[0], (std::vector<double>{116, 186, 356, 266, 0x960000}));
}

}  // namespace
