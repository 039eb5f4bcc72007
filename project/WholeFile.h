#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

// Files read whole, and files written whole or not at all: each goes to a temporary file beside its target,
// and the targets are replaced, by renaming, only once every one of them has been
// written completely. A failed write (a full disk, no permission) leaves every old
// file as it was.

class QFileDevice;

// The system's reason for a failure of `file` that just happened: its error number
// when it left one, else what Qt says.
std::string SystemReason(const QFileDevice& file, int error);

struct FileContent {
  std::string path;  // UTF-8
  std::string_view bytes;
};

struct FileWriteResult {
  bool ok = true;
  std::string path;    // the file that failed
  std::string reason;  // the system's reason
};

FileWriteResult WriteWholeFiles(std::span<const FileContent> files);
FileWriteResult WriteWholeFile(const std::string& path, std::string_view bytes);

struct FileReadResult {
  enum class Status {
    Ok,
    Missing,   // no regular file of that name (a device or a pipe could block or never end)
    TooLarge,  // larger than the limit; nothing was kept
    Failed,    // the system refused to open or read it; see `reason`
  };
  Status status = Status::Ok;
  std::string bytes;
  std::string reason;
};

// The bytes of a regular file, at most `limit` of them.
FileReadResult ReadWholeFile(const std::string& path,
                             std::int64_t limit = std::numeric_limits<std::int64_t>::max());

// Whether the file name ends in the extension (".png"), in any letter case of ASCII.
bool HasExtension(std::string_view path, std::string_view extension);
