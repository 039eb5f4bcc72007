/*
 * Pins the text format of a project and the functions that carry it to and from disk. A fixed
 * example is compared byte for byte with FormatProject's output and read back through
 * ParseProject; a fuller project goes round both ways. Refusals start from a list of good lines in
 * which one is replaced or the end is cut off, and check which status comes back. The disk tests
 * work in temporary folders and also count the entries, so that a leftover file is noticed.
 */
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/ProjectFileTestSupport.h"

namespace {

// Has to agree with kExampleProjectBytes: a value changed here needs the same change in those
// bytes.
ProjectData ExampleProject() {
  ProjectData data;
  data.pointProcedure = "newpoint(100,0,0,clwhite)";
  data.lineProcedure = "newline(0,1,clred)";
  data.distance = "1000";
  data.angleX = "30";
  data.angleY = "0";
  data.angleZ = "0";
  data.points = {"0| X=0| Y=0| Z=0| COL=clwhite", "1| X=100| Y=0| Z=0| COL=clwhite"};
  data.lines = {"0| P1=0| P2=1| COL=clred"};
  data.perspective = true;
  data.axisLinesCaption = "Выключить осевые линии";
  data.modeCaption = "Создавать объект компилятивно";
  data.compilative = false;
  return data;
}

// A project that uses every part of the file: deleted points and lines, groups,
// a bad angle text, the Latin form of the mode caption, compilative mode.
ProjectData FullProject() {
  ProjectData data;
  data.pointProcedure = "deletepoint(3)";
  data.lineProcedure = "";
  // Distance and angles are kept as typed text, so "12a", an empty text and a leading blank have
  // to come back unchanged instead of being read as numbers.
  data.distance = "-$1F";
  data.angleX = "12a";
  data.angleY = "";
  data.angleZ = " 7";
  // Deleted items are empty texts in their places, as the position is the number: item 2 stands
  // third. The empty one at the end must survive too, or the list would come back shorter.
  data.points = {"0| X=1| Y=2| Z=3| COL=clred", "", "2| X=+7| Y=007| Z=$10| COL=clblue", ""};
  data.lines = {"", "1| P1=0| P2=2| COL=clwhite"};
  data.perspective = false;
  data.axisLinesCaption = "Включить осевые линии";
  // The first letter is a Latin C. It looks like the Cyrillic one in ExampleProject but is another
  // byte in the file, 0x43 instead of 0xD1, so retyping the caption would lose the case.
  data.modeCaption = "Cоздавать объект компилятивно";
  data.compilative = true;
  data.groups = {"/tmp/куб.txt| X=10| Y=0| Z=-5| A=0| B=90| G=0", "cube.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"};
  return data;
}

// Compared field by field so that a failure names the field. A field added to ProjectData has to
// be added here, or the reading tests will not notice its loss.
void ExpectSameProject(const ProjectData& actual, const ProjectData& expected) {
  EXPECT_EQ(actual.pointProcedure, expected.pointProcedure);
  EXPECT_EQ(actual.lineProcedure, expected.lineProcedure);
  EXPECT_EQ(actual.distance, expected.distance);
  EXPECT_EQ(actual.angleX, expected.angleX);
  EXPECT_EQ(actual.angleY, expected.angleY);
  EXPECT_EQ(actual.angleZ, expected.angleZ);
  EXPECT_EQ(actual.points, expected.points);
  EXPECT_EQ(actual.lines, expected.lines);
  EXPECT_EQ(actual.perspective, expected.perspective);
  EXPECT_EQ(actual.axisLinesCaption, expected.axisLinesCaption);
  EXPECT_EQ(actual.modeCaption, expected.modeCaption);
  EXPECT_EQ(actual.compilative, expected.compilative);
  EXPECT_EQ(actual.groups, expected.groups);
}

// Lines joined by CR LF, each ended by one.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The example project's lines, as the tests below damage them.
std::vector<std::string> ExampleLines() {
  // Tests address these lines by index: 0 header, 1 and 2 procedures, 3 distance, 4 to 6 angles, 7
  // point count, 8 and 9 points, 10 line count, 11 the line, 12 perspective, 13 and 14 captions,
  // 15 compilative mode, 16 group count. A line inserted here shifts the indexes used below.
  return {"Program Orvanta", "", "", "1000", "30", "0", "0", "2", "0| X=0| Y=0| Z=0| COL=clwhite",
          "1| X=100| Y=0| Z=0| COL=clwhite", "1", "0| P1=0| P2=1| COL=clred", "true", "axis", "mode", "false",
          "0"};
}

TEST(ProjectFile, WritesTheExampleByteForByte) {
  ProjectBytes written = FormatProject(ExampleProject());
  EXPECT_EQ(written.bytes, kExampleProjectBytes);
  EXPECT_FALSE(written.replacedCharacters);
}

TEST(ProjectFile, ReadsTheExample) {
  ProjectReadResult read = ParseProject(kExampleProjectBytes);
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  ExpectSameProject(read.data, ExampleProject());
}

TEST(ProjectFile, RoundTripKeepsEveryTextAndGivesTheSameBytes) {
  const ProjectData project = FullProject();
  const std::string bytes = FormatProject(project).bytes;
  // 14 + P + L + G lines.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 14 + 4 + 2 + 2);
  ProjectReadResult read = ParseProject(bytes);
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  ExpectSameProject(read.data, project);
  // Equal bytes after a second writing show that reading has not tidied up a value.
  EXPECT_EQ(FormatProject(read.data).bytes, bytes);
}

TEST(ProjectFile, EveryByteBesidesLineEndsSurvivesReadingAndWriting) {
  std::string item;
  // Leaves 254 byte values, among them zero and 0x98. CR and LF are left out because they would
  // split the item or be taken for part of a line end.
  for (int byte = 0; byte < 256; ++byte)
    if (byte != '\n' && byte != '\r') item += static_cast<char>(byte);
  std::vector<std::string> lines = ExampleLines();
  lines[8] = item;  // point 0
  lines[13] = item;  // axis-lines caption
  const std::string bytes = Lines(lines);

  ProjectReadResult read = ParseProject(bytes);
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  EXPECT_EQ(read.data.points[0], DecodeWindows1251(item));
  read.data.perspective = true;
  read.data.compilative = false;
  ProjectBytes written = FormatProject(read.data);
  // Each decoded character must have a way back to its byte, so no question mark may appear.
  EXPECT_FALSE(written.replacedCharacters);
  EXPECT_EQ(written.bytes, bytes);
}

TEST(ProjectFile, DecodesTheCodePage) {
  // One byte in the file becomes two or three in the program's UTF-8 text: two for the letters,
  // three for € and №.
  EXPECT_EQ(DecodeWindows1251("\xC0\xFF\xA8\xB8\x88\xB9"), "АяЁё€№");
  EXPECT_EQ(EncodeWindows1251("АяЁё€№"), "\xC0\xFF\xA8\xB8\x88\xB9");
  // 0x98 has no letter in the code page but keeps its byte.
  EXPECT_EQ(EncodeWindows1251(DecodeWindows1251("\x98")), "\x98");
}

TEST(ProjectFile, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Marks are counted per character, not per UTF-8 byte: "中中" is six bytes and gives two marks.
  // "é" shows that a letter found in other one-byte code pages is still outside this one.
  const struct {
    const char* text;
    const char* bytes;
    bool replaced;
  } cases[] = {
      {"plain ascii", "plain ascii", false},
      {"Точка", "\xD2\xEE\xF7\xEA\xE0", false},
      {"a中b", "a?b", true},
      // A character beyond the 16-bit range is one character: one mark.
      {"x\U0001F600y", "x?y", true},
      {"é", "?", true},
      {"中中", "??", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected answer, so the call has to write the flag in both
    // cases, also when nothing was replaced.
    bool replaced = !c.replaced;
    EXPECT_EQ(EncodeWindows1251(c.text, &replaced), c.bytes);
    EXPECT_EQ(replaced, c.replaced);
  }
  ProjectData project = ExampleProject();
  project.pointProcedure = "newpoint(1,2,3,中)";
  ProjectBytes written = FormatProject(project);
  // The project is still formatted in full; the flag is how the caller learns that a text was
  // changed.
  EXPECT_TRUE(written.replacedCharacters);
  EXPECT_NE(written.bytes.find("newpoint(1,2,3,?)\r\n"), std::string::npos);
}

TEST(ProjectFile, AcceptsBareLineFeedsAndAMissingLastLineEnd) {
  std::string crlf = Lines(ExampleLines());
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;
  // Drops the final CR LF, so the group count is the last line and has no end; it still has to be
  // read.
  std::string noLastEnd = crlf.substr(0, crlf.size() - 2);
  for (const std::string& bytes : {crlf, lf, noLastEnd}) {
    ProjectReadResult read = ParseProject(bytes);
    ASSERT_EQ(read.status, ProjectReadStatus::Ok);
    EXPECT_EQ(read.data.points.size(), 2u);
    EXPECT_EQ(read.data.axisLinesCaption, "axis");
    EXPECT_TRUE(read.data.groups.empty());
  }
  // A CR alone does not end a line.
  std::vector<std::string> lines = ExampleLines();
  lines[1] = "a\rb";
  ProjectReadResult read = ParseProject(Lines(lines));
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  // The CR stays inside the text, and the lines after it keep their places.
  EXPECT_EQ(read.data.pointProcedure, "a\rb");
}

// Other texts, even an empty one, read as off and do not make the file damaged. Capitals and a
// blank at the end count as differences.
TEST(ProjectFile, OnlyTheExactTextTrueSwitchesOn) {
  const struct {
    const char* perspective;
    const char* mode;
    bool perspectiveOn, compilative;
  } cases[] = {
      {"true", "true", true, true},
      {"false", "false", false, false},
      {"TRUE", "True", false, false},
      {"true ", "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perspective);
    std::vector<std::string> lines = ExampleLines();
    lines[12] = c.perspective;
    lines[15] = c.mode;
    ProjectReadResult read = ParseProject(Lines(lines));
    ASSERT_EQ(read.status, ProjectReadStatus::Ok);
    EXPECT_EQ(read.data.perspective, c.perspectiveOn);
    EXPECT_EQ(read.data.compilative, c.compilative);
  }
}

// The body stays intact, so the header alone decides: a byte order mark or one blank is enough for
// refusal. An empty file counts as no project, not as a damaged one.
TEST(ProjectFile, RefusesAFileWithoutTheExactHeader) {
  for (const char* header : {"program Orvanta", "Program Orvanta ", " Program Orvanta", "Program orvanta",
                             "\xEF\xBB\xBFProgram Orvanta", ""}) {
    SCOPED_TRACE(header);
    std::vector<std::string> lines = ExampleLines();
    lines[0] = header;
    EXPECT_EQ(ParseProject(Lines(lines)).status, ProjectReadStatus::NotAProject);
  }
  EXPECT_EQ(ParseProject("").status, ProjectReadStatus::NotAProject);
}

TEST(ProjectFile, RefusesADamagedBodyAsAWhole) {
  // Replaces one line of the good example and leaves the rest as it is.
  auto with = [](int index, const std::string& text) {
    std::vector<std::string> lines = ExampleLines();
    lines[static_cast<std::size_t>(index)] = text;
    return Lines(lines);
  };
  // Keeps the first count lines: cut(9) ends after the first of two points, cut(10) just before
  // the line count.
  auto cut = [](std::size_t count) {
    std::vector<std::string> lines = ExampleLines();
    lines.resize(count);
    return Lines(lines);
  };
  // A wrong count often shows only further on. With two lines announced instead of one, "true" is
  // taken for the second line, the following texts each move up one place, and the file ends where
  // the group count is expected. $4E22 is 20002, one above the limit, which shows that counts may
  // be hexadecimal.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"header alone", cut(1)},
      {"ends in the edits", cut(5)},
      {"no point count", cut(7)},
      {"point count no number", with(7, "two")},
      {"point count with a blank after it", with(7, "2 ")},
      {"point count empty", with(7, "")},
      {"point count negative", with(7, "-1")},
      {"point count beyond 20001", with(7, "20002")},
      {"point count huge", with(7, "2147483647")},
      {"ends in the points", cut(9)},
      {"more points announced than there are lines", with(7, "40")},
      {"no line count", cut(10)},
      {"line count no number", with(10, "1x")},
      {"line count negative", with(10, "-5")},
      {"line count beyond 20001", with(10, "$4E22")},
      {"ends in the lines", with(10, "2")},
      {"no perspective line", cut(12)},
      {"no captions", cut(14)},
      {"no mode line", cut(15)},
      {"no group count", cut(16)},
      {"group count no number", with(16, "")},
      {"group count negative", with(16, "-1")},
      {"groups announced but missing", with(16, "1")},
      {"group count huge", with(16, "2147483647")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseProject(c.bytes).status, ProjectReadStatus::Damaged);
  }
}

// The limit itself is allowed; 20002 is refused in the test above. Empty items count like others:
// half the points and all the lines are empty, and point 20000 must still be found in its place.
TEST(ProjectFile, TakesUpTo20001PointsAndLines) {
  std::vector<std::string> lines = {"Program Orvanta", "", "", "1000", "0", "0", "0", "20001"};
  for (int i = 0; i < 20001; ++i) lines.push_back(i % 2 ? "" : std::to_string(i) + "| X=0| Y=0| Z=0| COL=clred");
  lines.push_back("20001");
  for (int i = 0; i < 20001; ++i) lines.push_back("");
  for (const char* tail : {"true", "axis", "mode", "false", "0"}) lines.push_back(tail);
  ProjectReadResult read = ParseProject(Lines(lines));
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  EXPECT_EQ(read.data.points.size(), 20001u);
  EXPECT_EQ(read.data.lines.size(), 20001u);
  EXPECT_EQ(read.data.points[20000], "20000| X=0| Y=0| Z=0| COL=clred");
}

TEST(ProjectFile, ReadsAndWritesFiles) {
  TempDir dir;
  const std::string path = dir.File("проект.txt");
  ProjectWriteResult written = WriteProjectFile(path, FullProject());
  ASSERT_TRUE(written.ok) << written.reason;
  EXPECT_EQ(ReadBytes(path), FormatProject(FullProject()).bytes);
  ProjectReadResult read = ReadProjectFile(path);
  ASSERT_EQ(read.status, ProjectReadStatus::Ok);
  ExpectSameProject(read.data, FullProject());
  // Writing again replaces the whole file.
  ASSERT_TRUE(WriteProjectFile(path, ExampleProject()).ok);
  // No end of the earlier, different project may remain after the new bytes.
  EXPECT_EQ(ReadBytes(path), kExampleProjectBytes);
  // Only the project itself is in the folder, with no helper file left beside it.
  EXPECT_EQ(EntryCount(dir.Path()), 1);
}

TEST(ProjectFile, ReadingSaysWhatIsWrongWithThePath) {
  TempDir dir;
  EXPECT_EQ(ReadProjectFile(dir.File("none.txt")).status, ProjectReadStatus::Missing);
  // An empty path is reported like a file that does not exist.
  EXPECT_EQ(ReadProjectFile("").status, ProjectReadStatus::Missing);
  // A folder or a device is there but is no project file; reading a device could never end.
  EXPECT_EQ(ReadProjectFile(dir.Path().string()).status, ProjectReadStatus::NotAProject);
  EXPECT_EQ(ReadProjectFile("/dev/zero").status, ProjectReadStatus::NotAProject);
  // A regular file the system refuses to read (tests may run as root, who may open anything).
  ProjectReadResult unreadable = ReadProjectFile("/proc/self/mem");
  // Reading it from the start fails even for root, because nothing is mapped at address 0; the
  // reason must then say something.
  EXPECT_EQ(unreadable.status, ProjectReadStatus::CannotRead);
  EXPECT_FALSE(unreadable.reason.empty());
}

TEST(ProjectFile, AFailedWriteSaysWhyAndLeavesNoFile) {
  TempDir dir;
  WriteBytes(dir.File("plain"), "not a folder");
  // The path leads through a plain file as if it were a folder, so creating the project fails
  // whatever rights the test runs with. The reason is the system's own text for that error.
  ProjectWriteResult written = WriteProjectFile(dir.File("plain") + "/cube.txt", ExampleProject());
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.reason, "Not a directory");
  EXPECT_EQ(ReadBytes(dir.File("plain")), "not a folder");
  // Only "plain" itself is there; the failed attempt added nothing.
  EXPECT_EQ(EntryCount(dir.Path()), 1);
}

TEST(ProjectFile, AWriteCutShortKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("cube.txt");
  ASSERT_TRUE(WriteProjectFile(path, ExampleProject()).ok);
  ProjectData big = ExampleProject();
  // 2000 items of 33 bytes with their line ends make about 66,000 bytes, far beyond the limit of
  // 4096, so the write breaks off partway.
  big.points.assign(2000, "1| X=100| Y=0| Z=0| COL=clwhite");
  ProjectWriteResult written;
  {
    // Limited to this block, so that the limit is lifted before the checks run.
    FileSizeLimit limit(4096);
    written = WriteProjectFile(path, big);
  }
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.reason, "File too large");
  // The old bytes can only survive if the target is left alone until the new content is complete.
  // The entry count below shows that the partial output is gone as well.
  EXPECT_EQ(ReadBytes(path), kExampleProjectBytes);
  EXPECT_EQ(EntryCount(dir.Path()), 1);
}

TEST(ProjectFile, DialogsStartInTheSaveFolderWhenThereIsOne) {
  TempDir dir;
  // The current folder belongs to the whole process, so it is put back at the end, before the
  // temporary folder is cleaned up. The checks use EXPECT so that a failure does not skip that
  // last step.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  // Asked from the system instead of taken from dir.Path(), since the two spellings may differ
  // when a symbolic link is on the way.
  const std::string current = std::filesystem::current_path().string();
  EXPECT_EQ(ProjectDialogFolder(), current);
  std::filesystem::create_directory(dir.Path() / "Save");
  EXPECT_EQ(ProjectDialogFolder(), current + "/Save");
  std::filesystem::current_path(previous);
}

}  // namespace
