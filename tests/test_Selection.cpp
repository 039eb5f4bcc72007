// The picture's selection in the main window: Ctrl+click and the Ctrl+drag band,
// Ctrl+A and Esc in the picture, the marks it draws, how it follows the model, and
// the Edit menu's commands on it: delete, copy and paste.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ObjectImage.h"
#include "tests/SelectionFixture.h"

namespace {

constexpr tk::Color kRed = 0x0000FF;
constexpr tk::Color kGreen = 0x008000;
constexpr tk::Color kBlue = 0xFF0000;

class PictureSelection : public SelectionFixture {
 protected:
  // Point 0 at the centre (229, 229), 1 (0, 50, 0) at (279, 229), 2 (0, 0, 50) at
  // (229, 179), 3 (0, 50, 50) at (279, 179); segment 0 from 1 to 2 (a diagonal, drawn
  // thick as the list's selected segment), 1 from 2 to 3 along row 179, 2 from 0 to 1
  // along row 229.
  void FourPointsAndThreeSegments() {
    ApplyPoint("NewPoint(0,0,0,clwhite)");
    ApplyPoint("NewPoint(0,50,0,clred)");
    ApplyPoint("NewPoint(0,0,50,clred)");
    ApplyPoint("NewPoint(0,50,50,clred)");
    ApplyLine("NewLine(1,2,clgreen)");
    ApplyLine("NewLine(2,3,clgreen)");
    ApplyLine("NewLine(0,1,clblue)");
  }
  // Whether the ring of the selection stands around the pixel (x, y).
  bool Ringed(int x, int y) {
    return Pixel(x + 7, y) == kSelectionColor && Pixel(x - 7, y) == kSelectionColor &&
           Pixel(x, y + 7) == kSelectionColor && Pixel(x, y - 7) == kSelectionColor;
  }
  void Unselect() { Choose("N86"); }
};

TEST_F(PictureSelection, CtrlClickAddsWhatIsUnderThePointerOrTakesItOut) {
  FourPointsAndThreeSegments();
  ASSERT_FALSE(Ringed(Column(50), Row(50)));
  ASSERT_EQ(Pixel(254, Row(50) + 1), tk::clBlack);

  CtrlClick(Column(50) + 2, Row(50) + 1);
  EXPECT_EQ(SelectedPoints(), std::vector<int>{3});
  EXPECT_EQ(Status(), "Выделено: точек 1, отрезков 0");
  EXPECT_TRUE(Ringed(Column(50), Row(50)));
  EXPECT_EQ(Pixel(Column(50), Row(50)), kRed);  // the point itself stays as it is drawn

  // Segment 1 along row 179 is drawn once more a row lower.
  CtrlClick(254, Row(50) + 2);
  EXPECT_EQ(SelectedLines(), std::vector<int>{1});
  EXPECT_EQ(Status(), "Выделено: точек 1, отрезков 1");
  EXPECT_EQ(Pixel(254, Row(50)), kGreen);
  EXPECT_EQ(Pixel(254, Row(50) + 1), kGreen);
  EXPECT_EQ(Pixel(254, Row(50) + 2), tk::clBlack);

  // A second Ctrl+click takes each out again.
  CtrlClick(Column(50) - 1, Row(50));
  CtrlClick(254, Row(50));
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_EQ(Status(), "Выделено: точек 0, отрезков 0");
  EXPECT_FALSE(Ringed(Column(50), Row(50)));
  EXPECT_EQ(Pixel(254, Row(50) + 1), tk::clBlack);

  // Nothing under the pointer: nothing changes and nothing is drawn.
  StampImage();
  CtrlClick(100, 400);
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_FALSE(ImageRebuilt());

  // A click without Ctrl picks for the lists as before, and leaves the selection alone.
  CtrlClick(Column(0), Row(0));
  ClickImageAt(Column(50), Row(50));
  EXPECT_EQ(Main().SelectedPoint, 3);
  EXPECT_EQ(SelectedPoints(), std::vector<int>{0});
}

TEST_F(PictureSelection, QuickCtrlClicksSelectAndUnselectAsSlowOnesDo) {
  FourPointsAndThreeSegments();
  // The second press of the pair comes as a double click: it takes the point out
  // again, and no point dialog opens.
  host.DoubleClick(Image(), Column(50), Row(0), {.ctrl = true});
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_TRUE(host.ModalLog().empty());
  CtrlClick(Column(50), Row(0));
  EXPECT_EQ(SelectedPoints(), std::vector<int>{1});
}

TEST_F(PictureSelection, TheBandSelectsThePointsInsideItAndOnItsEdges) {
  FourPointsAndThreeSegments();
  const int x = Column(50), y = Row(50);  // point 3
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    bool selected;
  };
  const Case cases[] = {
      {"inside", x - 10, y - 10, x + 10, y + 10, true},
      {"dragged up and left", x + 10, y + 10, x - 10, y - 10, true},
      {"on the left edge", x, y - 10, x + 20, y + 10, true},
      {"on the right edge", x - 20, y - 10, x, y + 10, true},
      {"on the top edge", x - 10, y, x + 10, y + 20, true},
      {"on the bottom edge", x - 10, y - 20, x + 10, y, true},
      {"a pixel to the right of it", x + 1, y - 10, x + 20, y + 10, false},
      {"a pixel below it", x - 10, y + 1, x + 10, y + 20, false},
      {"a pixel above it", x - 10, y - 20, x + 10, y - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CtrlDrag(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(Main().Selection.HasPoint(3), c.selected);
    EXPECT_EQ(Main().Selection.PointCount(), c.selected ? 1 : 0);
    Unselect();
  }
}

TEST_F(PictureSelection, TheBandAddsItsPointsAndEverySegmentBetweenSelectedPoints) {
  FourPointsAndThreeSegments();
  // Points 2 and 3, and segment 1 between them; segment 0 has only one end selected.
  CtrlDrag(Column(0) - 5, Row(50) - 5, Column(50) + 5, Row(50) + 5);
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{2, 3}));
  EXPECT_EQ(SelectedLines(), std::vector<int>{1});
  EXPECT_EQ(Status(), "Выделено: точек 2, отрезков 1");
  // A second band adds point 1: segment 0 from 1 to 2 follows, segment 2 from 0 does not.
  CtrlDrag(Column(50) - 3, Row(0) - 3, Column(50) + 3, Row(0) + 3);
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(SelectedLines(), (std::vector<int>{0, 1}));
  for (int point : {1, 2, 3}) EXPECT_TRUE(Ringed(point == 2 ? Column(0) : Column(50), point == 1 ? Row(0) : Row(50)));
  EXPECT_FALSE(Ringed(Column(0), Row(0)));
}

TEST_F(PictureSelection, TheBandIsDrawnOverThePictureAndThePictureOnceAtTheRelease) {
  FourPointsAndThreeSegments();
  const std::uint64_t drawings = Main().ImageDrawings();
  CtrlPress(100, 100);
  host.MouseMove(Image(), 102, 102);
  host.ProcessEvents();
  EXPECT_EQ(Pixel(100, 100), tk::clBlack);  // within the click's three pixels no band yet
  host.MouseMove(Image(), 300, 250);
  host.ProcessEvents();
  EXPECT_EQ(Pixel(100, 100), kSelectionColor);
  EXPECT_EQ(Pixel(300, 250), kSelectionColor);
  EXPECT_EQ(Pixel(200, 100), kSelectionColor);
  EXPECT_EQ(Pixel(100, 200), kSelectionColor);
  EXPECT_EQ(Pixel(200, 200), tk::clBlack);
  // A smaller band: the larger one's sides are gone, the picture under them is back.
  host.MouseMove(Image(), 150, 120);
  host.ProcessEvents();
  EXPECT_EQ(Pixel(300, 250), tk::clBlack);
  EXPECT_EQ(Pixel(Column(0), Row(0)), tk::clWhite);
  EXPECT_EQ(Main().ImageDrawings(), drawings);
  host.MouseUp(Image(), 150, 120);
  EXPECT_EQ(Main().ImageDrawings(), drawings + 1);
  EXPECT_EQ(Pixel(100, 100), tk::clBlack);
  EXPECT_TRUE(Main().Selection.Empty());
}

// The view's scale and pan move the picture: the selection is made and marked where
// the points are drawn.
TEST_F(PictureSelection, TheSelectionFollowsTheViewOfThePicture) {
  FourPointsAndThreeSegments();
  Choose("N91");  // "Приблизить"
  Choose("N91");
  const auto redPixel = [&]() -> std::pair<int, int> {
    // Point 1, the red one on row 229 right of the centre.
    for (int x = Picture().Width() - 1; x > kCentre; --x)
      if (Pixel(x, Row(0)) == kRed) return {x, Row(0)};
    return {-1, -1};
  };
  const auto [x, y] = redPixel();
  ASSERT_GT(x, Column(50));
  CtrlClick(x, y);
  EXPECT_EQ(SelectedPoints(), std::vector<int>{1});
  EXPECT_TRUE(Ringed(x, y));
  // A band around where the point is drawn now, and not where it stood before.
  Choose("N86");
  CtrlDrag(Column(50) - 3, Row(0) - 3, Column(50) + 3, Row(0) + 3);
  EXPECT_TRUE(Main().Selection.Empty());
  CtrlDrag(x - 3, y - 3, x + 3, y + 3);
  EXPECT_EQ(SelectedPoints(), std::vector<int>{1});
}

TEST_F(PictureSelection, CtrlAAndEscWorkWithTheKeyboardInThePictureAndNotInAnEdit) {
  FourPointsAndThreeSegments();
  ApplyPoint("NewPoint(0,1000,0,clred)");  // far outside the picture, selected all the same
  // In the procedure edit, Ctrl+A selects the edit's text.
  Click(Main().Edit1);
  EXPECT_FALSE(Keys("Ctrl+A"));
  EXPECT_TRUE(Main().Selection.Empty());

  // A click in the picture gives it the keyboard.
  host.MouseDown(Image(), 10, 10);
  host.MouseUp(Image(), 10, 10);
  ASSERT_EQ(host.Focused(), &Main().Image1);
  const std::uint64_t drawings = Main().ImageDrawings();
  EXPECT_TRUE(Keys("Ctrl+A"));
  EXPECT_EQ(Main().ImageDrawings(), drawings + 1);
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(SelectedLines(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Status(), "Выделено: точек 5, отрезков 3");

  // Esc elsewhere leaves the selection; in the picture it empties it.
  Click(Main().Edit1);
  Press(tk::VK_ESCAPE);
  EXPECT_EQ(Main().Selection.PointCount(), 5);
  host.MouseDown(Image(), 10, 10);
  host.MouseUp(Image(), 10, 10);
  Press(tk::VK_ESCAPE);
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_EQ(Status(), "Выделено: точек 0, отрезков 0");
  EXPECT_FALSE(Ringed(Column(50), Row(50)));

  // "Снять выделение" does the same from the menu, and both items follow the selection.
  EXPECT_FALSE(Menu("N86").Enabled());
  Choose("N85");
  EXPECT_TRUE(Menu("N86").Enabled() && Menu("N83").Enabled() && Menu("N88").Enabled());
  Choose("N86");
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_FALSE(Menu("N86").Enabled() || Menu("N83").Enabled() || Menu("N88").Enabled());
}

// Ctrl+C, Ctrl+V, Ctrl+A and Delete are an edit's own; with the keyboard in any other
// control they choose the menu's items.
TEST_F(PictureSelection, TheSelectionsKeysGiveWayToAnEditOnly) {
  FourPointsAndThreeSegments();
  host.SetClipboardText("NewPoint(7,7,7,clred)\n");
  struct Case {
    const char* name;
    tk::Control* control;
    bool menu;
  };
  const Case cases[] = {
      {"point procedure edit", &Main().Edit1, false},
      {"angle edit", &Main().Edit6, false},
      {"point list", &Main().ListBox1, true},
      {"button", &Main().BitBtn1, true},
      {"check box", &Main().CheckBox1, true},
      {"picture", &Main().Image1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.SetFocus(c.control);
    Main().SetStatusText("");
    const int count = Main().PointList.Count();
    EXPECT_EQ(Keys("Ctrl+V"), c.menu);
    EXPECT_EQ(Main().PointList.Count(), count + (c.menu ? 1 : 0));
    // What was pasted is the selection now: copied, and deleted again.
    EXPECT_EQ(Keys("Ctrl+C"), c.menu);
    EXPECT_EQ(Status(), c.menu ? "Скопировано: точек 1, отрезков 0" : "");
    EXPECT_EQ(Keys("Delete"), c.menu);
    EXPECT_FALSE(Main().PointUsed.Get(count));
    EXPECT_EQ(Keys("Ctrl+A"), c.menu);
    EXPECT_EQ(Main().Selection.PointCount(), c.menu ? 4 : 0);
    Unselect();
  }
}

TEST_F(PictureSelection, TheSelectionFollowsTheModel) {
  FourPointsAndThreeSegments();
  Choose("N85");
  // A deleted point leaves, with the segments that went with it; an edited one stays.
  ApplyPoint("DeletePoint(2)");
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(SelectedLines(), std::vector<int>{2});
  ApplyPoint("EditPoint(3,0,60,60,clred)");
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{0, 1, 3}));
  // A new point in the freed number is not selected.
  ApplyPoint("NewPoint(0,0,0,clred)");
  EXPECT_FALSE(Main().Selection.HasPoint(2));
  // Undo and redo empty it.
  Choose("N85");
  ASSERT_TRUE(Keys("Ctrl+Z"));
  EXPECT_TRUE(Main().Selection.Empty());
  Choose("N85");
  ASSERT_TRUE(Keys("Ctrl+Y"));
  EXPECT_TRUE(Main().Selection.Empty());
  // Close and New.
  FileNow();
  Choose("N85");
  Choose("N6");
  ASSERT_FALSE(Main().ProjectOpen);
  EXPECT_TRUE(Main().Selection.Empty());
  NewProject();
  EXPECT_TRUE(Main().Selection.Empty());
  EXPECT_FALSE(Menu("N83").Enabled());
}

TEST_F(PictureSelection, OpenStartsWithNothingSelected) {
  FourPointsAndThreeSegments();
  const std::string path = dir.File("four.txt");
  host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
  Choose("N5");
  Choose("N85");
  Choose("N6");
  Choose("N3");
  ASSERT_TRUE(Main().ProjectOpen);
  ASSERT_EQ(Main().PointList.Count(), 4);
  EXPECT_TRUE(Main().Selection.Empty());
}

TEST_F(PictureSelection, DeleteTakesTheSelectedPointsWithTheirSegmentsAsOneStep) {
  FourPointsAndThreeSegments();
  CtrlClick(Column(0), Row(50));  // point 2: segments 0 and 1 end in it
  CtrlClick(254, Row(0));         // segment 2 from 0 to 1
  host.SetFocus(&Main().Edit1);
  EXPECT_FALSE(Keys("Delete"));
  EXPECT_EQ(Main().LineList.Items()[2], "2| P1=0| P2=1| COL=clblue");
  host.SetFocus(&Main().Image1);
  ExpectOneUndoStep([&] {
    EXPECT_TRUE(Keys("Delete"));
    EXPECT_EQ(Points(), (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clwhite", "1| X=0| Y=50| Z=0| COL=clred", "",
                                                  "3| X=0| Y=50| Z=50| COL=clred"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(Main().PointUsed.Get(2) || Main().LineUsed.Get(0) || Main().LineUsed.Get(1) || Main().LineUsed.Get(2));
    EXPECT_EQ(Status(), "Удалено: точек 1, отрезков 3");
    EXPECT_TRUE(Main().Selection.Empty());
    EXPECT_TRUE(Main().ProjectSaved == false && Menu("N4").Enabled());
    EXPECT_EQ(Pixel(Column(0) + 7, Row(50)), tk::clBlack);  // no ring left where point 2 stood
  });
  // A segment alone goes without its points; the next procedure fills the free number.
  CtrlClick(254, Row(0));
  ExpectOneUndoStep([&] {
    Choose("N88");
    EXPECT_EQ(Main().PointList.Count(), 4);
    EXPECT_TRUE(Main().PointUsed.Get(0) && Main().PointUsed.Get(1));
    EXPECT_FALSE(Main().LineUsed.Get(2));
  });
}

TEST_F(PictureSelection, DeleteInCompilativeModeLeavesThePictureAsItWas) {
  FourPointsAndThreeSegments();
  CtrlClick(Column(50), Row(50));
  Click(Main().BitBtn2);  // compilative mode
  StampImage();
  Choose("N88");
  EXPECT_FALSE(Main().PointUsed.Get(3));
  EXPECT_FALSE(ImageRebuilt());
}

TEST_F(PictureSelection, CopyPutsTheSelectionOnTheClipboardAsProcedureText) {
  FourPointsAndThreeSegments();
  CtrlClick(Column(50), Row(0));  // point 1
  CtrlClick(Column(0), Row(50));  // point 2
  CtrlClick(254, 204);            // segment 0 between them
  CtrlClick(254, Row(50));        // segment 1 to point 3, which comes with it
  ExpectNoChange([&] {
    host.SetFocus(&Main().Image1);
    EXPECT_TRUE(Keys("Ctrl+C"));
  });
  EXPECT_EQ(host.ClipboardText(),
            "NewPoint(0,50,0,clred)\n"
            "NewPoint(0,0,50,clred)\n"
            "NewPoint(0,50,50,clred)\n"
            "NewLine(0,1,clgreen)\n"
            "NewLine(1,2,clgreen)\n");
  EXPECT_EQ(Status(), "Скопировано: точек 3, отрезков 2");
  // With nothing selected there is nothing to copy: the clipboard keeps its text.
  Choose("N86");
  host.SetClipboardText("kept");
  Choose("N83");
  EXPECT_EQ(host.ClipboardText(), "kept");
}

TEST_F(PictureSelection, PasteIntoAnotherProjectGivesTheSameItemsAndSelectsThem) {
  FourPointsAndThreeSegments();
  ApplyPoint("DeletePoint(0)");
  Choose("N85");
  Choose("N83");
  const std::vector<std::string> copiedLines = {"0| P1=0| P2=1| COL=clgreen", "1| P1=1| P2=2| COL=clgreen"};

  // Another program: the clipboard is the host's.
  StartProgram();
  NewProject();
  ExpectOneUndoStep([&] {
    const std::uint64_t drawings = Main().ImageDrawings();
    EXPECT_TRUE(Keys("Ctrl+V"));
    EXPECT_EQ(Points(), (std::vector<std::string>{"0| X=0| Y=50| Z=0| COL=clred", "1| X=0| Y=0| Z=50| COL=clred",
                                                  "2| X=0| Y=50| Z=50| COL=clred"}));
    EXPECT_EQ(Lines(), copiedLines);
    EXPECT_EQ(SelectedPoints(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(SelectedLines(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Status(), "Вставлено: точек 3, отрезков 2");
    EXPECT_EQ(Main().ImageDrawings(), drawings + 1);
    EXPECT_EQ(Pixel(Column(50) + 7, Row(50)), kSelectionColor);
  });
  // Pasted again, after the end, with the ends on the new numbers.
  Choose("N84");
  Choose("N84");
  EXPECT_EQ(Main().PointList.Count(), 6);
  EXPECT_EQ(Lines()[2], "2| P1=3| P2=4| COL=clgreen");
  EXPECT_EQ(Lines()[3], "3| P1=4| P2=5| COL=clgreen");
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{3, 4, 5}));
}

TEST_F(PictureSelection, APastedTextWithABadLineShowsItAndPastesNothing) {
  FourPointsAndThreeSegments();
  Choose("N85");
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"NewPoint(1,2,3,clred)\nNewPoint(1,2,3,clred)\nNewLine(0,1)\n",
       "Вставка невозможна: строка 3: Ошибка04: неверная постановка запятых в процедуре"},
      {"NewPoint(1,2,3,clred)\nNewLine(0,1,clred)",
       "Вставка невозможна: строка 2: Ошибка17 : точка, указанная во втором параметре, не существует"},
      {"просто текст", "Вставка невозможна: строка 1: Ошибка00: процедура записана неверно"},
      {"", "Вставка невозможна: в буфере обмена нет процедур NewPoint и NewLine"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    host.SetClipboardText(c.text);
    ExpectNoChange([&] { Choose("N84"); });
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(host.Messages().size(), 0u);
    EXPECT_EQ(Main().Selection.PointCount(), 4);
  }
}

TEST_F(PictureSelection, APasteBeyondTheLimitsIsRefusedWithTheirMessages) {
  std::string points;
  for (int i = 0; i < kNumberCount; ++i) points += "NewPoint(" + std::to_string(i) + ",0,0,clred)\n";
  host.SetClipboardText(points);
  Choose("N84");
  EXPECT_EQ(Main().PointList.Count(), kNumberCount);
  EXPECT_TRUE(TakeMessages().empty());
  host.SetClipboardText("NewPoint(0,0,0,clred)");
  ExpectNoChange([&] { Choose("N84"); });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Ошибка37: превышено максимальное количество точек (20001)"});
}

}  // namespace
