#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "project/FileReading.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

TEST(FileReading, ReadsRegularFilesOnly) {
  TempDir dir;
  std::string bytes = "old";
  WriteBytes(dir.File("sub.txt"), kExampleProjectBytes);
  const FileRead read = ReadProjectBytes(dir.File("sub.txt"), bytes);
  EXPECT_EQ(read.status, FileReadStatus::Ok);
  EXPECT_EQ(bytes, kExampleProjectBytes);
  EXPECT_EQ(read.stamp, StampFile(dir.File("sub.txt")).stamp);
  EXPECT_EQ(read.stamp.size, static_cast<std::int64_t>(kExampleProjectBytes.size()));

  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    FileReadStatus status;
  } cases[] = {
      {dir.File("none.txt"), FileReadStatus::Missing},
      {dir.File("none/sub.txt"), FileReadStatus::Missing},
      {std::string(), FileReadStatus::Missing},
      // A NUL would cut the name short and open another file.
      {dir.File("sub.txt") + std::string(1, '\0') + "x", FileReadStatus::Missing},
      // There, but nothing to read whole: a pipe nobody writes to would block a
      // reader for ever, a device could never end.
      {dir.Path().string(), FileReadStatus::NotAFile},
      {"/dev/zero", FileReadStatus::NotAFile},
      {dir.File("pipe"), FileReadStatus::NotAFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ReadProjectBytes(c.path, bytes).status, c.status);
    EXPECT_EQ(ReadFileBytes(c.path, kLargestProjectFile, bytes).status, c.status);
    EXPECT_EQ(StampFile(c.path).status, c.status);
    EXPECT_EQ(CheckProjectHeader(c.path).status, c.status);
  }
  // A regular file the system refuses to read (tests may run as root, who may open anything).
  const FileRead refused = ReadProjectBytes("/proc/self/mem", bytes);
  EXPECT_EQ(refused.status, FileReadStatus::Failed);
  EXPECT_NE(refused.error, 0);
}

TEST(FileReading, TheFirstLineMustBeTheHeaderWithItsLineEnd) {
  TempDir dir;
  // Either line end will do, as will the end of the file right after the header; a lone or doubled
  // \r or a trailing blank will not.
  const struct {
    const char* bytes;
    FileReadStatus status;
  } cases[] = {
      {"Program Orvanta\r\nrest", FileReadStatus::Ok},
      {"Program Orvanta\nrest", FileReadStatus::Ok},
      {"Program Orvanta", FileReadStatus::Ok},
      {"Program Orvanta\r", FileReadStatus::NotAProject},
      {"Program Orvanta\r\r\n", FileReadStatus::NotAProject},
      {"Program Orvanta \r\n", FileReadStatus::NotAProject},
      {"program Orvanta\r\n", FileReadStatus::NotAProject},
      {"Program Orvant", FileReadStatus::NotAProject},
      {"", FileReadStatus::NotAProject},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteBytes(dir.File("file.txt"), c.bytes);
    std::string bytes;
    EXPECT_EQ(ReadProjectBytes(dir.File("file.txt"), bytes).status, c.status);
    EXPECT_EQ(CheckProjectHeader(dir.File("file.txt")).status, c.status);
  }
}

// A file larger than the largest project is refused by its size, without a byte of
// it read; one at the limit is read whole.
TEST(FileReading, FilesAboveTheLimitAreRefusedUnread) {
  TempDir dir;
  const std::string path = dir.File("limit.txt");
  WriteBytes(path, "Program Orvanta\r\n");
  // truncate() extends the file with zero bytes, so it reaches the limit without being written in
  // full.
  ASSERT_EQ(truncate(path.c_str(), kLargestProjectFile), 0);
  std::string bytes;
  EXPECT_EQ(ReadProjectBytes(path, bytes).status, FileReadStatus::Ok);
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), kLargestProjectFile);
  ASSERT_EQ(truncate(path.c_str(), kLargestProjectFile + 1), 0);
  // A leftover text that the refusal has to clear, so a caller can't take old bytes for the
  // file's.
  bytes = "untouched";
  EXPECT_EQ(ReadProjectBytes(path, bytes).status, FileReadStatus::TooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(StampFile(path).status, FileReadStatus::TooLarge);
  EXPECT_EQ(CheckProjectHeader(path).status, FileReadStatus::TooLarge);

  const std::string huge = HugeSparseProject(dir);
  SKIP_WITHOUT_HUGE_FILES(huge);
  EXPECT_EQ(ReadProjectBytes(huge, bytes).status, FileReadStatus::TooLarge);
  EXPECT_EQ(CheckProjectHeader(huge).status, FileReadStatus::TooLarge);
}

}  // namespace
