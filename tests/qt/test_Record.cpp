// orvanta record, run in-process as the command line runs it: the frames of the
// file are the frames of the window's demonstration with the same settings; the
// options, the settings check's messages, the exit statuses, and outputs that
// cannot be written leaving nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/qt/HeadlessProgram.h"
#include "demo/Demo.h"
#include "demo/GifEncoder.h"
#include "tests/GifReading.h"
#include "tests/qt/CommandTestSupport.h"
#include "tests/ProjectFileTestSupport.h"
#include "project/GroupEntry.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

namespace {

// A red origin, two coloured axes in the screen's plane and a sub-project beside them.
const std::vector<std::string> kPoints = {"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=150| Z=0| COL=cllime",
                                          "2| X=0| Y=0| Z=150| COL=clblue"};
// Both segments start at point 0: the yellow one ends at the lime point, the aqua one at the blue
// point. The pixel checks below rely on the yellow one covering the place 100 units along Y, short
// of the lime point at 150.
const std::vector<std::string> kLines = {"0| P1=0| P2=1| COL=clyellow", "1| P1=0| P2=2| COL=claqua"};

// Each test works in a temporary folder made the current one, so the bare file names in the
// command lines resolve there. The folder starts with exactly two files, p.txt and the sub.txt it
// attaches; the tests that count entries depend on that. Orvanta runs the command, and
// WindowFrames gives the window's frames to compare its file with.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current folder belongs to the whole process, so the old one is kept for TearDown to
    // restore.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    WriteBytes("sub.txt", ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clolive", "1| X=40| Y=40| Z=40| COL=clteal"},
                                           {"0| P1=0| P2=1| COL=clmaroon"}));
    WriteBytes("p.txt", ProjectFileBytes(kPoints, kLines, {GroupEntryText(TFLType{"sub.txt", 0, -80, 0, 0, 0, 45})}));
  }
  // Runs before the fixture's members are destroyed, so the process has left the temporary folder
  // by the time its TempDir object goes.
  void TearDown() override { std::filesystem::current_path(previous_); }

  // The frames the window's demonstration draws from the settings view that `fill`
  // leaves, the project p.txt open; `started` acts once it runs.
  static std::vector<GifFrame> WindowFrames(const std::function<void(TForm7&)>& fill, int frames,
                                            const std::function<void(TForm7&)>& started = {}) {
    HeadlessProgram program;
    // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(program.Open("p.txt"));
    std::vector<GifFrame> drawn;
    // The answer is registered before the menu item is chosen below, because the window is modal
    // and the whole demonstration is played from inside that choice.
    program.Host().AnswerModal("TForm7", [&](tk::Form& form) {
      TForm7& demo = static_cast<TForm7&>(form);
      fill(demo);
      program.Host().Click(demo.BitBtn1);
      if (started) started(demo);
      for (int k = 0; k < frames; ++k) {
        // The timer is ticked by hand, one tick for one frame, and the picture is copied after the
        // tick. The first frame collected is therefore the one drawn by the first tick, and no
        // real time passes between frames.
        program.Host().Tick(demo, TForm7::kFrameTimer);
        drawn.emplace_back();
        CopyFrame(demo.Canvas.Picture(), 1024, drawn.back());
      }
      // Esc comes after the last copy and ends the demonstration, so that the choice of the menu
      // item can return.
      program.Host().PressKey(demo, tk::VK_ESCAPE);
    });
    // By the time this returns the answer above has run, and drawn holds the requested number of
    // frames.
    program.Host().Choose(*program.MainForm().N23);
    return drawn;
  }

  TempDir folder;

 private:
  std::filesystem::path previous_;
};

TEST_F(RecordTest, FramesOfTheFileAreTheFramesOfTheWindowsDemonstration) {
  // A legend picture of a colour of its own, which the file's palette must hold.
  constexpr tk::Color kLegendColor = 0x2468AC;
  // The legend is read from Images under the current folder, so the picture is written there
  // before either side draws. Its single colour occurs nowhere else in the project.
  tk::Bitmap legend(100, 100);
  legend.SetBrushColor(kLegendColor);
  legend.FillRect(0, 0, 100, 100);
  std::filesystem::create_directory("Images");
  WriteBytes("Images/keyboardcontrol.bmp", tk::EncodeBmp24(legend));
  // The settings are given twice, here as options and below as texts of the settings view. Values
  // that are zero here, such as the middle one of 5,0,7, are left untouched in the view.
  const Outcome out = Orvanta({"record", "p.txt", "-o", "out.gif", "--frames", "6", "--origin-steps", "5,0,7", "--pivot",
                           "40,0,0", "--pivot-steps", "0,3,0", "--legend", "--title", "Оси", "--interval", "30"});
  ASSERT_EQ(out.status, kExitSuccess) << out.err;
  EXPECT_EQ(out.err, "");
  const std::vector<GifFrame> window = WindowFrames(
      [](TForm7& demo) {
        demo.LabeledEdit4.SetText("5");
        demo.LabeledEdit6.SetText("7");
        demo.LabeledEdit7.SetText("40");
        demo.LabeledEdit11.SetText("3");
        demo.LabeledEdit13.SetText("Оси");
      },
      6,
      [](TForm7& demo) {
        // Each T shortens the interval by 1 ms, so 25 of them match --interval 30.
        for (int i = 0; i < 25; ++i) demo.FormKeyDown('T');  // 55 ms down to 30
      });
  const std::optional<ReadGif> read = ReadGifFile("out.gif");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 1024);
  EXPECT_EQ(read->height, 768);
  // The sizes must agree before the loop, which indexes both lists by the same k.
  ASSERT_EQ(read->frames.size(), window.size());
  for (std::size_t k = 0; k < window.size(); ++k) EXPECT_TRUE(read->frames[k] == window[k]) << "frame " << k;
  // GIF delays are counted in hundredths of a second, so 30 ms is stored as 3, for each of the six
  // frames.
  EXPECT_EQ(read->delays, std::vector<int>(6, 3));
  // The pixel at (50, 50) lies within the legend. Its exact colour shows that the legend was
  // really drawn, which equal frames alone would not, since both sides could lack it.
  EXPECT_EQ(read->frames[0][50 * 1024 + 50], tk::ToPixel(kLegendColor));
}

TEST_F(RecordTest, DefaultsAreThoseOfTheSettingsViewWith72FramesAndSwitchesChooseWhatIsDrawn) {
  ASSERT_EQ(Orvanta({"record", "p.txt", "-o", "out.gif"}).status, kExitSuccess);
  // The legend is drawn by the command only when --legend is given, so the view's box is cleared
  // to match. Two frames are enough: with no rotation the last of the 72 must equal the second.
  const std::vector<GifFrame> window = WindowFrames([](TForm7& demo) { demo.CheckBox4.SetChecked(false); }, 2);
  std::optional<ReadGif> read = ReadGifFile("out.gif");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->frames.size(), 72u);
  EXPECT_TRUE(read->frames[0] == window[0]);
  EXPECT_TRUE(read->frames[71] == window[1]) << "nothing turns by default";
  // 55 ms is 5.5 hundredths of a second and is rounded up to 6.
  EXPECT_EQ(read->delays[0], 6);  // 55 ms

  // A frame of another size, the origin in its middle, in parallel projection;
  // points and lines switched off one at a time.
  const auto pixel = [](const ReadGif& gif, int x, int y) { return gif.frames[0][y * gif.width + x] & 0xFFFFFFu; };
  ASSERT_EQ(Orvanta({"record", "p.txt", "-o", "small.gif", "--size", "320x200", "--parallel", "--frames", "1"}).status,
            kExitSuccess);
  read = ReadGifFile("small.gif");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 320);
  EXPECT_EQ(read->height, 200);
  // The middle of a 320x200 frame is (160, 100). In parallel projection a unit is one pixel, so
  // the place 100 along Y is at x = 260, on the yellow segment.
  EXPECT_EQ(pixel(*read, 160, 100), 0xFF0000u) << "the red origin";
  EXPECT_EQ(pixel(*read, 160 + 100, 100), 0xFFFF00u) << "the yellow segment along Y, not enlarged";

  ASSERT_EQ(Orvanta({"record", "p.txt", "-o", "no-points.gif", "--size", "320x200", "--parallel", "--frames", "1",
                 "--no-points"})
                .status,
            kExitSuccess);
  read = ReadGifFile("no-points.gif");
  ASSERT_TRUE(read);
  // The lime point would stand at x = 310. The segment is checked as well, to show that only the
  // points went.
  EXPECT_NE(pixel(*read, 160 + 150, 100), 0x00FF00u) << "no lime point at the end of the Y axis";
  EXPECT_EQ(pixel(*read, 160 + 100, 100), 0xFFFF00u);

  ASSERT_EQ(Orvanta({"record", "p.txt", "-o", "no-lines.gif", "--size", "320x200", "--parallel", "--frames", "1",
                 "--no-lines", "--centre", "100,50"})
                .status,
            kExitSuccess);
  read = ReadGifFile("no-lines.gif");
  ASSERT_TRUE(read);
  // With --centre 100,50 the origin moves there and the lime point to x = 250. The place at x =
  // 200, where the yellow segment would run, stays black.
  EXPECT_EQ(pixel(*read, 100, 50), 0xFF0000u);
  EXPECT_EQ(pixel(*read, 100 + 150, 50), 0x00FF00u);
  EXPECT_EQ(pixel(*read, 100 + 100, 50), 0u);
}

TEST_F(RecordTest, SettingsThatFailTheCheckGiveItsMessageAndStatus1) {
  const std::string prefix = "orvanta: Ошибка";
  // Two rows hold two wrong values each and so fix the order of the checks: a bad pivot is
  // reported before a bad centre, and a bad centre before bad origin steps. The rest cover the
  // forms refused as whole numbers: a fraction, an exponent, a doubled sign, an empty part, a
  // trailing space and a value too large for 32 bits.
  const struct {
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {{"--pivot", "1.5,0,0"}, "36: демонстрационный режим прерван: неверная запись X - координаты"},
      {{"--pivot", "0,y,0"}, "35: демонстрационный режим прерван: неверная запись Y - координаты"},
      {{"--pivot", "0,0,", "--centre", "x,0"}, "34: демонстрационный режим прерван: неверная запись Z - координаты"},
      {{"--pivot-steps", "a,0,0"},
       "33: демонстрационный режим прерван: неверная запись угла вращения вокруг оси абцисс для произвольной оси "
       "вращения"},
      {{"--pivot-steps", "0,1e3,0"},
       "32: демонстрационный режим прерван: неверная запись угла вращения вокруг оси ординат для произвольной оси "
       "вращения"},
      {{"--pivot-steps", "0,0,--1"},
       "31: демонстрационный режим прерван: неверная запись угла вращения вокруг оси аппликат для произвольной оси "
       "вращения"},
      {{"--centre", "x,0", "--origin-steps", "q,0,0"},
       "29: демонстрационный режим прерван: неверная запись X - центра координат"},
      {{"--centre", "0, 1 "}, "30: демонстрационный режим прерван: неверная запись Y - центра координат"},
      {{"--origin-steps", "1.5,0,0"}, "28: демонстрационный режим прерван: неверная запись угла поворота вокруг оси абцисс"},
      {{"--origin-steps", "0,,0"}, "27: демонстрационный режим прерван: неверная запись угла поворота вокруг оси ординат"},
      {{"--origin-steps", "0,0,9999999999"},
       "26: демонстрационный режим прерван: неверная запись угла поворота вокруг оси аппликат"},
      {{"--distance", "0"}, "25: демонстрационный режим прерван: неверная запись расстояния от экрана до точки схода"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[0] + " " + c.options[1]);
    std::vector<std::string> args = {"record", "p.txt", "-o", "out.gif"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome out = Orvanta(args);
    EXPECT_EQ(out.status, kExitFailure);
    // The whole error output is compared, so one message is given even where two settings are
    // wrong.
    EXPECT_EQ(out.err, prefix + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists("out.gif"));
  }
  // Without perspective the distance is not read; " 12" is a whole number.
  EXPECT_EQ(Orvanta({"record", "p.txt", "-o", "out.gif", "--frames", "2", "--parallel", "--centre", " 12,$20"}).status,
            kExitSuccess);
}

TEST_F(RecordTest, WrongCommandLineGivesStatus2AndWritesNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"record", "p.txt"},
      {"record", "-o", "out.gif"},
      {"record", "p.txt", "-o", "out.png"},
      {"record", "p.txt", "-o", "out.gif", "--frames", "0"},
      {"record", "p.txt", "-o", "out.gif", "--frames", "3001"},
      {"record", "p.txt", "-o", "out.gif", "--frames", "many"},
      {"record", "p.txt", "-o", "out.gif", "--frames"},
      {"record", "p.txt", "-o", "out.gif", "--interval", "9"},
      {"record", "p.txt", "-o", "out.gif", "--size", "0x10"},
      {"record", "p.txt", "-o", "out.gif", "--size", "100"},
      {"record", "p.txt", "-o", "out.gif", "--size", "5000x10"},
      {"record", "p.txt", "-o", "out.gif", "--pivot", "1,2"},
      {"record", "p.txt", "-o", "out.gif", "--centre", "1,2,3"},
      {"record", "p.txt", "-o", "out.gif", "--origin-steps", "1,2,3,4"},
      {"record", "p.txt", "-o", "out.gif", "--distance", "500", "--parallel"},
      {"record", "p.txt", "-o", "out.gif", "--legend", "--legend"},
      {"record", "p.txt", "-o", "out.gif", "--loop"},
      {"record", "p.txt", "second.txt", "-o", "out.gif"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    SCOPED_TRACE(line);
    const Outcome out = Orvanta(args);
    EXPECT_EQ(out.status, kExitUsage);
    // A wrong command line is told apart from a failed run by status 2 and by this line pointing
    // to the help.
    EXPECT_NE(out.err.find("\nСправка: orvanta record --help\n"), std::string::npos) << out.err;
    // Counting the entries catches a leftover under whatever name, not just out.gif.
    EXPECT_EQ(EntryCount(folder.Path()), 2) << "p.txt and sub.txt alone";
  }
  // The project is never written over.
  WriteBytes("p.gif", ReadBytes("p.txt"));
  // The project is named p.gif so that the output has an accepted extension, and the only thing
  // wrong is that both names are the same file.
  EXPECT_EQ(Orvanta({"record", "p.gif", "-o", "p.gif"}).status, kExitUsage);
  EXPECT_EQ(ReadBytes("p.gif"), ReadBytes("p.txt"));
}

TEST_F(RecordTest, FailuresGiveStatus1AndAnOutputThatCannotBeWrittenLeavesNothingBehind) {
  Outcome out = Orvanta({"record", "missing.txt", "-o", "out.gif"});
  EXPECT_EQ(out.status, kExitFailure);
  EXPECT_EQ(out.err, "orvanta: missing.txt: Ошибка21: указанный файл несуществует\n");

  // This file exists but is no project, so it gets another message than the missing one above.
  WriteBytes("notes.txt", "Program orvanta\r\n");
  out = Orvanta({"record", "notes.txt", "-o", "out.gif"});
  EXPECT_EQ(out.status, kExitFailure);
  EXPECT_EQ(out.err, "orvanta: notes.txt: Ошибка20: загрузка файла невозможна\n");

  // A number in an item that is no whole number ends the recording.
  WriteBytes("broken.txt", ProjectFileBytes({"0| X=1.5| Y=0| Z=0| COL=clred"}, {}));
  // The project loads, but the item's X is 1.5. The message names the project file and quotes the
  // value, and no output file remains.
  out = Orvanta({"record", "broken.txt", "-o", "out.gif"});
  EXPECT_EQ(out.status, kExitFailure);
  EXPECT_EQ(out.err, "orvanta: broken.txt: '1.5' is not a valid integer value.\n");
  EXPECT_FALSE(std::filesystem::exists("out.gif"));

  out = Orvanta({"record", "p.txt", "-o", "no/such/folder/out.gif"});
  EXPECT_EQ(out.status, kExitFailure);
  // rfind with position 0 tests that the text starts with the prefix. What follows is the reason
  // for the failure, which is left open.
  EXPECT_EQ(out.err.rfind("orvanta: Не удалось сохранить файл no/such/folder/out.gif: ", 0), 0u) << out.err;

  // No room: the file that was there stays as it was, and no piece is left.
  std::filesystem::create_directory("out");
  WriteBytes("out/old.gif", "the old recording");
  {
    // The limit holds only within this block. The turning steps make the default 72 frames differ
    // from one another, so the recording outgrows 10000 bytes and writing fails part of the way.
    const FileSizeLimit limit(10000);
    out = Orvanta({"record", "p.txt", "-o", "out/old.gif", "--origin-steps", "7,5,3", "--legend"});
  }
  EXPECT_EQ(out.status, kExitFailure);
  EXPECT_EQ(out.err.rfind("orvanta: Не удалось сохранить файл out/old.gif: ", 0), 0u) << out.err;
  // The old content shows that the target is not touched by a recording that fails, and the single
  // entry that no partial file stays beside it.
  EXPECT_EQ(ReadBytes("out/old.gif"), "the old recording");
  EXPECT_EQ(EntryCount("out"), 1);
}

TEST_F(RecordTest, SubProjectThatCannotBeDrawnIsSaidOnceAndTheRecordingIsMade) {
  // p.txt still names sub.txt, so the project opens with an attachment that cannot be found.
  std::filesystem::remove("sub.txt");
  const Outcome out = Orvanta({"record", "p.txt", "-o", "out.gif", "--frames", "5"});
  EXPECT_EQ(out.status, kExitSuccess);
  // Five frames are drawn, yet the exact comparison allows the message once. It is a warning: the
  // status is success and all five frames are in the file.
  EXPECT_EQ(out.err,
            "orvanta: p.txt: Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения "
            "объекта...\n");
  const std::optional<ReadGif> read = ReadGifFile("out.gif");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->frames.size(), 5u);
}

}  // namespace
