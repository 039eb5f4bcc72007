// The commands of the command line, run in-process as `orvanta ARGS` runs them:
// what they write, what they say on standard error and how they end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "tests/qt/CommandTestSupport.h"
#include "project/ProjectFile.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/qt/QtFontEngine.h"
#include "ui/BaseM.h"

namespace {

// A project in perspective, turned, with axis lines, points, segments and a sub-project;
// point 0 and segment 0 are deleted, so that nothing is marked as selected in the window.
std::string ViewedProject(const std::string& subProject) {
  // A deleted item is an empty string that still takes its line, so an item's place in the list
  // stays its number: P1=1 means the second line of the points. The sub-project comes in as a
  // group entry that begins with the path of its file.
  std::string text = ProjectFileBytes(
      {"", "1| X=100| Y=0| Z=0| COL=clred", "2| X=0| Y=150| Z=60| COL=clyellow", "3| X=-80| Y=-120| Z=90| COL=claqua"},
      {"", "1| P1=1| P2=2| COL=cllime", "2| P1=2| P2=3| COL=clfuchsia", "3| P1=3| P2=1| COL=clmedgray"},
      {subProject + "| X=50| Y=-60| Z=-100| A=10| B=20| G=30"});
  // Angles 25, -40, 15; the axis lines on.
  text.replace(text.find("0\r\n0\r\n0\r\n"), 9, "25\r\n-40\r\n15\r\n");
  // "Выключить осевые линии" in Windows-1251.
  text.replace(text.find("axis"), 4, "\xC2\xFB\xEA\xEB\xFE\xF7\xE8\xF2\xFC\x20\xEE\xF1\xE5\xE2\xFB\xE5\x20\xEB\xE8\xED\xE8\xE8");
  return text;
}

// Each colour channel of each pixel averaged over the pixel's 3 x 3 neighbourhood.
std::vector<int> NeighbourhoodLight(const QImage& image) {
  // One flat list, row by row with three values a pixel in the order red, green, blue: channel c
  // of pixel (x, y) stands at (y * width + x) * 3 + c. Two lists can be compared index by index
  // only when the images have the same size.
  std::vector<int> light;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      for (int shift : {16, 8, 0}) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy)) sum += static_cast<int>((image.pixel(x + dx, y + dy) >> shift) & 0xFF);
        // The sum is divided by 9 at the borders too, so that neighbours outside the image count
        // as black. A white corner has four valid pixels and gives 4 * 255 / 9 = 113. Both
        // pictures are treated alike, so the darker rim makes no difference between them.
        light.push_back(sum / 9);
      }
  return light;
}

// GoogleTest makes a new fixture object for every test, so each one starts with its own temporary
// folder holding just house.txt and p.txt. The checks that count the folder's entries start from
// these two files: another file written in SetUp changes their sums.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir.File("house.txt"),
               ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clblue", "1| X=0| Y=40| Z=40| COL=clblue"},
                                {"0| P1=0| P2=1| COL=clolive"}));
    // The sub-project is named by its path inside the temporary folder, so that p.txt, or a copy
    // of it under another name, still leads to house.txt.
    WriteBytes(dir.File("p.txt"), ViewedProject(dir.File("house.txt")));
  }

  // The main window's image of the project, opened through "Открыть..." in the program on
  // the headless host with Qt's fonts, as the window on the screen has them.
  // `look` then chooses in the window's View menu.
  tk::Bitmap WindowImage(const std::string& project, const std::vector<std::string>& look = {}) {
    // The order of these steps matters: the host and the fonts are in place before the program is
    // made, since its windows measure their labels as they are built. Locals go in reverse order,
    // so the program also ends before the fonts and the host it uses.
    tk::HeadlessHost host;
    tk::qt::QtFontEngine fonts;
    tk::SetFontEngine(&fonts);
    Program program;
    // The answer has to be set before the menu item is chosen, because the choice asks for the
    // file at once.
    host.AnswerFileDialog = [&](tk::FileDialog&) { return std::optional<std::string>(project); };
    host.Choose(*program.MainForm().N3);
    // The items are chosen one after another on the open project, and an item named three times is
    // chosen three times, which is how several zoom steps are given.
    for (const std::string& item : look) host.Choose(*program.MainForm().MainMenu1.Find(item));
    // Taken into a bitmap of its own, because the program that holds the image ends with this
    // function.
    tk::Bitmap image = program.MainForm().Image1.Picture();
    // The font engine is a local of this function, so the toolkit must let go of it before it is
    // destroyed; later tests in the process would otherwise find a dangling pointer.
    tk::SetFontEngine(nullptr);
    return image;
  }

  // The project rendered with the options as PNG and as SVG, the SVG drawn by rsvg-convert.
  void ExpectSvgShowsThePng(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"render", dir.File("p.txt"), "-o", dir.File("p.png")};
    args.insert(args.end(), options.begin(), options.end());
    ASSERT_EQ(Orvanta(args).status, kExitSuccess);
    // Index 3 is the value of -o, after the command, the input and the option itself. The rest of
    // the arguments stays, so both files come from the same project with the same options.
    args[3] = dir.File("p.svg");
    const Outcome outcome = Orvanta(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    // The size is that of the PNG, 458 x 458, so that pixels of the two images lie on each other.
    // The quotes keep a temporary folder with a space in its name in one piece for the shell.
    const std::string convert =
        "rsvg-convert -w 458 -h 458 -o '" + dir.File("svg.png") + "' '" + dir.File("p.svg") + "'";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    // The command's PNG has a palette and the converter's file need not have one; both are brought
    // to the same format before their pixels are read.
    QImage png = QImage(QString::fromStdString(dir.File("p.png"))).convertToFormat(QImage::Format_RGB32);
    QImage svg = QImage(QString::fromStdString(dir.File("svg.png"))).convertToFormat(QImage::Format_RGB32);
    // Must hold before the comparison below, which walks both lists with the length of the first.
    ASSERT_EQ(svg.size(), png.size());
    // The vector picture smooths its edges, so that a line's light spreads over the pixels
    // beside it: compared over each pixel's 3 x 3 neighbourhood, the two pictures show the
    // same light nearly everywhere, and a line or a point out of its place would not.
    const std::vector<int> a = NeighbourhoodLight(png), b = NeighbourhoodLight(svg);
    // Both count colour channels, not pixels: one white pixel can add three to either.
    int differing = 0, lit = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // One pixel wholly lit in one picture and dark in the other moves an average by 255 / 9 =
      // 28, which is let pass; two such pixels among the nine give 510 / 9 = 56 and count as a
      // difference.
      differing += std::abs(a[i] - b[i]) > 48;
      lit += a[i] > 0;
    }
    // The bound grows with what is drawn. For a black picture it is 0, which no count is below, so
    // two empty pictures cannot pass as equal.
    EXPECT_LT(differing, lit / 10) << "of " << lit << " light";
    // A second bound that does not depend on the amount of light: 458 * 458 / 200 = 1048 channel
    // values out of 629292.
    EXPECT_LT(differing, png.width() * png.height() / 200);
  }

  TempDir dir;
};

// The same project goes two ways, through the command into a file and through the window's menu
// into its image, and the results must agree exactly, without the tolerance the SVG comparison
// needs.
TEST_F(CommandsTest, RenderedPngIsTheWindowsImagePixelForPixel) {
  const Outcome outcome = Orvanta({"render", dir.File("p.txt"), "-o", dir.File("p.png")});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  QImage png(QString::fromStdString(dir.File("p.png")));
  ASSERT_FALSE(png.isNull());
  // Checked before the conversion below, which replaces the palette format the file was read with.
  EXPECT_EQ(png.format(), QImage::Format_Indexed8) << "a file of a palette of the picture's colours";
  png = png.convertToFormat(QImage::Format_RGB32);
  const tk::Bitmap window = WindowImage(dir.File("p.txt"));
  // The loops below run to 458 in both directions, so the size is made certain before any pixel is
  // read.
  ASSERT_EQ(png.width(), 458);
  ASSERT_EQ(png.height(), 458);
  int different = 0, lit = 0;
  for (int y = 0; y < 458; ++y)
    for (int x = 0; x < 458; ++x) {
      // The window's pixel is a tk::Color and the file's a Qt pixel; FromPixel turns the latter
      // into the former, so that equal colours compare as equal.
      const tk::Color expected = window.Pixel(x, y);
      different += tk::FromPixel(png.pixel(x, y)) != expected;
      lit += expected != tk::clBlack;
    }
  EXPECT_EQ(different, 0);
  // Guards the check above it: two black pictures would have no differing pixel either.
  EXPECT_GT(lit, 1000) << "the picture holds the axes, their labels, the segments and the sub-project";
}

// The command line writes the axis labels by the sizes measured with Qt's fonts when
// the program was built: byte for byte the SVG the window writes with Qt's fonts.
TEST_F(CommandsTest, RenderedSvgIsTheWindowsSvgByteForByte) {
  // The first entry spells out its type, from which the compiler takes the element type of the
  // list; the second can then be a plain brace list. The empty look is the start view, the other
  // one the depth cue and stereo.
  for (const std::vector<std::string>& look : {std::vector<std::string>{}, {"N99", "N100"}}) {
    SCOPED_TRACE(look.size());
    std::vector<std::string> args = {"render", dir.File("p.txt"), "-o", dir.File("p.svg")};
    // The options have to say the same as the menu items of the look: --depth-cue for N99 and
    // --stereo for N100.
    if (!look.empty()) args.insert(args.end(), {"--depth-cue", "--stereo"});
    // Run before the font engine below is set, so that the engine of the window's half of the test
    // has no part in the command's output.
    const Outcome outcome = Orvanta(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    tk::HeadlessHost host;
    tk::qt::QtFontEngine fonts;
    tk::SetFontEngine(&fonts);
    {
      // The inner block ends the program while the font engine is still set; only then is the
      // engine taken away.
      Program program;
      host.AnswerFileDialog = [&](tk::FileDialog&) { return std::optional<std::string>(dir.File("p.txt")); };
      host.Choose(*program.MainForm().N3);
      for (const std::string& item : look) host.Choose(*program.MainForm().MainMenu1.Find(item));
      ASSERT_TRUE(program.MainForm().Export(FileFormat::Svg, dir.File("window.svg")));
    }
    tk::SetFontEngine(nullptr);
    const std::string svg = ReadBytes(dir.File("p.svg"));
    // Makes sure that an axis label is in the file as text. Without it, two files that both lack
    // the labels would satisfy the comparison below.
    EXPECT_NE(svg.find(">X</text>"), std::string::npos);
    EXPECT_EQ(svg, ReadBytes(dir.File("window.svg")));
  }
}

TEST_F(CommandsTest, RenderedSvgShowsThePictureOfThePng) {
  // The shell's `command -v` ends with a status other than 0 when it finds no such program. The
  // converter is a tool of the system, so its absence skips the test and does not fail it.
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  ExpectSvgShowsThePng({});
}

// The view options of render give the window's picture after the same choices in its
// View menu.
TEST_F(CommandsTest, RenderedPngFollowsTheViewOptions) {
  // The menu zooms in steps of a fourth root of two: three choices of N91 give 2^(3/4) = 1.6818,
  // four of N92 give 2^(-4/4) = 0.5. The first factor is written to many digits because the
  // pictures must match in every pixel, and with a decimal comma, which the option takes as well
  // as a point.
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> items;
  } cases[] = {
      {{"--scale", "1,6817928305074290"}, {"N91", "N91", "N91"}},
      {{"--scale", "0.5"}, {"N92", "N92", "N92", "N92"}},
      {{"--fit"}, {"N94"}},
      {{"--depth-cue"}, {"N99"}},
      {{"--stereo", "--fit", "--depth-cue"}, {"N100", "N94", "N99"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + " " + c.items.front());
    // Every case writes the same v.png without --force: render replaces an existing output.
    std::vector<std::string> args = {"render", dir.File("p.txt"), "-o", dir.File("v.png")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome outcome = Orvanta(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const QImage png = QImage(QString::fromStdString(dir.File("v.png"))).convertToFormat(QImage::Format_RGB32);
    const tk::Bitmap window = WindowImage(dir.File("p.txt"), c.items);
    // The picture without the choices. It shows that a choice has an effect; an option that
    // changed nothing in the command and nothing in the window would pass the equality check
    // alone.
    const tk::Bitmap plain = WindowImage(dir.File("p.txt"));
    int different = 0, changed = 0;
    for (int y = 0; y < 458; ++y)
      for (int x = 0; x < 458; ++x) {
        different += tk::FromPixel(png.pixel(x, y)) != window.Pixel(x, y);
        changed += window.Pixel(x, y) != plain.Pixel(x, y);
      }
    EXPECT_EQ(different, 0);
    EXPECT_GT(changed, 100);
  }
}

// The SVG of a zoomed stereo picture with the depth cue shows what its PNG shows.
TEST_F(CommandsTest, RenderedSvgFollowsTheViewOptions) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  // One case has the zoom alone and the other joins it with both remaining looks, since the factor
  // acts on whatever the picture holds.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--scale", "2"}, {"--stereo", "--depth-cue", "--scale", "1.5"}}) {
    SCOPED_TRACE(options.front());
    ExpectSvgShowsThePng(options);
  }
}

// The inputs are written first, each spoiled in one way that stops the work at a different stage:
// reading the file, building the object, reading an item or finding a sub-project. The table then
// pairs command lines with the status and a part of the message.
TEST_F(CommandsTest, SayWhatWentWrongAndEndWithTheirStatus) {
  // The header begins with a small letter and nothing follows it, so the file is not taken for a
  // project.
  WriteBytes(dir.File("header.txt"), "program Orvanta\r\n");
  std::string damaged = ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {});
  // The first line that is just 1 is the count of points, as the lines before it are 1000 and
  // three zeros. It becomes x, so the reader cannot tell how many items follow.
  damaged.replace(damaged.find("\r\n1\r\n"), 5, "\r\nx\r\n");
  WriteBytes(dir.File("damaged.txt"), damaged);
  std::string badAngle = ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {});
  // The search takes in the distance line so that the zero it replaces is the X angle. 1.5 is not
  // a whole number; the file still loads, and the fault is said when the object is built, with
  // message 22 instead of 20.
  badAngle.replace(badAngle.find("1000\r\n0\r\n"), 9, "1000\r\n1.5\r\n");
  WriteBytes(dir.File("angle.txt"), badAngle);
  WriteBytes(dir.File("item.txt"), ProjectFileBytes({"0| X=1a| Y=0| Z=0| COL=clred"}, {}));
  WriteBytes(dir.File("lost.txt"), ProjectFileBytes({}, {}, {dir.File("gone.txt") + "| X=0| Y=0| Z=0| A=0| B=0| G=0"}));
  // A valid project under a picture's name, so that the same path can be given as input and output
  // and get past the check of the extension.
  WriteBytes(dir.File("input.png"), ProjectFileBytes({}, {}));
  WriteBytes(dir.File("bad.obj"), "v 0 0 0\nv 1 0 0\n\nl 1 3\n");
  WriteBytes(dir.File("square.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
  // Shared by the failing cases and expected to be absent after them. The one case in the table
  // that succeeds therefore writes to house.png.
  const std::string out = dir.File("out.png");
  // The render factors lie just beyond the ends of the range from 0.0625 to 64, or are no plain
  // number, as 1/2. The case of house.png shows that the refusal to overwrite an input goes by the
  // whole file name: the project reads house.txt, not house.png.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;  // a part of what is said on standard error
  } cases[] = {
      {{"render"}, kExitUsage, "укажите один файл для чтения"},
      {{"render", dir.File("p.txt")}, kExitUsage, "укажите после -o файл для записи"},
      {{"render", dir.File("p.txt"), "-o", dir.File("p.bmp")}, kExitUsage, "в файл .png или .svg"},
      {{"render", dir.File("p.txt"), "-o", out, "--force"}, kExitUsage, "неизвестный параметр --force"},
      {{"render", dir.File("none.txt"), "-o", out}, kExitFailure,
       "orvanta: " + dir.File("none.txt") + ": Ошибка21: указанный файл несуществует\n"},
      {{"render", dir.File("header.txt"), "-o", out}, kExitFailure, "Ошибка20: загрузка файла невозможна\n"},
      {{"render", dir.File("damaged.txt"), "-o", out}, kExitFailure, "Ошибка20: загрузка файла невозможна\n"},
      {{"render", dir.File("angle.txt"), "-o", out}, kExitFailure,
       "Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X\n"},
      {{"render", dir.File("item.txt"), "-o", out}, kExitFailure, "'1a' is not a valid integer value.\n"},
      {{"render", dir.File("p.txt"), "-o", dir.File("no/folder/out.png")}, kExitFailure,
       "orvanta: Не удалось сохранить файл " + dir.File("no/folder/out.png") + ": "},
      {{"render", dir.File("input.png"), "-o", dir.File("input.png")}, kExitUsage, "читается проектом; укажите другой файл для записи"},
      {{"render", dir.File("p.txt"), "-o", dir.File("house.png")}, kExitSuccess, ""},
      {{"render", dir.File("p.txt"), "-o", out, "--scale", "65"}, kExitUsage, "--scale: нужно число от 0.0625 до 64"},
      {{"render", dir.File("p.txt"), "-o", out, "--scale", "1/2"}, kExitUsage, "--scale: нужно число от 0.0625 до 64"},
      {{"render", dir.File("p.txt"), "-o", out, "--scale", "0.06"}, kExitUsage, "--scale: нужно число"},
      {{"render", dir.File("p.txt"), "-o", out, "--fit", "--scale", "2"}, kExitUsage, "--scale и --fit исключают друг друга"},
      {{"render", dir.File("p.txt"), "-o", out, "--stereo", "--depth"}, kExitUsage, "неизвестный параметр --depth"},
      {{"export", dir.File("p.txt"), "-o", dir.File("m.obj"), "--fit"}, kExitUsage, "неизвестный параметр --fit"},
      {{"export", dir.File("p.txt"), "-o", dir.File("m.txt")}, kExitUsage, "в файл .obj"},
      {{"export", dir.File("header.txt"), "-o", dir.File("m.obj")}, kExitFailure, "Ошибка20"},
      {{"import", dir.File("bad.obj"), "-o", dir.File("bad.txt")}, kExitFailure,
       "orvanta: " + dir.File("bad.obj") + ": Импорт из OBJ невозможен: строка 4: номер вершины \"3\""},
      {{"import", dir.File("none.obj"), "-o", dir.File("x.txt")}, kExitFailure, "Ошибка21: указанный файл несуществует"},
      {{"import", dir.File("square.obj"), "-o", dir.File("x.txt"), "--scale", "-1"}, kExitUsage, "--scale: нужно положительное число"},
      {{"import", dir.File("square.obj"), "-o", dir.File("square.obj"), "--force"}, kExitUsage, "поверх файла OBJ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
    const Outcome outcome = Orvanta(c.args);
    EXPECT_EQ(outcome.status, c.status);
    // A part is enough here, because some messages go on with a reason from the system or with the
    // pointer to the help.
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
    // An empty text is found in any string, so a case that expects silence needs this check of its
    // own.
    if (c.said.empty()) {
      EXPECT_EQ(outcome.err, "");
    }
  }
  // A failed command writes nothing, and no command writes its input.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(dir.File("bad.txt")));
  // The refused render left the project as it was, although its name ends in .png.
  EXPECT_EQ(ReadBytes(dir.File("input.png")), ProjectFileBytes({}, {}));
  // --force allows replacing an existing project but not the OBJ file being read.
  EXPECT_TRUE(ReadBytes(dir.File("square.obj")).starts_with("v 0 0 0"));

  // A sub-project that cannot be drawn is said; the picture is made without it.
  const Outcome lost = Orvanta({"render", dir.File("lost.txt"), "-o", out});
  EXPECT_EQ(lost.status, kExitSuccess);
  EXPECT_EQ(lost.err, "orvanta: " + dir.File("lost.txt") +
                          ": Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...\n");
  // The file was absent until this run, as checked above, so it is the work of the run that
  // reported the lost sub-project.
  EXPECT_TRUE(std::filesystem::exists(out));
}

TEST_F(CommandsTest, ExportWritesTheModelAndItsMaterials) {
  const Outcome outcome = Orvanta({"export", dir.File("p.txt"), "-o", dir.File("m.obj")});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  const std::string obj = ReadBytes(dir.File("m.obj"));
  // The deleted point 0 is left out, so project point 1 becomes the first vertex. After the
  // coordinates come the colour's parts from 0 to 1: 1 0 0 for clred, 1 1 0 for clyellow.
  EXPECT_TRUE(obj.starts_with("# Orvanta\nmtllib m.mtl\no p.txt\nv 100 0 0 1 0 0\nv 0 150 60 1 1 0\n")) << obj;
  EXPECT_NE(obj.find("\no house.txt\n"), std::string::npos);
  // OBJ counts vertices from 1 and the project from 0, but point 0 is deleted here, so the segment
  // from 1 to 2 keeps its numbers by coincidence of the two shifts.
  EXPECT_NE(obj.find("\nusemtl cllime\nl 1 2\nusemtl clfuchsia\nl 2 3\n"), std::string::npos);
  // The material of the sub-project's segment is in the same library. Olive has 128 of 255 in red
  // and green, and 128 / 255 = 0.501961.
  EXPECT_NE(ReadBytes(dir.File("m.mtl")).find("newmtl clolive\nKd 0.501961 0.501961 0\n"), std::string::npos);
}

// Three imports to one path: the first makes the project, the second must be refused and leave it
// alone, the third replaces it with --force.
TEST_F(CommandsTest, ImportMakesANewProjectAndReplacesOneOnlyWhenForced) {
  WriteBytes(dir.File("square.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl clred\nf 1 2 3 4\n");
  const std::string project = dir.File("square.txt");
  Outcome outcome = Orvanta({"import", dir.File("square.obj"), "-o", project, "--keep-origin"});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  // A new project as "Создать" makes it, with the square at the offered scale.
  const std::string made = ReadBytes(project);
  const ProjectReadResult read = ParseProject(made);
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  // The offered scale makes the largest side of the model 400, so the unit square grows by 400.
  // The face of four corners becomes a closed ring of four segments, the last from point 3 back to
  // 0, and usemtl colours points and segments alike.
  EXPECT_EQ(read.data.points, (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clred", "1| X=400| Y=0| Z=0| COL=clred",
                                                        "2| X=400| Y=400| Z=0| COL=clred", "3| X=0| Y=400| Z=0| COL=clred"}));
  EXPECT_EQ(read.data.lines, (std::vector<std::string>{"0| P1=0| P2=1| COL=clred", "1| P1=1| P2=2| COL=clred",
                                                       "2| P1=2| P2=3| COL=clred", "3| P1=3| P2=0| COL=clred"}));
  EXPECT_EQ((std::vector{read.data.distance, read.data.angleX, read.data.angleY, read.data.angleZ}),
            (std::vector<std::string>{"1000", "0", "0", "0"}));
  EXPECT_TRUE(read.data.perspective);
  // The caption names what the menu item would do next, switch the axis lines off, so it stands
  // for axis lines that are shown.
  EXPECT_EQ(read.data.axisLinesCaption, "Выключить осевые линии");
  EXPECT_FALSE(read.data.compilative);

  // Another scale than before: had the command written in spite of its refusal, the bytes would
  // differ from those kept in `made`.
  outcome = Orvanta({"import", dir.File("square.obj"), "-o", project, "--scale", "2"});
  EXPECT_EQ(outcome.status, kExitFailure);
  EXPECT_EQ(outcome.err, "orvanta: " + project + ": файл уже есть; --force заменяет его\n");
  EXPECT_EQ(ReadBytes(project), made);

  // Options stand before, between and after the input, and the factor has a decimal comma. The
  // corner at 1 lands at 2.5 and is expected as the whole number 2, so a half is not rounded up
  // here.
  outcome = Orvanta({"import", "--force", dir.File("square.obj"), "--scale", "2,5", "-o", project, "--keep-origin"});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  EXPECT_NE(ReadBytes(project).find("\r\n2| X=2| Y=2| Z=0| COL=clred\r\n"), std::string::npos);
}

// As the scale window places it: the centre of the model's bounding box at the origin,
// unless --keep-origin keeps it where the file puts it.
TEST_F(CommandsTest, ImportPlacesTheModelAtTheOriginUnlessToldToKeepItsPlace) {
  // The box is 1 x 2 x 0 with its centre at (1000.5, 1001, 5). The longest side, 2, becomes 400,
  // so the offered scale is 200 and the first vertex lands at (-0.5 * 200, -1 * 200, 0) = (-100,
  // -200, 0). With a scale of 2 it is (-1, -2, 0).
  WriteBytes(dir.File("far.obj"), "v 1000 1000 5\nv 1001 1000 5\nv 1000 1002 5\nl 1 2 3\n");
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> points;
  } cases[] = {
      {{}, {"0| X=-100| Y=-200| Z=0| COL=clwhite", "1| X=100| Y=-200| Z=0| COL=clwhite", "2| X=-100| Y=200| Z=0| COL=clwhite"}},
      {{"--scale", "2"},
       {"0| X=-1| Y=-2| Z=0| COL=clwhite", "1| X=1| Y=-2| Z=0| COL=clwhite", "2| X=-1| Y=2| Z=0| COL=clwhite"}},
      {{"--keep-origin", "--scale", "1"},
       {"0| X=1000| Y=1000| Z=5| COL=clwhite", "1| X=1001| Y=1000| Z=5| COL=clwhite",
        "2| X=1000| Y=1002| Z=5| COL=clwhite"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "offered scale" : c.options[0]);
    // All cases write the same far.txt, so --force is needed from the second one on.
    std::vector<std::string> args = {"import", dir.File("far.obj"), "-o", dir.File("far.txt"), "--force"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome outcome = Orvanta(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const ProjectReadResult read = ParseProject(ReadBytes(dir.File("far.txt")));
    ASSERT_EQ(read.status, ProjectReadStatus::Ok);
    EXPECT_EQ(read.data.points, c.points);
  }
}

// Names that are no UTF-8 are written as given: never another file, such as one with
// U+FFFD in place of the bytes, which the import must not overwrite either.
TEST_F(CommandsTest, OutputNamesAreTheSystemsBytes) {
  WriteBytes(dir.File("square.obj"), "v 0 0 0\nv 1 0 0\nl 1 2\n");
  // The name holds the bytes of U+FFFD, which a careless conversion puts in place of \xFF. Its
  // content shows afterwards whether the import to a\xFF.txt went there instead.
  WriteBytes(dir.File("a\xEF\xBF\xBD.txt"), "unrelated");
  WriteBytes(dir.File("-p.txt"), ReadBytes(dir.File("p.txt")));
  // The last case gives its names without a folder, so that they begin with a dash; they are
  // resolved against the current folder. The old folder is restored before the fixture removes
  // this one.
  const CurrentFolder here(dir.Path());
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> written;
  } cases[] = {
      {{"render", dir.File("p.txt"), "-o", dir.File("a\xFF.png")}, {"a\xFF.png"}},
      {{"render", dir.File("p.txt"), "-o", dir.File("a\xFF.svg")}, {"a\xFF.svg"}},
      {{"export", dir.File("p.txt"), "-o", dir.File("a\xFF.obj")}, {"a\xFF.obj", "a\xFF.mtl"}},
      {{"import", dir.File("square.obj"), "-o", dir.File("a\xFF.txt")}, {"a\xFF.txt"}},
      // A name that begins with a dash comes after "--".
      {{"render", "-o", "-b\xFF.png", "--", "-p.txt"}, {"-b\xFF.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.written[0]);
    const Outcome outcome = Orvanta(c.args);
    EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
    for (const std::string& name : c.written) EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
  }
  EXPECT_EQ(ReadBytes(dir.File("a\xEF\xBF\xBD.txt")), "unrelated");
  // The two files of SetUp, square.obj, the U+FFFD file, -p.txt and the six outputs listed in the
  // table, 11 in all. A file written under a changed name would raise the count.
  EXPECT_EQ(EntryCount(dir.Path()), 2 + 1 + 1 + 1 + 6);
}

// A file size limit fails the write as a full disk does: the command says so and
// ends with status 1, instead of being ended by the limit's signal.
TEST_F(CommandsTest, AFileSizeLimitIsSaidLikeAFullDisk) {
  WriteBytes(dir.File("square.obj"), "v 0 0 0\nv 1 0 0\nl 1 2\n");
  const struct {
    std::vector<std::string> args;
    std::string written;
  } cases[] = {
      {{"render", dir.File("p.txt"), "-o", dir.File("out.png")}, dir.File("out.png")},
      {{"render", dir.File("p.txt"), "-o", dir.File("out.svg")}, dir.File("out.svg")},
      {{"export", dir.File("p.txt"), "-o", dir.File("out.obj")}, dir.File("out.obj")},
      {{"import", dir.File("square.obj"), "-o", dir.File("out.txt"), "--force"}, dir.File("out.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.written);
    // The output exists beforehand, so that the test can tell a failed write that keeps the old
    // file from one that cuts it short.
    WriteBytes(c.written, "old");
    Outcome outcome;
    {
      // The signal is put back to its default action, which ends the process, so the command has
      // to ignore it by itself. The block lifts the limit before the results are checked and the
      // next case writes its files.
      const FileSizeLimit limit(100, FileSizeLimit::Signal::Default);
      outcome = Orvanta(c.args);
    }
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_NE(outcome.err.find("Не удалось сохранить файл "), std::string::npos) << outcome.err;
    // The system's own text for the error EFBIG, appended as the reason.
    EXPECT_NE(outcome.err.find(": File too large\n"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadBytes(c.written), "old");
  }
  // The two files of SetUp, square.obj and the four outputs. Neither a half-written temporary file
  // nor a material file of the failed export stays behind.
  EXPECT_EQ(EntryCount(dir.Path()), 2 + 1 + 4);
}

// A folder, a pipe or a device is there, but is no file to read: message 20, as
// for a file that is not a project, never the message of a missing file.
TEST_F(CommandsTest, AFolderAPipeOrADeviceIsNoFileToRead) {
  // Opening a pipe for reading waits until someone opens it for writing, and nobody does here;
  // /dev/zero never comes to an end. A command that simply read its input would hang on either.
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.Path() / "folder.obj");
  for (const std::string& input : {dir.File("folder.obj"), dir.File("pipe"), std::string("/dev/zero")}) {
    for (const char* command : {"render", "import"}) {
      SCOPED_TRACE(std::string(command) + " " + input);
      // The output's extension follows the command, as render accepts only .png and .svg; with a
      // wrong one the command would end on its usage before looking at the input.
      const Outcome outcome =
          Orvanta({command, input, "-o", dir.File(std::string(command) == "render" ? "out.png" : "out.txt")});
      EXPECT_EQ(outcome.status, kExitFailure);
      EXPECT_EQ(outcome.err, "orvanta: " + input + ": Ошибка20: загрузка файла невозможна\n");
    }
  }
}

TEST_F(CommandsTest, HelpListsTheCommandsAndEachCommandsHelpItsOptions) {
  const Outcome outcome = Orvanta({"--help"});
  EXPECT_EQ(outcome.status, kExitSuccess);
  EXPECT_TRUE(outcome.out.starts_with("Использование:\n  orvanta ")) << outcome.out;
  // The two spaces at the end of each text belong to the check: they separate the usage from the
  // description beside it.
  for (const char* line : {"  orvanta render ФАЙЛ -o ВЫХОД.png|ВЫХОД.svg [параметры]  ", "  orvanta export ФАЙЛ -o ВЫХОД.obj  ",
                           "  orvanta import ВХОД.obj -o ФАЙЛ [параметры]  ", "  orvanta record ФАЙЛ -o ВЫХОД.gif [параметры]  ",
                           "  orvanta --help | --version  "})
    EXPECT_NE(outcome.out.find(line), std::string::npos) << line;

  // The line break before an option pins it to the start of a line, so a mention of it within some
  // description does not count.
  const struct {
    const char* command;
    std::vector<std::string> lines;
  } cases[] = {
      {"render",
       {"Использование: orvanta render ФАЙЛ -o ВЫХОД.png|ВЫХОД.svg [параметры]\n", "\n  -o ВЫХОД.png|ВЫХОД.svg  ",
        "\n  --scale S  ", "\n  --fit  ", "\n  --depth-cue  ", "\n  --stereo  ", "\n  -h, --help  "}},
      {"import",
       {"Использование: orvanta import ВХОД.obj -o ФАЙЛ [параметры]\n", "\n  --scale S  ", "\n  --force  ",
        "\n  --keep-origin  "}},
      {"record", {"\n  --frames N  ", "\n  --size ШxВ  ", "\n  --parallel  ", "\n  --no-lines  "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const Outcome help = Orvanta({c.command, "--help"});
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_EQ(help.err, "");
    for (const std::string& line : c.lines) EXPECT_NE(help.out.find(line), std::string::npos) << line << help.out;
  }
  // The version comes from the build as a string literal, which the compiler joins with the texts
  // around it.
  EXPECT_EQ(Orvanta({"--version"}).out, "Orvanta " ORVANTA_TEST_VERSION "\n");
}

// Every fault of a command line is said in Russian, with where to find the usage of
// what was run, and ends with status 2.
TEST_F(CommandsTest, AWrongCommandLineIsSaidWithWhereItsUsageIs) {
  WriteBytes(dir.File("square.obj"), "v 0 0 0\nv 1 0 0\nl 1 2\n");
  const std::string p = dir.File("p.txt"), obj = dir.File("square.obj"), out = dir.File("out.txt");
  // The last line of the expected text depends on how far the command line was understood: without
  // a known command it points to the general help, after one to the help of that command.
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--loop"}, "неизвестный параметр --loop\nСправка: orvanta --help\n"},
      {{"-x", p}, "неизвестный параметр -x\nСправка: orvanta --help\n"},
      {{p, p}, "укажите один файл проекта\nСправка: orvanta --help\n"},
      {{"render", p, "-o"}, "после -o нужно значение\nСправка: orvanta render --help\n"},
      {{"render", p, "-o", ""}, "после -o нужно имя файла для записи\nСправка: orvanta render --help\n"},
      {{"render", p, "-o", "a.png", "-o", "b.png"}, "параметр -o указан дважды\nСправка: orvanta render --help\n"},
      {{"render", p, "-oa.png"}, "неизвестный параметр -oa.png\nСправка: orvanta render --help\n"},
      {{"export", p, "q.txt", "-o", "a.obj"}, "укажите один файл для чтения\nСправка: orvanta export --help\n"},
      {{"import", obj, "-o", out, "--force=yes"}, "параметр --force не принимает значения\nСправка: orvanta import --help\n"},
      {{"import", obj, "-o", out, "--scale"}, "после --scale нужно значение\nСправка: orvanta import --help\n"},
      {{"import", obj, "-o", out, "--scale", "0"}, "--scale: нужно положительное число\nСправка: orvanta import --help\n"},
      {{"record", p, "-o", "a.gif", "--frames", "0"}, "--frames: число кадров от 1 до 3000\nСправка: orvanta record --help\n"},
      {{"record", p, "-o", "a.gif", "--distance", "5", "--parallel"},
       "--distance и --parallel исключают друг друга\nСправка: orvanta record --help\n"},
      {{"record", p, "-o", "a.gif", "--legend", "--legend"}, "параметр --legend указан дважды\nСправка: orvanta record --help\n"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    const Outcome outcome = Orvanta(c.args);
    EXPECT_EQ(outcome.status, kExitUsage);
    // Compared as a whole, unlike in the test of failures above, so a second message or a missing
    // pointer to the help is noticed.
    EXPECT_EQ(outcome.err, "orvanta: " + c.said);
    EXPECT_EQ(outcome.out, "");
  }
  // The two files of SetUp and square.obj.
  EXPECT_EQ(EntryCount(dir.Path()), 3) << "nothing is written";
}

}  // namespace
