#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ProjectFileTestSupport.h"
#include "model/Colors.h"
#include "project/GroupEntry.h"
#include "project/SubProjectFile.h"

namespace {

TEST(GroupEntry, ParsesTheSixValuesAfterTheFileName) {
  const struct {
    const char* entry;
    TFLType expected;
  } cases[] = {
      {"C:\\Save\\house.txt| X=100| Y=0| Z=-20| A=0| B=0| G=90", {"C:\\Save\\house.txt", 100, 0, -20, 0, 0, 90}},
      {"D:\\p\\cube.txt| X=1| Y=2| Z=3| A=0| B=45| G=0", {"D:\\p\\cube.txt", 1, 2, 3, 0, 45, 0}},
      // Texts as the placement dialog keeps them: blanks before, signs, hexadecimal.
      {"/s/a.txt| X= 7| Y=+5| Z=$ff| A=0x10| B=-0X1f| G=$ffffffff", {"/s/a.txt", 7, 5, 255, 16, -31, -1}},
      {"/s/a.txt| X=2147483647| Y=-2147483648| Z=0| A=0| B=0| G=0",
       {"/s/a.txt", 2147483647, INT32_MIN, 0, 0, 0, 0}},
      // An "=" in the file name is part of the name.
      {"/s/a=b/c.txt| X=1| Y=2| Z=3| A=4| B=5| G=6", {"/s/a=b/c.txt", 1, 2, 3, 4, 5, 6}},
      {"| X=1| Y=2| Z=3| A=4| B=5| G=6", {"", 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    std::optional<TFLType> parsed = ParseGroupEntry(c.entry);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FileName, c.expected.FileName);
    EXPECT_EQ((std::vector{parsed->X, parsed->Y, parsed->Z, parsed->A, parsed->B, parsed->G}),
              (std::vector{c.expected.X, c.expected.Y, c.expected.Z, c.expected.A, c.expected.B, c.expected.G}));
  }
}

TEST(GroupEntry, RefusesValuesThatAreNoWholeNumbers) {
  for (const char* entry : {
           "", "/s/a.txt", "/s/a.txt| X=1| Y=2| Z=3| A=4| B=5",      // too few fields
           "/s/a.txt| X=1.5| Y=2| Z=3| A=4| B=5| G=6",                // not whole
           "/s/a.txt| X=1| Y=2| Z=3| A=4| B=5| G=6 ",                 // G is the whole rest
           "/s/a.txt| X=1| Y=2| Z=3| A=4| B=5| G=6| H=7",             // the rest holds more
           "/s/a.txt| X=| Y=2| Z=3| A=4| B=5| G=6",                   // empty
           "/s/a.txt| X=2147483648| Y=2| Z=3| A=4| B=5| G=6",         // beyond 32 bits
       }) {
    SCOPED_TRACE(entry);
    EXPECT_FALSE(ParseGroupEntry(entry));
  }
}

TEST(GroupEntry, TextKeepsTypedValuesAndWritesSumsInDecimal) {
  EXPECT_EQ(GroupEntryText("/s/a.txt", " 7", "+5", "$ff", "0", "0", "-1"),
            "/s/a.txt| X= 7| Y=+5| Z=$ff| A=0| B=0| G=-1");
  EXPECT_EQ(GroupEntryText(TFLType{"D:\\p\\cube.txt", 11, 2, -2, 90, 45, INT32_MIN}),
            "D:\\p\\cube.txt| X=11| Y=2| Z=-2| A=90| B=45| G=-2147483648");
  // What is written is read back.
  std::optional<TFLType> back = ParseGroupEntry(GroupEntryText(TFLType{"/x y/z.txt", -3, 4, 5, 6, 7, 8}));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FileName, "/x y/z.txt");
  EXPECT_EQ(back->X, -3);
  EXPECT_EQ(back->G, 8);
}

std::string TwoPointsOneSegment() {
  return ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clwhite", "1| X=100| Y=-2| Z=3| COL=clred"},
                          {"0| P1=0| P2=1| COL=cllime"});
}

TEST(SubProjectFile, ReadsPointsByNumberAndSegments) {
  SubProject sub;
  ASSERT_EQ(ParseSubProject(kExampleProjectBytes, sub), SubProjectStatus::Ok);
  ASSERT_EQ(sub.points.size(), 2u);
  EXPECT_TRUE(sub.points[1].exists);
  EXPECT_EQ(sub.points[1].position.X, 100);
  EXPECT_EQ(sub.points[1].color, ColorByName("clwhite"));
  ASSERT_EQ(sub.segments.size(), 1u);
  EXPECT_EQ(sub.segments[0].first, 0);
  EXPECT_EQ(sub.segments[0].second, 1);
  EXPECT_EQ(sub.segments[0].color, ColorByName("clred"));

  // Deleted points and segments keep their places; a segment to a deleted point,
  // which the program never writes, is not drawn.
  ASSERT_EQ(ParseSubProject(ProjectFileBytes({"0| X=1| Y=2| Z=3| COL=clred", "", "2| X=4| Y=5| Z=6| COL=clblue"},
                                             {"", "1| P1=0| P2=2| COL=clred", "2| P1=1| P2=2| COL=clred"}),
                            sub),
            SubProjectStatus::Ok);
  ASSERT_EQ(sub.points.size(), 3u);
  EXPECT_FALSE(sub.points[1].exists);
  EXPECT_EQ(sub.points[2].position.Z, 6);
  ASSERT_EQ(sub.segments.size(), 1u);
  EXPECT_EQ(sub.segments[0].second, 2);
}

TEST(SubProjectFile, ReadsOnlyUpToTheSegmentsWithEitherLineEnd) {
  SubProject sub;
  std::string text = TwoPointsOneSegment();
  // What follows the segments is not read, even when it is no project at all.
  std::string cut = text.substr(0, text.find("true"));
  EXPECT_EQ(ParseSubProject(cut + "whatever\r\n-7\r\n", sub), SubProjectStatus::Ok);
  EXPECT_EQ(ParseSubProject(cut, sub), SubProjectStatus::Ok);
  std::string bare;
  for (char c : text)
    if (c != '\r') bare += c;
  EXPECT_EQ(ParseSubProject(bare, sub), SubProjectStatus::Ok);
  EXPECT_EQ(sub.segments.size(), 1u);
  // Lines 2 to 7 may hold any bytes of the code page.
  std::string cyrillic = text;
  cyrillic.replace(cyrillic.find("\r\n\r\n"), 4, "\r\n\xD2\xEE\xF7\xEA\xE0\x98\r\n");
  EXPECT_EQ(ParseSubProject(cyrillic, sub), SubProjectStatus::Ok);
  EXPECT_EQ(sub.points.size(), 2u);
}

TEST(SubProjectFile, RefusesAWrongHeaderAndADamagedBody) {
  const std::string good = TwoPointsOneSegment();
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string bytes;
    SubProjectStatus status;
  } cases[] = {
      {"empty file", "", SubProjectStatus::NotAProject},
      {"small first letter", replaced("Program", "program"), SubProjectStatus::NotAProject},
      {"blank after the header", replaced("Orvanta\r\n", "Orvanta \r\n"), SubProjectStatus::NotAProject},
      {"ends in the view settings", "Program Orvanta\r\n\r\n\r\n1000\r\n", SubProjectStatus::Damaged},
      {"point count no number", replaced("\r\n2\r\n", "\r\ntwo\r\n"), SubProjectStatus::Damaged},
      {"point count negative", replaced("\r\n2\r\n", "\r\n-1\r\n"), SubProjectStatus::Damaged},
      {"point count beyond 20001", replaced("\r\n2\r\n", "\r\n20002\r\n"), SubProjectStatus::Damaged},
      {"fewer points than announced", replaced("\r\n2\r\n", "\r\n9\r\n"), SubProjectStatus::Damaged},
      {"coordinate no whole number", replaced("Y=-2", "Y=-2.5"), SubProjectStatus::Damaged},
      {"point item without fields", replaced("1| X=100| Y=-2| Z=3| COL=clred", "rubbish"), SubProjectStatus::Damaged},
      {"segment count no number", replaced("\r\n1\r\n0| P1", "\r\n1 \r\n0| P1"), SubProjectStatus::Damaged},
      {"segment count beyond 20001", replaced("\r\n1\r\n0| P1", "\r\n99999\r\n0| P1"), SubProjectStatus::Damaged},
      {"fewer segments than announced", good.substr(0, good.find("0| P1")), SubProjectStatus::Damaged},
      {"segment end no whole number", replaced("P2=1", "P2=one"), SubProjectStatus::Damaged},
      {"segment end beyond the points", replaced("P2=1", "P2=2"), SubProjectStatus::Damaged},
      {"segment end far beyond", replaced("P2=1", "P2=20000"), SubProjectStatus::Damaged},
      {"segment end negative", replaced("P1=0", "P1=-1"), SubProjectStatus::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SubProject sub;
    EXPECT_EQ(ParseSubProject(c.bytes, sub), c.status);
  }
  EXPECT_EQ(SubProjectMessage(SubProjectStatus::Ok), nullptr);
  EXPECT_STREQ(SubProjectMessage(SubProjectStatus::Missing), kSubProjectMissing);
  for (SubProjectStatus status :
       {SubProjectStatus::NotAProject, SubProjectStatus::Damaged, SubProjectStatus::CannotRead})
    EXPECT_STREQ(SubProjectMessage(status), "Ошибка20: загрузка файла невозможна");
}

TEST(SubProjectFile, ReadsRegularFilesOnly) {
  TempDir dir;
  SubProject sub;
  WriteBytes(dir.File("sub.txt"), TwoPointsOneSegment());
  EXPECT_EQ(ReadSubProject(dir.File("sub.txt"), sub), SubProjectStatus::Ok);
  EXPECT_EQ(sub.points.size(), 2u);

  EXPECT_EQ(ReadSubProject(dir.File("none.txt"), sub), SubProjectStatus::Missing);
  EXPECT_TRUE(sub.points.empty());
  EXPECT_EQ(ReadSubProject(dir.File("none/sub.txt"), sub), SubProjectStatus::Missing);
  EXPECT_EQ(ReadSubProject("", sub), SubProjectStatus::Missing);
  EXPECT_EQ(ReadSubProject(dir.Path().string(), sub), SubProjectStatus::Missing);
  // A pipe nobody writes to would block a reader for ever.
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadSubProject(dir.File("pipe"), sub), SubProjectStatus::Missing);
  // A NUL would cut the name short and open another file.
  EXPECT_EQ(ReadSubProject(dir.File("sub.txt") + std::string(1, '\0') + "x", sub), SubProjectStatus::Missing);
}

// A file written in place, keeping its inode, as an editor that saves in place does.
void WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// The same file with its second point moved: the same size, other content.
std::string TwoPointsMoved() {
  std::string text = TwoPointsOneSegment();
  text.replace(text.find("X=100"), 5, "X=200");
  return text;
}

TEST(KeptSubProjects, AFileIsReadAgainOnlyWhenItChanges) {
  TempDir dir;
  const std::string path = dir.File("sub.txt");
  WriteBytes(path, TwoPointsOneSegment());
  // Nothing waits for a change to settle: the stamp alone decides.
  KeptSubProjects kept(std::chrono::nanoseconds(0));
  KeptSubProjects::Reading reading = kept.Read(path);
  ASSERT_EQ(reading.status, SubProjectStatus::Ok);
  EXPECT_EQ(reading.subProject->points[1].position.X, 100);
  const std::uint64_t serial = reading.serial;
  EXPECT_EQ(kept.Read(path).serial, serial);
  EXPECT_EQ(kept.FileReads(), 1u);

  // Replaced by another file of the same size: another inode.
  const std::string other = dir.File("other.txt");
  WriteBytes(other, TwoPointsMoved());
  std::filesystem::rename(other, path);
  reading = kept.Read(path);
  EXPECT_NE(reading.serial, serial);
  EXPECT_EQ(reading.subProject->points[1].position.X, 200);

  // Grown in place.
  WriteInPlace(path, TwoPointsOneSegment() + "\r\n");
  EXPECT_EQ(kept.Read(path).subProject->points[1].position.X, 100);
  EXPECT_EQ(kept.FileReads(), 3u);

  // Gone, and back with its old stamp: the kept reading is that file's.
  std::filesystem::rename(path, other);
  EXPECT_EQ(kept.Read(path).status, SubProjectStatus::Missing);
  std::filesystem::rename(other, path);
  EXPECT_EQ(kept.Read(path).status, SubProjectStatus::Ok);

  // A file without the header is kept as such until it changes.
  WriteInPlace(path, "Program Orvanta \r\n");
  EXPECT_EQ(kept.Read(path).status, SubProjectStatus::NotAProject);
  const std::uint64_t reads = kept.FileReads();
  EXPECT_EQ(kept.Read(path).status, SubProjectStatus::NotAProject);
  EXPECT_EQ(kept.FileReads(), reads);
}

// Rewritten in place within the same tick of the clock, a file can keep its size and
// all its times; a reading made so soon after a change is never kept.
TEST(KeptSubProjects, AChangeRightAfterAReadingIsSeenEvenWhenItKeepsTheSizeAndTheTimes) {
  TempDir dir;
  const std::string path = dir.File("sub.txt");
  WriteBytes(path, TwoPointsOneSegment());
  KeptSubProjects kept;
  ASSERT_EQ(kept.Read(path).subProject->points[1].position.X, 100);
  WriteInPlace(path, TwoPointsMoved());
  // The old times once more, as a copy that keeps the times would leave them.
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(kept.Read(path).subProject->points[1].position.X, 200);
  WriteInPlace(path, TwoPointsOneSegment());
  const timespec times[2] = {status.st_atim, status.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(kept.Read(path).subProject->points[1].position.X, 100);
  EXPECT_EQ(kept.FileReads(), 3u);
}

TEST(KeptSubProjects, FilesNoLongerAskedForAreForgotten) {
  TempDir dir;
  WriteBytes(dir.File("a.txt"), TwoPointsOneSegment());
  WriteBytes(dir.File("b.txt"), TwoPointsOneSegment());
  KeptSubProjects kept(std::chrono::nanoseconds(0));
  kept.Read(dir.File("a.txt"));
  kept.Read(dir.File("b.txt"));
  kept.ForgetUnread();
  kept.Read(dir.File("a.txt"));
  kept.ForgetUnread();
  EXPECT_EQ(kept.FileReads(), 2u);
  kept.Read(dir.File("a.txt"));
  kept.Read(dir.File("b.txt"));
  EXPECT_EQ(kept.FileReads(), 3u);
}

}  // namespace
