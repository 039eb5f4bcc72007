// The solid constructor as the user meets it: the menu, the texts and defaults of the
// nine solids, the layout, the parameter rules, the colour list, "Создать" and the
// closing.
#include "constructor/Constructor_3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Colors.h"
#include "project/SubProjectFile.h"
#include "tests/ProgramFixture.h"
#include "toolkit/AutoSize.h"

namespace {

// Opens the solid dialog from the menu for each of nine solids and checks its texts, its layout,
// the vertices it computes and what it adds to the model. As in a real session, Open registers
// what the user does and then chooses the menu item, so checks run either inside the dialog or
// after it has closed. Form10, SolidVertices and the main window keep their state between the
// openings of a test, and several tests depend on what an earlier opening left behind. The table
// kOpenings feeds both the text test and the layout test. The view stays in perspective, so the
// pixel checks include its enlargement.
enum Solid { kCube = 1, kBox, kCone, kTruncatedCone, kCylinder, kSphere, kPyramid, kTruncatedPyramid, kPrism };
// Follows the order of the enum, with kCube at index 0. The names are not consecutive: N63 comes
// after N61, so an entry cannot be computed from its neighbour.
const char* const kMenuItems[] = {"N54", "N55", "N56", "N57", "N58", "N59", "N60", "N61", "N63"};

int Right(const tk::Control& c) { return c.Left() + c.Width(); }

class SolidConstructor : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
  }

  // Chooses the solid in the menu; `user` acts in the open dialog, which then closes
  // by its close box unless the user closed it.
  void Open(int kind, const std::function<void(TForm10&)>& user) {
    // Has to be registered before the menu item is chosen, because Choose returns only after the
    // dialog has closed. That also keeps the captured reference to `user` valid.
    host.AnswerModal("TForm10", [&](tk::Form&) { user(*Form10); });
    Choose(kMenuItems[kind - 1]);
  }
  // Types a new text into an edit of the dialog.
  void Type(tk::Edit& edit, const std::string& text) { host.Replace(edit, text); }

  // Looks at the vertices from `from` up to but not including `to`. The exact comparison with 0 is
  // sound because untouched vertices hold the zeros of the reset, not the result of a calculation.
  static bool VerticesAtOrigin(int from, int to) {
    for (int i = from; i < to; ++i) {
      const TPoint3D& v = SolidVertices[static_cast<std::size_t>(i)];
      if (v.X != 0 || v.Y != 0 || v.Z != 0) return false;
    }
    return true;
  }
};

// What one solid has to show when it opens. The texts of hidden edits are listed too, since the
// dialog is reused and an old value could remain in a field that nobody sees.
struct OpeningTexts {
  int kind;
  const char* caption;
  std::array<const char*, 3> lines;
  std::array<const char*, 4> labels;  // nullptr: hidden with its edit
  std::array<const char*, 4> edits;   // the parameter edits on opening
};

// Shared by the box and the sphere, whose last lines are the same; a change here affects both
// expectations.
const char* const kBoxLastLine = "осям, принимая его центр за центр системы, цвет и нажать кнопку \"Создать\".";

// One row for each solid. The count field opens with the smallest count accepted for that solid:
// 50 for the sphere, 3 where a base has corners or points. It is the third field for the two
// truncated solids and the second for the others that have one.
const OpeningTexts kOpenings[] = {
    {kCube,
     "Orvanta - Конструктор - Куб",
     {"Для создания куба нужно ввести величину его ребра, координаты",
      "его центра в трёхмерной системе координат, углы поворота по осям, принимая",
      "его центр за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Ребро :", nullptr, nullptr, nullptr},
     {"0", "0", "0", "0"}},
    {kBox,
     "Orvanta - Конструктор - Прямоугольный параллелепипед",
     {"Для создания прямоугольного параллелепипеда нужно ввести его длину, ширину,",
      "высоту, координаты его центра в трёхмерной системе координат, углы поворота по", kBoxLastLine},
     {"Длина :", "Ширина :", "Высота :", nullptr},
     {"0", "0", "0", "0"}},
    {kCone,
     "Orvanta - Конструктор - Конус",
     {"Для создания конуса нужно ввести радиус основания, количество точек, образующих",
      "основание, высоту, координаты вершины конуса в трёхмерной системе координат, углы поворота",
      "по осям, принимая вершину конуса за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Радиус : ", "Число точек :", "Высота :", nullptr},
     {"0", "3", "0", "0"}},
    {kTruncatedCone,
     "Orvanta - Конструктор - Усечённый конус",
     {"Для создания усечённого конуса нужно ввести радиус его оснований, количество точек, образующих эти основания,",
      "высоту, координаты центра верхнего основания усечённого конуса в трёхмерной системе координат, углы поворота по",
      "осям, принимая центр верхнего основания усечённого конуса за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Радиус в.основания :", "Радиус н.основания :", "Число точек :", "Высота :"},
     {"0", "0", "3", "0"}},
    {kCylinder,
     "Orvanta - Конструктор - Цилиндр",
     {"Для создания цилиндра нужно ввести радиус его оснований, количество точек, образующих",
      "эти основания, высоту, координаты центра цилиндра в трёхмерной системе координат, углы поворота",
      "по осям, принимая центр цилиндра за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Радиус основания :", "Число точек :", "Высота :", nullptr},
     {"0", "3", "0", "0"}},
    {kSphere,
     "Orvanta - Конструктор - Сфера",
     {"Для создания сферы нужно ввести её радиус, количество точек, образующих",
      "эту сферу, координаты её центра в трёхмерной системе координат, углы поворота по", kBoxLastLine},
     {"Радиус :", "Число точек :", nullptr, nullptr},
     {"0", "50", "0", "0"}},
    {kPyramid,
     "Orvanta - Конструктор - Правильная пирамида",
     {"Для создания правильной пирамиды нужно ввести количество вершин правильного N-угольника в",
      "основании, сторону этого N-угольника, высоту, координаты вершины пирамиды в трёхмерной системе координат,",
      "углы поворота по осям, принимая вершину пирамиды за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Сторона :", "Число точек :", "Высота :", nullptr},
     {"0", "3", "0", "0"}},
    {kTruncatedPyramid,
     "Orvanta - Конструктор - Усечённая правильная пирамида",
     {"Для создания правильной усечённой пирамиды нужно ввести количество вершин правильных N-угольников в",
      "основаниях, стороны этих N-угольников, высоту, координаты центра верхнего основания в трёхмерной системе "
      "координат,",
      "углы поворота по осям, принимая центр верхнего основания за центр системы, цвет и нажать кнопку "
      "\"Создать\"."},
     {"Сторона в.многоугольника :", "Сторона н.многоугольника:", "Число точек :", "Высота :"},
     {"0", "0", "3", "0"}},
    {kPrism,
     "Orvanta - Конструктор - Правильная призма",
     {"Для создания правильной призмы нужно ввести количество вершин правильных N-угольников в",
      "основаниях, сторону этих N-угольников, высоту, координаты центра призмы в трёхмерной системе координат,",
      "углы поворота по осям, принимая центр призмы за центр системы, цвет и нажать кнопку \"Создать\"."},
     {"Сторона :", "Число точек :", "Высота :", nullptr},
     {"0", "3", "0", "0"}},
};

TEST_F(SolidConstructor, EachSolidOpensWithItsTextsAndDefaults) {
  for (const OpeningTexts& o : kOpenings) {
    SCOPED_TRACE(o.caption);
    // Set inside the callback. If the menu item opened no dialog, the checks there would not run
    // at all, and this flag is what makes the test fail.
    bool opened = false;
    Open(o.kind, [&](TForm10& d) {
      opened = true;
      EXPECT_EQ(d.Caption(), o.caption);
      EXPECT_EQ(d.Label00.Caption(), o.lines[0]);
      EXPECT_EQ(d.Label01.Caption(), o.lines[1]);
      EXPECT_EQ(d.Label02.Caption(), o.lines[2]);
      const std::array<tk::Label*, 4> labels = {&d.Label1, &d.Label2, &d.Label3, &d.Label4};
      const std::array<tk::Edit*, 4> edits = {&d.Edit1, &d.Edit2, &d.Edit3, &d.Edit4};
      for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // A null label stands for a pair that the solid does not use: label and edit must be
        // hidden together.
        const bool shown = o.labels[i] != nullptr;
        EXPECT_EQ(labels[i]->Visible(), shown);
        EXPECT_EQ(edits[i]->Visible(), shown);
        if (shown) { EXPECT_EQ(labels[i]->Caption(), o.labels[i]); }
        EXPECT_EQ(edits[i]->Text(), o.edits[i]);
      }
      // Edit8 is left out because it holds the colour, which is checked next.
      for (tk::Edit* edit : {&d.Edit5, &d.Edit6, &d.Edit7, &d.Edit9, &d.Edit10, &d.Edit11})
        EXPECT_EQ(edit->Text(), "0") << edit->Name();
      EXPECT_EQ(d.Edit8.Text(), "clwhite");
      EXPECT_EQ(d.Label5.Caption(), "Угол поворота по оси X : ");
      EXPECT_EQ(d.Label8.Caption(), "Цвет :");
      EXPECT_EQ(d.Label11.Caption(), "Z - координата центра :");
      EXPECT_EQ(d.Button2.Caption(), "Создать");
      EXPECT_EQ(d.Button3.Caption(), "Отмена");
      EXPECT_EQ(d.ListBox1.Width(), 0);
      EXPECT_EQ(d.ListBox1.Items().Count(), kColorCount);
      EXPECT_TRUE(Main().PreviewActive());
      EXPECT_EQ(Main().PreviewKind(), 3);
      // Two numberings live side by side: the cone is 2 for the preview and 3 in SolidKind.
      EXPECT_EQ(d.SolidPreviewKind, o.kind - 1);
      EXPECT_EQ(SolidKind, o.kind);
    });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Main().PreviewActive());
  }
}

TEST_F(SolidConstructor, EveryOpeningShowsTheDefaultsAfresh) {
  // Changes fields of several sorts and leaves by the close box. Since the same dialog object is
  // shown again, the second opening has to put each of them back.
  Open(kCone, [&](TForm10& d) {
    Type(d.Edit1, "30");
    Type(d.Edit2, "7");
    Type(d.Edit7, "45");
    Type(d.Edit8, "clred");
    Type(d.Edit11, "-9");
  });
  Open(kCone, [&](TForm10& d) {
    EXPECT_EQ(d.Edit1.Text(), "0");
    EXPECT_EQ(d.Edit2.Text(), "3");
    EXPECT_EQ(d.Edit7.Text(), "0");
    EXPECT_EQ(d.Edit8.Text(), "clwhite");
    EXPECT_EQ(d.Edit11.Text(), "0");
  });
}

// Label widths come from the font engine; the rules place everything from them.
TEST_F(SolidConstructor, LayoutFollowsTheLabels) {
  for (const OpeningTexts& o : kOpenings) {
    SCOPED_TRACE(o.caption);
    Open(o.kind, [&](TForm10& d) {
      // Measured with the same font that the window uses, so the test does not depend on the fonts
      // of the machine.
      EXPECT_EQ(d.Label01.Width(), tk::Fonts().Measure(tk::WindowFont(), o.lines[1]).width);
      EXPECT_EQ(d.Label1.Width(), tk::Fonts().Measure(tk::WindowFont(), o.labels[0]).width);
      EXPECT_EQ(d.Label00.Left(), 8);
      EXPECT_EQ(d.Label02.Top(), 40);
      EXPECT_EQ(d.Edit1.Left(), Right(d.Label1) + 8);
      EXPECT_EQ(d.Edit1.Width(), 145);
      if (o.kind != kCube) {
        EXPECT_EQ(d.Edit2.Left(), Right(d.Label2) + 8);
        // The second edit starts after its own label but ends level with the first, so its width
        // gives way to the length of the label.
        EXPECT_EQ(Right(d.Edit2), Right(d.Edit1));
      }
      // The cube has one parameter and the sphere two, so neither has a third pair to place.
      if (o.kind != kCube && o.kind != kSphere) {
        EXPECT_EQ(d.Label3.Left(), Right(d.Edit1) + 16);
        EXPECT_EQ(d.Edit3.Left(), Right(d.Label3) + 8);
      }
      // The fourth pair exists for these two solids only; like the second, its edit lines up on
      // the right with the one above.
      if (o.kind == kTruncatedCone || o.kind == kTruncatedPyramid) {
        EXPECT_EQ(d.Label4.Left(), Right(d.Edit2) + 16);
        EXPECT_EQ(d.Edit4.Left(), Right(d.Label4) + 8);
        EXPECT_EQ(Right(d.Edit4), Right(d.Edit3));
      }
      // The middle line of the text decides the width of the window, with 16 to spare. A longer
      // middle line also shifts the buttons and the window itself, checked below.
      EXPECT_EQ(d.Width(), Right(d.Label01) + 16);
      EXPECT_EQ(d.Height(), 390);
      EXPECT_EQ(d.Button2.Left(), (d.Width() - 2 * d.Button2.Width() - 30) / 2);
      EXPECT_EQ(d.Button3.Left(), Right(d.Button2) + 30);
      // The right edge meets the image (main window at 51, image at 464), never
      // left of the screen; vertically centred.
      EXPECT_EQ(d.Left(), std::max(0, 51 + 464 - d.Width()));
      // Half of what the height of 390 leaves of 768, that is 189.
      EXPECT_EQ(d.Top(), (768 - 390) / 2);
    });
  }
}

TEST_F(SolidConstructor, ALongerLineMakesTheWindowWider) {
  int cubeWidth = 0, truncatedConeWidth = 0;
  Open(kCube, [&](TForm10& d) { cubeWidth = d.Width(); });
  Open(kTruncatedCone, [&](TForm10& d) { truncatedConeWidth = d.Width(); });
  EXPECT_GT(truncatedConeWidth, cubeWidth);
  // Opened again after the wider solid: the width has to be worked out from the cube's text and
  // must not stay at the largest one used so far.
  Open(kCube, [&](TForm10& d) { EXPECT_EQ(d.Width(), cubeWidth); });
}

TEST_F(SolidConstructor, ParameterTextThatIsNoWholeNumberAtLeastZeroDoesNothing) {
  Open(kCone, [&](TForm10& d) {
    Type(d.Edit1, "40");
    // Vertex 1 lies on the rim of the base. Vertex 0 is the apex, which stays at the origin for
    // any radius and would prove nothing.
    const TPoint3D before = SolidVertices[1];
    for (const char* text : {"-1", "abc", "", "1.5", " "}) {
      SCOPED_TRACE(text);
      // Stamped for each text on its own, so a rebuild caused by one text cannot be taken for
      // another's.
      StampImage();
      Type(d.Edit1, text);
      EXPECT_FALSE(ImageRebuilt());
      EXPECT_EQ(SolidVertices[1].X, before.X);
    }
  });
}

TEST_F(SolidConstructor, InvalidCountKeepsTheVerticesButRebuilds) {
  const struct Case {
    int kind;
    int edit;  // the count edit, 2 or 3
    const char* refused;
    const char* accepted;
  } cases[] = {
      {kCone, 2, "100", "99"},
      {kPyramid, 2, "100", "99"},
      {kTruncatedCone, 3, "51", "50"},
      {kCylinder, 2, "51", "50"},
      {kTruncatedPyramid, 3, "51", "50"},
      {kPrism, 2, "51", "50"},
      {kSphere, 2, "49", "50"},
      {kSphere, 2, "201", "200"},
      {kCone, 2, "2", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + c.refused);
    Open(c.kind, [&](TForm10& d) {
      tk::Edit& count = c.edit == 2 ? d.Edit2 : d.Edit3;
      Type(d.Edit1, "10");
      Type(count, c.accepted);
      // A copy of the whole array, needed because the dialog goes on writing to SolidVertices
      // itself.
      const SolidVertexArray accepted = SolidVertices;
      // Picks a vertex that moves with the size. In the cone and the pyramid number 0 is the apex
      // at the origin; in the others it already lies on the surface.
      const std::size_t onTheBase = c.kind == kCone || c.kind == kPyramid ? 1 : 0;
      StampImage();
      Type(count, c.refused);
      EXPECT_TRUE(ImageRebuilt());
      // Compares the full array, unused entries included, and leaves the callback at the first
      // difference so that one fault does not give hundreds of messages.
      for (std::size_t i = 0; i < SolidVertices.size(); ++i) ASSERT_EQ(SolidVertices[i].X, accepted[i].X) << i;
      // A valid size typed meanwhile changes nothing while the count is invalid.
      Type(d.Edit1, "20");
      EXPECT_EQ(SolidVertices[onTheBase].X, accepted[onTheBase].X);
      // The valid count makes the dialog compute from all its fields as they now stand, so the
      // size of 20 typed in the meantime takes effect here.
      Type(count, c.accepted);
      EXPECT_NE(SolidVertices[onTheBase].X, accepted[onTheBase].X);
    });
  }
}

TEST_F(SolidConstructor, SphereSectionsFollowTheRoundedRoot) {
  const struct Case {
    const char* points;
    int used;
  } cases[] = {{"56", 49}, {"57", 64}, {"200", 196}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Open(kSphere, [&](TForm10& d) {
      Type(d.Edit1, "10");
      Type(d.Edit2, c.points);
      const TPoint3D& last = SolidVertices[static_cast<std::size_t>(c.used - 1)];
      // The last vertex in use has to lie on the sphere, so its distance from the origin equals
      // the radius, within the error of the trigonometry.
      EXPECT_NEAR(std::hypot(last.X, last.Y, last.Z), 10, 1e-9);
      // Checked up to 100 only, because the opening clears no more than that. With 196 vertices in
      // use there is nothing left to check below 100.
      if (c.used < 100) { EXPECT_TRUE(VerticesAtOrigin(c.used, 100)); }
    });
  }
}

TEST_F(SolidConstructor, OpeningResetsTheFirstHundredVertices) {
  Open(kSphere, [&](TForm10& d) {
    Type(d.Edit1, "10");
    Type(d.Edit2, "200");
  });
  // Number 150 is among the 196 vertices of this sphere and beyond the 100 that an opening clears,
  // so the cube must leave it as it is. Vertices past a solid's own count may therefore hold old
  // values.
  const TPoint3D kept = SolidVertices[150];
  ASSERT_NE(kept.Z, 0);
  Open(kCube, [&](TForm10& d) {
    EXPECT_TRUE(VerticesAtOrigin(0, 100));
    EXPECT_EQ(SolidVertices[150].Z, kept.Z);
    Type(d.Edit1, "10");
    // Half of the edge of 10. It also shows that the cube has written to the array again, so the
    // last opening has something to clear.
    EXPECT_EQ(SolidVertices[7].X, 5);
  });
  Open(kCube, [&](TForm10&) { EXPECT_TRUE(VerticesAtOrigin(0, 100)); });
}

TEST_F(SolidConstructor, AnEditTheSolidDoesNotHaveOnlyRebuilds) {
  Open(kCube, [&](TForm10& d) {
    Type(d.Edit1, "10");
    const SolidVertexArray before = SolidVertices;
    d.Edit3.SetVisible(true);  // hidden; only the program could change it
    // Comes after the field is made visible, so that only the typing can account for the rebuild.
    StampImage();
    Type(d.Edit3, "7");
    EXPECT_TRUE(ImageRebuilt());
    EXPECT_EQ(SolidVertices[7].X, before[7].X);
  });
}

TEST_F(SolidConstructor, AnglesColourAndCentreOnlyRebuild) {
  Open(kCube, [&](TForm10& d) {
    Type(d.Edit1, "10");
    const TPoint3D before = SolidVertices[0];
    for (tk::Edit* edit : {&d.Edit5, &d.Edit6, &d.Edit7, &d.Edit8, &d.Edit9, &d.Edit10, &d.Edit11}) {
      SCOPED_TRACE(edit->Name());
      StampImage();
      // "x" is neither a number nor a colour, yet it still causes a rebuild. The vertices stay
      // because they hold the solid before it is turned and moved; angles and centre are not
      // worked into them.
      Type(*edit, "x");
      EXPECT_TRUE(ImageRebuilt());
      EXPECT_EQ(SolidVertices[0].X, before.X);
    }
  });
}

TEST_F(SolidConstructor, CreateAppendsTheSolidAndCloses) {
  ApplyPoint("NewPoint(1,150,150,clred)");
  // The point added above has changed the project. Both settings are put back so that the checks
  // after the dialog show what "Создать" does.
  Main().ProjectSaved = true;
  Main().N4->SetEnabled(false);
  Open(kCube, [&](TForm10& d) {
    Type(d.Edit1, "10");
    Type(d.Edit8, "clLime");
    Type(d.Edit9, "100");
    Click(d.Button2);
    EXPECT_EQ(d.GetModalResult(), tk::mrOk);
  });
  // One point was there, and a cube adds eight vertices and twelve edges.
  ASSERT_EQ(Main().PointList.Count(), 9);
  // Number 0 is taken, so the cube begins at 1. Its first corner is -5 on each axis, and the
  // centre at X = 100 makes that 95. The colour keeps the spelling that was typed.
  EXPECT_EQ(Main().PointList.Get(1), "1| X=95| Y=-5| Z=-5| COL=clLime");
  EXPECT_EQ(Main().LineList.Count(), 12);
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  EXPECT_FALSE(Main().PreviewActive());
  // The new solid is drawn once the dialog has closed: the top edge of its near face,
  // 5 * 1.105 above the centre in perspective.
  EXPECT_EQ(Pixel(229, 223), 65280u);
}

TEST_F(SolidConstructor, CreateWithAnInvalidFieldDoesNothingAndStaysOpen) {
  // "red" lacks the prefix that the colour names carry, and the empty text names no colour at all.
  for (const char* color : {"red", ""}) {
    SCOPED_TRACE(color);
    Open(kCube, [&](TForm10& d) {
      Type(d.Edit1, "10");
      Type(d.Edit8, color);
      Click(d.Button2);
      EXPECT_EQ(d.GetModalResult(), tk::mrNone);
      // The colour is made valid before the angle is spoilt, so the second refusal can come from
      // the angle alone; 1.5 is not a whole number.
      Type(d.Edit8, "clred");
      Type(d.Edit5, "1.5");
      Click(d.Button2);
      EXPECT_EQ(d.GetModalResult(), tk::mrNone);
    });
    EXPECT_EQ(Main().PointList.Count(), 0);
    EXPECT_EQ(Main().LineList.Count(), 0);
    EXPECT_TRUE(Main().ProjectSaved);
  }
}

TEST_F(SolidConstructor, CreateInCompilativeModeMarksTheChangeAndShowsTheSolid) {
  Click(Main().BitBtn2);  // compilative
  Open(kCube, [&](TForm10& d) {
    Type(d.Edit1, "100");
    Click(d.Button2);
  });
  EXPECT_EQ(Main().PointList.Count(), 8);
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  // The closing rebuilds in either mode: the top edge of the near face, 50 * 1.05
  // above the centre.
  EXPECT_EQ(Pixel(229, 176), tk::clWhite);
}

TEST_F(SolidConstructor, CancelAndCloseBoxLeaveTheModelAsItWas) {
  ApplyPoint("NewPoint(1,2,3,clred)");
  // A copy of the entries, not just their number, so that a changed or reordered point would be
  // noticed as well.
  const std::vector<std::string> points = Main().PointList.Items();
  for (bool byCancel : {true, false}) {
    SCOPED_TRACE(byCancel ? "Отмена" : "close box");
    // Set in each pass, since adding the point made it false. Leaving the dialog without creating
    // must not touch it.
    Main().ProjectSaved = true;
    Open(kCube, [&](TForm10& d) {
      Type(d.Edit1, "10");
      // Stamped after the typing, which rebuilds by itself. What ImageRebuilt reports after the
      // dialog is then the rebuild of the closing.
      StampImage();
      if (byCancel) {
        Click(d.Button3);
      } else {
        host.CloseBox(d);
      }
    });
    EXPECT_TRUE(ImageRebuilt());
    EXPECT_FALSE(Main().PreviewActive());
    EXPECT_EQ(Main().PointList.Items(), points);
    EXPECT_EQ(Main().LineList.Count(), 0);
    EXPECT_TRUE(Main().ProjectSaved);
  }
}

TEST_F(SolidConstructor, NumbersAbove20000AreRefusedWithAMessage) {
  // Leaves seven free numbers for a solid of eight vertices, so exactly one would not fit.
  Main().PointList.Assign(std::vector<std::string>(kNumberCount - 7));
  Open(kCube, [&](TForm10& d) {
    Type(d.Edit1, "10");
    Click(d.Button2);
    EXPECT_EQ(Status(), "Ошибка37: превышено максимальное количество точек (20001)");
    EXPECT_EQ(d.GetModalResult(), tk::mrNone);
  });
  EXPECT_EQ(Main().PointList.Count(), kNumberCount - 7);
  EXPECT_EQ(Main().LineList.Count(), 0);
  // The highest number is still free: the seven vertices that would have fitted were not added
  // either.
  EXPECT_FALSE(Main().PointUsed.Get(kMaxNumber));

  // Without the points, only the lines can be over the limit: eleven places are left for the
  // twelve edges of the cube.
  Main().PointList.Clear();
  Main().LineList.Assign(std::vector<std::string>(kNumberCount - 11));
  Open(kCube, [&](TForm10& d) {
    Click(d.Button2);
    EXPECT_EQ(Status(), "Ошибка38: превышено максимальное количество линий (20001)");
  });
  EXPECT_EQ(Main().PointList.Count(), 0);
}

TEST_F(SolidConstructor, WithoutAProjectTheMenuItemsDoNothing) {
  // The project is unchanged, so closing it asks nothing and the log stays empty until the menu
  // items are tried.
  Choose("N6");  // close the project
  for (const char* item : kMenuItems) Choose(item);
  EXPECT_TRUE(host.ModalLog().empty());
}

TEST_F(SolidConstructor, ColourListSlidesOpenAndShut) {
  // The cube and the prism stand for the solids whose list slides to the window's margin, the
  // other two for those where it stops at Edit3. The sphere hides Edit3, but the field's position
  // still sets the target.
  const struct Case {
    int kind;
    bool toWindowMargin;  // else to Edit3's right edge
  } cases[] = {{kCube, true}, {kPrism, true}, {kCone, false}, {kSphere, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Open(c.kind, [&](TForm10& d) {
      const int target = c.toWindowMargin ? d.Width() - d.ListBox1.Left() - 24 : Right(d.Edit3) - d.ListBox1.Left();
      ASSERT_GT(target, 0);
      EXPECT_FALSE(d.ListBox1.Visible());
      Click(d.Button1);
      ASSERT_TRUE(host.TimerActive(d, 0));
      EXPECT_EQ(host.TimerPeriod(d, 0), 10);
      int ticks = 0;
      // The limit of 1000 ticks turns a timer that never stops into a failed check instead of a
      // test that hangs. The count runs on into the shutting loop, whose limit is therefore 2000.
      while (host.TimerActive(d, 0) && ticks < 1000) {
        host.Tick(d, 0);
        ++ticks;
      }
      EXPECT_GE(d.ListBox1.Width(), target);
      // The width grows in steps of 2, so an odd target is passed by one pixel and an even one is
      // met exactly.
      EXPECT_LT(d.ListBox1.Width(), target + 2);
      EXPECT_TRUE(d.ListBox1.Visible());
      EXPECT_EQ(d.ListBox1.Left(), 272);
      EXPECT_EQ(d.ListBox1.Height(), 193);
      // "..." while the list is open does nothing.
      Click(d.Button1);
      EXPECT_FALSE(host.TimerActive(d, 0));

      host.MouseDown(d.ListBox1, 15);  // "Белый"
      EXPECT_EQ(d.Edit8.Text(), "clwhite");
      // A second pick before any tick has passed: the list is still at full width and takes it,
      // and the later colour wins. It must still shut in the usual way afterwards.
      host.MouseDown(d.ListBox1, 9);
      EXPECT_EQ(d.Edit8.Text(), "clred");
      ASSERT_TRUE(host.TimerActive(d, 1));
      while (host.TimerActive(d, 1) && ticks < 2000) {
        host.Tick(d, 1);
        ++ticks;
      }
      EXPECT_EQ(d.ListBox1.Width(), 0);
      EXPECT_FALSE(d.ListBox1.Visible());
    });
  }
}

TEST_F(SolidConstructor, APickWhileTheListOpensStopsTheOpening) {
  Open(kCube, [&](TForm10& d) {
    Click(d.Button1);
    // Stops the opening part-way: five steps of 2 pixels make the list 10 wide, far from its
    // target.
    for (int i = 0; i < 5; ++i) host.Tick(d, 0);
    host.MouseDown(d.ListBox1, 0);
    EXPECT_EQ(d.Edit8.Text(), "clblack");
    // The opening timer, running longer, would tick first.
    EXPECT_FALSE(host.TimerActive(d, 0));
    // A tick of the stopped timer must have no effect. If it still widened the list, the width
    // checked below would come out larger.
    host.Tick(d, 0);
    ASSERT_TRUE(host.TimerActive(d, 1));
    host.Tick(d, 1);
    // 10 pixels from the five opening ticks less 2 from the single shutting tick.
    EXPECT_EQ(d.ListBox1.Width(), 8);
  });
}

TEST_F(SolidConstructor, AClickWithoutASelectionEmptiesTheColour) {
  Open(kCube, [&](TForm10& d) {
    d.ListBox1.SetItemIndex(-1);
    // The handler is called directly because a simulated mouse click would first select the item
    // under it, and this case needs the index to be -1.
    d.ListBox1.OnClick();
    EXPECT_EQ(d.Edit8.Text(), "");
  });
}

// Setting the fields at the opening asks for a rebuild at each change, all of the
// same picture: it is drawn once, and the status line and the boxes end as if
// every one had been drawn.
TEST_F(SolidConstructor, OpeningDrawsItsPictureOnceWithTheMessagesOfEveryRebuild) {
  ApplyPoint("NewPoint(0,20,30,clred)");
  Main().GroupList.Assign({"/nowhere/none.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  // Draws the model without the dialog to get the picture that each opening is compared with. The
  // missing file in the group gives each rebuild a message to leave in the status line.
  Main().RebuildObject();
  // Copies the pixels out, since later drawings reuse the picture.
  const std::vector<std::uint32_t> picture(Picture().Bits(), Picture().Bits() + Picture().Width() * Picture().Height());
  for (int kind : {kSphere, kSphere, kCube}) {
    SCOPED_TRACE(kind);
    // Emptied each time, so the message found inside the dialog must come from this opening.
    Main().SetStatusText("");
    const std::uint64_t before = Main().ImageDrawings();
    Open(kind, [&](TForm10&) {
      EXPECT_EQ(Main().ImageDrawings(), before + 1);
      EXPECT_EQ(Status(), kSubProjectMissing);
      // Equal in every pixel to the picture drawn before: the opening adds no preview to it.
      EXPECT_TRUE(std::equal(picture.begin(), picture.end(), Picture().Bits()));
    });
  }

  // The cone's point count opens at 3, where the cube left 0: one change, one rebuild.
  Main().PointList.Set(0, "0| X=0| Y=2o| Z=30| COL=clred");
  // Starts the count from zero. The broken Y value "2o" makes each rebuild show one message box,
  // so from here on the number of boxes is the number of rebuilds.
  host.ClearMessages();
  Open(kCone, [&](TForm10& d) {
    EXPECT_EQ(host.Messages().size(), 1u) << "opening";
    // Replaces "0" by a single character, which is one change of the field and so one more box:
    // merged drawing is for the opening only, and typing is answered each time.
    Type(d.Edit5, "5");
    EXPECT_EQ(host.Messages().size(), 2u) << "a keystroke";
  });
  EXPECT_EQ(host.Messages()[0].text, "'2o' is not a valid integer value.");
}

}  // namespace
