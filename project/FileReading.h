#pragma once
// Reading a project file from disk, the same for every reader of one: Open, the
// sub-projects drawn in the image and the grouping. Only a regular file is read (a
// device or a pipe could block or never end), none larger than kLargestProjectFile
// (no valid project comes near it, and a file larger than memory must not end the
// program), and the first line is checked for the header before the rest is read.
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
  Missing,      // no regular file of that name
  NotAProject,  // the first line is not exactly the header
  TooLarge,     // larger than kLargestProjectFile
  Failed,       // the system refused to open or read it; see `error`
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Ok;
  int error = 0;  // the system's error number when Failed
  FileStamp stamp;
};

// The stamp of the regular file at `path` (UTF-8), without opening it; TooLarge as
// for reading it.
FileRead StampFile(const std::string& path);

// Reads the project file at `path` whole into `into`, reusing its storage. The
// stamp is that of the file read. The file is open only while it is read.
FileRead ReadProjectBytes(const std::string& path, std::string& into);

// Reads no more of the file than its first line: Ok when it is the header.
FileRead CheckProjectHeader(const std::string& path);
