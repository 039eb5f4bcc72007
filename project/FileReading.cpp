#include "project/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "project/ProjectFile.h"

namespace {

// A file opened for reading, closed on every way out.
class OpenFile {
 public:
  OpenFile() = default;
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  bool Open(const std::string& path) {
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    return fd_ >= 0;
  }
  int Get() const { return fd_; }

 private:
  int fd_ = -1;
};

// The header line and the longest line end after it: enough to tell the first line.
constexpr std::string_view kHeader = kProjectHeader;
constexpr std::size_t kHeaderPart = kHeader.size() + 2;

FileRead Failure(FileReadStatus status, int error = 0) {
  FileRead result;
  result.status = status;
  result.error = error;
  return result;
}

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The status and stamp of what stat() or fstat() told.
FileRead Stamped(const struct stat& status, std::int64_t limit) {
  if (!S_ISREG(status.st_mode)) return Failure(FileReadStatus::NotAFile);
  FileRead result;
  result.stamp = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                  static_cast<std::int64_t>(status.st_size), Nanoseconds(status.st_mtim),
                  Nanoseconds(status.st_ctim)};
  if (result.stamp.size > limit) result.status = FileReadStatus::TooLarge;
  return result;
}

FileRead MissingOrFailed(int error) {
  return Failure(error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Failed, error);
}

// A name with a NUL in it would open the file its first part names.
bool UsableName(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

// Appends up to `count` bytes of the file to `into`; fewer only at its end.
bool ReadUpTo(int fd, std::size_t count, std::string& into, int& error) {
  const std::size_t start = into.size();
  into.resize(start + count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = read(fd, into.data() + start + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      into.resize(start + done);
      return false;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  into.resize(start + done);
  return true;
}

// Opens the regular file: the descriptor, open, or a refusal.
FileRead OpenRegular(const std::string& path, std::int64_t limit, OpenFile& file) {
  if (!UsableName(path)) return Failure(FileReadStatus::Missing);
  if (!file.Open(path)) return MissingOrFailed(errno);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return Failure(FileReadStatus::Failed, errno);
  return Stamped(status, limit);
}

// Appends the rest of the file to `into`. The size the system gave may be wrong (a
// file that grows, one of /proc): the file is read to its end, one byte more than
// the limit telling it is too large.
FileRead ReadRest(int fd, std::int64_t limit, std::string& into, FileRead result) {
  const std::int64_t expected = std::clamp<std::int64_t>(result.stamp.size, 0, limit);
  into.reserve(static_cast<std::size_t>(expected) + 1);
  while (true) {
    const std::size_t before = into.size();
    const std::size_t room = static_cast<std::size_t>(limit + 1) - before;
    const std::size_t chunk = std::min<std::size_t>(room, std::max<std::size_t>(into.capacity() - before, 1 << 16));
    if (!ReadUpTo(fd, chunk, into, result.error)) {
      into.clear();
      return Failure(FileReadStatus::Failed, result.error);
    }
    if (static_cast<std::int64_t>(into.size()) > limit) {
      into.clear();
      return Failure(FileReadStatus::TooLarge);
    }
    if (into.size() - before < chunk) return result;
  }
}

// Whether bytes that begin a file make the header its first line: the header, then
// the end of the file, LF, or CR LF.
bool StartsWithHeaderLine(std::string_view start) {
  if (start.substr(0, kHeader.size()) != kHeader) return false;
  const std::string_view rest = start.substr(kHeader.size());
  return rest.empty() || rest[0] == '\n' || rest.substr(0, 2) == "\r\n";
}

// Opens the file and reads its first line: the descriptor, open, with `into`
// holding what was read, or a refusal.
FileRead OpenAndCheckHeader(const std::string& path, OpenFile& file, std::string& into) {
  into.clear();
  FileRead result = OpenRegular(path, kLargestProjectFile, file);
  if (result.status != FileReadStatus::Ok) return result;
  int error = 0;
  if (!ReadUpTo(file.Get(), kHeaderPart, into, error)) return Failure(FileReadStatus::Failed, error);
  if (!StartsWithHeaderLine(into)) result.status = FileReadStatus::NotAProject;
  return result;
}

}  // namespace

FileRead StampFile(const std::string& path) {
  if (!UsableName(path)) return Failure(FileReadStatus::Missing);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return MissingOrFailed(errno);
  return Stamped(status, kLargestProjectFile);
}

FileRead ReadFileBytes(const std::string& path, std::int64_t limit, std::string& into) {
  into.clear();
  OpenFile file;
  const FileRead result = OpenRegular(path, limit, file);
  if (result.status != FileReadStatus::Ok) return result;
  return ReadRest(file.Get(), limit, into, result);
}

FileRead ReadProjectBytes(const std::string& path, std::string& into) {
  OpenFile file;
  const FileRead result = OpenAndCheckHeader(path, file, into);
  if (result.status != FileReadStatus::Ok) return result;
  return ReadRest(file.Get(), kLargestProjectFile, into, result);
}

FileRead CheckProjectHeader(const std::string& path) {
  OpenFile file;
  std::string start;
  return OpenAndCheckHeader(path, file, start);
}
