// "Преобразование...": the selection's points (or those typed) shifted, turned,
// scaled or mirrored, in place or as copies, with the preview in the picture, the
// refusals, and every application one step of the history.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "geometry/ObjectImage.h"
#include "tests/SelectionFixture.h"
#include "ui/Transform.h"

namespace {

// The values go to the host as row numbers of ListBox1, so their order has to match the order of
// the list. Cases that shift choose no row, as the window opens with the shift.
enum Row { kShift, kTurn, kScale, kMirrorX, kMirrorY, kMirrorZ };

// Red sits in the low byte of a tk::Color, so this is the colour that a point of COL=clred shows
// in the picture.
constexpr tk::Color kRed = 0x0000FF;

// Drives the window as a user would: a test hands Transform a function that fills the fields, and
// Transform opens the window by its shortcut, runs the function while the window is up, then
// presses a button. The filling methods are public because the lambdas in the case tables reach
// them through a TransformWindow reference, and a test's derived class may not use protected
// members that way.
class TransformWindow : public SelectionFixture {
 public:
  // What the user does in the window; the cases' tables call them.
  TForm17& Window() { return *Form17; }
  void Operation(int row) { host.MouseDown(Window().ListBox1, row); }
  void Type(tk::Edit& edit, const std::string& text) { host.Replace(edit, text); }
  // The centre typed instead of the selection's.
  void TypedCentre(const std::string& x, const std::string& y, const std::string& z) {
    // A click toggles the box, so it is made only when the box is checked. Unchecked, the centre
    // comes from the three edits instead of the middle of the points' box.
    if (Window().CheckBox1.Checked()) Click(Window().CheckBox1);
    Type(Window().Edit11, x);
    Type(Window().Edit12, y);
    Type(Window().Edit13, z);
  }
  void Copies(const std::string& count) {
    // Clicked only when unchecked, so a second call in the same window changes the count instead
    // of turning the copies off.
    if (!Window().CheckBox2.Checked()) Click(Window().CheckBox2);
    Type(Window().Edit14, count);
  }

 protected:
  // Ctrl+T, the fields filled by `fill` as the user fills them, then "Применить" or
  // "Отмена". A refusal leaves the window open; its close box then closes it.
  void Transform(const std::function<void(TForm17&)>& fill, bool apply = true) {
    // Cleared first, so that a window that never opens cannot leave the previous call's answer
    // here.
    stayedOpen = false;
    // The answer is registered before the shortcut is pressed, because the window is modal and the
    // lambda has to run while Ctrl+T is still being handled.
    host.AnswerModal("TForm17", [&](tk::Form&) {
      fill(Window());
      Click(apply ? Window().BitBtn1 : Window().BitBtn2);
      // An accepted press sets a modal result. One still at mrNone after the click means that the
      // window refused and stays open.
      stayedOpen = Window().GetModalResult() == tk::mrNone;
    });
    ASSERT_TRUE(Keys("Ctrl+T"));
    // The lambda holds references to this call's parameters, so it must not stay registered for a
    // later opening of the window.
    host.AnswerModal("TForm17", nullptr);
  }

  // Points take their numbers in the order of the list, from 0 in a new project; the expected
  // items and segments rely on that.
  void Add(const std::vector<std::string>& procedures) {
    for (const std::string& procedure : procedures) ApplyPoint(procedure);
  }
  // Builds the text of a point item exactly as the list holds it, separators included, since the
  // tests compare whole strings.
  static std::string Item(int n, long long x, long long y, long long z, const char* color) {
    return std::to_string(n) + "| X=" + std::to_string(x) + "| Y=" + std::to_string(y) + "| Z=" + std::to_string(z) +
           "| COL=" + color;
  }

  bool stayedOpen = false;
};

// Each case runs in a fresh program and compares the whole point list, so a point that should have
// stayed put is checked as well as those that move.
TEST_F(TransformWindow, EachOperationMovesThePointsRoundedAsTheModelRounds) {
  struct Case {
    const char* name;
    std::vector<std::string> points;
    std::function<void(TransformWindow&, TForm17&)> fill;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a shift by halves goes to the even neighbours",
       {"NewPoint(0,0,0,clred)", "NewPoint(10,20,30,clred)", "NewPoint(-5,7,1,clblue)"},
       [](TransformWindow& t, TForm17& w) {
         // Both the comma and the point are taken as the decimal sign. Halves go to the even
         // neighbour: 0 + 0.5 gives 0, 0 - 1.5 gives -2, 7 - 1.5 = 5.5 gives 6 and 30 + 2.5 = 32.5
         // gives 32.
         t.Type(w.Edit2, "0,5");
         t.Type(w.Edit3, "-1.5");
         t.Type(w.Edit4, "2,5");
       },
       {"0| X=0| Y=-2| Z=2| COL=clred", "1| X=10| Y=18| Z=32| COL=clred", "2| X=-4| Y=6| Z=4| COL=clblue"}},
      {"a turn about Z keeps the middle of the points' box in place",
       {"NewPoint(0,0,0,clred)", "NewPoint(0,10,0,clred)", "NewPoint(0,0,20,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // The box of the three points has its middle at (0, 5, 10). Point 0 lies at (0, -5) from
         // it in X and Y, a quarter turn takes that to (5, 0), and the point lands on (5, 5).
         t.Operation(kTurn);
         t.Type(w.Edit7, "90");
       },
       {"0| X=5| Y=5| Z=0| COL=clred", "1| X=-5| Y=5| Z=0| COL=clred", "2| X=5| Y=5| Z=20| COL=clred"}},
      {"a turn goes about X first, then Y, as the view turns",
       {"NewPoint(0,10,0,clred)", "NewPoint(0,0,10,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // The order shows in point 0: about X, (0, 10, 0) goes to (0, 0, 10), and about Y that
         // goes to (10, 0, 0). Taken the other way round, it would end at (0, 0, 10).
         t.Operation(kTurn);
         t.Type(w.Edit5, "90");
         t.Type(w.Edit6, "90");
         t.TypedCentre("0", "0", "0");
       },
       {"0| X=10| Y=0| Z=0| COL=clred", "1| X=0| Y=-10| Z=0| COL=clred"}},
      {"a turn by a decimal angle about a typed centre",
       {"NewPoint(0,100,0,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // X is -100 * sin 45.5° = -71.3 and Y is 100 * cos 45.5° = 70.1, which round to -71 and
         // 70. An angle cut to 45 would give 71 for Y.
         t.Operation(kTurn);
         t.Type(w.Edit7, "45,5");
         t.TypedCentre("0", "0", "0");
       },
       {"0| X=-71| Y=70| Z=0| COL=clred"}},
      {"one factor scales along every axis",
       {"NewPoint(3,5,-7,clred)", "NewPoint(1,1,1,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // Only the first factor is typed, and it serves Y and Z too. Halves again go to even: 4.5
         // to 4, 7.5 to 8, -10.5 to -10 and 1.5 to 2.
         t.Operation(kScale);
         t.Type(w.Edit8, "1,5");
         t.TypedCentre("0", "0", "0");
       },
       {"0| X=4| Y=8| Z=-10| COL=clred", "1| X=2| Y=2| Z=2| COL=clred"}},
      {"three factors scale about the middle of the box",
       {"NewPoint(0,0,0,clred)", "NewPoint(10,10,10,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // The middle is (5, 5, 5). Point 0 goes to 5 - 5 * 2 = -5 in X, to 5 - 5 * 0.5 = 2.5,
         // rounded to 2, in Y, and to 5 + 5 = 10 in Z: a negative factor turns the axis over.
         t.Operation(kScale);
         t.Type(w.Edit8, "2");
         t.Type(w.Edit9, "0.5");
         t.Type(w.Edit10, "-1");
       },
       {"0| X=-5| Y=2| Z=10| COL=clred", "1| X=15| Y=8| Z=0| COL=clred"}},
      {"a mirror in Y = c through the middle of the box",
       {"NewPoint(0,10,0,clred)", "NewPoint(0,30,5,clred)"},
       [](TransformWindow& t, TForm17&) { t.Operation(kMirrorY); },
       {"0| X=0| Y=30| Z=0| COL=clred", "1| X=0| Y=10| Z=5| COL=clred"}},
      {"a mirror in X = c through a typed centre, of the point named",
       {"NewPoint(1,0,0,clred)", "NewPoint(2,0,0,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // Naming point 0 leaves point 1 at X=2. The mirror takes X to 2 * 5 - 1 = 9.
         t.Type(w.Edit1, "0");
         t.Operation(kMirrorX);
         t.TypedCentre("5", "0", "0");
       },
       {"0| X=9| Y=0| Z=0| COL=clred", "1| X=2| Y=0| Z=0| COL=clred"}},
      {"a mirror in Z = c",
       {"NewPoint(0,0,3,clred)"},
       [](TransformWindow& t, TForm17&) {
         // The mirror plane is Z = -1, so 3 goes to 2 * -1 - 3 = -5. The centre's X and Y do not
         // matter here.
         t.Operation(kMirrorZ);
         t.TypedCentre("0", "0", "-1");
       },
       {"0| X=0| Y=0| Z=-5| COL=clred"}},
      {"only the points named move",
       {"NewPoint(0,0,0,clred)", "NewPoint(0,1,0,clred)", "NewPoint(0,2,0,clred)", "NewPoint(0,3,0,clred)"},
       [](TransformWindow& t, TForm17& w) {
         // Spaces around the numbers and the dash are allowed, and a range includes both its ends.
         t.Type(w.Edit1, " 1 - 2 ");
         t.Type(w.Edit3, "10");
       },
       {"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=11| Z=0| COL=clred", "2| X=0| Y=12| Z=0| COL=clred",
        "3| X=0| Y=3| Z=0| COL=clred"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case, so that no field, selection or history carries over from the
    // one before.
    StartProgram();
    NewProject();
    Add(c.points);
    // The list is compared inside the wrapper, while the transformation is applied; the wrapper is
    // there to hold the whole application to one step of the history.
    ExpectOneUndoStep([&] {
      Transform([&](TForm17& w) { c.fill(*this, w); });
      EXPECT_EQ(Points(), c.expected);
      EXPECT_FALSE(stayedOpen);
      EXPECT_TRUE(TakeMessages().empty());
    });
  }
}

TEST_F(TransformWindow, TheFieldOfPointsOpensWithTheSelectionAndEmptyMeansAll) {
  Add({"NewPoint(0,0,0,clred)", "NewPoint(0,10,0,clred)", "NewPoint(0,20,0,clred)", "NewPoint(0,30,0,clred)",
          "NewPoint(0,40,0,clred)"});
  ApplyLine("NewLine(3,4,clwhite)");
  // N85 selects everything, so the clicks with Ctrl below take points out of the selection.
  Choose("N85");
  CtrlClick(Column(30), Row(0));  // point 3 out; segment 3-4 brings it back
  CtrlClick(Column(0), Row(0));   // point 0 out
  std::string shown;
  // Cancelled, so that reading the field leaves the points and the selection as they were.
  Transform([&](TForm17& w) { shown = w.Edit1.Text(); }, false);
  EXPECT_EQ(shown, "1-4");
  // N86 clears the selection. The field then opens empty, and an empty field stands for all five
  // points.
  Choose("N86");
  Transform([&](TForm17& w) {
    shown = w.Edit1.Text();
    Type(w.Edit3, "1");
  });
  EXPECT_EQ(shown, "");
  // Only Y was typed, so point n goes from 10 * n to 10 * n + 1 while X and Z keep their 0.
  for (int n = 0; n < 5; ++n) EXPECT_EQ(Points()[static_cast<std::size_t>(n)], Item(n, 0, 10 * n + 1, 0, "clred"));
  // What was moved is the selection now, with the segments among it.
  EXPECT_EQ(SelectedPoints(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(SelectedLines(), std::vector<int>{0});
  EXPECT_EQ(Status(), "Выделено: точек 5, отрезков 1");
}

// Eleven copies at steps of 30° and the original make twelve spokes, a full circle.
TEST_F(TransformWindow, TurnedCopiesMakeARingWithTheirSegmentsInTheirColours) {
  Add({"NewPoint(0,100,0,clred)", "NewPoint(0,120,0,clblue)"});
  ApplyLine("NewLine(0,1,clyellow)");
  ExpectOneUndoStep([&] {
    Transform([&](TForm17& w) {
      Operation(kTurn);
      Type(w.Edit7, "30");
      TypedCentre("0", "0", "0");
      Copies("11");
    });
    const std::vector<std::string> points = Points();
    // Stops here on a wrong count, because the loop below indexes up to point 23.
    ASSERT_EQ(points.size(), 24u);
    for (int k = 0; k <= 11; ++k) {
      SCOPED_TRACE(k);
      // Copy k is turned by k whole steps from the original, and k = 0 is the original itself,
      // which stays.
      const double angle = 30.0 * k * M_PI / 180;
      for (int end = 0; end < 2; ++end) {
        const double radius = end == 0 ? 100 : 120;
        // Copies are appended one after another with their points in the original order, so spoke
        // k holds points 2k and 2k + 1. For k = 1 the inner end is point 2, at X = -50 and Y =
        // 86.6, rounded to 87.
        const int n = 2 * k + end;
        EXPECT_EQ(points[static_cast<std::size_t>(n)],
                  Item(n, static_cast<long long>(RoundHalfEven(-radius * std::sin(angle))),
                       static_cast<long long>(RoundHalfEven(radius * std::cos(angle))), 0, end == 0 ? "clred" : "clblue"));
      }
      // The copied segment joins the copy's own points, not the original's: segment 1 runs from 2
      // to 3.
      EXPECT_EQ(Lines()[static_cast<std::size_t>(k)], std::to_string(k) + "| P1=" + std::to_string(2 * k) +
                                                           "| P2=" + std::to_string(2 * k + 1) + "| COL=clyellow");
    }
    // The selection afterwards holds the originals as well as the copies: 2 * 12 points and 12
    // segments.
    EXPECT_EQ(Main().Selection.PointCount(), 24);
    EXPECT_EQ(Main().Selection.LineCount(), 12);
    EXPECT_EQ(Status(), "Выделено: точек 24, отрезков 12");
  });
}

TEST_F(TransformWindow, CopiesInARowTakeOnlyTheSegmentsBetweenTheChosenPoints) {
  Add({"NewPoint(0,0,0,clred)", "NewPoint(0,0,10,clred)", "NewPoint(0,-50,0,clgreen)"});
  ApplyLine("NewLine(0,1,clwhite)");
  // One end, point 2, is not among the chosen points, so this segment must not be copied.
  ApplyLine("NewLine(2,0,clwhite)");
  // Copy k is shifted by 30 * k and the originals stay, giving Y = 30, 60 and 90. The new points
  // follow the last existing one, from number 3 on.
  Transform([&](TForm17& w) {
    Type(w.Edit1, "0-1");
    Type(w.Edit3, "30");
    Copies("3");
  });
  EXPECT_EQ(Points(),
            (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=0| Z=10| COL=clred",
                                      "2| X=0| Y=-50| Z=0| COL=clgreen", Item(3, 0, 30, 0, "clred"),
                                      Item(4, 0, 30, 10, "clred"), Item(5, 0, 60, 0, "clred"),
                                      Item(6, 0, 60, 10, "clred"), Item(7, 0, 90, 0, "clred"),
                                      Item(8, 0, 90, 10, "clred")}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0| P1=0| P2=1| COL=clwhite", "1| P1=2| P2=0| COL=clwhite",
                                               "2| P1=3| P2=4| COL=clwhite", "3| P1=5| P2=6| COL=clwhite",
                                               "4| P1=7| P2=8| COL=clwhite"}));
  // A mirrored copy makes the other half of a symmetric object.
  StartProgram();
  NewProject();
  Add({"NewPoint(0,10,0,clred)", "NewPoint(0,20,5,clred)"});
  ApplyLine("NewLine(0,1,clred)");
  // Nothing is selected, so the empty field takes both points; the mirror at Y = 0 turns 10 and 20
  // into -10 and -20.
  Transform([&](TForm17&) {
    Operation(kMirrorY);
    TypedCentre("0", "0", "0");
    Copies("1");
  });
  EXPECT_EQ(Points(),
            (std::vector<std::string>{"0| X=0| Y=10| Z=0| COL=clred", "1| X=0| Y=20| Z=5| COL=clred",
                                      "2| X=0| Y=-10| Z=0| COL=clred", "3| X=0| Y=-20| Z=5| COL=clred"}));
  EXPECT_EQ(Lines()[1], "1| P1=2| P2=3| COL=clred");
}

// Each case spoils one thing and expects the exact message, which names the field or quotes the
// text at fault.
TEST_F(TransformWindow, ARefusalSaysWhyLeavesTheWindowOpenAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(TransformWindow&, TForm17&)> fill;
    const char* message;
  };
  const Case cases[] = {
      {"points written wrongly", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit1, "1-"); },
       "Преобразование невозможно: в поле \"Точки\" неверная запись: \"1-\""},
      {"a number naming no point", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit1, "7"); },
       "Преобразование невозможно: \"7\" в поле \"Точки\" не называет ни одной точки"},
      {"a deleted point", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit1, "0, 2"); },
       "Преобразование невозможно: \"2\" в поле \"Точки\" не называет ни одной точки"},
      {"a range naming no point", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit1, "0, 50-60"); },
       "Преобразование невозможно: \"50-60\" в поле \"Точки\" не называет ни одной точки"},
      {"a shift that is no number", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit2, "abc"); },
       "Преобразование невозможно: в поле \"Сдвиг, X\" не число: \"abc\""},
      {"an empty angle",
       [](TransformWindow& t, TForm17& w) {
         // An empty angle is refused, not read as 0.
         t.Operation(kTurn);
         t.Type(w.Edit6, "");
       },
       "Преобразование невозможно: в поле \"Поворот, Y\" не число: \"\""},
      {"two scale factors",
       [](TransformWindow& t, TForm17& w) {
         // Edit9 is filled and Edit10 is left as it opened, which is neither the single factor nor
         // all three.
         t.Operation(kScale);
         t.Type(w.Edit9, "3");
       },
       "Преобразование невозможно: для масштаба нужен один коэффициент (X) или три"},
      {"a typed centre that is no number",
       [](TransformWindow& t, TForm17&) {
         t.Operation(kMirrorZ);
         t.TypedCentre("0", "0", "1.2.3");
       },
       "Преобразование невозможно: в поле \"Центр, Z\" не число: \"1.2.3\""},
      {"no copy", [](TransformWindow& t, TForm17&) { t.Copies("0"); },
       "Преобразование невозможно: число копий - целое число от 1 до 360"},
      {"361 copies", [](TransformWindow& t, TForm17&) { t.Copies("361"); },
       "Преобразование невозможно: число копий - целое число от 1 до 360"},
      {"half a copy", [](TransformWindow& t, TForm17&) { t.Copies("2,5"); },
       "Преобразование невозможно: число копий - целое число от 1 до 360"},
      {"a place beyond the whole numbers", [](TransformWindow& t, TForm17& w) { t.Type(w.Edit3, "200000000"); },
       "Преобразование невозможно: координата выходит за пределы от -2147483648 до 2147483647"},
      {"a place beyond the whole numbers below zero",
       [](TransformWindow& t, TForm17& w) {
         // Point 1 would go to -2 * 2000000000 = -4000000000, below the smallest 32-bit number.
         t.Operation(kScale);
         t.Type(w.Edit8, "-2");
         t.TypedCentre("0", "0", "0");
       },
       "Преобразование невозможно: координата выходит за пределы от -2147483648 до 2147483647"},
  };
  // Point 1 lies near the upper end on purpose: a shift by 200000000 takes it to 2200000000, past
  // 2147483647. Point 2 is deleted next, so its number exists but names no point.
  Add({"NewPoint(0,0,0,clred)", "NewPoint(0,2000000000,0,clred)", "NewPoint(0,0,1,clred)"});
  ApplyPoint("DeletePoint(2)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One bad entry refuses the whole application: in "0, 2" the valid point 0 must not move
    // either.
    ExpectNoChange([&] { Transform([&](TForm17& w) { c.fill(*this, w); }); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    // The next case starts from the fields as they were.
    StartProgram();
    NewProject();
    Add({"NewPoint(0,0,0,clred)", "NewPoint(0,2000000000,0,clred)", "NewPoint(0,0,1,clred)"});
    ApplyPoint("DeletePoint(2)");
  }
  // A project without points has nothing to transform.
  StartProgram();
  NewProject();
  // The fields are left untouched, so the refusal comes from the empty project alone.
  ExpectNoChange([&] { Transform([](TForm17&) {}); });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Преобразование невозможно: в проекте нет точек"});
}

TEST_F(TransformWindow, CopiesBeyondTheLimitsAreRefusedWithTheirMessages) {
  // 360 is the highest count the field accepts, so the total has to break the limit: 60 * 361 =
  // 21660 points, over 20001.
  for (int i = 0; i < 60; ++i) ApplyPoint("NewPoint(0," + std::to_string(i) + ",0,clred)");
  ExpectNoChange([&] { Transform([&](TForm17& w) {
                         Type(w.Edit3, "1");
                         Copies("360");
                       }); });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Ошибка37: превышено максимальное количество точек (20001)"});

  StartProgram();
  NewProject();
  Add({"NewPoint(0,0,0,clred)", "NewPoint(0,1,0,clred)"});
  ApplyLine("NewLine(0,1,clred)");
  // Empty items count towards the limit too. With 20000 items in the list there is room for
  // exactly one more.
  for (int j = 1; j < kMaxNumber; ++j) Main().LineList.Append("");  // 20000 line items, one in use
  // Two copies need two more segments, 20002 in all. The shift stays at 0, so the copies would lie
  // on the originals, which is no reason to refuse them.
  ExpectNoChange([&] { Transform([&](TForm17&) { Copies("2"); }); });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Ошибка38: превышено максимальное количество линий (20001)"});
  Transform([&](TForm17&) { Copies("1"); });
  // One copy fills the list to exactly its limit, which is still allowed.
  EXPECT_EQ(Main().LineList.Count(), kNumberCount);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TransformWindow, ThePictureShowsTheResultWhileTheWindowIsOpenAndCancelChangesNothing) {
  constexpr tk::Color kPreview = kTransformPreviewColor;
  // Along row 199, off the axes.
  const int row = Row(30);
  Add({"NewPoint(0,0,30,clwhite)", "NewPoint(0,50,30,clred)"});
  ApplyLine("NewLine(0,1,clred)");
  // Selects point 1 alone, so that the preview moves one end of the segment while point 0 stays.
  CtrlClick(Column(50), row);
  // Taken before the window opens, to show at the end that the preview really made the picture
  // draw again.
  const std::uint64_t drawings = Main().ImageDrawings();
  ExpectNoChange([&] {
    Transform(
        [&](TForm17& w) {
          // Opened: the point where it is, as the shift starts at 0.
          EXPECT_EQ(Pixel(Column(50) + 1, row + 1), kPreview);
          Type(w.Edit3, "20");
          // The moved point as a square of 3 x 3, and its segment from point 0 to it.
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(Pixel(Column(70) + dx, row + dy), kPreview);
          // Y = 60 lies beyond the old end of the segment at 50, so the colour here can come only
          // from the previewed segment to 70.
          EXPECT_EQ(Pixel(Column(60), row), kPreview);
          // The segment arrives from the left, so the pixel just right of the square stays
          // background.
          EXPECT_EQ(Pixel(Column(70) + 2, row), tk::clBlack);
          // A field that is no number: no preview, and nothing said.
          Type(w.Edit3, "2x");
          EXPECT_EQ(Pixel(Column(70), row), tk::clBlack);
          // A message is due only when "Применить" is pressed, not while the user is still typing.
          EXPECT_TRUE(host.Messages().empty());
          // Copies are shown too.
          Type(w.Edit3, "20");
          Copies("2");
          // With copies the row continues: the first lies at 50 + 20 = 70, the second at 90.
          EXPECT_EQ(Pixel(Column(70), row), kPreview);
          EXPECT_EQ(Pixel(Column(90), row), kPreview);
        },
        false);
  });
  // After "Отмена" the preview's pixels are background again and point 1 has its own colour where
  // it always was.
  EXPECT_EQ(Pixel(Column(70), row), tk::clBlack);
  EXPECT_EQ(Pixel(Column(50), row), kRed);
  EXPECT_FALSE(Main().PreviewActive());
  EXPECT_EQ(SelectedPoints(), std::vector<int>{1});
  EXPECT_GT(Main().ImageDrawings(), drawings);
}

TEST_F(TransformWindow, OpeningAndApplyingDrawThePictureOnceEach) {
  Add({"NewPoint(0,0,0,clwhite)", "NewPoint(0,50,0,clred)"});
  const std::uint64_t drawings = Main().ImageDrawings();
  Transform([](TForm17&) {});
  // One drawing for the preview on opening and one for the result; closing the window must not add
  // a third.
  EXPECT_EQ(Main().ImageDrawings(), drawings + 2);
  // Esc in the window closes it as "Отмена" does.
  host.AnswerModal("TForm17", [&](tk::Form& form) {
    // A shift is typed first, so that an Esc that applied it would show as a change.
    Type(Window().Edit3, "5");
    host.PressKey(form, tk::VK_ESCAPE);
  });
  ExpectNoChange([&] { ASSERT_TRUE(Keys("Ctrl+T")); });
  host.AnswerModal("TForm17", nullptr);
  // With the keyboard in an edit, Ctrl+T still opens the window.
  Click(Main().Edit1);
  EXPECT_TRUE(Keys("Ctrl+T"));
  EXPECT_EQ(host.ModalLog().back(), "TForm17");
}

}  // namespace
