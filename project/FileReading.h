#pragma once
// Reading files from disk, the one way every file of the program is read: a
// project (Open, the sub-projects drawn in the image, the grouping), an OBJ model
// with its materials, the demonstration's legend picture. Only a regular file is
// read (a pipe or a device could block or never end), never more than a limit (a
// file larger than memory must not end the program), and a project file's first
// line is checked for the header before the rest is read. Paths are the system's
// bytes.
#include <cstdint>
#include <string>

inline constexpr std::int64_t kLargestProjectFile = std::int64_t{64} << 20;

// Which file a name stands for and when it last changed, as the system tells it.
// Times are nanoseconds since the epoch.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;

  bool operator==(const FileStamp&) const = default;
};

enum class FileReadStatus {
  Ok,
  Missing,      // no file of that name
  NotAFile,     // a folder, a pipe, a device: nothing to read whole
  NotAProject,  // the first line is not exactly the header
  TooLarge,     // larger than the limit
  Failed,       // the system refused to open or read it; see `error`
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Ok;
  int error = 0;  // the system's error number when Failed
  FileStamp stamp;
};

// The stamp of the regular file at `path`, without opening it; TooLarge as for
// reading it as a project.
FileRead StampFile(const std::string& path);

// Reads the regular file at `path` whole into `into`, reusing its storage, when it
// holds at most `limit` bytes. The stamp is that of the file read. The file is open
// only while it is read.
FileRead ReadFileBytes(const std::string& path, std::int64_t limit, std::string& into);

// Reads the project file at `path` whole into `into`: its first line, which must be
// the header, then the rest, kLargestProjectFile bytes at most.
FileRead ReadProjectBytes(const std::string& path, std::string& into);

// Reads no more of the file than its first line: Ok when it is the header.
FileRead CheckProjectHeader(const std::string& path);
