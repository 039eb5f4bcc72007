// The plane-figure constructor as the user meets it: the menu, the texts and defaults
// of the four figures, the layout, the size rules, the colour list, the preview,
// "Создать" and the closing.
#include "constructor/Constructor_2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Colors.h"
#include "project/SubProjectFile.h"
#include "tests/ProgramFixture.h"
#include "toolkit/AutoSize.h"

namespace {

// Opens the plane-figure dialog from the menu, types into it as a user would, and checks the
// vertices, the preview pixels and the model that result. Open registers a callback and then
// chooses the menu item, so the checks passed to it run while the dialog is on screen, and those
// after it see the state once it has closed. The dialog, FigureVertices and the main window are
// shared by all openings within a test, which is why several tests open it more than once. The
// fixture turns off the axes and the perspective so that a size of 50 is 50 pixels and an empty
// model gives a black picture.
enum Figure { kSquare = 1, kRectangle, kPolygon, kCircle };
// In the order of the enum, whose values start at 1: Open reads the entry at kind - 1.
const char* const kMenuItems[] = {"N49", "N50", "N51", "N52"};
// The model's origin in the picture, both as column and as row. Y runs to the right and Z upwards,
// so the point (0,20,30) appears at column 249, row 199.
constexpr int kCentre = 229;
constexpr tk::Color kRed = 255;

int Right(const tk::Control& c) { return c.Left() + c.Width(); }

class FigureConstructor : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
    Click(Main().BitBtn1);  // no axes: only the model and the preview are drawn
    Click(Main().CheckBox1);  // parallel projection
    // A known starting state after the clicks above: tests rely on it to see the flag stay true on
    // cancelling and turn false on creating.
    Main().ProjectSaved = true;
  }

  // Chooses the figure in the menu; `user` acts in the open dialog, which then closes
  // by its close box unless the user closed it.
  void Open(int kind, const std::function<void(TForm9&)>& user) {
    // The references captured here are still valid when the callback runs, because the dialog
    // opens and closes within the Choose below. Form9 is used in place of the parameter to reach
    // the dialog's own members.
    host.AnswerModal("TForm9", [&](tk::Form&) { user(*Form9); });
    Choose(kMenuItems[kind - 1]);
  }
  void Type(tk::Edit& edit, const std::string& text) { host.Replace(edit, text); }

  // Counts the pixels that are not black. With no axes and an empty model, 0 means that no preview
  // is drawn.
  int LitCount() {
    int lit = 0;
    for (int y = 0; y < Picture().Height(); ++y)
      for (int x = 0; x < Picture().Width(); ++x) lit += Pixel(x, y) != tk::clBlack;
    return lit;
  }
};

TEST_F(FigureConstructor, EachFigureOpensWithItsTextsAndDefaults) {
  // The expected state of each figure on opening. `second` is checked even where Edit2 is hidden:
  // the square must put it to "0", whatever the figure opened before it left there.
  const struct Case {
    int kind;
    const char* caption;
    std::array<const char*, 3> lines;
    const char* sizeLabel;
    const char* secondLabel;  // nullptr: hidden with Edit2
    const char* second;
  } cases[] = {
      {kSquare,
       "Orvanta - Конструктор - Квадрат",
       {"Для создания квадрата нужно ввести величину его стороны, координаты",
        "его центра в трёхмерной системе координат, углы поворота по осям, принимая",
        "его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
       "Сторона :",
       nullptr,
       "0"},
      {kRectangle,
       "Orvanta - Конструктор - Прямоугольник",
       {"Для создания прямоугольника нужно ввести его длину и ширину, координаты",
        "его центра в трёхмерной системе координат, углы поворота по осям, принимая",
        "его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
       "Длина : ",
       "Высота :",
       "0"},
      {kPolygon,
       "Orvanta - Конструктор - Правильный многоугольник",
       {"Для создания правильного многоугольника нужно ввести его сторону и число",
        "вершин, координаты его центра в трёхмерной системе координат, углы поворота",
        "по осям, принимая его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
       "Сторона :",
       "Число вершин :",
       "3"},
      {kCircle,
       "Orvanta - Конструктор - Окружность",
       {"Для создания окружности нужно ввести её радиус и количество точек, образующих",
        "эту окружность, координаты её центра в трёхмерной системе координат, углы поворота",
        "по осям, принимая её центр за центр системы, цвет и нажать кнопку \"Создать\"."},
       "Радиус :",
       "Число точек :",
       "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Shows that the callback ran. Without it, a menu item that opened nothing would skip every
    // check inside and still pass.
    bool opened = false;
    Open(c.kind, [&](TForm9& d) {
      opened = true;
      EXPECT_EQ(d.Caption(), c.caption);
      EXPECT_EQ(d.Label00.Caption(), c.lines[0]);
      EXPECT_EQ(d.Label01.Caption(), c.lines[1]);
      EXPECT_EQ(d.Label02.Caption(), c.lines[2]);
      EXPECT_EQ(d.Label1.Caption(), c.sizeLabel);
      EXPECT_EQ(d.Label2.Visible(), c.secondLabel != nullptr);
      EXPECT_EQ(d.Edit2.Visible(), c.secondLabel != nullptr);
      if (c.secondLabel) { EXPECT_EQ(d.Label2.Caption(), c.secondLabel); }
      EXPECT_EQ(d.Edit2.Text(), c.second);
      for (tk::Edit* edit : {&d.Edit1, &d.Edit3, &d.Edit4, &d.Edit5, &d.Edit7, &d.Edit8, &d.Edit9})
        EXPECT_EQ(edit->Text(), "0") << edit->Name();
      EXPECT_EQ(d.Edit6.Text(), "clwhite");
      EXPECT_EQ(d.Label3.Caption(), "Угол поворота по оси X :");
      EXPECT_EQ(d.Label6.Caption(), "Цвет :");
      EXPECT_EQ(d.Label9.Caption(), "Z - координата центра :");
      EXPECT_EQ(d.Button1.Caption(), "...");
      EXPECT_EQ(d.Button2.Caption(), "Создать");
      EXPECT_EQ(d.Button3.Caption(), "Отмена");
      EXPECT_EQ(d.ListBox1.Width(), 0);
      EXPECT_TRUE(Main().PreviewActive());
      EXPECT_EQ(Main().PreviewKind(), 2);
      // The preview counts figures from 0 and the enum from 1, so the circle, 4 here, is 3 there.
      EXPECT_EQ(d.FigurePreviewKind, c.kind - 1);
      // The array outlives the dialog, so each opening has to clear what the last figure left. The
      // fatal check leaves the callback at the first vertex that is not zero.
      for (const TPoint3D& v : FigureVertices) ASSERT_TRUE(v.X == 0 && v.Y == 0 && v.Z == 0);
    });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Main().PreviewActive());
  }
}

TEST_F(FigureConstructor, LayoutFollowsTheLabels) {
  for (int kind : {kSquare, kRectangle, kPolygon, kCircle}) {
    SCOPED_TRACE(kind);
    Open(kind, [&](TForm9& d) {
      EXPECT_EQ(d.Label01.Width(), tk::Fonts().Measure(tk::WindowFont(), d.Label01.Caption()).width);
      EXPECT_EQ(d.Label00.Left(), 16);
      EXPECT_EQ(d.Label01.Top(), 24);
      EXPECT_EQ(d.Edit1.Left(), Right(d.Label1) + 8);
      // The square's only size field stretches to the right edge of Edit3. The other figures keep
      // it at 130 to make room for the second size, whose label starts 148 - 130 = 18 pixels after
      // it.
      EXPECT_EQ(Right(d.Edit1), kind == kSquare ? Right(d.Edit3) : d.Edit1.Left() + 130);
      if (kind != kSquare) {
        EXPECT_EQ(d.Label2.Left(), d.Edit1.Left() + 148);
        EXPECT_EQ(d.Edit2.Left(), Right(d.Label2) + 8);
        EXPECT_EQ(d.Edit2.Width(), 130);
      }
      EXPECT_EQ(d.Width(), Right(d.Label01) + 24);
      // Centres the pair of buttons with a gap of 30. For a window of 500 and buttons of 75 this
      // gives (500 - 150 - 30) / 2 = 160, and the second button ends 160 before the right edge.
      EXPECT_EQ(d.Button2.Left(), (d.Width() - 2 * d.Button2.Width() - 30) / 2);
      EXPECT_EQ(d.Button3.Left(), Right(d.Button2) + 30);
      // The right edge is meant to fall at 51 + 464 = 515: a window of 480 starts at 35. One wider
      // than 515 starts at 0 instead of leaving the screen.
      EXPECT_EQ(d.Left(), std::max(0, 51 + 464 - d.Width()));
      EXPECT_EQ(d.Top(), (768 - d.Height()) / 2);
      EXPECT_EQ(d.ListBox1.Left(), 280);
      EXPECT_EQ(d.ListBox1.Top(), 88);
      EXPECT_EQ(d.ListBox1.Height(), 193);
    });
  }
}

TEST_F(FigureConstructor, SizeTextThatIsNoWholeNumberAtLeastZeroDoesNothing) {
  Open(kRectangle, [&](TForm9& d) {
    Type(d.Edit1, "40");
    Type(d.Edit2, "20");
    const FigureVertexArray before = FigureVertices;
    for (tk::Edit* edit : {&d.Edit1, &d.Edit2}) {
      for (const char* text : {"-1", "abc", ""}) {
        SCOPED_TRACE(edit->Name() + " " + text);
        // Marks the picture anew before each text, so ImageRebuilt answers for that one change
        // only.
        StampImage();
        Type(*edit, text);
        EXPECT_FALSE(ImageRebuilt());
        EXPECT_EQ(FigureVertices[1].Y, before[1].Y);
        EXPECT_EQ(FigureVertices[3].Z, before[3].Z);
      }
      // Puts the valid size back, so that the second field is tried with the first one valid;
      // otherwise the vertices could stay unchanged because of the wrong field.
      Type(*edit, edit == &d.Edit1 ? "40" : "20");
    }
  });
}

TEST_F(FigureConstructor, CountOutOfRangeKeepsTheVerticesButRebuilds) {
  Open(kPolygon, [&](TForm9& d) {
    Type(d.Edit1, "10");
    Type(d.Edit2, "6");
    const FigureVertexArray hexagon = FigureVertices;
    // The two values just outside the accepted range of 3 to 100; the upper limit itself is tried
    // at the end.
    for (const char* count : {"2", "101"}) {
      SCOPED_TRACE(count);
      StampImage();
      Type(d.Edit2, count);
      EXPECT_TRUE(ImageRebuilt());
      EXPECT_EQ(FigureVertices[5].Y, hexagon[5].Y);
      // The vertices still hold the hexagon, so the empty picture shows that the count is checked
      // when the preview is drawn, too.
      EXPECT_EQ(LitCount(), 0) << "no preview";
    }
    Type(d.Edit2, "100");
    // Index 99 is the last of 100 vertices. The opening had set it to zero, so another value means
    // the whole count was computed.
    EXPECT_NE(FigureVertices[99].Y, 0);
  });
}

// The square has no second size: its hidden Edit2 computes nothing.
TEST_F(FigureConstructor, SquareVerticesFollowTheSideOnly) {
  Open(kSquare, [&](TForm9& d) {
    Type(d.Edit1, "100");
    EXPECT_EQ(FigureVertices[3].Y, 50);
    // Set directly because the field is hidden from the user. A side of 100 must keep its half,
    // 50, as the coordinate.
    d.Edit2.SetText("7");
    EXPECT_EQ(FigureVertices[3].Y, 50);
  });
}

TEST_F(FigureConstructor, NoPreviewBeforeTheFirstChange) {
  // The first opening leaves a red square behind in the fields, so the second one shows that the
  // preview starts afresh and not from the last use.
  Open(kSquare, [&](TForm9& d) {
    Type(d.Edit1, "100");
    Type(d.Edit6, "clred");
  });
  ASSERT_EQ(LitCount(), 0);
  Open(kSquare, [&](TForm9& d) {
    // The opening's own texts drew without the preview.
    EXPECT_EQ(LitCount(), 0);
    Type(d.Edit1, "100");
    // A side of 100 puts the lower edge 50 below the centre, at row 279. The pen covers the rows
    // 278 to 280, which is why row 280 is checked further down.
    EXPECT_EQ(Pixel(kCentre, kCentre + 50), tk::clWhite);
    Type(d.Edit6, "clred");
    EXPECT_EQ(Pixel(kCentre, kCentre + 50), kRed);
    EXPECT_EQ(Pixel(kCentre, kCentre + 51), kRed) << "a 3-pixel pen";
    // An unknown colour name takes the preview away although the size is still valid.
    Type(d.Edit6, "clredd");
    EXPECT_EQ(LitCount(), 0);
  });
  EXPECT_EQ(LitCount(), 0) << "the closing removes the preview";
}

TEST_F(FigureConstructor, PreviewTurnsWithTheMainViewAngles) {
  Open(kSquare, [&](TForm9& d) {
    // The view angle changed while the dialog stays open, as a program might.
    Main().Edit7.SetText("90");
    Type(d.Edit1, "100");
    // At 90 degrees the square shrinks to an upright line at column 229, from row 179 to 279; row
    // 269 lies on it. Its side edge at column 279 has to be gone.
    EXPECT_EQ(Pixel(kCentre, kCentre + 40), tk::clWhite);
    EXPECT_EQ(Pixel(kCentre + 50, kCentre), tk::clBlack) << "seen edge-on";
    // No field of the dialog changes here: the main view's own redraw has to bring the preview
    // along.
    Main().Edit7.SetText("0");
    EXPECT_EQ(Pixel(kCentre + 50, kCentre), tk::clWhite);
  });
}

TEST_F(FigureConstructor, CreateAppendsTheFigureAndCloses) {
  for (int n = 0; n < 10; ++n) ApplyPoint("NewPoint(" + std::to_string(n) + ",0,0,clred)");
  // Leaves an empty entry at number 4. New points have to go after the highest number, 10 to 13,
  // and not into the gap.
  ApplyPoint("DeletePoint(4)");
  Main().ProjectSaved = true;
  Main().N4->SetEnabled(false);
  Open(kSquare, [&](TForm9& d) {
    Type(d.Edit1, "100");
    Type(d.Edit6, "clRed");
    // A turn about the Z axis: the square lies in the plane X = 0, so its Y extent of 50 moves to
    // X while Z stays, as the points below show.
    Type(d.Edit5, "90");
    Click(d.Button2);
    EXPECT_EQ(d.GetModalResult(), tk::mrOk);
  });
  ASSERT_EQ(Main().PointList.Count(), 14);
  EXPECT_EQ(Main().PointList.Get(4), "");
  EXPECT_EQ(Main().PointList.Get(10), "10| X=50| Y=0| Z=-50| COL=clRed");
  EXPECT_EQ(Main().PointList.Get(13), "13| X=-50| Y=0| Z=50| COL=clRed");
  ASSERT_EQ(Main().LineList.Count(), 4);
  // Lines refer to points by number, so the square's own vertices 3 and 2 have to be shifted by
  // the 10 numbers already in use.
  EXPECT_EQ(Main().LineList.Get(2), "2| P1=13| P2=12| COL=clRed");
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  EXPECT_FALSE(Main().PreviewActive());
}

TEST_F(FigureConstructor, CancelAndCloseBoxLeaveTheModelAsItWas) {
  for (bool byCancel : {true, false}) {
    SCOPED_TRACE(byCancel ? "Отмена" : "close box");
    Open(kCircle, [&](TForm9& d) {
      Type(d.Edit1, "50");
      Type(d.Edit2, "12");
      if (byCancel) {
        Click(d.Button3);
      } else {
        host.CloseBox(d);
      }
    });
    EXPECT_EQ(Main().PointList.Count(), 0);
    EXPECT_EQ(Main().LineList.Count(), 0);
    EXPECT_TRUE(Main().ProjectSaved);
    EXPECT_EQ(LitCount(), 0);
  }
}

TEST_F(FigureConstructor, InvalidFieldsOrTheLimitKeepTheDialogOpen) {
  Open(kCircle, [&](TForm9& d) {
    Type(d.Edit1, "50");
    Type(d.Edit2, "101");
    Click(d.Button2);
    EXPECT_EQ(d.GetModalResult(), tk::mrNone);
    EXPECT_EQ(Status(), "");
  });
  EXPECT_EQ(Main().PointList.Count(), 0);

  // Leaves room for two lines. The circle opens with three points and so needs three lines, one
  // too many.
  Main().LineList.Assign(std::vector<std::string>(kNumberCount - 2));
  Open(kCircle, [&](TForm9& d) {
    Click(d.Button2);  // three sides
    EXPECT_EQ(d.GetModalResult(), tk::mrNone);
    EXPECT_EQ(Status(), "Ошибка38: превышено максимальное количество линий (20001)");
  });
  // The limit is met by the lines only, yet no point may be added either: the creation happens in
  // full or not at all.
  EXPECT_EQ(Main().PointList.Count(), 0);
  EXPECT_EQ(Main().LineList.Count(), kNumberCount - 2);
}

TEST_F(FigureConstructor, ColourListOpensToItsTargetByKind) {
  for (int kind : {kSquare, kCircle}) {
    SCOPED_TRACE(kind);
    Open(kind, [&](TForm9& d) {
      // The square's list slides to 24 before the window's edge and the circle's to the right edge
      // of Edit2, both measured from the list's left edge at 280.
      const int target = kind == kSquare ? d.Width() - 280 - 24 : Right(d.Edit2) - 280;
      Click(d.Button1);
      while (host.TimerActive(d, 0)) host.Tick(d, 0);
      EXPECT_GE(d.ListBox1.Width(), target);
      // The list grows in steps, so it may pass the target, but by less than 2 pixels.
      EXPECT_LT(d.ListBox1.Width(), target + 2);
      host.MouseDown(d.ListBox1, 12);
      EXPECT_EQ(d.Edit6.Text(), "clblue");
      while (host.TimerActive(d, 1)) host.Tick(d, 1);
      EXPECT_EQ(d.ListBox1.Width(), 0);
      EXPECT_FALSE(d.ListBox1.Visible());
    });
  }
}

// The opening's field changes each ask for a rebuild of the same picture: one draws.
TEST_F(FigureConstructor, OpeningDrawsItsPictureOnceWithTheMessageOfEveryRebuild) {
  ApplyPoint("NewPoint(0,20,30,clred)");
  // A reference to a file that does not exist makes each rebuild put its message in the status
  // line, which shows that the message survives when rebuilds are merged.
  Main().GroupList.Assign({"/nowhere/none.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  // The second circle finds its defaults already in the fields, while the square has to turn Edit2
  // from 3 to 0. The number of changes differs, the number of drawings must not.
  for (int kind : {kCircle, kCircle, kSquare}) {
    SCOPED_TRACE(kind);
    Main().SetStatusText("");
    const std::uint64_t before = Main().ImageDrawings();
    Open(kind, [&](TForm9&) {
      // Checked while the dialog is still open, before its closing can add a drawing of its own.
      EXPECT_EQ(Main().ImageDrawings(), before + 1);
      EXPECT_EQ(Status(), kSubProjectMissing);
      EXPECT_EQ(Pixel(kCentre + 20, kCentre - 30), kRed);
    });
  }
}

}  // namespace
