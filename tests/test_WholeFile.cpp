// The whole-file writer: a writer killed at any moment leaves the old file and
// nothing else, the leftovers of writers killed between naming and renaming go with
// the next write into their folder, and a name is the system's bytes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "project/WholeFile.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(WholeFileWriter, AWriterKilledAtAnyMomentLeavesTheOldFileAndNothingElse) {
  const struct {
    const char* moment;
    bool finished;
  } cases[] = {{"while writing", false}, {"once everything is on the disk", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    TempDir dir;
    WriteBytes(dir.File("cube.txt"), "old");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      WholeFileWriter file(dir.File("cube.txt"));
      file.Write(std::string(100000, 'n'));
      if (c.finished) file.Finish();
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"cube.txt"});
    EXPECT_EQ(ReadBytes(dir.File("cube.txt")), "old");
  }
}

TEST(WholeFileWriter, LeftoversOfKilledWritersGoWithTheNextWriteIntoTheirFolder) {
  TempDir dir;
  const std::string dead = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const std::string mine = std::to_string(getpid());
  const struct {
    std::string name;
    bool old;  // written before this program started
    bool stays;
  } cases[] = {
      {".orvanta-" + dead + "-0123abcd.part", true, false},
      {".orvanta-" + mine + "-0123abcd.part", true, false},
      // Its writer may still be about to rename it.
      {".orvanta-" + running + "-0123abcd.part", true, true},
      {".orvanta-" + dead + "-4567cdef.part", false, true},
      // Not a name of ours.
      {".orvanta-" + dead + "-0123ABCD.part", true, true},
      {".cube.txt.0123abcd.part", true, true},
      {"cube.txt.Ab12Cd", true, true},
  };
  for (const auto& c : cases) {
    WriteBytes(dir.File(c.name), "left");
    if (!c.old) continue;
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.File(c.name).c_str(), times, 0), 0);
  }
  ASSERT_TRUE(WriteWholeFile(dir.File("cube.txt"), "new").ok);
  const std::set<std::string> left = Entries(dir.Path());
  for (const auto& c : cases) EXPECT_EQ(left.contains(c.name), c.stays) << c.name;
  EXPECT_EQ(ReadBytes(dir.File("cube.txt")), "new");
}

TEST(WholeFileWriter, TheNewFileKeepsTheOldOnesPermissionsAndLinksStay) {
  TempDir dir;
  WriteBytes(dir.File("cube.txt"), "old");
  ASSERT_EQ(chmod(dir.File("cube.txt").c_str(), 0640), 0);
  std::filesystem::create_symlink("cube.txt", dir.Path() / "link.txt");
  ASSERT_TRUE(WriteWholeFile(dir.File("link.txt"), "new").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.txt"));
  EXPECT_EQ(ReadBytes(dir.File("cube.txt")), "new");
  struct stat status {};
  ASSERT_EQ(stat(dir.File("cube.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WholeFileWriter, ANameIsTheSystemsBytes) {
  TempDir dir;
  // Not UTF-8: it must not become another name, such as one with U+FFFD.
  const std::string name = "cube\xFF\xFE.txt";
  ASSERT_TRUE(WriteWholeFile(dir.File(name), "new").ok);
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{name});
}

TEST(WholeFileWriter, ANewNameIsTakenOnlyWhenNoFileHasIt) {
  TempDir dir;
  WriteBytes(dir.File("demo.gif"), "old");
  WholeFileWriter file(dir.File("demo.gif"));
  ASSERT_TRUE(file.Write("new"));
  ASSERT_TRUE(file.Finish());
  EXPECT_EQ(file.PlaceAsNew("demo.gif"), WholeFileWriter::Placing::Taken);
  EXPECT_EQ(file.PlaceAsNew("demo-2.gif"), WholeFileWriter::Placing::Placed);
  EXPECT_EQ(ReadBytes(dir.File("demo.gif")), "old");
  EXPECT_EQ(ReadBytes(dir.File("demo-2.gif")), "new");
  EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"demo.gif", "demo-2.gif"}));
}

}  // namespace
