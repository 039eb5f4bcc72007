// The mouse in the object image: dragging turns the view, a click picks a point or a
// segment as a press on its list item does, a double click opens a point in the
// editor, and the pointer resting on an element names it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/Colors.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "ui/Point.h"

namespace {

// At the start view a point (0, Y, Z) lands at (229 + Y, 229 - Z), with or without
// perspective.
constexpr int kCentre = 229;
constexpr tk::Color kRed = 0x0000FF;

class ImageMouse : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }

  tk::Image& Image() { return Main().Image1; }
  void ClickImage(int x, int y) {
    host.MouseDown(Image(), x, y);
    host.MouseUp(Image(), x, y);
  }
  // A drag from (x, y) by the moves given, each told in a pass of its own.
  void Drag(int x, int y, const std::vector<std::pair<int, int>>& moves) {
    host.MouseDown(Image(), x, y);
    for (auto [dx, dy] : moves) {
      x += dx;
      y += dy;
      host.MouseMove(Image(), x, y);
      host.ProcessEvents();
    }
    host.MouseUp(Image(), x, y);
  }
  void Angles(const std::string& y, const std::string& z) {
    Main().Edit6.SetText(y);
    Main().Edit7.SetText(z);
  }
  // The mean place of the red pixels: the red point, with its ring when it is selected.
  std::pair<double, double> RedPlace() {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < Picture().Height(); ++y)
      for (int x = 0; x < Picture().Width(); ++x)
        if (Pixel(x, y) == kRed) {
          sumX += x;
          sumY += y;
          ++count;
        }
    EXPECT_GT(count, 0);
    return {sumX / count, sumY / count};
  }
  // Point 0 at the centre, 1 (0, 50, 0) at (279, 229), 2 (0, 0, 50) at (229, 179) and
  // 3 (0, 50, 50) at (279, 179); segment 0 from point 1 to point 2 (a diagonal),
  // segment 1 from point 2 to point 3 (along row 179).
  void FourPointsAndTwoSegments() {
    ApplyPoint("NewPoint(0,0,0,clwhite)");
    ApplyPoint("NewPoint(0,50,0,clred)");
    ApplyPoint("NewPoint(0,0,50,clred)");
    ApplyPoint("NewPoint(0,50,50,clred)");
    ApplyLine("NewLine(1,2,clgreen)");
    ApplyLine("NewLine(2,3,clgreen)");
  }
  // The selections of the point and the line list after a click at (x, y).
  std::pair<int, int> PickedAt(int x, int y) {
    Main().ListBox1.SetItemIndex(-1);
    Main().ListBox2.SetItemIndex(-1);
    ClickImage(x, y);
    return {Main().ListBox1.ItemIndex(), Main().ListBox2.ItemIndex()};
  }
  static constexpr std::pair<int, int> kNothing{-1, -1};
  static std::pair<int, int> PointPicked(int n) { return {n, -1}; }
  static std::pair<int, int> SegmentPicked(int n) { return {-1, n}; }
};

// ---------------------------------------------------------------------------
// Turning.

TEST_F(ImageMouse, DragTurnsHalfADegreePerPixelIntoTheAngleEdits) {
  struct Case {
    const char* name;
    const char *startY, *startZ;
    std::vector<std::pair<int, int>> moves;
    const char *y, *z;
  };
  const std::vector<std::pair<int, int>> slowRight(11, {1, 0});
  const Case cases[] = {
      {"right", "0", "0", {{20, 0}}, "0", "10"},
      {"left", "0", "0", {{-20, 0}}, "0", "-10"},
      {"down", "0", "0", {{0, 20}}, "10", "0"},
      {"up", "0", "0", {{0, -20}}, "-10", "0"},
      {"across and down at once", "0", "0", {{20, 10}}, "5", "10"},
      {"an odd length keeps its half degree", "0", "0", {{7, 0}}, "0", "3"},
      {"slow: fractions carried", "0", "0", slowRight, "0", "5"},
      {"back and forth turns back", "0", "0", {{5, 0}, {1, 0}, {-3, 0}, {-3, 0}}, "0", "0"},
      {"from the typed angles", "15", "-40", {{10, -6}}, "12", "-35"},
      {"past 359 a whole turn less", "0", "355", {{20, 0}}, "0", "5"},
      {"below -359 a whole turn more", "0", "-355", {{-20, 0}}, "0", "-5"},
      {"a full turn is 0", "-2", "358", {{4, 4}}, "0", "0"},
      {"an angle beyond a turn is brought into one", "1000", "0", {{0, 4}}, "282", "0"},
      {"at the 32-bit limit", "0", "2147483647", {{4, 0}}, "0", "129"},
      {"a sign and blanks read as typed", "  7", "+15", {{4, 4}}, "9", "17"},
      {"the Z angle turned half round turns Y the other way", "0", "180", {{0, 20}}, "-10", "180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Angles(c.startY, c.startZ);
    Drag(kCentre, kCentre, c.moves);
    EXPECT_EQ(Main().Edit6.Text(), c.y);
    EXPECT_EQ(Main().Edit7.Text(), c.z);
  }
  EXPECT_EQ(Main().Edit5.Text(), "0");
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ImageMouse, DragStartsOnlyBeyondThreePixelsAndThenCountsFromThePress) {
  Drag(kCentre, kCentre, {{2, 2}});
  EXPECT_EQ(Main().Edit7.Text(), "0");
  EXPECT_EQ(Main().Edit6.Text(), "0");
  // The fourth pixel starts the turn, by all four.
  Drag(kCentre, kCentre, {{1, 0}, {1, 0}, {1, 0}, {1, 0}});
  EXPECT_EQ(Main().Edit7.Text(), "2");
}

// The part of the object in front (towards the viewer) follows the pointer in the
// picture, whatever the view.
TEST_F(ImageMouse, TheFrontOfTheObjectFollowsThePointer) {
  struct Case {
    const char* name;
    const char *x, *y, *z;  // view angles before the drag
    const char* point;      // a point that the view turns to (100, 0, 0)
    int dx, dy;
  };
  const Case cases[] = {
      {"right", "0", "0", "0", "NewPoint(100,0,0,clred)", 30, 0},
      {"left", "0", "0", "0", "NewPoint(100,0,0,clred)", -30, 0},
      {"down", "0", "0", "0", "NewPoint(100,0,0,clred)", 0, 30},
      {"up", "0", "0", "0", "NewPoint(100,0,0,clred)", 0, -30},
      {"down, turned by 60", "0", "0", "60", "NewPoint(50,-87,0,clred)", 0, 30},
      {"down, turned half round", "0", "0", "180", "NewPoint(-100,0,0,clred)", 0, 30},
      {"up, turned half round", "0", "0", "180", "NewPoint(-100,0,0,clred)", 0, -30},
      {"down, turned back by 120", "0", "0", "-120", "NewPoint(-50,87,0,clred)", 0, 30},
      {"right, tilted", "25", "40", "0", "NewPoint(77,27,58,clred)", 30, 0},
      {"down, tilted", "25", "40", "0", "NewPoint(77,27,58,clred)", 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartProgram();
    NewProject();
    Main().Edit5.SetText(c.x);
    Angles(c.y, c.z);
    ApplyPoint(c.point);
    const auto [x0, y0] = RedPlace();
    EXPECT_NEAR(x0, kCentre, 2);
    EXPECT_NEAR(y0, kCentre, 2);
    Drag(kCentre, kCentre, {{c.dx, c.dy}});
    const auto [x1, y1] = RedPlace();
    // The point moves the way of the pointer, and mostly along it.
    const double along = (x1 - x0) * c.dx + (y1 - y0) * c.dy;
    const double across = (x1 - x0) * c.dy - (y1 - y0) * c.dx;
    EXPECT_GT(along, 0.0);
    EXPECT_GT(along, 2 * std::abs(across));
  }
}

TEST_F(ImageMouse, DragLeavesAnAngleThatIsNoWholeNumberAloneWithoutABox) {
  for (const char* bad : {"12a", "", "1.5"}) {
    SCOPED_TRACE(bad);
    Angles("0", bad);
    Drag(kCentre, kCentre, {{10, 10}, {10, 10}});
    EXPECT_EQ(Main().Edit7.Text(), bad);
    EXPECT_EQ(Main().Edit6.Text(), "10");  // the other angle turns all the same
    Angles(bad, "0");
    Drag(kCentre, kCentre, {{10, 10}, {10, 10}});
    EXPECT_EQ(Main().Edit6.Text(), bad);
    EXPECT_EQ(Main().Edit7.Text(), "10");
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ImageMouse, DragRunsTheEditsChangeHandlersAsTyping) {
  ApplyPoint("NewPoint(100,0,0,clred)");
  Main().ProjectSaved = true;
  Main().N4->SetEnabled(false);
  StampImage();
  Drag(kCentre, kCentre, {{10, 0}});
  EXPECT_TRUE(ImageRebuilt());
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());

  // Compilative mode: the texts change, the picture waits for "Создать объект".
  Click(Main().BitBtn2);
  StampImage();
  Drag(kCentre, kCentre, {{10, 0}});
  EXPECT_EQ(Main().Edit7.Text(), "10");
  EXPECT_FALSE(ImageRebuilt());
}

TEST_F(ImageMouse, MovesQueuedDuringARebuildAreOneMoveAndOneRebuild) {
  int changesY = 0, changesZ = 0;
  std::vector<bool> rebuiltAtChange;
  auto count = [this, &rebuiltAtChange](tk::Edit& edit, int* changes) {
    edit.OnChange = [this, &rebuiltAtChange, changes, original = edit.OnChange] {
      original();
      ++*changes;
      rebuiltAtChange.push_back(ImageRebuilt());
    };
  };
  count(Main().Edit6, &changesY);
  count(Main().Edit7, &changesZ);

  host.MouseDown(Image(), kCentre, kCentre);
  for (int i = 1; i <= 100; ++i) host.MouseMove(Image(), kCentre - i, kCentre + i);
  StampImage();
  host.ProcessEvents();
  EXPECT_EQ(Main().Edit7.Text(), "-50");
  EXPECT_EQ(Main().Edit6.Text(), "50");
  EXPECT_EQ(changesZ, 1);
  EXPECT_EQ(changesY, 1);
  // Neither change drew the picture; the one rebuild after both did.
  EXPECT_EQ(rebuiltAtChange, (std::vector<bool>{false, false}));
  EXPECT_TRUE(ImageRebuilt());

  // Nothing is left to work through once the pointer has stopped.
  StampImage();
  host.ProcessEvents();
  host.MouseUp(Image(), kCentre - 100, kCentre + 100);
  EXPECT_FALSE(ImageRebuilt());
  EXPECT_EQ(changesZ, 1);
}

TEST_F(ImageMouse, RightButtonAndMovesWithoutAPressTurnNothing) {
  host.MouseDown(Image(), kCentre, kCentre, tk::MouseButton::Right);
  host.MouseMove(Image(), kCentre + 40, kCentre + 40);
  host.ProcessEvents();
  host.MouseUp(Image(), kCentre + 40, kCentre + 40, tk::MouseButton::Right);
  host.MouseMove(Image(), kCentre - 40, kCentre);
  host.ProcessEvents();
  EXPECT_EQ(Main().Edit6.Text(), "0");
  EXPECT_EQ(Main().Edit7.Text(), "0");
}

TEST_F(ImageMouse, BadStoredNumberShowsOneBoxForTheWholeDrag) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  Main().PointList.Set(0, "0| X=0| Y=1.5| Z=0| COL=clred");
  Drag(kCentre, kCentre, {{10, 0}, {10, 0}, {10, 0}, {10, 0}});
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "'1.5' is not a valid integer value.");
  // The move that met it turned the view; the drag ended there.
  EXPECT_EQ(Main().Edit7.Text(), "5");
}

TEST_F(ImageMouse, WithNoProjectOpenThePictureIgnoresTheMouse) {
  FourPointsAndTwoSegments();
  Main().ProjectSaved = true;
  Choose("N6");  // Close
  ASSERT_FALSE(Main().ProjectOpen);
  StampImage();
  Drag(kCentre, kCentre, {{40, 40}});
  ClickImage(kCentre + 50, kCentre);
  host.DoubleClick(Image(), kCentre + 50, kCentre);
  EXPECT_EQ(host.ToolTip(Image(), kCentre + 50, kCentre), "");
  EXPECT_EQ(Main().Edit6.Text(), "0");
  EXPECT_EQ(Main().Edit7.Text(), "0");
  EXPECT_FALSE(ImageRebuilt());
  EXPECT_TRUE(host.ModalLog().empty());
}

// ---------------------------------------------------------------------------
// Picking.

TEST_F(ImageMouse, ClickPicksThePointAsAPressOnItsListItem) {
  FourPointsAndTwoSegments();
  Retype(Main().Edit5, "0");  // ActiveEdit "edit5"
  StampImage();
  ClickImage(kCentre + 50 + 3, kCentre - 2);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 1);
  EXPECT_EQ(Main().SelectedPoint, 1);
  EXPECT_EQ(Main().ActiveEdit, "");
  EXPECT_TRUE(ImageRebuilt());
  // The ring of radius 5 in the point's colour around it.
  EXPECT_EQ(Pixel(kCentre + 50 - 5, kCentre), kRed);
  EXPECT_EQ(Pixel(kCentre + 50 - 2, kCentre), tk::clBlack);
  // The click gives the picture the keyboard, for the selection's keys.
  EXPECT_EQ(host.Focused(), &Main().Image1);
  EXPECT_EQ(Main().Edit6.Text(), "0");
  EXPECT_EQ(Main().Edit7.Text(), "0");
}

TEST_F(ImageMouse, ClickPicksTheSegmentAsAPressOnItsListItem) {
  FourPointsAndTwoSegments();
  Click(Main().BitBtn2);  // compilative: the press rebuilds all the same
  // Half way along the diagonal from (229, 179) to (279, 229), 2.8 pixels off it.
  StampImage();
  ClickImage(254 + 2, 204 - 2);
  EXPECT_EQ(Main().ListBox2.ItemIndex(), 0);
  EXPECT_EQ(Main().SelectedLine, 0);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  EXPECT_EQ(Main().SelectedPoint, 0);
  EXPECT_TRUE(ImageRebuilt());
}

TEST_F(ImageMouse, ClickPicksWhatIsDrawnNearestWithinSixPixelsForAPointAndFourForASegment) {
  FourPointsAndTwoSegments();
  struct Case {
    const char* name;
    int x, y;
    std::pair<int, int> picked;
  };
  const Case cases[] = {
      {"a point 6 pixels away", 279, 229 + 6, PointPicked(1)},
      {"a point 7 pixels away", 279, 229 + 7, kNothing},
      {"a point 5.7 pixels away", 279 + 4, 229 + 4, PointPicked(1)},
      {"a point 7.1 pixels away", 279 + 5, 229 + 5, kNothing},
      {"a segment 4 pixels away", 254, 179 + 4, SegmentPicked(1)},
      {"a segment 5 pixels away", 254, 179 + 5, kNothing},
      {"a point before a nearer segment", 279 - 5, 229 - 1, PointPicked(1)},
      {"the nearer of two points", 229 + 3, 179, PointPicked(2)},
      {"the nearer of two segments", 236, 182, SegmentPicked(0)},
      {"nothing", 100, 100, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickedAt(c.x, c.y), c.picked);
  }
}

TEST_F(ImageMouse, OfElementsEquallyNearTheOneDrawnLastIsPicked) {
  ApplyPoint("NewPoint(0,-4,0,clred)");     // 0 at (225, 229)
  ApplyPoint("NewPoint(0,4,0,clred)");      // 1 at (233, 229)
  ApplyPoint("NewPoint(0,30,30,clred)");    // 2 and 3 at (259, 199)
  ApplyPoint("NewPoint(0,30,30,clblue)");
  ApplyPoint("NewPoint(0,-50,-50,clred)");  // 4 at (179, 279)
  ApplyPoint("NewPoint(0,50,-50,clred)");   // 5 at (279, 279)
  ApplyLine("NewLine(4,5,clred)");
  ApplyLine("NewLine(5,4,clblue)");
  EXPECT_EQ(PickedAt(229, 229), PointPicked(1));
  EXPECT_EQ(PickedAt(228, 229), PointPicked(0));
  EXPECT_EQ(PickedAt(260, 200), PointPicked(3));
  EXPECT_EQ(PickedAt(229, 281), SegmentPicked(1));
}

TEST_F(ImageMouse, WhatIsNotDrawnCannotBePicked) {
  FourPointsAndTwoSegments();
  // Points off: segments are still drawn and picked, also at a point's place.
  Click(Main().BitBtn4);
  EXPECT_EQ(PickedAt(279, 229), SegmentPicked(0));
  EXPECT_EQ(PickedAt(279 + 5, 229), kNothing);
  EXPECT_EQ(PickedAt(254, 179), SegmentPicked(1));
  // Lines off too: nothing.
  Click(Main().BitBtn5);
  EXPECT_EQ(PickedAt(254, 179), kNothing);
  Click(Main().BitBtn4);
  Click(Main().BitBtn5);

  // Deleted: a segment, and a point with the segment that ends at it.
  ApplyLine("DeleteLine(1)");
  EXPECT_EQ(PickedAt(254, 179), kNothing);
  ApplyPoint("DeletePoint(1)");
  EXPECT_EQ(PickedAt(279, 229), kNothing);
  EXPECT_EQ(PickedAt(254, 204), kNothing);
  EXPECT_EQ(PickedAt(229, 179), PointPicked(2));

  // In compilative mode a point applied since the last picture is not in it; the
  // press that picks an element rebuilds, and then it is.
  Click(Main().BitBtn2);
  ApplyPoint("NewPoint(0,-100,0,clred)");  // 1 again, at (129, 229)
  EXPECT_EQ(PickedAt(129, 229), kNothing);
  EXPECT_EQ(PickedAt(229, 179), PointPicked(2));
  EXPECT_EQ(PickedAt(129, 229), PointPicked(1));
}

TEST_F(ImageMouse, PointsOfASubProjectCannotBePicked) {
  TempDir dir;
  const std::string file = dir.File("sub.txt");
  WriteBytes(file, ProjectFileBytes({"0| X=0| Y=-100| Z=0| COL=clred"}, {}));
  ApplyPoint("NewPoint(0,50,0,clred)");
  Main().GroupProject(file, {"0", "0", "0", "0", "0", "0"});
  ASSERT_EQ(Main().GroupList.Count(), 1);
  EXPECT_EQ(Pixel(129, 229), kRed);
  EXPECT_EQ(PickedAt(129, 229), kNothing);
  // The project's own point 0 is picked where the base picture drew it.
  EXPECT_EQ(PickedAt(279, 229), PointPicked(0));
}

TEST_F(ImageMouse, APictureOfAnotherProjectIsNotPickedFrom) {
  FourPointsAndTwoSegments();
  Main().ProjectSaved = true;
  Choose("N6");  // Close
  // A project opened in compilative mode shows an empty image until "Создать объект";
  // its point 1 is not where the old picture had a point 1.
  TempDir dir;
  std::string bytes = ProjectFileBytes({"0| X=0| Y=-100| Z=0| COL=clred", "1| X=0| Y=-100| Z=100| COL=clred"}, {});
  bytes.replace(bytes.find("mode\r\nfalse"), 11, "mode\r\ntrue");
  WriteBytes(dir.File("p.txt"), bytes);
  Main().LoadProject(dir.File("p.txt"));
  ASSERT_FALSE(Main().IsInterpretative());
  StampImage();
  EXPECT_EQ(PickedAt(279, 229), kNothing);
  EXPECT_EQ(PickedAt(129, 229), kNothing);
  EXPECT_FALSE(ImageRebuilt());
  Click(Main().BitBtn3);
  EXPECT_EQ(PickedAt(129, 229), PointPicked(0));
}

TEST_F(ImageMouse, PressAndReleaseFartherThanThreePixelsApartIsNoClick) {
  FourPointsAndTwoSegments();
  // Within three pixels: a click, at the place of the press.
  host.MouseDown(Image(), 279, 229);
  host.MouseMove(Image(), 281, 231);
  host.MouseUp(Image(), 281, 231);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 1);
  // Away and back: a drag that turned the view, no click.
  Main().ListBox1.SetItemIndex(-1);
  Drag(229, 179, {{10, 0}, {-10, 0}});
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  // The right button picks nothing.
  host.MouseDown(Image(), 229, 179, tk::MouseButton::Right);
  host.MouseUp(Image(), 229, 179, tk::MouseButton::Right);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
}

TEST_F(ImageMouse, DoubleClickOnAPointOpensItInThePointEditor) {
  FourPointsAndTwoSegments();
  ApplyPoint("EditPoint(3,0,50,50,clyellow)");
  struct Shown {
    EditDialogMode mode = EditDialogMode::Create;
    std::string caption, number, x, y, z, color;
    int listIndex = -1;
  } shown;
  host.AnswerModal("TForm5", [&](tk::Form& form) {
    auto& d = static_cast<TForm5&>(form);
    shown = {d.Mode(), d.Caption(), d.Edit5.Text(), d.Edit1.Text(), d.Edit2.Text(),
             d.Edit3.Text(), d.Edit4.Text(), d.ListBox2.ItemIndex()};
  });
  host.DoubleClick(Image(), 279 + 1, 179 + 2);
  ASSERT_EQ(host.ModalLog(), (std::vector<std::string>{"TForm5"}));
  EXPECT_EQ(shown.mode, EditDialogMode::Edit);
  EXPECT_EQ(shown.caption, "Orvanta - Редактор точки");
  EXPECT_EQ(shown.number, "3");
  EXPECT_EQ(shown.x, "0");
  EXPECT_EQ(shown.y, "50");
  EXPECT_EQ(shown.z, "50");
  EXPECT_EQ(shown.color, "clyellow");
  EXPECT_EQ(shown.listIndex, 3);
  EXPECT_EQ(Main().SelectedPoint, 3);
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 3);

  // On a segment or on nothing no window opens; the editor opened from the menu
  // afterwards starts on no point.
  host.DoubleClick(Image(), 254, 179);
  host.DoubleClick(Image(), 100, 100);
  EXPECT_EQ(host.ModalLog().size(), 1u);
  Form5->Edit5.SetText("0");
  Choose("N18");
  EXPECT_EQ(shown.number, "0");
  EXPECT_EQ(shown.listIndex, -1);
}

TEST_F(ImageMouse, ToolTipNamesThePointOrTheSegmentUnderThePointer) {
  FourPointsAndTwoSegments();
  ApplyPoint("EditPoint(1,-7,50,0,clred)");
  EXPECT_EQ(host.ToolTip(Image(), 279 + 2, 229 - 3), "Точка 1: -7, 50, 0");
  EXPECT_EQ(host.ToolTip(Image(), 254, 179 + 3), "Отрезок 1: 2 - 3, длина 50");
  EXPECT_EQ(host.ToolTip(Image(), 100, 100), "");
  // Hovering picks nothing.
  EXPECT_EQ(Main().ListBox1.ItemIndex(), -1);
  EXPECT_EQ(Main().ListBox2.ItemIndex(), -1);
}

}  // namespace
