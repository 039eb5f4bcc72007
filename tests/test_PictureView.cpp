// The View menu in the main window: the scale and the pan of the picture with the
// keys, the wheel and the drags, "Показать всё", the standard views, the depth cue
// and the stereo, and what follows the view: picking, tool tips and the exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "geometry/FileFormats.h"
#include "geometry/ImageView.h"
#include "project/GroupEntry.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

// At the start view a point (0, Y, Z) lands at (229 + Y, 229 - Z), with or without
// perspective.
constexpr int kCentre = 229;
constexpr int kSize = 458;
constexpr tk::Color kRed = 0x0000FF;

struct Lit {
  int left = kSize, top = kSize, right = -1, bottom = -1;
};

class PictureViewTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }

  tk::Image& Image() { return Main().Image1; }
  ImageView& View() { return Main().PictureView; }
  void AxesOff() { Click(Main().BitBtn1); }
  void Parallel() { Click(Main().CheckBox1); }
  void Key(const std::string& keys) { ASSERT_TRUE(host.ShortCut(Main(), keys)) << keys; }
  // Closes the project, taken as unchanged, and makes a new one.
  void Restart() {
    Main().ProjectSaved = true;
    Choose("N6");
    NewProject();
  }
  // No point ringed, no segment thick.
  void NoSelection() {
    Main().SelectedPoint = -1;
    Main().SelectedLine = -1;
  }
  // A drag with the button from (x, y) by the moves given, each told in a pass of its own.
  void Drag(tk::MouseButton button, tk::ShiftState shift, int x, int y, const std::vector<std::pair<int, int>>& moves) {
    host.MouseDown(Image(), x, y, button, shift);
    for (auto [dx, dy] : moves) {
      x += dx;
      y += dy;
      host.MouseMove(Image(), x, y);
      host.ProcessEvents();
    }
    host.MouseUp(Image(), x, y, button);
  }
  void ClickImage(int x, int y) {
    host.MouseDown(Image(), x, y);
    host.MouseUp(Image(), x, y);
  }
  // The box of the pixels that are not black.
  Lit LitBox() {
    Lit lit;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (Pixel(x, y) != tk::clBlack) {
          lit.left = std::min(lit.left, x);
          lit.right = std::max(lit.right, x);
          lit.top = std::min(lit.top, y);
          lit.bottom = std::max(lit.bottom, y);
        }
    return lit;
  }
  std::vector<std::uint32_t> Pixels() { return {Picture().Bits(), Picture().Bits() + kSize * kSize}; }
  // Where the view puts the picture's pixel of a point drawn at (x, y) at the start view.
  std::pair<int, int> Placed(double x, double y) {
    const TPoint2D placed = View().Place({x, y}, kSize, kSize);
    return {tk::RoundToPixel(placed.X), tk::RoundToPixel(placed.Y)};
  }
};

TEST_F(PictureViewTest, ViewMenuIsThereWhileAProjectIsOpen) {
  const char* items[] = {"N90", "N91", "N92", "N93", "N94", "N95", "N96", "N97", "N98", "N99", "N100"};
  for (const char* item : items) EXPECT_TRUE(Menu(item).Enabled()) << item;
  EXPECT_TRUE(Menu("N99").Checkable());
  EXPECT_TRUE(Menu("N100").Checkable());
  Choose("N6");
  for (const char* item : items) EXPECT_FALSE(Menu(item).Enabled()) << item;
  // Its keys do nothing then.
  for (const char* keys : {"Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+F"}) host.ShortCut(Main(), keys);
  EXPECT_EQ(View(), ImageView{});
  EXPECT_EQ(Status(), "");
}

TEST_F(PictureViewTest, KeysScaleAboutTheCentreAndTheStatusLineSaysTheScale) {
  AxesOff();
  ApplyPoint("NewPoint(0,80,-40,clred)");
  struct Step {
    const char* keys;
    double scale;
    const char* status;
  };
  const Step steps[] = {
      {"Ctrl++", std::pow(2, 0.25), "Масштаб: 119%"},    {"Ctrl+Shift++", std::pow(2, 0.5), "Масштаб: 141%"},
      {"Ctrl+=", std::pow(2, 0.75), "Масштаб: 168%"},    {"Ctrl+-", std::pow(2, 0.5), "Масштаб: 141%"},
      {"Ctrl+0", 1, "Масштаб: 100%"},                    {"Ctrl+-", std::pow(2, -0.25), "Масштаб: 84%"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    Key(step.keys);
    EXPECT_DOUBLE_EQ(View().scale, step.scale);
    EXPECT_EQ(View().panX, 0);
    EXPECT_EQ(Status(), step.status);
    const auto [x, y] = Placed(kCentre + 80, kCentre + 40);
    EXPECT_EQ(Pixel(x, y), kRed);
  }
  for (int i = 0; i < 30; ++i) Key("Ctrl+-");
  EXPECT_EQ(View().scale, 1.0 / 16);
  EXPECT_EQ(Status(), "Масштаб: 6%");
  for (int i = 0; i < 50; ++i) Key("Ctrl++");
  EXPECT_EQ(View().scale, 64);
  EXPECT_EQ(Status(), "Масштаб: 6400%");
  Choose("N93");
  EXPECT_EQ(View(), ImageView{});
  EXPECT_EQ(Pixel(kCentre + 80, kCentre + 40), kRed);
}

// The wheel zooms by a step a notch about the place under the pointer: the point
// there stays there.
TEST_F(PictureViewTest, WheelKeepsThePointUnderThePointer) {
  constexpr tk::Color kBlue = 0xFF0000;
  struct Case {
    int y, z;  // the red point, at (229 + y, 229 - z) at the start view
    int steps;
  };
  const Case cases[] = {{3, 0, 1}, {150, 100, 1}, {-200, -180, 3}, {-90, 60, -2}, {220, -228, 5}, {1, 2, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + ", " + std::to_string(c.z) + " by " + std::to_string(c.steps));
    Restart();
    AxesOff();
    // A blue point too, to be zoomed about from the scale and the pan the first wheel gave.
    const int blueY = -c.z / 2, blueZ = c.y / 2;
    ApplyPoint("NewPoint(0," + std::to_string(c.y) + "," + std::to_string(c.z) + ",clred)");
    ApplyPoint("NewPoint(0," + std::to_string(blueY) + "," + std::to_string(blueZ) + ",clblue)");
    const int x = kCentre + c.y, y = kCentre - c.z;
    ASSERT_EQ(Pixel(x, y), kRed);
    host.MouseWheel(Image(), x, y, c.steps);
    EXPECT_NE(View().scale, 1);
    EXPECT_EQ(Pixel(x, y), kRed);
    EXPECT_EQ(Status(), "Масштаб: " + std::to_string(View().ScalePercent()) + "%");

    const auto [bx, by] = Placed(kCentre + blueY, kCentre - blueZ);
    if (bx < 0 || by < 0 || bx >= kSize || by >= kSize) continue;
    ASSERT_EQ(Pixel(bx, by), kBlue);
    host.MouseWheel(Image(), bx, by, -c.steps - 1);
    // The pointer was on the point's pixel, within half a pixel of the point itself.
    int near = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) near += Pixel(bx + dx, by + dy) == kBlue;
    EXPECT_EQ(near, 1);
  }
}

TEST_F(PictureViewTest, DragsWithTheRightOrMiddleButtonOrWithShiftMoveThePicture) {
  AxesOff();
  ApplyPoint("NewPoint(0,10,20,clred)");
  const std::vector<std::pair<int, int>> moves = {{5, 0}, {10, -5}, {15, -15}};
  struct Case {
    const char* name;
    tk::MouseButton button;
    tk::ShiftState shift;
  };
  const Case cases[] = {
      {"right button", tk::MouseButton::Right, {}},
      {"middle button", tk::MouseButton::Middle, {}},
      {"left button with Shift", tk::MouseButton::Left, {.shift = true}},
  };
  int along = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t drawings = Main().ImageDrawings();
    Drag(c.button, c.shift, 100, 100, moves);
    along += 30;
    EXPECT_EQ(View().panX, along);
    EXPECT_EQ(View().panY, -20 * along / 30);
    EXPECT_EQ(Main().ImageDrawings(), drawings + moves.size());
    EXPECT_EQ(Pixel(kCentre + 10 + along, kCentre - 20 - 20 * along / 30), kRed);
    EXPECT_EQ(Main().Edit6.Text(), "0");
    EXPECT_EQ(Main().Edit7.Text(), "0");
  }
  // A plain left drag still turns the view and leaves the picture where it is.
  Drag(tk::MouseButton::Left, {}, 100, 100, {{20, 0}});
  EXPECT_EQ(Main().Edit7.Text(), "10");
  EXPECT_EQ(View().panX, along);
  // Only the point is a step of the history.
  EXPECT_EQ(Main().History.UndoCount(), 1);
}

struct Placement {
  const char* name;
  std::vector<std::string> points;  // NewPoint procedures
  bool perspective;
  const char* angles[3];
  bool subProject;
};

TEST_F(PictureViewTest, ShowAllFitsTheModelWithSixteenPixelsToSpareOnTheWiderSide) {
  TempDir dir;
  WriteBytes(dir.File("sub.txt"), ProjectFileBytes({"0| X=0| Y=-30| Z=0| COL=clred", "1| X=0| Y=30| Z=10| COL=clred"},
                                                   {"0| P1=0| P2=1| COL=clred"}));
  const Placement cases[] = {
      {"two points close together", {"NewPoint(0,3,4,clred)", "NewPoint(0,13,-11,clred)"}, false, {"0", "0", "0"},
       false},
      {"a wide flat model off to the side",
       {"NewPoint(0,300,10,clred)", "NewPoint(0,900,30,clred)", "NewPoint(0,600,-20,clred)"},
       false,
       {"0", "0", "0"},
       false},
      {"a tall model", {"NewPoint(0,-5,-2000,clred)", "NewPoint(0,40,1500,clred)"}, false, {"0", "0", "0"}, false},
      {"turned in perspective",
       {"NewPoint(100,-100,100,clred)", "NewPoint(-100,100,-100,clred)", "NewPoint(100,100,-100,clred)",
        "NewPoint(-100,-100,100,clred)"},
       true,
       {"20", "-35", "50"},
       false},
      {"a sub-project far from the model", {"NewPoint(0,0,0,clred)"}, false, {"0", "0", "0"}, true},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AxesOff();
    NoSelection();
    if (!c.perspective) Parallel();
    Retype(Main().Edit5, c.angles[0]);
    Retype(Main().Edit6, c.angles[1]);
    Retype(Main().Edit7, c.angles[2]);
    for (const std::string& point : c.points) ApplyPoint(point);
    if (c.subProject)
      Main().GroupProject(dir.File("sub.txt"), {"0", "-3000", "-1500", "0", "0", "0"});
    // Some scale and pan beforehand: the fit does not depend on them.
    Key("Ctrl++");
    host.MouseWheel(Image(), 20, 400, 2);
    Key("Ctrl+F");
    EXPECT_EQ(Status(), "Масштаб: " + std::to_string(View().ScalePercent()) + "%");
    // The pixels left free before and after the model on its wider side, and its middle.
    const Lit lit = LitBox();
    const bool wide = lit.right - lit.left >= lit.bottom - lit.top;
    EXPECT_NEAR(wide ? lit.left : lit.top, 16, 1);
    EXPECT_NEAR(kSize - 1 - (wide ? lit.right : lit.bottom), 16, 1);
    EXPECT_NEAR((lit.left + lit.right) / 2.0, kCentre, 1);
    EXPECT_NEAR((lit.top + lit.bottom) / 2.0, kCentre, 1);
  }
  // An empty model: scale 1 without pan.
  Restart();
  Key("Ctrl++");
  host.MouseWheel(Image(), 20, 400, 2);
  Key("Ctrl+F");
  EXPECT_TRUE(View().PlacesAsProjected());
  EXPECT_EQ(Status(), "Масштаб: 100%");
}

TEST_F(PictureViewTest, ShowAllSaysWhatARebuildSaysOfABadAngle) {
  Retype(Main().Edit6, "1.5");
  Key("Ctrl++");
  const ImageView before = View();
  Key("Ctrl+F");
  EXPECT_EQ(View(), before);
  EXPECT_EQ(Status(), "Ошибка23: создание объекта прервано: неверная запись угла поворота по оси Y");
}

// Each standard view looks at the model from the positive end of an axis: the point
// on that axis comes towards the viewer and the two others lie in the picture.
TEST_F(PictureViewTest, StandardViewsWriteTheAnglesAsTypingWould) {
  AxesOff();
  Parallel();
  ApplyPoint("NewPoint(50,0,0,clred)");    // the front
  ApplyPoint("NewPoint(0,50,0,cllime)");   // the right
  ApplyPoint("NewPoint(0,0,50,clblue)");   // the top
  struct Case {
    const char* item;
    const char *x, *y, *z;
    // Where the three points are drawn, relative to the centre.
    std::pair<int, int> front, right, top;
  };
  const Case cases[] = {
      {"N96", "0", "90", "0", {0, 50}, {50, 0}, {0, 0}},        // from above, the front below
      {"N97", "0", "0", "-90", {-50, 0}, {0, 0}, {0, -50}},     // from the right, the front on the left
      {"N98", "-35", "0", "-45", {-35, 0}, {29, 29}, {20, -41}},  // isometric, the three ends towards the viewer
      {"N95", "0", "0", "0", {0, 0}, {50, 0}, {0, -50}},        // the start view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Main().ProjectSaved = true;
    const std::uint64_t drawings = Main().ImageDrawings();
    Choose(c.item);
    EXPECT_EQ(Main().Edit5.Text(), c.x);
    EXPECT_EQ(Main().Edit6.Text(), c.y);
    EXPECT_EQ(Main().Edit7.Text(), c.z);
    EXPECT_EQ(Main().ImageDrawings(), drawings + 1);
    EXPECT_FALSE(Main().ProjectSaved);
    EXPECT_EQ(Status(), "");
    for (auto [place, color] : {std::pair{c.front, kRed}, {c.right, 0x00FF00u}, {c.top, 0xFF0000u}}) {
      // The points on the two other axes may cover the one towards the viewer.
      if (place == std::pair{0, 0}) continue;
      EXPECT_EQ(Pixel(kCentre + place.first, kCentre + place.second), color) << place.first << ", " << place.second;
    }
  }
  // In compilative mode they change the angles and leave the picture.
  Click(Main().BitBtn2);
  StampImage();
  Choose("N96");
  EXPECT_EQ(Main().Edit6.Text(), "90");
  EXPECT_FALSE(ImageRebuilt());
}

TEST_F(PictureViewTest, DepthCueDimsEachSegmentByTheDepthOfItsMiddle) {
  struct Case {
    const char* name;
    const char* angleY;
    // Three white segments a pixel row apart: nearest, middle, farthest after turning.
    const char* lines[3][2];
  };
  const Case cases[] = {
      {"facing the viewer", "0",
       {{"NewPoint(100,-50,40,clwhite)", "NewPoint(100,50,40,clwhite)"},
        {"NewPoint(-50,-50,0,clwhite)", "NewPoint(50,50,0,clwhite)"},
        {"NewPoint(-100,-50,-40,clwhite)", "NewPoint(-100,50,-40,clwhite)"}}},
      {"seen from above, by height", "90",
       {{"NewPoint(-40,-50,100,clwhite)", "NewPoint(-40,50,100,clwhite)"},
        {"NewPoint(0,-50,0,clwhite)", "NewPoint(0,50,0,clwhite)"},
        {"NewPoint(40,-50,-100,clwhite)", "NewPoint(40,50,-100,clwhite)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AxesOff();
    Parallel();
    Retype(Main().Edit6, c.angleY);
    for (int s = 0; s < 3; ++s) {
      ApplyPoint(c.lines[s][0]);
      ApplyPoint(c.lines[s][1]);
      ApplyLine("NewLine(" + std::to_string(2 * s) + "," + std::to_string(2 * s + 1) + ",clwhite)");
    }
    NoSelection();
    Main().RebuildObject();
    const std::vector<std::uint32_t> plain = Pixels();
    Choose("N99");
    EXPECT_TRUE(Menu("N99").Checked());
    EXPECT_EQ(Pixel(kCentre, kCentre - 40), 0xFFFFFFu);  // 255 at the nearest
    EXPECT_EQ(Pixel(kCentre, kCentre), 0xACACACu);       // 255 * 0.675 = 172.125 at the middle
    EXPECT_EQ(Pixel(kCentre, kCentre + 40), 0x595959u);  // 255 * 0.35 = 89.25 at the farthest
    // The model keeps its colour names.
    EXPECT_EQ(Main().LineList.Get(2), "2| P1=4| P2=5| COL=clwhite");
    Choose("N99");
    EXPECT_FALSE(Menu("N99").Checked());
    EXPECT_EQ(Pixels(), plain);
  }
}

TEST_F(PictureViewTest, PickingAndToolTipsFollowTheScaleAndThePan) {
  AxesOff();
  ApplyPoint("NewPoint(0,20,10,clred)");
  ApplyPoint("NewPoint(0,-30,-25,clred)");
  ApplyLine("NewLine(0,1,clgreen)");
  for (int i = 0; i < 8; ++i) Key("Ctrl++");
  ASSERT_EQ(View().scale, 4);
  Drag(tk::MouseButton::Right, {}, 300, 300, {{-40, 25}});
  ASSERT_EQ(View().panX, -40);
  const auto [x, y] = Placed(kCentre + 20, kCentre - 10);  // 229 + 80 - 40, 229 - 40 + 25
  ASSERT_EQ(std::pair(x, y), std::pair(269, 214));
  EXPECT_EQ(host.ToolTip(Image(), x + 2, y + 1), "Точка 0: 0, 20, 10");
  EXPECT_EQ(host.ToolTip(Image(), kCentre + 20, kCentre - 10), "");
  ClickImage(x + 2, y - 1);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 0);
  // The segment's middle, (229 - 20 - 40, 229 + 30 + 25).
  EXPECT_TRUE(host.ToolTip(Image(), 169, 284).starts_with("Отрезок 0: 0 - 1")) << host.ToolTip(Image(), 169, 284);
  ClickImage(169, 284);
  EXPECT_EQ(Main().ListBox2.ItemIndex(), 0);
}

TEST_F(PictureViewTest, TheViewIsNoPartOfTheProjectAndNewOpenAndCloseReturnItToItsStart) {
  TempDir dir;
  ApplyPoint("NewPoint(0,20,10,clred)");
  std::string file = dir.File("p.txt");
  host.AnswerFileDialog = [&](tk::FileDialog&) { return std::optional<std::string>(file); };
  Choose("N5");
  ASSERT_TRUE(Main().ProjectSaved);
  const int steps = Main().History.UndoCount();
  auto lookAround = [&] {
    Key("Ctrl++");
    host.MouseWheel(Image(), 10, 10, 3);
    Drag(tk::MouseButton::Middle, {}, 50, 50, {{7, 9}});
    Choose("N99");
    Choose("N100");
    ASSERT_FALSE(View().PlacesAsProjected());
    ASSERT_TRUE(Menu("N99").Checked() && Menu("N100").Checked());
  };
  lookAround();
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_FALSE(Menu("N4").Enabled());
  EXPECT_EQ(Main().History.UndoCount(), steps);
  // Saved with the view changed, the file is the same.
  file = dir.File("looked.txt");
  Choose("N5");
  EXPECT_EQ(ReadBytes(dir.File("looked.txt")), ReadBytes(dir.File("p.txt")));

  auto atStart = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(View(), ImageView{});
    EXPECT_FALSE(Menu("N99").Checked());
    EXPECT_FALSE(Menu("N100").Checked());
  };
  Choose("N6");
  atStart("Close");
  // Without a project the menu, the keys and the wheel do nothing.
  Key("Ctrl++");
  host.MouseWheel(Image(), 10, 10, 3);
  Choose("N99");
  atStart("Close, then the View menu");
  Choose("N3");
  atStart("Open");
  EXPECT_EQ(Pixel(kCentre + 20, kCentre - 10), kRed);
  lookAround();
  Choose("N6");
  NewProject();
  atStart("New");
}

TEST_F(PictureViewTest, InCompilativeModeTheViewIsDrawnWithTheNextCreate) {
  AxesOff();
  ApplyPoint("NewPoint(0,20,10,clred)");
  Click(Main().BitBtn2);
  StampImage();
  Key("Ctrl++");
  host.MouseWheel(Image(), 300, 100, 1);
  Drag(tk::MouseButton::Right, {}, 50, 50, {{5, 5}});
  Choose("N99");
  EXPECT_FALSE(ImageRebuilt());
  EXPECT_EQ(Status(), "Масштаб: 141%");
  Click(Main().BitBtn3);
  const auto [x, y] = Placed(kCentre + 20, kCentre - 10);
  EXPECT_EQ(Pixel(x, y), kRed);
}

// The exported picture is the window's, with its scale, pan and cues.
TEST_F(PictureViewTest, TheExportedPictureIsTheWindowsPicture) {
  ApplyPoint("NewPoint(0,20,10,clred)");
  ApplyPoint("NewPoint(90,-130,-60,clyellow)");
  ApplyPoint("NewPoint(-50,80,-90,claqua)");
  ApplyLine("NewLine(1,2,clwhite)");
  Retype(Main().Edit5, "15");
  Main().SelectedPoint = -1;
  Main().SelectedLine = -1;
  for (const char* item : {"N91", "N99", "N100"}) {
    SCOPED_TRACE(item);
    Choose(item);
    Drag(tk::MouseButton::Right, {}, 50, 50, {{11, -6}});
    tk::Bitmap exported;
    ASSERT_TRUE(DrawPicture(Main().PictureSource(), exported));
    ASSERT_EQ(exported.Width(), kSize);
    EXPECT_TRUE(std::equal(Picture().Bits(), Picture().Bits() + kSize * kSize, exported.Bits()));
  }
}

}  // namespace
