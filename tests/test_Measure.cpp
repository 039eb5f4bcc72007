// The measurement window beside the main window, and the model information: opened
// from "Сервис", following the model and the picture as the user works in the main
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ModelSummary.h"
#include "model/Colors.h"
#include "tests/ProgramFixture.h"
#include "ui/Measure.h"
#include "ui/ModelInfo.h"

namespace {

using Lines = std::vector<std::string>;

// At the start view a point (0, Y, Z) lands at (229 + Y, 229 - Z).
constexpr int kCentre = 229;

class MeasureWindow : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    NewProject();
    // 0 at the centre, 1 (0, 50, 0) right of it, 2 (0, 0, 50) above it, 3 (0, 50, 50).
    ApplyPoint("NewPoint(0,0,0,clwhite)");
    ApplyPoint("NewPoint(0,50,0,clred)");
    ApplyPoint("NewPoint(0,0,50,clred)");
    ApplyPoint("NewPoint(0,50,50,clred)");
  }

  TForm15& Window() { return *Form15; }
  const Lines& Results() { return Window().Memo1.Lines(); }
  void OpenWindow() { ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+M")); }
  void ClickImage(int x, int y) {
    host.MouseDown(Main().Image1, x, y);
    host.MouseUp(Main().Image1, x, y);
  }
  std::vector<std::string> Numbers() {
    return {Window().Edit1.Text(), Window().Edit2.Text(), Window().Edit3.Text(), Window().Edit4.Text()};
  }
  // How many pixels of the marks' yellow the picture has within the square.
  int YellowNear(int x, int y) {
    int count = 0;
    for (int dy = -20; dy <= 20; ++dy)
      for (int dx = -20; dx <= 20; ++dx)
        if (Pixel(x + dx, y + dy) == ColorByName("clyellow")) ++count;
    return count;
  }
};

TEST_F(MeasureWindow, OpensBesideTheMainWindowWhileAProjectIsOpen) {
  EXPECT_TRUE(Menu("N110").Enabled());
  OpenWindow();
  EXPECT_TRUE(Window().Visible());
  EXPECT_TRUE(Window().IsModeless());
  EXPECT_EQ(Window().Caption(), "Orvanta - Измерения");
  EXPECT_TRUE(host.ModalLog().empty()) << "the window is no modal one";
  for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
    EXPECT_EQ(Find<tk::Label>(Window(), label).Caption(),
              std::string("Точка ") + static_cast<char>('A' + (label[5] - '1')));
  EXPECT_TRUE(Window().Memo1.ReadOnly());
  // The main window goes on taking procedures meanwhile.
  ApplyPoint("NewPoint(1,1,1,clred)");
  EXPECT_EQ(Main().PointList.Count(), 5);

  host.AnswerModal("TForm4", [&](tk::Form& form) { Click(Find<tk::Button>(form, "Button2")); });
  Choose("N6");
  EXPECT_FALSE(Window().Visible()) << "the window closes with the project";
  EXPECT_FALSE(Menu("N110").Enabled());
  OpenWindow();
  EXPECT_FALSE(Window().Visible());
}

TEST_F(MeasureWindow, ShowsTheResultsAtEveryChangeOfTheNumbersOrTheModel) {
  OpenWindow();
  Retype(Window().Edit1, "1");
  EXPECT_EQ(Results(), Lines{"Точка A: 1 (0, 50, 0)"});
  Retype(Window().Edit2, "2");
  EXPECT_EQ(Results(), (Lines{"Точка A: 1 (0, 50, 0)", "Точка B: 2 (0, 0, 50)", "|AB| = 50√2 ≈ 70,711",
                              "ΔX = 0, ΔY = -50, ΔZ = 50"}));
  Retype(Window().Edit3, "7");
  EXPECT_EQ(Results()[2], "Точка C: нет такой точки");

  // A change of the model, then its undo.
  ApplyPoint("EditPoint(2,0,0,-50,clred)");
  EXPECT_EQ(Results()[1], "Точка B: 2 (0, 0, -50)");
  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Z"));
  EXPECT_EQ(Results()[1], "Точка B: 2 (0, 0, 50)");
  ApplyPoint("DeletePoint(1)");
  EXPECT_EQ(Results(), (Lines{"Точка A: нет такой точки", "Точка B: 2 (0, 0, 50)", "Точка C: нет такой точки"}));
  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Z"));
  EXPECT_EQ(Results()[3], "|AB| = 50√2 ≈ 70,711");
}

TEST_F(MeasureWindow, ClickedPointsFillTheNextEmptyNumberThenAAgain) {
  // Without the window a click only selects.
  ClickImage(kCentre + 50, kCentre);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", "", ""}));
  OpenWindow();
  const struct {
    int x, y;
    std::vector<std::string> numbers;
  } clicks[] = {
      {kCentre + 50, kCentre, {"1", "", "", ""}},
      {kCentre + 2, kCentre - 50, {"1", "2", "", ""}},
      {kCentre, kCentre, {"1", "2", "0", ""}},
      {kCentre + 51, kCentre - 49, {"1", "2", "0", "3"}},
      {kCentre, kCentre - 50, {"2", "", "", ""}},
      {kCentre + 100, kCentre + 100, {"2", "", "", ""}},  // nothing drawn there
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(std::to_string(click.x) + ", " + std::to_string(click.y));
    ClickImage(click.x, click.y);
    EXPECT_EQ(Numbers(), click.numbers);
  }
  // The click still selects as a press on the list's item does.
  EXPECT_EQ(Main().ListBox1.ItemIndex(), 2);
  ClickImage(kCentre + 50, kCentre);
  Retype(Window().Edit1, "");
  ClickImage(kCentre + 50, kCentre - 50);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"3", "1", "", ""}));
  EXPECT_EQ(Results()[2], "|AB| = 50");
}

TEST_F(MeasureWindow, MarksTheChosenPointsInThePictureWhileOpen) {
  OpenWindow();
  EXPECT_EQ(YellowNear(kCentre + 50, kCentre), 0);
  Retype(Window().Edit1, "1");
  Retype(Window().Edit2, "3");
  EXPECT_GT(YellowNear(kCentre + 50, kCentre), 0);
  EXPECT_GT(YellowNear(kCentre + 50, kCentre - 50), 0);
  EXPECT_EQ(YellowNear(kCentre, kCentre - 50), 0);
  // The marks follow the view: turned half round about Z, point 1 is on the left.
  Retype(Main().Edit7, "180");
  EXPECT_GT(YellowNear(kCentre - 50, kCentre), 0);
  EXPECT_EQ(YellowNear(kCentre + 50, kCentre), 0);
  host.PressKey(Window(), tk::VK_ESCAPE);
  EXPECT_FALSE(Window().Visible());
  EXPECT_EQ(YellowNear(kCentre - 50, kCentre), 0) << "the marks go with the window";
  // Opened again, it has its numbers and marks back; the close box closes it too.
  OpenWindow();
  EXPECT_GT(YellowNear(kCentre - 50, kCentre), 0);
  host.CloseBox(Window());
  EXPECT_FALSE(Window().Visible());
  EXPECT_FALSE(host.QuitRequested());
}

TEST_F(MeasureWindow, TheModelInformationIsModalAndTellsOfTheModel) {
  ApplyLine("NewLine(0,1,clwhite)");
  Lines shown;
  host.AnswerModal("TForm16", [&](tk::Form& form) {
    shown = Find<tk::Memo>(form, "Memo1").Lines();
    host.PressKey(form, tk::VK_ESCAPE);
  });
  Choose("N112");
  EXPECT_EQ(host.ModalLog(), std::vector<std::string>{"TForm16"});
  EXPECT_EQ(Form16->Caption(), "Orvanta - Сведения о модели");
  EXPECT_EQ(shown, ModelSummaryLines(Main().model));
  EXPECT_EQ(shown[0], "Точек: 4");
  EXPECT_EQ(shown[7], "Сумма длин отрезков: 50");
}

}  // namespace
