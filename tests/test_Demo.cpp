// The demonstration window driven through the headless host: its settings view,
// the settings check, frames read by pixels with the timer ticked by the test, the
// control keys, the keyboard legend and the sub-projects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "demo/Demo.h"
#include "demo/GifEncoder.h"
#include "demo/LegendLayout.h"
#include "base/Points.h"
#include "base/Rounding.h"
#include "project/GroupEntry.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "tests/GifReading.h"
#include "toolkit/BmpWriter.h"

namespace {

// The value holds red in the low byte, green in the next and blue in the third: 255 is pure red,
// 255 * 256 = 65280 pure green and 255 * 65536 = 16711680 pure blue.
constexpr tk::Color kRed = 255;
constexpr tk::Color kLime = 65280;
constexpr tk::Color kBlue = 16711680;
// The expected pixels rest on this size: the default centre (512, 384) is half of it, and the
// model origin is looked for there.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Both messages are compared with the whole status line, so a change of one letter or dot in the
// program's text fails the sub-project tests.
const std::string kMessage19 =
    "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...";
const std::string kMessage20 = "Ошибка20: загрузка файла невозможна";

// The program with a new project open, started in a fresh folder of its own: the
// legend picture the demonstration finds under the current folder is the test's.
class DemoTest : public ProgramFixture {
 protected:
  // The current folder changes before the program starts, so relative paths such as Images and
  // Save lead into the temporary folder from the first moment. The project comes last because the
  // demonstration's menu item shows its window only with one open.
  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    ProgramFixture::SetUp();
    NewProject();
  }
  // Steps out of the temporary folder while `folder` still exists: members are destroyed after
  // TearDown, and the process would otherwise still stand in the folder at that moment.
  void TearDown() override { std::filesystem::current_path(previousFolder_); }

  // Reads Form7 at each call, so the helpers below reach the current form even after a test has
  // called StartProgram again. A reference kept from an earlier call has no such guarantee.
  TForm7& Demo() { return *Form7; }

  // Opens the demonstration from the main menu; `steps` is what the user does while
  // it is shown. The window closes by its close box if the steps leave it open.
  void WhileOpen(const std::function<void(TForm7&)>& steps) {
    // The answer is registered before the menu item is chosen, because the modal window opens and
    // closes inside Choose. When WhileOpen returns, the steps have run, so they may capture locals
    // of the test by reference. The canvas keeps its last frame, which many tests read only after
    // the return.
    host.AnswerModal("TForm7", [steps](tk::Form& form) { steps(static_cast<TForm7&>(form)); });
    Choose("N23");
  }
  // Starts the demonstration and draws its first frame.
  void Run(const std::function<void(TForm7&)>& steps) {
    // The steps begin after exactly one tick. A test that must change a setting before the start,
    // or look at the state before the first frame, uses WhileOpen and clicks BitBtn1 itself.
    WhileOpen([&](TForm7& demo) {
      Click(demo.BitBtn1);
      Tick(demo);
      steps(demo);
    });
  }
  // Stands for one expiry of the frame timer. No real time passes, so the number of frames in a
  // test is the number of its ticks.
  void Tick(TForm7& demo) { host.Tick(demo, TForm7::kFrameTimer); }
  void Key(TForm7& demo, int key) { host.PressKey(demo, key); }
  // Types through the host as a user would. It belongs in the settings view, before BitBtn1 hides
  // the edits; once the demonstration runs, a text is changed by the control keys or by SetText.
  void Retype(tk::Edit& edit, const std::string& text) {
    host.Click(edit);
    host.Replace(edit, text);
  }

  // The frame as the screen shows it, and as it was computed.
  tk::Color Shown(int x, int y) { return Demo().Canvas.Picture().Pixel(x, y); }
  // The two differ while another window is active: the frame goes on being computed but is not
  // copied to the canvas. Tests of what the user sees read Shown, tests of the drawing alone may
  // read this one.
  tk::Color Computed(int x, int y) { return Demo().FrameImage().Pixel(x, y); }

  // Leaves the window's size out, because the settings view has two: 495 x 430 until a
  // demonstration window has closed, and 497 x 426 after that.
  void ExpectSettingsView(const std::string& what) {
    SCOPED_TRACE(what);
    TForm7& demo = Demo();
    EXPECT_FALSE(demo.Running());
    EXPECT_EQ(demo.GetBorderStyle(), tk::BorderStyle::Single);
    EXPECT_FALSE(demo.FullScreen());
    EXPECT_TRUE(demo.BitBtn1.Visible());
    EXPECT_TRUE(demo.LabeledEdit4.Visible());
    // The label is a control of its own beside its edit, so hiding or showing the edit does not by
    // itself prove anything about the label.
    EXPECT_TRUE(demo.LabeledEdit4.EditLabel.Visible());
    EXPECT_TRUE(demo.Bevel3.Visible());
    EXPECT_FALSE(demo.Canvas.Visible());
    EXPECT_FALSE(host.TimerActive(demo, TForm7::kFrameTimer));
  }
  // The settings view every closing restores: 497 x 426 in the middle of the screen.
  void ExpectRestoredView(const std::string& what) {
    ExpectSettingsView(what);
    SCOPED_TRACE(what);
    // Integer division drops the half pixel: (1024 - 497) / 2 gives 263, and (768 - 426) / 2 gives
    // 171.
    EXPECT_EQ(Demo().Left(), (kScreenWidth - 497) / 2);
    EXPECT_EQ(Demo().Top(), (kScreenHeight - 426) / 2);
    EXPECT_EQ(Demo().Width(), 497);
    EXPECT_EQ(Demo().Height(), 426);
  }

  // Writes a legend picture of one colour into Images/ under the current folder.
  void WriteLegend(int width, int height, tk::Color color) {
    // The relative path lands in the test's own folder thanks to SetUp. A second call replaces the
    // picture, which is how a test changes the legend between two frames.
    tk::Bitmap picture(width, height);
    picture.SetBrushColor(color);
    picture.FillRect(0, 0, width, height);
    std::filesystem::create_directories("Images");
    WriteBytes("Images/keyboardcontrol.bmp", tk::EncodeBmp24(picture));
  }

  TempDir folder;

 private:
  // Absolute path taken before the change of folder; TearDown depends on it.
  std::filesystem::path previousFolder_;
};

// ---------------------------------------------------------------------------
// The settings view.

TEST_F(DemoTest, SettingsViewHasItsCaptionPlaceLabelsAndDefaults) {
  TForm7& demo = Demo();
  EXPECT_EQ(demo.Caption(), "Orvanta - Демонстрационный режим ");
  EXPECT_EQ(demo.GetBorderStyle(), tk::BorderStyle::Single);
  EXPECT_TRUE(demo.GetBorderIcons().systemMenu);
  EXPECT_FALSE(demo.GetBorderIcons().minimize);
  EXPECT_FALSE(demo.GetBorderIcons().maximize);
  EXPECT_TRUE(demo.KeyPreview());
  // This is the size before the window has been closed for the first time. The bounds below hold
  // for both sizes: they use the smaller width, 495, and the smaller height, 426, so no control is
  // cut off in the restored view either.
  EXPECT_EQ(demo.Width(), 495);
  EXPECT_EQ(demo.Height(), 430);
  EXPECT_EQ(demo.Label1.Caption(), "Настройка демонстрационного режима :");
  EXPECT_EQ(demo.Label2.Caption(), "Задание вращения вокруг центра координат :");
  EXPECT_EQ(demo.Label3.Caption(), "Задание произвольной оси вращения :");

  // Captions are compared exactly, including the blank at the end of the one for LabeledEdit6,
  // which its counterpart LabeledEdit12 lacks. The struct holds references, so the loop looks at
  // the live controls.
  const struct {
    tk::LabeledEdit& edit;
    const char* label;
    const char* text;
  } edits[] = {
      {demo.LabeledEdit13, "Название работы :", "Презентация"},
      {demo.LabeledEdit1, "Расстояние от экрана до точки схода :", "1000"},
      {demo.LabeledEdit2, "X - центра координат :", "512"},
      {demo.LabeledEdit3, "Y - центра координат :", "384"},
      {demo.LabeledEdit4, "Угол вращения вокруг оси абсцисс(град.) :", "0"},
      {demo.LabeledEdit5, "Угол вращения вокруг оси ординат(град.) :", "0"},
      {demo.LabeledEdit6, "Угол вращения вокруг оси аппликат(град.) : ", "0"},
      {demo.LabeledEdit7, "X - координата", "0"},
      {demo.LabeledEdit8, "Y - координата", "0"},
      {demo.LabeledEdit9, "Z - координата", "0"},
      {demo.LabeledEdit10, "Угол вращения вокруг оси абсцисс(град.) :", "0"},
      {demo.LabeledEdit11, "Угол вращения вокруг оси ординат(град.) :", "0"},
      {demo.LabeledEdit12, "Угол вращения вокруг оси аппликат(град.) :", "0"},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.edit.Name());
    EXPECT_EQ(e.edit.EditLabel.Caption(), e.label);
    EXPECT_EQ(e.edit.Text(), e.text);
    // Every control lies inside the window, the label above its edit.
    EXPECT_LT(e.edit.EditLabel.Top(), e.edit.Top());
    EXPECT_LE(e.edit.Left() + e.edit.Width(), demo.Width());
    EXPECT_LE(e.edit.Top() + e.edit.Height(), 426);
  }
  const struct {
    tk::CheckBox& box;
    const char* caption;
  } boxes[] = {{demo.CheckBox5, "Перспектива"},
               {demo.CheckBox2, "Показать точки"},
               {demo.CheckBox3, "Показать линии"},
               {demo.CheckBox4, "Включить управление демонстрацией"}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box.Name());
    EXPECT_EQ(b.box.Caption(), b.caption);
    EXPECT_TRUE(b.box.Checked());
  }
  EXPECT_EQ(demo.BitBtn1.Caption(), "Начать демонстрацию");
  EXPECT_LE(demo.BitBtn1.Top() + demo.BitBtn1.Height(), 426);
}

TEST_F(DemoTest, MenuItemShowsTheWindowOnlyWithAProjectOpen) {
  Choose("N23");
  // The log is not cleared between the two comparisons. After the project is closed the same
  // single entry means that the second choice of N23 opened nothing.
  EXPECT_EQ(host.ModalLog(), std::vector<std::string>{"TForm7"});
  Choose("N6");  // Close
  Choose("N23");
  EXPECT_EQ(host.ModalLog(), std::vector<std::string>{"TForm7"});
}

TEST_F(DemoTest, PerspectiveBoxEnablesTheDistance) {
  WhileOpen([&](TForm7& demo) {
    // The box starts checked, so the first click switches perspective off and the second switches
    // it on again.
    Click(demo.CheckBox5);
    EXPECT_FALSE(demo.LabeledEdit1.Enabled());
    EXPECT_FALSE(demo.LabeledEdit1.EditLabel.Enabled());
    Click(demo.CheckBox5);
    EXPECT_TRUE(demo.LabeledEdit1.Enabled());
  });
}

// ---------------------------------------------------------------------------
// The settings check.

TEST(DemoSettingsCheck, ReportsTheFirstFailingSettingInItsOrder) {
  // Every case starts from texts that pass and spoils one or two of them. The spoiled texts show
  // what is no whole number here: a fraction, an empty text, a trailing or inner blank, a sign
  // without digits, two signs, an exponent, a lone $, and 2147483648, one above the 32-bit
  // maximum.
  const struct {
    const char* name;
    std::function<void(DemoSettingsTexts&)> spoil;
    const char* message;  // its number is enough to tell them apart
  } cases[] = {
      {"pivot X", [](DemoSettingsTexts& t) { t.pivotX = "1.5"; }, "Ошибка36"},
      {"pivot Y", [](DemoSettingsTexts& t) { t.pivotY = ""; }, "Ошибка35"},
      {"pivot Z", [](DemoSettingsTexts& t) { t.pivotZ = "z"; }, "Ошибка34"},
      {"pivot step X", [](DemoSettingsTexts& t) { t.pivotStepX = "1.5"; }, "Ошибка33"},
      {"pivot step Y", [](DemoSettingsTexts& t) { t.pivotStepY = "1 "; }, "Ошибка32"},
      {"pivot step Z", [](DemoSettingsTexts& t) { t.pivotStepZ = "-"; }, "Ошибка31"},
      {"centre column", [](DemoSettingsTexts& t) { t.centreX = "1 2"; }, "Ошибка29"},
      {"centre row", [](DemoSettingsTexts& t) { t.centreY = "3e2"; }, "Ошибка30"},
      {"origin step X", [](DemoSettingsTexts& t) { t.originStepX = "2147483648"; }, "Ошибка28"},
      {"origin step Y", [](DemoSettingsTexts& t) { t.originStepY = "++1"; }, "Ошибка27"},
      {"origin step Z", [](DemoSettingsTexts& t) { t.originStepZ = "$"; }, "Ошибка26"},
      {"distance", [](DemoSettingsTexts& t) { t.distance = "abc"; }, "Ошибка25"},
      {"distance 0", [](DemoSettingsTexts& t) { t.distance = "0"; }, "Ошибка25"},
      {"pivot Z before centre column",
       [](DemoSettingsTexts& t) {
         // Two texts are bad at once, so the message shows which check comes first: pivot Z is
         // reported and the centre column is not reached.
         t.pivotZ = "?";
         t.centreX = "?";
       },
       "Ошибка34"},
      {"centre row before distance",
       [](DemoSettingsTexts& t) {
         // The same for the end of the order: the centre row is looked at before the distance, so
         // message 30 wins over 25.
         t.centreY = "";
         t.distance = "0";
       },
       "Ошибка30"},
      {"distance unused without perspective",
       [](DemoSettingsTexts& t) {
         t.perspective = false;
         t.distance = "abc";
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoSettingsTexts texts{true, "1000", "512", "384", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    c.spoil(texts);
    DemoSettings settings;
    const std::string message = CheckDemoSettings(texts, settings);
    EXPECT_EQ(message.substr(0, std::string_view(c.message).size()), c.message);
  }
}

TEST(DemoSettingsCheck, ConvertsTheSettingsThatPass) {
  // The texts stand in the order perspective, distance, centre X and Y, origin steps, pivot, pivot
  // steps. Accepted forms are a leading blank, a plus sign and a hexadecimal number after $, so
  // "$10" gives 16. A negative distance passes; the refused number is 0.
  const DemoSettingsTexts texts{true, " -20", "+7", "$10", "1", "2", "3", "4", "5", "6", "-7", "8", "9"};
  DemoSettings settings;
  // Stops the test if the check fails, since the converted values below would then mean nothing.
  ASSERT_EQ(CheckDemoSettings(texts, settings), "");
  EXPECT_EQ(settings.distance, -20);
  EXPECT_EQ(settings.centreX, 7);
  EXPECT_EQ(settings.centreY, 16);
  EXPECT_EQ(settings.pivotX, 4);
  EXPECT_EQ(settings.pivotZ, 6);
  EXPECT_EQ(settings.steps.originZ, 3);
  EXPECT_EQ(settings.steps.pivotX, -7);
  EXPECT_EQ(settings.steps.pivotZ, 9);
}

TEST_F(DemoTest, FailedSettingEndsTheDemonstrationWithItsMessageOnTheStatusLine) {
  const struct {
    const char* edit;
    const char* text;
    const char* message;
  } cases[] = {
      {"LabeledEdit7", "1.5", "Ошибка36: демонстрационный режим прерван: неверная запись X - координаты"},
      {"LabeledEdit8", "", "Ошибка35: демонстрационный режим прерван: неверная запись Y - координаты"},
      {"LabeledEdit9", "z", "Ошибка34: демонстрационный режим прерван: неверная запись Z - координаты"},
      {"LabeledEdit2", "x", "Ошибка29: демонстрационный режим прерван: неверная запись X - центра координат"},
      {"LabeledEdit3", "1,5", "Ошибка30: демонстрационный режим прерван: неверная запись Y - центра координат"},
      {"LabeledEdit1", "0",
       "Ошибка25: демонстрационный режим прерван: неверная запись расстояния от экрана до точки схода"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    // A fresh program for each case: the status line and the canvas of the case before would
    // otherwise still be there and could hide a missing message or a frame that should not have
    // been shown.
    StartProgram();
    NewProject();
    ApplyPoint("NewPoint(0,0,0,clred)");
    WhileOpen([&](TForm7& demo) {
      Retype(Find<tk::Edit>(demo, c.edit), c.text);
      Click(demo.BitBtn1);
      // The start itself does not look at these settings, so the demonstration runs after the
      // click. The check belongs to the frame, and the first tick ends the run.
      EXPECT_TRUE(demo.Running());
      Tick(demo);
    });
    EXPECT_EQ(Status(), c.message);
    ExpectRestoredView("after the failed check");
    // The red point at the model origin would be drawn here with the default centre, so black
    // shows that the check came before the drawing reached the canvas.
    EXPECT_EQ(Shown(kScreenWidth / 2, kScreenHeight / 2), tk::clBlack) << "nothing of the frame is shown";
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST_F(DemoTest, DistanceIsNeitherCheckedNorUsedWithoutPerspective) {
  ApplyPoint("NewPoint(500,100,0,clred)");
  Run([&](TForm7& demo) { EXPECT_TRUE(demo.Running()); });
  // With perspective the point in front is drawn larger: 100 * (500 / 1000 + 1).
  EXPECT_EQ(Shown(512 + 150, 384), kRed);

  // The first run is over; clearing the line makes sure that the empty status checked below
  // belongs to the second run.
  Main().SetStatusText("");
  WhileOpen([&](TForm7& demo) {
    Click(demo.CheckBox5);
    Retype(demo.LabeledEdit1, "abc");
    Click(demo.BitBtn1);
    Tick(demo);
    Tick(demo);
    EXPECT_TRUE(demo.Running());
  });
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Shown(512 + 100, 384), kRed);
}

// Steps are converted at the start, unlike the pivot, the centre and the distance, which wait for
// the first frame. A bad step therefore gives a message box, and the window keeps its first size
// of 495 x 430 because it has neither gone full screen nor closed.
TEST_F(DemoTest, StepThatIsNoWholeNumberIsRefusedAtTheStartInTheSettingsView) {
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit4, "1.5");
    Click(demo.BitBtn1);
    // Guards the indexing below. A failing ASSERT returns from this lambda only, so the window
    // still closes and the test carries on after WhileOpen.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "'1.5' is not a valid integer value.");
    EXPECT_EQ(host.Messages()[0].title, "Orvanta");
    EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
    ExpectSettingsView("after the refused start");
    EXPECT_EQ(demo.Width(), 495);
    EXPECT_EQ(demo.Height(), 430);
  });
}

// ---------------------------------------------------------------------------
// Frames.

TEST_F(DemoTest, StartCoversTheScreenWithoutBorderAndTicksEvery55Milliseconds) {
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    EXPECT_TRUE(demo.Running());
    EXPECT_EQ(demo.GetBorderStyle(), tk::BorderStyle::None);
    EXPECT_EQ(demo.Left(), 0);
    EXPECT_EQ(demo.Top(), 0);
    EXPECT_EQ(demo.Width(), kScreenWidth);
    EXPECT_EQ(demo.Height(), kScreenHeight);
    EXPECT_TRUE(demo.FullScreen());
    // The canvas is the one control left visible, labels and bevels included in the rest, so
    // nothing of the settings view lies over the picture.
    for (const tk::Control* control : demo.Controls())
      EXPECT_EQ(control->Visible(), control == &demo.Canvas) << control->Name();
    EXPECT_EQ(host.TimerPeriod(demo, TForm7::kFrameTimer), 55);
  });
}

TEST_F(DemoTest, ModelOriginIsDrawnAtTheScreenCentre) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  Run([](TForm7&) {});
  EXPECT_EQ(Shown(512, 384), kRed);

  // With the centre moved, the same point appears at (100, 700). Black at the old place also shows
  // that a run does not keep pixels of the run before.
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit2, "100");
    Retype(demo.LabeledEdit3, "700");
    Click(demo.BitBtn1);
    Tick(demo);
  });
  EXPECT_EQ(Shown(100, 700), kRed);
  EXPECT_EQ(Shown(512, 384), tk::clBlack);
}

// The picture's scale, pan and cues of the View menu are the main window's: the
// demonstration draws its frames as it always does.
TEST_F(DemoTest, TheDemonstrationKeepsItsOwnView) {
  ApplyPoint("NewPoint(0,100,0,clred)");
  ApplyPoint("NewPoint(80,-40,60,cllime)");
  ApplyLine("NewLine(0,1,clwhite)");
  // Samples every third pixel of every third row, 342 x 256 = 87552 values, which is enough to
  // notice a shifted or scaled picture. It reads the computed frame.
  auto frame = [&] {
    std::vector<tk::Color> pixels;
    Run([&](TForm7&) {
      for (int y = 0; y < kScreenHeight; y += 3)
        for (int x = 0; x < kScreenWidth; x += 3) pixels.push_back(Computed(x, y));
    });
    return pixels;
  };
  const std::vector<tk::Color> plain = frame();
  for (const char* item : {"N91", "N91", "N99", "N100"}) Choose(item);
  host.MouseWheel(Main().Image1, 40, 300, 3);
  // Makes sure that the menu items and the wheel really changed the main window's view; with an
  // unchanged view the comparison of the two frames would prove nothing.
  ASSERT_NE(Main().PictureView, ImageView{});
  EXPECT_EQ(frame(), plain);
}

// A point on the Y axis shows the turn about X: its column shrinks with the cosine
// and it rises with the sine.
TEST_F(DemoTest, FirstFrameTurnsByTwiceTheStep) {
  ApplyPoint("NewPoint(0,100,0,clred)");
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit4, "5");
    Click(demo.BitBtn1);
    Tick(demo);
    // The step is taken once at the start and once more by the first frame, so a step of 5 shows
    // 10 degrees.
    EXPECT_EQ(demo.Frames().CurrentAngles().originX, 10);
    const double turn = 10 * M_PI / 180;
    // For 10 degrees this is column 512 + 98.48 = 610 and row 384 - 17.36 = 367 after rounding.
    // Screen rows grow downwards, so a rise is subtracted.
    EXPECT_EQ(Shown(static_cast<int>(std::lround(512 + 100 * std::cos(turn))),
                    static_cast<int>(std::lround(384 - 100 * std::sin(turn)))),
              kRed);
    EXPECT_EQ(Shown(612, 384), tk::clBlack);
  });
}

// The wrap takes 360 away, or adds it, once, and only beyond the limit: 358 + 5 = 363 gives 3, 355
// + 5 stays 360, and 0 + 1000 gives 640 rather than 280. An angle outside the range after a large
// step is therefore expected.
TEST(DemoAngles, WrapOnceAFrameAtPlusAndMinus360) {
  const struct {
    double angle;
    int step;
    double expected;
  } cases[] = {
      {358, 5, 3}, {-358, -5, -3}, {355, 5, 360}, {-355, -5, -360}, {359, 2, 1},
      {0, 1000, 640}, {0, -1000, -640}, {10, -5, 5}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " + " + std::to_string(c.step));
    EXPECT_EQ(AdvanceAngle(c.angle, c.step), c.expected);
  }
}

TEST_F(DemoTest, AccumulatedAnglesWrapFromFrameToFrame) {
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit6, "179");
    Retype(demo.LabeledEdit12, "-179");
    Click(demo.BitBtn1);
    // The angle starts at the step, 179. The frames then give 358, 537 - 360 = 177, 356 and 535 -
    // 360 = 175. The pivot angle mirrors them with the opposite sign.
    const double expected[] = {358, 177, 356, 175};
    for (double angle : expected) {
      Tick(demo);
      EXPECT_EQ(demo.Frames().CurrentAngles().originZ, angle);
      EXPECT_EQ(demo.Frames().CurrentAngles().pivotZ, -angle);
    }
  });
  // 358 + 5 gives 3 and -358 - 5 gives -3: the steps brought from 179 to 5 by the keys.
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit4, "179");
    Retype(demo.LabeledEdit10, "-179");
    Click(demo.BitBtn1);
    Tick(demo);
    EXPECT_EQ(demo.Frames().CurrentAngles().originX, 358);
    EXPECT_EQ(demo.Frames().CurrentAngles().pivotX, -358);
    // Q lowers the origin step by one and R raises the pivot step by one, so 174 presses lead from
    // 179 to 5 and from -179 to -5. The angles stay at 358 and -358 meanwhile, since only a tick
    // advances them.
    for (int i = 0; i < 174; ++i) {
      Key(demo, 'Q');
      Key(demo, 'R');
    }
    ASSERT_EQ(demo.LabeledEdit4.Text(), "5");
    ASSERT_EQ(demo.LabeledEdit10.Text(), "-5");
    Tick(demo);
    EXPECT_EQ(demo.Frames().CurrentAngles().originX, 3);
    EXPECT_EQ(demo.Frames().CurrentAngles().pivotX, -3);
  });
}

// The pivot (100, 0, 0) with a step of 10 degrees about Z: the model origin circles
// about the vertical line through the pivot at a distance of 100, nearer to the
// viewer and farther by turns, so the perspective changes its scale.
TEST_F(DemoTest, OriginCirclesAboutThePivot) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit7, "100");
    Retype(demo.LabeledEdit12, "10");
    Click(demo.BitBtn1);
    // The first frame stands at 20 degrees and the 36th at 370, so the run covers more than a full
    // circle and passes the wrap at 360.
    for (int frame = 1; frame <= 36; ++frame) {
      SCOPED_TRACE(frame);
      Tick(demo);
      // For frame 1 the turn is 20 degrees: depth 6.03, across -34.20, scale 1.00603, which gives
      // column 477.59 and so 478. The turn about Z does not change the height, so the row stays
      // 384.
      const double turn = (10.0 + 10.0 * frame) * M_PI / 180;
      const double depth = 100 - 100 * std::cos(turn);
      const double across = -100 * std::sin(turn);
      const double column = 512 + across * (depth / 1000 + 1);
      // Uses the project's own rounding to even, since std::lround takes halves away from zero and
      // could differ by a pixel on an exact half.
      EXPECT_EQ(Shown(static_cast<int>(RoundHalfEven(column)), 384), kRed);
    }
  });
}

TEST_F(DemoTest, DeletedPointsAreNeverDrawn) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(0,50,0,cllime)");
  // Shows first that the point is drawn at the centre, so that black there after the deletion has
  // a meaning.
  Run([](TForm7&) {});
  EXPECT_EQ(Shown(512, 384), kRed);

  // Deleted, point 0 stays in the list as an empty item, at the origin.
  ApplyPoint("DeletePoint(0)");
  // The empty item keeps the number of the point after it. Reading the item as a point with zero
  // coordinates would put a dot at the screen centre, which the black pixel below rules out.
  ASSERT_EQ(Main().PointList.Get(0), "");
  Run([](TForm7&) {});
  EXPECT_EQ(Shown(512, 384), tk::clBlack);
  EXPECT_EQ(Shown(562, 384), kLime);
}

// A blue segment from (0, -100, 0) to (0, 100, 0) between red points.
TEST_F(DemoTest, PointAndLineSwitchesChooseWhatIsDrawn) {
  ApplyPoint("NewPoint(0,-100,0,clred)");
  ApplyPoint("NewPoint(0,100,0,clred)");
  ApplyLine("NewLine(0,1,clblue)");
  // The ends lie at columns 412 and 612 and the middle at 512. With both switches on the ends are
  // red, so points cover lines; with lines alone the start is blue and the end black.
  const struct {
    bool points, lines;
    tk::Color start, middle, end;
  } cases[] = {
      {true, true, kRed, kBlue, kRed},
      {true, false, kRed, tk::clBlack, kRed},
      {false, true, kBlue, kBlue, tk::clBlack},  // a line leaves out its last pixel
      {false, false, tk::clBlack, tk::clBlack, tk::clBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.points ? "points" : "no points") + (c.lines ? ", lines" : ", no lines"));
    WhileOpen([&](TForm7& demo) {
      // The boxes keep their state from one opening to the next, so each case compares before it
      // clicks; a plain click would turn the state left by the case before.
      if (demo.CheckBox2.Checked() != c.points) Click(demo.CheckBox2);
      if (demo.CheckBox3.Checked() != c.lines) Click(demo.CheckBox3);
      Click(demo.BitBtn1);
      Tick(demo);
    });
    EXPECT_EQ(Shown(412, 384), c.start);
    EXPECT_EQ(Shown(512, 384), c.middle);
    EXPECT_EQ(Shown(612, 384), c.end);
  }
}

TEST_F(DemoTest, TitleIsCentredAtTheTopInRed) {
  for (const std::string title : {"Презентация", "AB", ""}) {
    SCOPED_TRACE(title);
    WhileOpen([&](TForm7& demo) {
      Retype(demo.LabeledEdit13, title);
      Click(demo.BitBtn1);
      Tick(demo);
    });
    // Measured with the font the title is expected in, so the place follows from the text's width
    // and needs no fixed column.
    const tk::TextSize size = tk::Fonts().Measure({"courier new", 30, kRed}, title);
    const int left = (kScreenWidth - size.width) / 2;
    // The headless font draws each character as a block inside its cell.
    if (!title.empty()) {
      // These two pixels lie just inside the first and the last character. The three black ones
      // below lie just outside the title's box to the left, to the right and underneath, so a
      // title shifted or set in another size fails.
      EXPECT_EQ(Shown(left + 1, 1), kRed);
      EXPECT_EQ(Shown(left + size.width - 2, size.height - 2), kRed);
    }
    EXPECT_EQ(Shown(left - 1, 1), tk::clBlack);
    EXPECT_EQ(Shown(left + size.width, 1), tk::clBlack);
    EXPECT_EQ(Shown(left + 1, size.height), tk::clBlack);
  }
}

TEST_F(DemoTest, FrameIsShownOnlyWhileTheDemonstrationWindowIsActive) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    host.ActivateWindow(&Main());
    Tick(demo);
    // The frame is computed although another window is active; only the copy to the canvas is held
    // back. The next tick with the window active shows the point.
    EXPECT_EQ(Computed(512, 384), kRed);
    EXPECT_EQ(Shown(512, 384), tk::clBlack);
    host.ActivateWindow(nullptr);  // a window of another program
    Tick(demo);
    EXPECT_EQ(Shown(512, 384), tk::clBlack);
    host.ActivateWindow(&demo);
    Tick(demo);
    EXPECT_EQ(Shown(512, 384), kRed);
  });
}

// ---------------------------------------------------------------------------
// The legend.

// The number of characters written at the start of a value row, by the blocks of
// the headless font.
int CharactersAt(const tk::Bitmap& frame, int row) {
  // Each step looks at the middle of the next character cell and stops at the first that is not
  // red. Blanks count as well, because the font fills their cells too, so " +6666" gives 6. The
  // picture under the row must not be red, or the count runs on.
  const tk::TextSize cell = tk::FixedFontEngine::Cell({"courier new", kLegendValueFontSize, kRed});
  int count = 0;
  while (frame.Pixel(kLegendValueColumn + count * cell.width + cell.width / 2, row + cell.height / 2) == kRed)
    ++count;
  return count;
}

TEST_F(DemoTest, LegendShowsItsValuesAtTheirRows) {
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit4, "1");
    Retype(demo.LabeledEdit5, "-2");
    Retype(demo.LabeledEdit6, "333");
    Retype(demo.LabeledEdit10, "4444");
    Retype(demo.LabeledEdit11, "55555");
    Retype(demo.LabeledEdit12, " +6666");
    Click(demo.BitBtn1);
    Tick(demo);
    // The interval, then the origin steps twice, then the pivot steps twice; the
    // texts as they stand in the edits.
    const int lengths[] = {2, 1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6};
    for (std::size_t i = 0; i < kLegendValueRows.size(); ++i) {
      SCOPED_TRACE(kLegendValueRows[i]);
      EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), kLegendValueRows[i]), lengths[i]);
    }
    // Each Y adds one millisecond: 55 + 100 = 155, so the interval in row 168 grows from two
    // characters to three at the next frame.
    for (int i = 0; i < 100; ++i) Key(demo, 'Y');
    Tick(demo);
    EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 168), 3) << "155 ms";
  });
}

TEST_F(DemoTest, LegendPictureIsDrawnAtTheTopLeftUnderTheValues) {
  // The last pixel of a 300 x 740 picture is (299, 739), and column 300 must be black already.
  // This checks that the picture is neither scaled nor moved.
  WriteLegend(300, 740, kLime);
  Run([&](TForm7& demo) {
    EXPECT_EQ(Shown(0, 0), kLime);
    EXPECT_EQ(Shown(299, 739), kLime);
    EXPECT_EQ(Shown(300, 739), tk::clBlack);
    // Red characters found on the lime ground show that the values are written after the picture;
    // the other order would cover them.
    EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 364), 1);

    // A new picture on disk shows at the next frame.
    WriteLegend(20, 20, kBlue);
    Tick(demo);
    EXPECT_EQ(Shown(0, 0), kBlue);
    EXPECT_EQ(Shown(20, 20), tk::clBlack);
  });

  // Without keyboard control there is no legend at all.
  WhileOpen([&](TForm7& demo) {
    Click(demo.CheckBox4);
    Click(demo.BitBtn1);
    Tick(demo);
    EXPECT_EQ(Shown(0, 0), tk::clBlack);
    EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 364), 0);
  });
}

TEST_F(DemoTest, UnreadableLegendLeavesTheValuesAndTheDemonstrationGoesOn) {
  std::filesystem::create_directories("Images");
  // The two contents are a file that is no picture and an empty file. The second tick in each run
  // lets the demonstration meet the same bad file again.
  for (const std::string& bytes : {std::string("not a picture"), std::string()}) {
    WriteBytes("Images/keyboardcontrol.bmp", bytes);
    Run([&](TForm7& demo) {
      Tick(demo);
      EXPECT_TRUE(demo.Running());
      EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 364), 1);
      EXPECT_EQ(Shown(0, 0), tk::clBlack);
    });
  }
  std::filesystem::remove("Images/keyboardcontrol.bmp");
  // The file has to go first, because a folder cannot be created under a name that is taken. The
  // path then exists but cannot be read as a file.
  std::filesystem::create_directory("Images/keyboardcontrol.bmp");  // a folder of that name
  Run([&](TForm7& demo) { EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 168), 2); });
  EXPECT_TRUE(host.Messages().empty());
}

TEST(LegendPicture, ReadsAFileAgainOnlyWhenItChanged) {
  TempDir dir;
  const std::string first = dir.File("first.bmp"), second = dir.File("second.bmp");
  // The pictures are told apart by their width alone; height and colour do not matter here.
  auto write = [](const std::string& path, int width) { WriteBytes(path, tk::EncodeBmp24(tk::Bitmap(width, 3))); };
  // The paths stand in order of preference. Current gives a null pointer while none of them holds
  // a picture, and Reads counts the attempts to load a file, failed ones included.
  LegendPicture legend({first, second});
  EXPECT_EQ(legend.Current(), nullptr);

  write(second, 2);
  ASSERT_NE(legend.Current(), nullptr);
  EXPECT_EQ(legend.Current()->Width(), 2);
  EXPECT_EQ(legend.Reads(), 1);

  // The first place wins once it holds a picture, and falls back when it is gone.
  write(first, 4);
  EXPECT_EQ(legend.Current()->Width(), 4);
  // Five more calls leave the count at 2, so asking for the legend in every frame does not load
  // the file every time.
  for (int i = 0; i < 5; ++i) legend.Current();
  EXPECT_EQ(legend.Reads(), 2);
  // A row of 4 pixels takes 12 bytes and a row of 5 takes 16 with its padding, so the file's
  // length differs even where both writes carry the same file time.
  write(first, 5);  // another size
  EXPECT_EQ(legend.Current()->Width(), 5);
  EXPECT_EQ(legend.Reads(), 3);
  std::filesystem::remove(first);
  EXPECT_EQ(legend.Current()->Width(), 2);
  // The second picture was kept while the first one was preferred, so falling back to it costs no
  // new read.
  EXPECT_EQ(legend.Reads(), 3);

  // A damaged first place is passed over, and read once until it changes again.
  WriteBytes(first, "BM damaged");
  EXPECT_EQ(legend.Current()->Width(), 2);
  EXPECT_EQ(legend.Current()->Width(), 2);
  EXPECT_EQ(legend.Reads(), 4);
}

// ---------------------------------------------------------------------------
// Keys.

TEST_F(DemoTest, StepKeysChangeTheirStepsByOne) {
  const struct {
    int key;
    const char* edit;
    const char* expected;
  } cases[] = {
      {'Q', "LabeledEdit4", "-1"}, {'W', "LabeledEdit4", "1"},  {'A', "LabeledEdit5", "-1"},
      {'S', "LabeledEdit5", "1"},  {'Z', "LabeledEdit6", "-1"}, {'X', "LabeledEdit6", "1"},
      {'E', "LabeledEdit10", "-1"}, {'R', "LabeledEdit10", "1"}, {'D', "LabeledEdit11", "-1"},
      {'F', "LabeledEdit11", "1"}, {'C', "LabeledEdit12", "-1"}, {'V', "LabeledEdit12", "1"},
  };
  const char* steps[] = {"LabeledEdit4", "LabeledEdit5", "LabeledEdit6", "LabeledEdit10", "LabeledEdit11",
                         "LabeledEdit12"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    WhileOpen([&](TForm7& demo) {
      // Edits keep their texts between openings, so all six are set back to 0 before every case.
      // The check after the key can then show that the other five steps were left alone.
      for (const char* step : steps) Retype(Find<tk::Edit>(demo, step), "0");
      Click(demo.BitBtn1);
      Key(demo, c.key);
      // The names are compared as strings: both are pointers, and equal literals need not share
      // one address.
      for (const char* step : steps)
        EXPECT_EQ(Find<tk::Edit>(demo, step).Text(), step == std::string(c.edit) ? c.expected : "0") << step;
    });
  }
}

TEST_F(DemoTest, NextFrameTurnsByTheStepTheKeysLeft) {
  WhileOpen([&](TForm7& demo) {
    // The start takes 7 as the first angle. S rewrites the text as a plain "8", two presses of A
    // bring the step to 6, and the frame adds it: 7 + 6 = 13.
    Retype(demo.LabeledEdit5, " +7");
    Click(demo.BitBtn1);
    Key(demo, 'S');
    EXPECT_EQ(demo.LabeledEdit5.Text(), "8");
    Key(demo, 'A');
    Key(demo, 'A');
    Tick(demo);
    EXPECT_EQ(demo.Frames().CurrentAngles().originY, 7 + 6);
  });
  // A step wraps at the 32-bit limits.
  WhileOpen([&](TForm7& demo) {
    // One more than 2147483647 becomes -2147483648, so the key neither stops at the limit nor
    // reports an error there.
    Retype(demo.LabeledEdit5, "2147483647");
    Click(demo.BitBtn1);
    Key(demo, 'S');
    EXPECT_EQ(demo.LabeledEdit5.Text(), "-2147483648");
  });
}

TEST_F(DemoTest, SwitchKeysTurnPointsAndLinesOverAndBack) {
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    Key(demo, 'P');
    EXPECT_FALSE(demo.CheckBox2.Checked());
    EXPECT_TRUE(demo.CheckBox3.Checked());
    Key(demo, 'L');
    EXPECT_FALSE(demo.CheckBox3.Checked());
    Key(demo, 'P');
    EXPECT_TRUE(demo.CheckBox2.Checked());
  });
}

TEST_F(DemoTest, IntervalKeysRestartTheTimerDownTo10AndUpWithoutLimit) {
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    Key(demo, 'T');
    EXPECT_EQ(demo.FrameInterval, 54);
    EXPECT_EQ(host.TimerPeriod(demo, TForm7::kFrameTimer), 54);
    // From 54 it takes 44 presses to reach 10; the other 16 show that the interval stays there.
    for (int i = 0; i < 60; ++i) Key(demo, 'T');
    EXPECT_EQ(demo.FrameInterval, 10);
    EXPECT_EQ(host.TimerPeriod(demo, TForm7::kFrameTimer), 10);
    for (int i = 0; i < 5000; ++i) Key(demo, 'Y');
    EXPECT_EQ(demo.FrameInterval, 5010);
    EXPECT_EQ(host.TimerPeriod(demo, TForm7::kFrameTimer), 5010);
  });
  // Every start begins at 55 again.
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    EXPECT_EQ(demo.FrameInterval, 55);
    EXPECT_EQ(host.TimerPeriod(demo, TForm7::kFrameTimer), 55);
  });
}

TEST_F(DemoTest, OnlyEscActsWithoutKeyboardControlOrInTheSettingsView) {
  const int keys[] = {'Q', 'W', 'A', 'S', 'Z', 'X', 'E', 'R', 'D', 'F', 'C', 'V', 'P', 'L', 'T', 'Y'};
  auto pressAll = [&](TForm7& demo) {
    for (int key : keys) Key(demo, key);
    EXPECT_EQ(demo.LabeledEdit4.Text(), "0");
    EXPECT_EQ(demo.LabeledEdit12.Text(), "0");
    EXPECT_TRUE(demo.CheckBox2.Checked());
    EXPECT_TRUE(demo.CheckBox3.Checked());
    EXPECT_EQ(demo.FrameInterval, 55);
  };
  WhileOpen([&](TForm7& demo) {
    pressAll(demo);
    Key(demo, tk::VK_ESCAPE);
    EXPECT_NE(demo.GetModalResult(), tk::mrNone) << "Esc closes the settings view";
  });
  ExpectRestoredView("after Esc in the settings view");
  WhileOpen([&](TForm7& demo) {
    Click(demo.CheckBox4);
    Click(demo.BitBtn1);
    pressAll(demo);
    // With CheckBox4 off Esc still sets a modal result, which ends the modal loop; the check after
    // WhileOpen then finds the settings view restored.
    Key(demo, tk::VK_ESCAPE);
    EXPECT_NE(demo.GetModalResult(), tk::mrNone);
  });
  ExpectRestoredView("after Esc in the running demonstration");
}

TEST_F(DemoTest, SettingsViewAfterEscShowsTheValuesTheKeysLeft) {
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    Tick(demo);
    Key(demo, 'W');
    Key(demo, 'W');
    Key(demo, 'W');
    Key(demo, 'P');
    Tick(demo);
    EXPECT_EQ(CharactersAt(demo.Canvas.Picture(), 364), 1);
    Key(demo, tk::VK_ESCAPE);
  });
  ExpectRestoredView("after Esc");
  WhileOpen([&](TForm7& demo) {
    // Three presses of W brought the step from 0 to 3 and one press of P cleared the box. The keys
    // work on the controls themselves, so nothing has to be copied back when the view returns.
    EXPECT_EQ(demo.LabeledEdit4.Text(), "3");
    EXPECT_FALSE(demo.CheckBox2.Checked());
    ExpectRestoredView("opened again");
  });
  // The close box ends the running demonstration the same way.
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    host.CloseBox(demo);
  });
  ExpectRestoredView("after the close box");
}

// ---------------------------------------------------------------------------
// Faults of the model and the sub-projects.

TEST_F(DemoTest, StoredNumberThatIsNoWholeNumberEndsTheDemonstrationWithOneBox) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(0,10,0,clred)");
  ApplyLine("NewLine(0,1,clred)");
  // In each case the last item of a list is replaced by one with a single bad number: a fraction
  // as a coordinate, or a letter as the number of a segment's end. The lists are held by
  // reference, so the program's own model changes.
  const struct {
    const char* name;
    ItemList& list;
    const char* item;
    const char* message;
  } cases[] = {
      {"point", Main().PointList, "1| X=0| Y=1.5| Z=0| COL=clred", "'1.5' is not a valid integer value."},
      {"segment", Main().LineList, "0| P1=0| P2=x| COL=clred", "'x' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int last = c.list.Count() - 1;
    // Kept so that the list can be repaired at the end of the case; otherwise the bad point would
    // also be there when the segment is tried.
    const std::string good = c.list.Get(last);
    c.list.Set(last, c.item);
    host.ClearMessages();
    WhileOpen([&](TForm7& demo) {
      Click(demo.BitBtn1);
      // The first tick reports the number and ends the demonstration. The other four must add no
      // further box, which would otherwise pile up at the rate of the timer.
      for (int i = 0; i < 5; ++i) Tick(demo);
      ASSERT_EQ(host.Messages().size(), 1u);
      EXPECT_EQ(host.Messages()[0].text, c.message);
      EXPECT_FALSE(demo.Running());
    });
    ExpectRestoredView("after the bad number");
    EXPECT_EQ(host.Messages().size(), 1u);
    c.list.Set(last, good);
  }
}

class DemoSubProjectTest : public DemoTest {
 protected:
  // Gives back the full path, which is what the entry in the group list stores.
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteBytes(folder.File(name), bytes);
    return folder.File(name);
  }
  void Group(const std::string& file, int x, int y, int z, int a, int b, int g) {
    // Appends the entry's text straight to the main window's list without a menu command, so a
    // test can also name a file that does not exist.
    Main().GroupList.Append(GroupEntryText(TFLType{file, x, y, z, a, b, g}));
  }
};

TEST_F(DemoSubProjectTest, SubProjectIsPlacedByItsEntryAndTurnedWithTheModel) {
  // A point 10 along Y and a segment to a point 10 along Z, placed 50 to the right.
  const std::string file = Write("sub.txt", ProjectFileBytes({"0| X=0| Y=10| Z=0| COL=cllime",
                                                              "1| X=0| Y=0| Z=10| COL=cllime"},
                                                             {"0| P1=0| P2=1| COL=clblue"}));
  Group(file, 0, 50, 0, 0, 0, 0);
  Run([&](TForm7& demo) {
    // The segment lies over the points: its first pixel covers the first point.
    EXPECT_EQ(Shown(572, 384), kBlue);
    // Point 1 of the sub-project lies at Y 50 and Z 10, so column 512 + 50 and row 384 - 10. It
    // stays lime because a line leaves out its last pixel. The first point lies at 10 + 50 = 60,
    // column 572.
    EXPECT_EQ(Shown(562, 374), kLime);
    Key(demo, 'L');
    Tick(demo);
    EXPECT_EQ(Shown(572, 384), kLime);
    Key(demo, 'P');
    Tick(demo);
    EXPECT_EQ(Shown(572, 384), tk::clBlack);
    EXPECT_EQ(Shown(562, 374), tk::clBlack);
  });
  EXPECT_EQ(Status(), "");

  // Turned about Z by 90 degrees at the start and 90 more at the first frame: the
  // placed point (0, 60, 0) turns to (0, -60, 0).
  WhileOpen([&](TForm7& demo) {
    // The run before left points and lines switched off by its keys, and the boxes keep that. This
    // click brings the points back; the lines stay off, so the lime pixel below is not covered.
    Click(demo.CheckBox2);
    Retype(demo.LabeledEdit6, "90");
    Click(demo.BitBtn1);
    Tick(demo);
  });
  EXPECT_EQ(Shown(512 - 60, 384), kLime);
  EXPECT_EQ(Shown(572, 384), tk::clBlack);
}

TEST_F(DemoSubProjectTest, MissingOrDamagedSubProjectIsReportedAtEveryFrameAndTheDemonstrationGoesOn) {
  const std::string good = Write("good.txt", ProjectFileBytes({"0| X=0| Y=20| Z=0| COL=cllime"}, {}));
  // The damaged file has a proper frame around a point whose X is 1.5. It gets the same message as
  // a file that is no project at all, while a missing file has a message of its own.
  const struct {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"missing", folder.File("none.txt"), kMessage19},
      {"no project", Write("other.txt", "Program Orvanta \r\n"), kMessage20},
      {"damaged body", Write("damaged.txt", ProjectFileBytes({"0| X=1.5| Y=0| Z=0| COL=clred"}, {})), kMessage20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Main().GroupList.Clear();
    Group(c.file, 0, 0, 0, 0, 0, 0);
    // The good entry comes after the bad one. Its point at Y 20 appears in column 532, which shows
    // that the bad entry does not end the loop over the list.
    Group(good, 0, 0, 0, 0, 0, 0);
    Main().SetStatusText("");
    WhileOpen([&](TForm7& demo) {
      Click(demo.BitBtn1);
      for (int frame = 0; frame < 3; ++frame) {
        // Cleared before every tick, so the message found afterwards was set by that very frame.
        Main().SetStatusText("");
        Tick(demo);
        EXPECT_EQ(Status(), c.message);
        EXPECT_TRUE(demo.Running());
        EXPECT_EQ(Shown(532, 384), kLime) << "the next entry is drawn";
      }
    });
    EXPECT_TRUE(host.Messages().empty());
  }
}

// Centres far outside the screen move the picture off it; doubling them for the
// projection would leave the 32-bit range.
TEST_F(DemoTest, CentreAtTheLimitsOfTheRangeDrawsNothingOnTheScreen) {
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(0,100,0,clred)");
  ApplyLine("NewLine(0,1,clred)");
  // The first two are the ends of the 32-bit range. 1073741824 is 2 to the power 30, the smallest
  // centre whose double, 2147483648, no longer fits. A wrapped result could bring the red line
  // back onto row 384.
  for (const char* centre : {"2147483647", "-2147483648", "1073741824"}) {
    SCOPED_TRACE(centre);
    WhileOpen([&](TForm7& demo) {
      Retype(demo.LabeledEdit2, centre);
      Click(demo.BitBtn1);
      Tick(demo);
      EXPECT_TRUE(demo.Running());
      // Right of the legend.
      for (int x = 320; x < kScreenWidth; x += 4) EXPECT_NE(Shown(x, 384), kRed) << x;
    });
  }
}

// ---------------------------------------------------------------------------
// Recording.

class DemoRecordingTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    // Recordings go into a Save folder under the current folder when there is one. It is created
    // after the base SetUp, which has moved into the temporary folder.
    std::filesystem::create_directory("Save");
    // Points on two axes and lines between them make the picture change with a turn, so frames
    // recorded twice, left out or in the wrong order can be told apart.
    ApplyPoint("NewPoint(0,0,0,clred)");
    ApplyPoint("NewPoint(0,150,0,cllime)");
    ApplyPoint("NewPoint(0,0,150,clblue)");
    ApplyLine("NewLine(0,1,clyellow)");
    ApplyLine("NewLine(1,2,claqua)");
  }

  // Draws a frame and keeps what it showed.
  void TickAndKeep(TForm7& demo) {
    // Meant for the ticks that should be in the recording; frames outside it use plain Tick, so
    // `drawn` is the expected content in its order. The pixels are copied because the next tick
    // draws over the canvas.
    Tick(demo);
    drawn.emplace_back();
    CopyFrame(demo.Canvas.Picture(), kScreenWidth, drawn.back());
  }

  // The files in the Save folder.
  std::vector<std::filesystem::path> Saved() {
    std::vector<std::filesystem::path> files;
    // The order of a directory listing is not specified, so the tests check that there is exactly
    // one file before they use the first. The iterator throws if the folder is gone.
    for (const auto& entry : std::filesystem::directory_iterator("Save")) files.push_back(entry.path());
    return files;
  }

  void ExpectRecordingOf(const std::vector<GifFrame>& frames, const std::filesystem::path& file) {
    const std::optional<ReadGif> read = ReadGifFile(file.string());
    // An empty result means that the file could not be read as a GIF. The ASSERT leaves this
    // helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, kScreenWidth);
    EXPECT_EQ(read->height, kScreenHeight);
    ASSERT_EQ(read->frames.size(), frames.size());
    // Comparing inside EXPECT_TRUE reports the frame's number without printing its pixels. The
    // match is exact, so no colour may be lost on the way into the file.
    for (std::size_t k = 0; k < frames.size(); ++k) EXPECT_TRUE(read->frames[k] == frames[k]) << "frame " << k;
  }

  std::vector<GifFrame> drawn;
};

TEST_F(DemoRecordingTest, F9TwiceRecordsTheFramesDrawnInBetweenIntoTheSaveFolder) {
  std::vector<GifFrame> before, after;
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit5, "7");
    Retype(demo.LabeledEdit12, "-4");
    Click(demo.BitBtn1);
    // This frame comes before F9 and is not kept; the tick after the second F9 is its counterpart
    // at the other end. Either one in the file would make the number of frames wrong.
    Tick(demo);
    Key(demo, tk::VK_F9);
    EXPECT_TRUE(demo.Recording());
    for (int k = 0; k < 3; ++k) TickAndKeep(demo);
    Key(demo, 'T');  // a shorter interval from the next frame on
    TickAndKeep(demo);
    Key(demo, tk::VK_F9);
    EXPECT_FALSE(demo.Recording());
    Tick(demo);
    EXPECT_EQ(demo.LabeledEdit5.Text(), "7");
    EXPECT_TRUE(demo.Running());
    Key(demo, tk::VK_ESCAPE);
  });
  const std::vector<std::filesystem::path> files = Saved();
  ASSERT_EQ(files.size(), 1u);
  const std::string name = files[0].filename();
  EXPECT_EQ(name.substr(0, 5), "demo-");
  // The time in the name varies, so only the length is compared: 5 + 8 + 1 + 6 + 4 = 24
  // characters.
  EXPECT_EQ(name.size(), std::string("demo-YYYYMMDD-HHMMSS.gif").size());
  ExpectRecordingOf(drawn, files[0]);
  const std::optional<ReadGif> read = ReadGifFile(files[0].string());
  ASSERT_TRUE(read);
  // GIF delays count hundredths of a second. The first three frames at 55 ms are rounded from 5.5
  // to 6, and the last one, at 54 ms after the key T, from 5.4 to 5.
  EXPECT_EQ(read->delays, (std::vector<int>{6, 6, 6, 5}));
  EXPECT_EQ(Status(), "Запись демонстрации сохранена: " + std::filesystem::absolute(files[0]).string());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DemoRecordingTest, EscEndsTheRecordingAndF9WorksWithoutKeyboardControlButNotInTheSettingsView) {
  WhileOpen([&](TForm7& demo) {
    // In the settings view F9 does nothing, as no demonstration runs. Later it works with
    // CheckBox4 off, so like Esc it does not depend on the keyboard control.
    Key(demo, tk::VK_F9);
    EXPECT_FALSE(demo.Recording());
    Click(demo.CheckBox4);
    Retype(demo.LabeledEdit4, "9");
    Click(demo.BitBtn1);
    Key(demo, tk::VK_F9);
    EXPECT_TRUE(demo.Recording());
    TickAndKeep(demo);
    TickAndKeep(demo);
    // No second F9 is pressed: leaving the demonstration has to finish the file by itself, with
    // both frames in it.
    Key(demo, tk::VK_ESCAPE);
    EXPECT_FALSE(demo.Recording());
  });
  ExpectRestoredView("after the recording");
  const std::vector<std::filesystem::path> files = Saved();
  ASSERT_EQ(files.size(), 1u);
  ExpectRecordingOf(drawn, files[0]);
  EXPECT_EQ(Status(), "Запись демонстрации сохранена: " + std::filesystem::absolute(files[0]).string());
}

// Without a Save folder the recordings go where the file dialogs start: the
// current folder. Two recordings in one second get names of their own.
TEST_F(DemoRecordingTest, RecordingsOfOneSecondGetNamesOfTheirOwn) {
  // This call removes an empty folder, which it still is here; it would throw if a recording had
  // been saved already.
  std::filesystem::remove("Save");
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    // No time is waited between the rounds, so both recordings normally carry the same second.
    // Under a shared name the second would replace the first and the count below would be 1.
    for (int i = 0; i < 2; ++i) {
      Key(demo, tk::VK_F9);
      Tick(demo);
      Key(demo, tk::VK_F9);
    }
    Key(demo, tk::VK_ESCAPE);
  });
  int recordings = 0;
  // The comparison gives true or false, which adds 1 or 0, so other files in the folder do not
  // count.
  for (const auto& entry : std::filesystem::directory_iterator(".")) recordings += entry.path().extension() == ".gif";
  EXPECT_EQ(recordings, 2);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DemoRecordingTest, RecordingThatCannotBeWrittenGivesOneBoxAfterTheDemonstrationAndLeavesNothing) {
  {
    SCOPED_TRACE("no room");
    // The limit object lives to the end of this block, so it covers both recordings and the
    // closing of the window.
    const FileSizeLimit limit(2000);
    WhileOpen([&](TForm7& demo) {
      Retype(demo.LabeledEdit5, "7");
      Click(demo.BitBtn1);
      // Two recordings fail in one run, yet one box is expected. The failures are held back until
      // the demonstration is over, because a box would stand in the way of the running picture.
      for (int i = 0; i < 2; ++i) {
        Key(demo, tk::VK_F9);
        Tick(demo);
        Tick(demo);
        Key(demo, tk::VK_F9);
      }
      Tick(demo);
      EXPECT_TRUE(host.Messages().empty()) << "no box while the demonstration runs";
      Key(demo, tk::VK_ESCAPE);
    });
    ASSERT_EQ(host.Messages().size(), 1u);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // asks whether the message begins with it. The rest of the name holds the time and cannot be
    // foretold.
    EXPECT_EQ(host.Messages()[0].text.rfind("Не удалось сохранить запись демонстрации " +
                                                std::filesystem::absolute("Save").string() + "/demo-",
                                            0),
              0u)
        << host.Messages()[0].text;
    EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
    // A file begun and then cut short by the limit must be removed again.
    EXPECT_TRUE(Saved().empty());
  }
  host.ClearMessages();
  {
    SCOPED_TRACE("the folder gone");
    WhileOpen([&](TForm7& demo) {
      Click(demo.BitBtn1);
      Key(demo, tk::VK_F9);
      Tick(demo);
      // The folder goes while the recording is under way, so the failure comes when the recording
      // is to be saved. The last check shows that the folder is not created anew.
      std::filesystem::remove_all("Save");
      Key(demo, tk::VK_F9);
      Key(demo, tk::VK_ESCAPE);
    });
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists("Save"));
  }
}

// On a larger screen the program works in its 1024 x 768 area, and the frames
// there are what is recorded.
TEST_F(DemoRecordingTest, OnALargerScreenTheRecordingHoldsThe1024x768Frames) {
  // The second program starts with an empty model, so the project and the points of SetUp have to
  // be entered again.
  StartProgram(1920, 1080);
  NewProject();
  ApplyPoint("NewPoint(0,0,0,clred)");
  ApplyPoint("NewPoint(0,150,0,cllime)");
  ApplyLine("NewLine(0,1,clyellow)");
  WhileOpen([&](TForm7& demo) {
    Retype(demo.LabeledEdit6, "11");
    Click(demo.BitBtn1);
    Key(demo, tk::VK_F9);
    TickAndKeep(demo);
    TickAndKeep(demo);
    Key(demo, tk::VK_ESCAPE);
  });
  const std::vector<std::filesystem::path> files = Saved();
  ASSERT_EQ(files.size(), 1u);
  ExpectRecordingOf(drawn, files[0]);
  // Frames are stored row by row: 384 * 1024 + 512 = 393728. The model origin is expected in the
  // middle of the 1024 x 768 area and not at (960, 540), the middle of the large screen.
  EXPECT_EQ(drawn[0][384 * kScreenWidth + 512], tk::ToPixel(kRed));
}

// A failed check ends the demonstration; its message stays the last word.
TEST_F(DemoRecordingTest, FailedCheckEndsTheRecordingWithTheFramesBeforeIt) {
  WhileOpen([&](TForm7& demo) {
    Click(demo.BitBtn1);
    Key(demo, tk::VK_F9);
    TickAndKeep(demo);
    // Set directly because the edit is hidden while the demonstration runs. The settings are
    // checked again in every frame, so the next tick finds the bad pivot and ends the run.
    demo.LabeledEdit7.SetText("1.5");
    Tick(demo);
    EXPECT_FALSE(demo.Running());
  });
  const std::vector<std::filesystem::path> files = Saved();
  ASSERT_EQ(files.size(), 1u);
  ExpectRecordingOf(drawn, files[0]);
  // Saving the recording also writes to the status line, as the tests above show. Here the reason
  // for the end must remain, or the user would not learn which setting was wrong.
  EXPECT_EQ(Status(), "Ошибка36: демонстрационный режим прерван: неверная запись X - координаты");
}

}  // namespace
