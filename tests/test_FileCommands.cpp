// The File menu driven as a user drives it: New, Open, Save, Save As and Close.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/Colors.h"
#include "model/KeptNumbers.h"
#include "project/CodePage.h"
#include "project/LineReader.h"
#include "project/ProjectFile.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

// Both texts are expected in the status line; the tests that look for them also demand that no
// message box was shown.
constexpr const char* kFileMissing = "Ошибка21: указанный файл несуществует";
constexpr const char* kFileRefused = "Ошибка20: загрузка файла невозможна";
// Pairs of a label and its pattern, parted by bars. The open and the save dialog are both expected
// to carry this same filter.
constexpr const char* kFilter = "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*";

// What the main window shows of a project, to compare before and after.
struct WindowState {
  std::string caption;
  bool projectOpen;
  std::vector<std::string> points, lines, groups;
  std::vector<bool> pointUsed, lineUsed;
  std::string edit1, edit2, edit4, edit5, edit6, edit7;
  bool perspective;
  std::string axisCaption, modeCaption;
  bool compilative;
  bool newEnabled, openEnabled, saveEnabled, saveAsEnabled, closeEnabled, editsEnabled;
  // A copy of the whole picture, so that a comparison also catches a redraw that changed the image
  // while the texts stayed the same.
  std::vector<std::uint32_t> pixels;

  // The comparison takes in every member, so a new one must also be filled in State(): the bools
  // have no initial value, and an unset one would make equal windows differ at random.
  bool operator==(const WindowState&) const = default;
};

// The texts of a state, for a failing comparison; the pixels only by their number.
void PrintTo(const WindowState& s, std::ostream* out) {
  *out << "{caption \"" << s.caption << "\", open " << s.projectOpen << ", " << s.points.size() << " points, "
       << s.lines.size() << " lines, " << s.groups.size() << " groups, edits \"" << s.edit1 << "\" \"" << s.edit2
       << "\" \"" << s.edit4 << "\" \"" << s.edit5 << "\" \"" << s.edit6 << "\" \"" << s.edit7
       << "\", perspective " << s.perspective << ", \"" << s.axisCaption << "\", \"" << s.modeCaption
       << "\", compilative " << s.compilative << ", menu " << s.newEnabled << s.openEnabled << s.saveEnabled
       << s.saveAsEnabled << s.closeEnabled << ", edits enabled " << s.editsEnabled << ", " << s.pixels.size()
       << " pixels}";
}

// The tests choose menu items and type into the controls through the fixture, while host answers
// the dialogs and records them and the messages. Most checks compare a State() taken before a
// command with one taken after it.
class FileCommandsTest : public ProgramFixture {
 protected:
  WindowState State() {
    TForm1& f = Main();
    WindowState s;
    s.caption = f.Caption();
    s.projectOpen = f.ProjectOpen;
    s.points = f.PointList.Items();
    s.lines = f.LineList.Items();
    s.groups = f.GroupList.Items();
    // The first eight flags of each table are enough for the small projects compared here; a
    // change to a higher number would not show in the state.
    for (int n = 0; n < 8; ++n) {
      s.pointUsed.push_back(f.PointUsed.Get(n));
      s.lineUsed.push_back(f.LineUsed.Get(n));
    }
    s.edit1 = f.Edit1.Text();
    s.edit2 = f.Edit2.Text();
    s.edit4 = f.Edit4.Text();
    s.edit5 = f.Edit5.Text();
    s.edit6 = f.Edit6.Text();
    s.edit7 = f.Edit7.Text();
    s.perspective = f.CheckBox1.Checked();
    s.axisCaption = f.BitBtn1.Caption();
    s.modeCaption = f.BitBtn2.Caption();
    // Taken from the button that creates the object, which is enabled in compilative mode, and not
    // from the mode caption, so the two can be checked against each other.
    s.compilative = f.BitBtn3.Enabled();
    s.newEnabled = f.N2->Enabled();
    s.openEnabled = f.N3->Enabled();
    s.saveEnabled = f.N4->Enabled();
    s.saveAsEnabled = f.N5->Enabled();
    s.closeEnabled = f.N6->Enabled();
    s.editsEnabled = f.Edit1.Enabled();
    s.pixels = Pixels();
    return s;
  }

  std::vector<std::uint32_t> Pixels() {
    const tk::Bitmap& p = Picture();
    // Takes the pixels as one run of Width times Height values, which holds as long as the bitmap
    // has no padding between its rows.
    return std::vector<std::uint32_t>(p.Bits(), p.Bits() + p.Width() * p.Height());
  }

  // Stops at the first pixel of another colour. Pixels are turned into colours first, so the check
  // does not depend on how a pixel is laid out.
  bool ImageAllBlack() {
    for (std::uint32_t pixel : Pixels())
      if (tk::FromPixel(pixel) != tk::clBlack) return false;
    return true;
  }

  // The user's answer to every file dialog from now on: a path, or cancel.
  void AnswerFileDialogs(std::optional<std::string> path) {
    // The path is captured by value, so the answer outlives the call that set it and serves every
    // later dialog until another answer replaces it. An empty optional stands for cancel.
    host.AnswerFileDialog = [path](tk::FileDialog&) { return path; };
  }
  // The answer stays set after the command: a later Save that wrongly asked for a name would get
  // this path, so the tests count the entries of the dialog log to notice it.
  void SaveAs(const std::string& path) {
    AnswerFileDialogs(path);
    Choose("N5");
  }
  void Open(const std::string& path) {
    AnswerFileDialogs(path);
    Choose("N3");
  }
  void Save() { Choose("N4"); }
  void CloseProject() { Choose("N6"); }

  // The example project, typed in as a user would.
  void TypeExampleProject() {
    // The order matters for the saved bytes: the file also holds the texts of the two command
    // edits, and those are the last point and the last line typed.
    NewProject();
    ApplyPoint("newpoint(0,0,0,clwhite)");
    ApplyPoint("newpoint(100,0,0,clwhite)");
    ApplyLine("newline(0,1,clred)");
    Retype(Main().Edit5, "30");
  }

  std::string Caption() { return Main().Caption(); }

  // GoogleTest builds a new fixture object for every test, so no test sees the files of another,
  // and the entry counts below start from an empty folder.
  TempDir dir;
};

TEST_F(FileCommandsTest, SavesTheExampleProjectByteForByte) {
  TypeExampleProject();
  // The chosen name has no extension; the file and the caption below must both have .txt added.
  SaveAs(dir.File("example"));

  EXPECT_EQ(ReadBytes(dir.File("example.txt")), kExampleProjectBytes);
  EXPECT_EQ(Caption(), "Orvanta - " + dir.File("example.txt"));
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_FALSE(Main().N4->Enabled());
  // An assertion that ends the test, because the lines below index the first entry of the log.
  ASSERT_EQ(host.FileDialogLog().size(), 1u);
  EXPECT_EQ(host.FileDialogLog()[0].name, "SaveDialog1");
  EXPECT_EQ(host.FileDialogLog()[0].title, "Orvanta - Сохранить как...");
  EXPECT_EQ(host.FileDialogLog()[0].filter, kFilter);
  EXPECT_EQ(host.FileDialogLog()[0].initialDir, ProjectDialogFolder());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(FileCommandsTest, ARoundTripGivesTheSameProjectAndTheSameBytes) {
  NewProject();
  // The points bring signed and hexadecimal numbers into the file, and deleting 1 and 3 leaves
  // gaps, which have to come back as free numbers after opening.
  for (const char* point : {"newpoint(1,2,3,clred)", "newpoint(-5,+7,$10,clblue)", "newpoint(0,0,0,clwhite)",
                            "newpoint(9,9,9,clyellow)", "deletepoint(1)", "deletepoint(3)"})
    ApplyPoint(point);
  for (const char* line : {"newline(0,2,clred)", "newline(2,0,clgreen)", "deleteline(0)"}) ApplyLine(line);
  Click(Main().BitBtn1);  // axis lines off: "Включить осевые линии"
  Click(Main().BitBtn2);  // compilative: "Создавать объект интерпретативно"
  Click(Main().CheckBox1);
  // Not a number on purpose: an edit's text has to travel through the file as it was typed.
  Retype(Main().Edit5, "12a");
  Retype(Main().Edit6, "-45");
  // Put straight into the list, without a group command; its Cyrillic path has to pass through the
  // code page of the file and back.
  Main().GroupList.Append("/tmp/куб.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  SaveAs(dir.File("round.txt"));
  WindowState saved = State();
  // Compilative mode: the image stays empty after opening until "Создать объект".
  saved.pixels.clear();
  const std::string bytes = ReadBytes(dir.File("round.txt"));
  // Makes sure the deletions took effect; without gaps in the saved state the comparison below
  // would prove less.
  ASSERT_FALSE(saved.pointUsed[1] || saved.pointUsed[3] || saved.lineUsed[0]);

  // Open is disabled while a project is open, so the project has to be closed before its file can
  // be read back.
  CloseProject();
  ASSERT_FALSE(Main().ProjectOpen);
  Open(dir.File("round.txt"));

  WindowState opened = State();
  EXPECT_TRUE(ImageAllBlack());
  opened.pixels.clear();
  EXPECT_EQ(opened, saved);
  EXPECT_EQ(Main().PointUsed.LowestFree(), 1);
  EXPECT_EQ(Main().LineUsed.LowestFree(), 0);
  // Saving again writes to the same file, without a dialog, the same bytes.
  const std::size_t dialogs = host.FileDialogLog().size();
  // Typing another text and then the old one marks the project as changed, so that Save has
  // something to do, yet leaves the content the same for the byte comparison.
  Retype(Main().Edit2, "x");
  Retype(Main().Edit2, saved.edit2);
  Save();
  EXPECT_EQ(host.FileDialogLog().size(), dialogs);
  EXPECT_EQ(ReadBytes(dir.File("round.txt")), bytes);
}

TEST_F(FileCommandsTest, SavingANewProjectAsksForANameOnlyTheFirstTime) {
  // A dot anywhere in the path, even in a folder's name, keeps .txt from being added, so a dotted
  // temporary folder would make the expected names wrong.
  ASSERT_EQ(dir.Path().string().find('.'), std::string::npos) << "the test needs a temporary folder without dots";
  NewProject();
  EXPECT_EQ(Caption(), "Orvanta - Noname.txt");
  ApplyPoint("newpoint(1,2,3,clred)");
  // The answer is set before Save, because a project still called Noname.txt makes Save ask for a
  // name as Save As does.
  AnswerFileDialogs(dir.File("cube"));
  Save();
  ASSERT_EQ(host.FileDialogLog().size(), 1u);
  EXPECT_EQ(host.FileDialogLog()[0].name, "SaveDialog1");
  EXPECT_EQ(Caption(), "Orvanta - " + dir.File("cube.txt"));

  ApplyPoint("newpoint(4,5,6,clred)");
  // The new point has to enable Save again; otherwise choosing it would write nothing and the
  // check of the file below would fail for another reason.
  ASSERT_TRUE(Main().N4->Enabled());
  Save();
  EXPECT_EQ(host.FileDialogLog().size(), 1u);
  EXPECT_NE(ReadBytes(dir.File("cube.txt")).find("1| X=4| Y=5| Z=6| COL=clred\r\n"), std::string::npos);
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_FALSE(Main().N4->Enabled());
}

TEST_F(FileCommandsTest, SaveAsAddsTxtOnlyToAPathWithoutADot) {
  ASSERT_EQ(dir.Path().string().find('.'), std::string::npos) << "the test needs a temporary folder without dots";
  std::filesystem::create_directory(dir.Path() / "my.folder");
  // The dot is looked for in the whole path: my.folder/cube has none in its file name but still
  // gets no extension. The first two cases write the same file, the second over the first.
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"cube", "cube.txt"},
      {"cube.txt", "cube.txt"},
      {"cube.dat", "cube.dat"},
      {"my.folder/cube", "my.folder/cube"},
  };
  NewProject();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    SaveAs(dir.File(c.chosen));
    // 17 bytes are the header line: 15 characters of "Program Orvanta" and the line end of two.
    EXPECT_EQ(ReadBytes(dir.File(c.written)).substr(0, 17), "Program Orvanta\r\n");
    EXPECT_EQ(Caption(), "Orvanta - " + dir.File(c.written));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "my.folder" / "cube.txt"));
}

TEST_F(FileCommandsTest, SaveAsCancelledChangesNothing) {
  NewProject();
  ApplyPoint("newpoint(1,2,3,clred)");
  const WindowState before = State();
  AnswerFileDialogs(std::nullopt);
  Choose("N5");
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_EQ(Caption(), "Orvanta - Noname.txt");
  // Cancelling must not leave even an empty file behind.
  EXPECT_EQ(EntryCount(dir.Path()), 0);
  EXPECT_EQ(State(), before);
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing) {
  // Taken right after the program's start, with no project open, so any trace of a cancelled
  // opening would show.
  const WindowState before = State();
  AnswerFileDialogs(std::nullopt);
  Choose("N3");
  ASSERT_EQ(host.FileDialogLog().size(), 1u);
  EXPECT_EQ(host.FileDialogLog()[0].name, "OpenDialog1");
  EXPECT_EQ(host.FileDialogLog()[0].title, "Orvanta - Открыть...");
  EXPECT_EQ(host.FileDialogLog()[0].filter, kFilter);
  EXPECT_EQ(host.FileDialogLog()[0].initialDir, ProjectDialogFolder());
  EXPECT_EQ(State(), before);
}

TEST_F(FileCommandsTest, RefusedFilesChangeNothing) {
  // Changes the first place where from occurs. from has to occur in the example: otherwise find
  // gives npos and replace throws std::out_of_range.
  auto example = [](const std::string& from, const std::string& to) {
    std::string bytes(kExampleProjectBytes);
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // Each case spoils one thing in a valid file. The texts to replace include the neighbouring line
  // ends, and for the line count the start of the first line item, so that the intended line is
  // hit and not an equal number elsewhere.
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // none: no such file
    const char* status;
  } cases[] = {
      {"missing", std::nullopt, kFileMissing},
      {"small first letter", example("Program", "program"), kFileRefused},
      {"blank after the header", example("Orvanta\r\n", "Orvanta \r\n"), kFileRefused},
      {"point count no number", example("\r\n2\r\n", "\r\nzwei\r\n"), kFileRefused},
      {"point count negative", example("\r\n2\r\n", "\r\n-2\r\n"), kFileRefused},
      {"line count no number", example("\r\n1\r\n0|", "\r\n1 \r\n0|"), kFileRefused},
      {"ends early", std::string(kExampleProjectBytes.substr(0, 60)), kFileRefused},
      {"groups missing", example("false\r\n0\r\n", "false\r\n3\r\n"), kFileRefused},
      {"more than 20001 points", example("\r\n2\r\n", "\r\n20002\r\n"), kFileRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string(c.name) + ".txt");
    if (c.bytes) WriteBytes(path, *c.bytes);
    // Taken afresh for each case. The status text is not part of the state, so it may change while
    // everything compared stays equal.
    const WindowState before = State();
    Open(path);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(host.Messages().empty());
  }
}

// A folder, a pipe or a device is there, but is no project file: message 20, not
// the message of a missing file. Reading the pipe or the device could never end.
TEST_F(FileCommandsTest, AFolderAPipeOrADeviceIsRefusedAsNoProject) {
  // Nothing writes to this pipe, so a plain opening for reading would wait without end; the test
  // finishing at all is part of what it shows.
  ASSERT_EQ(mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
  for (const std::string& path : {dir.Path().string(), dir.File("pipe.txt"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    const WindowState before = State();
    Open(path);
    EXPECT_EQ(Status(), kFileRefused);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(host.Messages().empty());
  }
}

// Such a file once ended the program: it was read whole before its first line.
TEST_F(FileCommandsTest, AFileLargerThanMemoryIsRefusedAsADamagedOneUnread) {
  const std::string huge = HugeSparseProject(dir);
  SKIP_WITHOUT_HUGE_FILES(huge);
  const WindowState before = State();
  Open(huge);
  EXPECT_EQ(Status(), kFileRefused);
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(FileCommandsTest, AFileTheSystemCannotReadIsReportedAndChangesNothing) {
  const WindowState before = State();
  // On Linux this file opens without trouble, but reading at its start fails, as nothing is mapped
  // at address zero. The error then comes from the read and not from the contents, and is told in
  // a message box instead of the status line.
  Open("/proc/self/mem");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
  EXPECT_NE(host.Messages()[0].text.find("Input/output error"), std::string::npos);
  EXPECT_EQ(State(), before);
}

TEST_F(FileCommandsTest, OpeningTheExampleFillsTheWindow) {
  WriteBytes(dir.File("example.txt"), kExampleProjectBytes);
  Open(dir.File("example.txt"));
  TForm1& f = Main();
  EXPECT_EQ(Caption(), "Orvanta - " + dir.File("example.txt"));
  EXPECT_TRUE(f.ProjectOpen);
  EXPECT_TRUE(f.ProjectSaved);
  // The edits show the last commands of the project, as stored in the file, not the first items of
  // the lists.
  EXPECT_EQ(f.Edit1.Text(), "newpoint(100,0,0,clwhite)");
  EXPECT_EQ(f.Edit2.Text(), "newline(0,1,clred)");
  EXPECT_EQ(f.Edit5.Text(), "30");
  ASSERT_EQ(f.PointList.Count(), 2);
  EXPECT_EQ(f.PointList.Get(1), "1| X=100| Y=0| Z=0| COL=clwhite");
  EXPECT_EQ(f.LineList.Get(0), "0| P1=0| P2=1| COL=clred");
  EXPECT_EQ(f.PointUsed.LowestFree(), 2);
  EXPECT_EQ(f.LineUsed.LowestFree(), 1);
  EXPECT_EQ(f.BitBtn1.Caption(), kAxisLinesOn);
  EXPECT_EQ(f.BitBtn2.Caption(), kModeInterpretative);
  EXPECT_TRUE(f.IsInterpretative());
  EXPECT_EQ(f.BitBtn4.Caption(), kPointsOn);
  EXPECT_EQ(f.BitBtn5.Caption(), kLinesOn);
  // The unchanged row of the state table, although setting the edits marked changes.
  EXPECT_FALSE(f.N2->Enabled());
  EXPECT_FALSE(f.N3->Enabled());
  EXPECT_FALSE(f.N4->Enabled());
  EXPECT_TRUE(f.N5->Enabled());
  EXPECT_TRUE(f.N6->Enabled());
  EXPECT_TRUE(f.N15->Enabled() && f.N14->Enabled() && f.N17->Enabled() && f.N20->Enabled());
  EXPECT_TRUE(f.Edit1.Enabled() && f.ListBox1.Enabled() && f.ListBox3.Enabled());
  // Drawn at once: the point 100 units towards the viewer is not black.
  EXPECT_FALSE(ImageAllBlack());
}

// The perspective box's handler draws what the opening's last rebuild draws again.
TEST_F(FileCommandsTest, OpeningDrawsTheModelOnceWhateverThePerspective) {
  std::string parallel(kExampleProjectBytes);
  // Replaces the four letters of "true" and leaves the line end; the two files then differ in the
  // perspective line alone.
  parallel.replace(parallel.find("true\r\n"), 4, "false");
  WriteBytes(dir.File("perspective.txt"), kExampleProjectBytes);
  WriteBytes(dir.File("parallel.txt"), parallel);
  std::vector<std::uint64_t> drawings;
  for (const char* name : {"perspective.txt", "parallel.txt"}) {
    SCOPED_TRACE(name);
    // A fresh start for each file, so that both openings begin with the same window and the box in
    // the same position.
    StartProgram();
    // The counter keeps growing, so the cost of the opening is the difference of its values before
    // and after.
    const std::uint64_t before = Main().ImageDrawings();
    Open(dir.File(name));
    drawings.push_back(Main().ImageDrawings() - before);
    EXPECT_EQ(Main().CheckBox1.Checked(), std::string(name) == "perspective.txt");
    const std::vector<std::uint32_t> drawn = Pixels();
    // Rebuilding once more must not change a pixel: the picture left by the opening was already
    // drawn with the final settings.
    Main().RebuildObject();
    EXPECT_EQ(Pixels(), drawn);
  }
  // One of the two files has to flip the perspective box and the other has not; equal counts show
  // that flipping it costs no extra drawing.
  EXPECT_EQ(drawings[0], drawings[1]);
}

TEST_F(FileCommandsTest, ACompilativeFileOpensWithAnEmptyImage) {
  std::string bytes(kExampleProjectBytes);
  // Searched from the end: the last "false" line is the mode, followed by the number of groups.
  // The 7 covers the word and its line end.
  bytes.replace(bytes.rfind("false\r\n"), 7, "true\r\n");
  WriteBytes(dir.File("compilative.txt"), bytes);
  Open(dir.File("compilative.txt"));
  EXPECT_FALSE(Main().IsInterpretative());
  EXPECT_TRUE(ImageAllBlack());
  // In compilative mode the image waits for this button, so the same model that left it black has
  // to appear now.
  Click(Main().BitBtn3);
  EXPECT_FALSE(ImageAllBlack());
}

TEST_F(FileCommandsTest, ANulInAnItemNumberShowsTheWholeTextInTheBox) {
  using namespace std::string_literals;
  // The literal is split after \0 because "\02" would be read as one octal escape, and the s
  // suffix keeps the bytes behind the NUL, where a plain C string would end.
  WriteBytes(dir.File("nul.txt"),
             "Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n1\r\n0| X=1\0" "2| Y=0| Z=0| COL=clred\r\n0\r\n"
             "false\r\n\r\n\r\nfalse\r\n0\r\n"s);
  Open(dir.File("nul.txt"));
  ASSERT_EQ(host.Messages().size(), 1u);
  // The box shows a visible symbol in place of the NUL, so the text behind it is not lost; the
  // item in the list keeps the real byte.
  EXPECT_EQ(host.Messages()[0].text, "'1␀2' is not a valid integer value.");
  EXPECT_EQ(Main().PointList.Get(0), "0| X=1\0" "2| Y=0| Z=0| COL=clred"s) << "the item keeps its byte";
}

TEST_F(FileCommandsTest, ABadNumberInAnItemStopsTheDrawingButLosesNothingOfTheFile) {
  const std::string bytes = EncodeWindows1251(
      "Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n1\r\n0| X=abc| Y=0| Z=0| COL=clred\r\n0\r\n"
      "false\r\nВключить осевые линии\r\nCоздавать объект компилятивно\r\nfalse\r\n"
      "1\r\n/nowhere/sub.txt| X=0| Y=0| Z=0| A=0| B=0| G=0\r\n");
  WriteBytes(dir.File("bad.txt"), bytes);
  // The item with abc makes the drawing fail after the file itself was accepted, so this is an
  // opened project with an error message and not a refused file.
  Open(dir.File("bad.txt"));
  // How many messages follow is left open; the first has to be the one about the number.
  ASSERT_FALSE(host.Messages().empty());
  EXPECT_EQ(host.Messages()[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
  EXPECT_TRUE(Main().ProjectOpen);
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_FALSE(Main().N4->Enabled());
  EXPECT_TRUE(Main().N5->Enabled());
  // The group, the perspective and the axis setting stand behind the bad item in the file; they
  // show that the failed drawing did not cut the opening short.
  EXPECT_EQ(Main().GroupList.Count(), 1);
  EXPECT_FALSE(Main().CheckBox1.Checked());
  EXPECT_FALSE(Main().AxisLinesOn());
  SaveAs(dir.File("again.txt"));
  // Even the item that cannot be drawn goes back to the file as it was read.
  EXPECT_EQ(ReadBytes(dir.File("again.txt")), bytes);
}

TEST_F(FileCommandsTest, LoadsAFileWithTheGreatestNumberOfPointsAndLines) {
  std::string bytes = "Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n20001\r\n";
  // 20001 items, numbered 0 to 20000, is the most a file may have. Item 7 is left empty and so
  // becomes the lowest free point number.
  for (int i = 0; i < 20001; ++i)
    bytes += i == 7 ? "\r\n" : std::to_string(i) + "| X=" + std::to_string(i % 200) + "| Y=0| Z=0| COL=clred\r\n";
  bytes += "20001\r\n";
  // The first three lines are empty, so 0 is free and 3 is the first number in use, which the flag
  // checks below look at.
  for (int i = 0; i < 20001; ++i) bytes += i < 3 ? "\r\n" : std::to_string(i) + "| P1=0| P2=1| COL=clred\r\n";
  bytes += "true\r\nВключить осевые линии\r\nCоздавать объект компилятивно\r\nfalse\r\n0\r\n";
  WriteBytes(dir.File("big.txt"), EncodeWindows1251(bytes));
  Open(dir.File("big.txt"));
  ASSERT_EQ(Main().PointList.Count(), 20001);
  ASSERT_EQ(Main().LineList.Count(), 20001);
  EXPECT_EQ(Main().PointUsed.LowestFree(), 7);
  EXPECT_TRUE(Main().PointUsed.Get(20000));
  EXPECT_EQ(Main().LineUsed.LowestFree(), 0);
  EXPECT_TRUE(Main().LineUsed.Get(3));
  EXPECT_FALSE(Main().AxisLinesOn());
  EXPECT_EQ(Main().BitBtn2.Caption(), kModeInterpretativeLatin);
  SaveAs(dir.File("big2.txt"));
  // The same bytes mean that empty items are written as empty lines and keep the numbers of the
  // items behind them in place.
  EXPECT_EQ(ReadBytes(dir.File("big2.txt")), ReadBytes(dir.File("big.txt")));
}

// A project file read line by line, each line decoded on its own, as Open read it
// before it kept the items in a block: nothing when it is refused.
std::optional<ProjectData> ReadLineByLine(std::string_view bytes) {
  LineReader reader(bytes);
  // Reads one line into text. When the lines run out it returns false and leaves text as it was,
  // which the callers take as a refused file.
  const auto line = [&reader](std::string& text) {
    const std::optional<std::string_view> read = reader.Next();
    if (read) text = DecodeWindows1251(*read);
    return read.has_value();
  };
  std::string header, perspective, mode;
  ProjectData data;
  if (!line(header) || header != kProjectHeader) return std::nullopt;
  // The order of these pointers is the order of the lines in the file; changing it would assign
  // the texts to the wrong fields.
  for (std::string* edit : {&data.pointProcedure, &data.lineProcedure, &data.distance, &data.angleX, &data.angleY,
                            &data.angleZ})
    if (!line(*edit)) return std::nullopt;
  for (std::vector<std::string>* items : {&data.points, &data.lines}) {
    const std::optional<int> count = reader.ReadCount(kNumberCount);
    if (!count) return std::nullopt;
    // Memory is taken after the count has passed its limit, so a damaged number cannot ask for a
    // huge list.
    items->resize(static_cast<std::size_t>(*count));
    for (std::string& item : *items)
      if (!line(item)) return std::nullopt;
  }
  if (!line(perspective) || !line(data.axisLinesCaption) || !line(data.modeCaption) || !line(mode))
    return std::nullopt;
  // Any text other than exactly "true" counts as false and does not get the file refused.
  data.perspective = perspective == "true";
  data.compilative = mode == "true";
  const std::optional<int> groups = reader.ReadCount(INT32_MAX);
  if (!groups) return std::nullopt;
  // Groups have no small limit, so they are appended one by one: a count far too large ends at the
  // last line of the file instead of reserving memory for it.
  for (int i = 0; i < *groups; ++i)
    if (!line(data.groups.emplace_back())) return std::nullopt;
  return data;
}

// The list holds these texts, its kept numbers are those of the texts read one by
// one, and its flags mark the items that are not empty.
template <class Entry>
void ExpectOpenedAs(const ItemList& list, const KeptNumbers<Entry>& kept, const FlagTable& used,
                    const std::vector<std::string>& texts) {
  // The sizes are compared first and end the function when they differ, because the loop indexes
  // both sequences with the positions of texts.
  ASSERT_EQ(list.Count(), static_cast<int>(texts.size()));
  ASSERT_EQ(kept.Entries().size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(list.Text(static_cast<int>(i)), texts[i]) << "item " << i;
    ASSERT_TRUE(kept.Entries()[i] == Entry::Read(texts[i])) << "the numbers of item " << i;
    ASSERT_EQ(used.Get(static_cast<long long>(i)), !texts[i].empty()) << "flag " << i;
  }
  // The flags behind the last item must be clear; one left over from a project opened before would
  // show here.
  for (std::size_t n = texts.size(); n < kNumberCount; ++n) ASSERT_FALSE(used.Get(static_cast<long long>(n)));
  // Reads the numbers again from the list and compares the first item without a valid number, so
  // that the kept answer is checked along with the entries.
  KeptNumbers<Entry> afresh;
  afresh.ReadAll(list);
  EXPECT_EQ(kept.FirstNoNumber(texts.size()), afresh.FirstNoNumber(texts.size()));
}

// A model of the largest size in every form a file may hold its numbers in, empty
// items and items that hold no number among them; with `cyrillic`, colour texts
// beyond ASCII in both lists.
ProjectData LargestVariedModel(bool cyrillic) {
  // A fixed seed, so that a failure can be repeated with the same model.
  std::mt19937 random(20001);
  const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto number = [&](int magnitude) {
    // The empty form stands three times among nine, so about a third of the numbers are plain
    // decimals and the others carry a sign, zeros or a hexadecimal prefix.
    static const char* const kForms[] = {"", "", "", "+", "-", "00", "$", "-$", "0x"};
    const std::string form = kForms[below(9)];
    const int value = below(magnitude);
    // A hexadecimal prefix needs hexadecimal digits: 26 with the form -$ becomes -$1a, while with
    // 00 it becomes 0026.
    if (form.find('$') != std::string::npos || form == "0x") {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%x", value);
      return form + hex;
    }
    return form + std::to_string(value);
  };
  const auto color = [&] {
    // With cyrillic false the draw is not made at all, so the two models take different random
    // numbers from here on and differ in more than their colours.
    if (cyrillic && below(50) == 0) return std::string("clкрасный");
    std::string name;
    ColorNameByIndex(below(kColorCount), name);
    return below(100) == 0 ? "clnone" : name;
  };
  ProjectData data;
  data.distance = "1000";
  data.angleX = "10";
  data.angleY = "20";
  data.angleZ = "30";
  for (int n = 0; n < kNumberCount; ++n) {
    const int kind = below(40);
    // About one item in forty is empty and one in forty has 1a for X, which is no valid number;
    // the others are drawn from the forms above.
    data.points.push_back(kind == 0   ? ""
                          : kind == 1 ? std::to_string(n) + "| X=1a| Y=0| Z=0| COL=clred"
                                      : std::to_string(n) + "| X=" + number(190) + "| Y=" + number(190) +
                                            "| Z=" + number(190) + "| COL=" + color());
  }
  for (int n = 0; n < kNumberCount; ++n) {
    const int kind = below(40);
    // The ends may be any number up to the greatest, so some lines refer to points that are empty
    // or hold no number.
    data.lines.push_back(kind == 0   ? ""
                         : kind == 1 ? std::to_string(n) + "| P1=| P2=3| COL=clred"
                                     : std::to_string(n) + "| P1=" + number(kNumberCount) +
                                           "| P2=" + number(kNumberCount) + "| COL=" + color());
  }
  data.axisLinesCaption = kAxisLinesOn;
  data.modeCaption = kModeInterpretative;
  return data;
}

// Opening any file gives the lists, kept numbers and flags of a reading line by
// line, and saving it writes the bytes the writer makes of that reading: the very
// bytes of a file the program wrote. On the fuzz corpora, the largest model and
// files whose items have characters beyond ASCII and lines of every ending.
TEST_F(FileCommandsTest, OpeningReadsAsALineByLineReadingAndSavingKeepsTheBytes) {
  struct File {
    std::string name, bytes;
    bool written;  // as the program writes it
  };
  std::vector<File> files;
  // The corpus files are read from the source tree and marked as not written by the program: they
  // may be damaged, or have line ends that saving does not keep.
  for (const char* corpus : {"open_save", "project_file"})
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVANTA_SOURCE_DIR) + "/fuzz/corpus/" + corpus))
      files.push_back({std::string(corpus) + "/" + entry.path().filename().string(), ReadBytes(entry.path().string()), false});
  // Made by the program's own writer, so for these two the saved file must also equal the opened
  // one byte for byte.
  files.push_back({"largest", FormatProject(LargestVariedModel(false)).bytes, true});
  files.push_back({"largest, Cyrillic", FormatProject(LargestVariedModel(true)).bytes, true});
  // Mixes bare line feeds, carriage returns inside and before a line end, bytes beyond ASCII and a
  // last line without an end. Saving need not give these bytes back, but it must match what the
  // writer makes of the same reading.
  files.push_back({"line ends", "Program Orvanta\n\r\n\n1000\r\n0\n0\n0\n4\n0| X=1| Y=2| Z=3| COL=clred\r\n\n"
                                "2| X=1\r| Y=2| Z=3| COL=clred\n3| X=4| Y=5| Z=6| COL=cl\xE7\xE5\xEB\xB8\xED\xFB\xE9\x98\r\n"
                                "2\r\n0| P1=0| P2=3| COL=\xC0\r\n1| P1=0| P2=3| COL=clred\r\r\n"
                                "true\nx\ny\nfalse\n1\nsub.txt| X=0| Y=0| Z=0| A=0| B=0| G=0", false});
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    const std::optional<ProjectData> expected = ReadLineByLine(file.bytes);
    const ProjectReadResult parsed = ParseProject(file.bytes);
    // Both readers have to agree on refusing a file as well as on accepting it.
    ASSERT_EQ(parsed.status == ProjectReadStatus::Ok, expected.has_value());
    if (expected) {
      // Compared as a bool, so that a difference in the largest model does not print thousands of
      // items.
      EXPECT_TRUE(parsed.data == *expected) << "the reading of the strings differs";
    }
    WriteBytes(dir.File("opened.txt"), file.bytes);
    Open(dir.File("opened.txt"));
    ASSERT_EQ(Main().ProjectOpen, expected.has_value());
    // A refused file leaves no project open, so there is nothing to compare, save or close.
    if (!expected) continue;
    ExpectOpenedAs(Main().PointList, Main().model.keptPoints, Main().PointUsed, expected->points);
    ExpectOpenedAs(Main().LineList, Main().model.keptLines, Main().LineUsed, expected->lines);

    SaveAs(dir.File("saved.txt"));
    const std::string saved = ReadBytes(dir.File("saved.txt"));
    EXPECT_TRUE(saved == FormatProject(*expected).bytes) << "the saved file differs";
    if (file.written) {
      EXPECT_TRUE(saved == file.bytes) << "the saved file differs from the opened one";
    }
    // Compared again after saving, so that writing the file is shown to have left the lists as
    // they were.
    EXPECT_EQ(Main().PointList.Items(), expected->points);
    EXPECT_EQ(Main().LineList.Items(), expected->lines);
    // Needed before the next round, since Open is disabled while a project is open.
    CloseProject();
  }
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheOldFileAndTheUnsavedState) {
  NewProject();
  SaveAs(dir.File("cube.txt"));
  const std::string old = ReadBytes(dir.File("cube.txt"));
  const std::string caption = Caption();
  // Each point takes at least 37 bytes in the file, so 300 of them need over 11000, far beyond the
  // limit of 2048 set below.
  for (int i = 0; i < 300; ++i) ApplyPoint("newpoint(100,200,300,clwhite)");
  ASSERT_FALSE(Main().ProjectSaved);

  // Cut short halfway, as on a full disk.
  {
    // Kept in a block of its own so that the limit ends with it; the saves further down have to
    // work again.
    FileSizeLimit limit(2048);
    Save();
  }
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
  EXPECT_NE(host.Messages()[0].text.find("File too large"), std::string::npos);
  // A folder that cannot exist: its parent is a file.
  WriteBytes(dir.File("plain"), "x");
  // A second kind of failure, where the target cannot even be created.
  SaveAs(dir.File("plain") + "/cube.txt");
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_NE(host.Messages()[1].text.find("Not a directory"), std::string::npos);

  EXPECT_EQ(ReadBytes(dir.File("cube.txt")), old);
  // The two entries are cube.txt and plain: neither failed attempt may leave a partial file in the
  // folder.
  EXPECT_EQ(EntryCount(dir.Path()), 2);
  // The failed Save As must not take over the new path, as the next Save goes to the file of the
  // caption.
  EXPECT_EQ(Caption(), caption);
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  // Once saving is possible again, nothing was lost.
  Save();
  EXPECT_EQ(host.Messages().size(), 2u);
  // Read back from the disk and not from the window, to show that the file itself holds the 300
  // points.
  ProjectReadResult read = ReadProjectFile(dir.File("cube.txt"));
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  EXPECT_EQ(read.data.points.size(), 300u);
}

// Whether the system's flush to the disk works here: it fails where the tests preload
// tests/faults/FailingSync.
bool FlushWorks(const TempDir& dir) {
  const int fd = open(dir.File("flush").c_str(), O_WRONLY | O_CREAT, 0600);
  // The flush is tried only on a file that opened; failing to create the file counts as not
  // working too.
  const bool works = fd >= 0 && fdatasync(fd) == 0;
  if (fd >= 0) close(fd);
  // Removed again, because the test that calls this counts the entries of the folder.
  std::filesystem::remove(dir.File("flush"));
  return works;
}

// A flush that fails is no save: the old file stays and the user is told why.
TEST_F(FileCommandsTest, AFailedFlushKeepsTheOldFileAndSaysWhy) {
  // The other way round from most skips: the test needs a flush that fails, so it runs where the
  // check says the flush does not work.
  if (FlushWorks(dir)) GTEST_SKIP() << "run by faults.failed_flush_in_the_window, with a failing flush";
  WriteBytes(dir.File("cube.txt"), kExampleProjectBytes);
  Open(dir.File("cube.txt"));
  ApplyPoint("newpoint(1,2,3,clred)");
  Save();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Error);
  EXPECT_EQ(host.Messages()[0].text, "Не удалось сохранить файл " + dir.File("cube.txt") + ": Input/output error");
  EXPECT_EQ(ReadBytes(dir.File("cube.txt")), kExampleProjectBytes);
  // One entry, the old file: what was written before the flush failed must be gone.
  EXPECT_EQ(EntryCount(dir.Path()), 1);
  EXPECT_FALSE(Main().ProjectSaved);
}

TEST_F(FileCommandsTest, CharactersOutsideTheCodePageAreSavedAsQuestionMarksWithOneMessage) {
  NewProject();
  // The Cyrillic word and the euro sign have a place in Windows-1251, the Chinese character and
  // the snowman have none.
  Retype(Main().Edit1, "точка 中 ☃");
  Retype(Main().Edit2, "€ ok");
  SaveAs(dir.File("marks.txt"));
  ASSERT_EQ(host.Messages().size(), 1u);
  // A warning and not an error, since the file was written; the project counts as saved below.
  EXPECT_EQ(host.Messages()[0].icon, tk::MessageIcon::Warning);
  EXPECT_NE(host.Messages()[0].text.find("\"?\""), std::string::npos);
  // Each character without a place becomes a single question mark, while the euro sign is written
  // as the byte 0x88.
  EXPECT_NE(ReadBytes(dir.File("marks.txt")).find("\xF2\xEE\xF7\xEA\xE0 ? ?\r\n\x88 ok\r\n"), std::string::npos);
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_EQ(Caption(), "Orvanta - " + dir.File("marks.txt"));

  // A save with nothing to replace says nothing.
  Retype(Main().Edit1, "plain");
  Save();
  EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(FileCommandsTest, SaveWithoutAProjectDoesNothing) {
  // The view settings mark a change even with no project open.
  Retype(Main().Edit4, "999");
  // An enabled Save is therefore no proof that a project is open; the command has to check that
  // for itself.
  ASSERT_TRUE(Main().N4->Enabled());
  Save();
  EXPECT_TRUE(host.FileDialogLog().empty());
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(Caption(), "Orvanta");
  EXPECT_FALSE(Main().ProjectOpen);
}

TEST_F(FileCommandsTest, CloseResetsTheWindowAndNewStartsAFreshProject) {
  // The picture of a window without a project, which closing has to bring back pixel for pixel.
  const std::vector<std::uint32_t> noFileLoaded = Pixels();
  NewProject();
  ApplyPoint("newpoint(1,2,3,clred)");
  ApplyLine("newline(0,0,clred)");
  // From here on the settings are moved away from their defaults, so that the checks after closing
  // can tell a reset from a value that was not touched.
  Click(Main().BitBtn1);
  Click(Main().BitBtn2);
  Click(Main().BitBtn4);  // points hidden
  Click(Main().CheckBox1);
  Retype(Main().Edit4, "500");
  Retype(Main().Edit7, "15");
  // Saved first, so that closing meets no unsaved changes.
  SaveAs(dir.File("any.txt"));
  CloseProject();

  TForm1& f = Main();
  EXPECT_FALSE(f.ProjectOpen);
  EXPECT_TRUE(f.ProjectSaved);
  EXPECT_EQ(Caption(), "Orvanta");
  EXPECT_EQ(f.Edit1.Text(), "");
  EXPECT_EQ(f.Edit2.Text(), "");
  EXPECT_FALSE(f.Edit1.Enabled() || f.Edit2.Enabled() || f.ListBox1.Enabled() || f.ListBox3.Enabled());
  EXPECT_EQ(f.Edit4.Text(), "1000");
  EXPECT_EQ(f.Edit7.Text(), "0");
  EXPECT_TRUE(f.CheckBox1.Checked());
  EXPECT_EQ(f.BitBtn1.Caption(), kAxisLinesOn);
  EXPECT_EQ(f.BitBtn2.Caption(), kModeInterpretative);
  EXPECT_FALSE(f.BitBtn3.Enabled());
  EXPECT_EQ(f.PointList.Count(), 0);
  EXPECT_EQ(f.LineList.Count(), 0);
  EXPECT_FALSE(f.PointUsed.Get(0) || f.LineUsed.Get(0));
  // Without a project New and Open are available again, while the commands that work on a project
  // are not.
  EXPECT_TRUE(f.N2->Enabled() && f.N3->Enabled());
  EXPECT_FALSE(f.N4->Enabled() || f.N5->Enabled() || f.N6->Enabled() || f.N14->Enabled() || f.N24->Enabled());
  EXPECT_EQ(Pixels(), noFileLoaded);
  // The display toggles stay as they were.
  EXPECT_EQ(f.BitBtn4.Caption(), kPointsOff);
  EXPECT_FALSE(f.ShowPoints);

  NewProject();
  // New turns the hidden points on again, which closing did not, and starts as saved, so Save
  // stays disabled until the first change.
  EXPECT_TRUE(f.ProjectOpen);
  EXPECT_TRUE(f.ProjectSaved);
  EXPECT_EQ(Caption(), "Orvanta - Noname.txt");
  EXPECT_TRUE(f.ShowPoints);
  EXPECT_EQ(f.BitBtn4.Caption(), kPointsOn);
  EXPECT_TRUE(f.Edit1.Enabled() && f.ListBox2.Enabled());
  EXPECT_FALSE(f.N2->Enabled() || f.N3->Enabled() || f.N4->Enabled());
  EXPECT_TRUE(f.N5->Enabled() && f.N6->Enabled() && f.N14->Enabled() && f.N48->Enabled());
  EXPECT_EQ(f.SelectedPoint, 0);
  // New draws the empty project: the axes.
  EXPECT_FALSE(ImageAllBlack());
}

}  // namespace
