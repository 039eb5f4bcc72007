/*
 * Fills a temporary file in the target's folder and gives it its final name only after its
 * contents are flushed. The constructor of WholeFileWriter opens the folder and the temporary
 * file, Write and Finish fill and flush it, and Replace or PlaceAsNew, which refuse an unfinished
 * file, place it. The first error stays in `error_`, discards the temporary file and makes the
 * later steps fail, so Result can be asked at the end. Names are resolved against the one
 * descriptor `folder_`, so every step works in the same folder. WriteWholeFiles finishes all its
 * writers before it places the first.
 */
#include "project/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr std::string_view kTemporaryPrefix = ".orvanta-";
constexpr std::string_view kTemporarySuffix = ".part";
constexpr int kRandomDigits = 8;
constexpr int kMostTemporaryNames = 100;

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// When the running program started: its statics are made before main().
const std::int64_t kProgramStart = Now();

// ".orvanta-PID-XXXXXXXX.part" with a fresh random part.
std::string TemporaryName() {
  thread_local std::mt19937 random{std::random_device{}()};
  char name[64];
  // Process 4242 with the random value 0x1f gives ".orvanta-4242-0000001f.part". The padding to
  // eight digits matters, because TemporaryWriter accepts no other length.
  std::snprintf(name, sizeof name, "%.*s%ld-%08x%.*s", static_cast<int>(kTemporaryPrefix.size()),
                kTemporaryPrefix.data(), static_cast<long>(getpid()), static_cast<unsigned>(random()),
                static_cast<int>(kTemporarySuffix.size()), kTemporarySuffix.data());
  return name;
}

// The writer's process of a temporary file name of ours; nothing for any other name.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  // The check is strict because a match may lead to deletion. From the name above "4242-0000001f"
  // remains, with the dash at 4 and 13 - 4 - 1 = 8 digits after it.
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t dash = name.find('-');
  // At most nine digits for the process, so the number fits a 32-bit pid_t.
  if (dash == 0 || dash == std::string_view::npos || dash > 9 || name.size() - dash - 1 != kRandomDigits)
    return std::nullopt;
  long pid = 0;
  for (char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  for (char c : name.substr(dash + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Signal 0 is not delivered; the call only tells whether the process exists. An error other than
// ESRCH, such as a lack of permission, counts as running, so the file is kept.
bool Running(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the temporary files of writers that were killed before their rename: those
// older than this program whose process has gone (or is this one, started later).
void RemoveStaleTemporaries(int folder) {
  // `folder` was opened with O_PATH and cannot be listed, so a readable descriptor is opened
  // through it. Failure is ignored: a folder that cannot be listed may still be written to.
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // On success the stream owns `fd` and closedir closes it; only a failure leaves it to be closed
  // here.
  DIR* entries = fdopendir(fd);
  if (!entries) {
    close(fd);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::optional<pid_t> writer = TemporaryWriter(entry->d_name);
    if (!writer) continue;
    struct stat status {};
    if (fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
      continue;
    // Spares what this program's own writers are filling now. An older file bearing our process
    // number comes from an earlier process that had the same number.
    if (Nanoseconds(status.st_mtim) >= kProgramStart) continue;
    if (*writer != getpid() && Running(*writer)) continue;
    unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

// Where the system lets a file without a name be given one.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file gets its name by a link from its entry in /proc. Without that folder it could
// never be placed, so the constructor then starts with a named file.
bool UnnamedFilesCanBeNamed() {
  static const bool can = access("/proc/self/fd", X_OK) == 0;
  return can;
}

// The file a link leads to, or the path itself.
std::string Resolved(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  // A link that leads nowhere makes realpath fail; the path itself is then the target.
  return real ? std::string(real.get()) : path;
}

}  // namespace

WholeFileWriter::WholeFileWriter(std::string path) : path_(std::move(path)) {
  // The system's calls stop at a zero byte and would open a different, shorter name.
  if (path_.empty() || path_.find('\0') != std::string::npos) {
    Fail(ENOENT);
    return;
  }
  const std::string resolved = Resolved(path_);
  const std::size_t slash = resolved.rfind('/');
  // "out/a.txt" gives "out" and "a.txt", "a.txt" gives ".", and "/a.txt" gives "/". A path ending
  // in a slash leaves an empty target, refused below.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : resolved.substr(0, slash);
  target_ = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
  if (target_.empty() || target_ == "." || target_ == "..") {
    Fail(EISDIR);
    return;
  }
  folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    Fail(errno);
    return;
  }
  RemoveStaleTemporaries(folder_);

  struct stat old {};
  const bool replaces = fstatat(folder_, target_.c_str(), &old, 0) == 0;
  // Refused now rather than at the rename, after all the content has been written.
  if (replaces && S_ISDIR(old.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if (UnnamedFilesCanBeNamed()) fd_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // EOPNOTSUPP stands in when no unnamed file was tried. Asking again does not disturb `errno`,
    // as the answer was stored by the first call.
    const int unnamed = UnnamedFilesCanBeNamed() ? errno : EOPNOTSUPP;
    // A file system without unnamed files gets a named one.
    if (unnamed != EOPNOTSUPP && unnamed != EISDIR && unnamed != EINVAL) {
      Fail(unnamed);
      return;
    }
    for (int attempt = 0; attempt < kMostTemporaryNames && fd_ < 0; ++attempt) {
      const std::string name = TemporaryName();
      // O_EXCL refuses a name that exists, so nobody's file is overwritten; only that refusal
      // leads to another attempt.
      fd_ = openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) tempName_ = name;
      else if (errno != EEXIST) break;
    }
    if (fd_ < 0) {
      Fail(errno);
      return;
    }
  }
  // The new file keeps the permissions of the one it replaces.
  if (replaces && S_ISREG(old.st_mode)) fchmod(fd_, old.st_mode & 07777);
}

// The folder is closed last, because Discard removes a named temporary file through it.
WholeFileWriter::~WholeFileWriter() {
  Discard();
  if (folder_ >= 0) close(folder_);
}

// Later errors do not replace the first, and 0 becomes EIO so that Result cannot report success.
// `error` is passed by value, so the calls in Discard may change `errno`. The result is always
// false, for use in a return statement.
bool WholeFileWriter::Fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  Discard();
  return false;
}

// Closing is enough for a file that never had a name; a named one must also be unlinked. A second
// call finds nothing left to do.
void WholeFileWriter::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!tempName_.empty() && !placed_) unlinkat(folder_, tempName_.c_str(), 0);
  tempName_.clear();
}

bool WholeFileWriter::Write(std::string_view bytes) {
  if (error_ != 0 || finished_) return false;
  // The system may take only part: of 10 bytes with 4 written, the next turn offers the remaining
  // 6. An interrupted call is simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Nothing written and no error: the disk is full.
    if (written <= 0) return Fail(written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WholeFileWriter::Finish() {
  if (error_ != 0) return false;
  // Flushed before the rename; otherwise a system crash could leave the target's name on a file
  // whose contents never arrived.
  if (fdatasync(fd_) != 0) return Fail(errno);
  finished_ = true;
  return true;
}

// A link cannot replace an existing file but a rename can, so an unnamed file first gets a
// temporary name.
bool WholeFileWriter::Name() {
  if (tempName_.empty()) {
    const std::string unnamed = DescriptorPath(fd_);
    for (int attempt = 0; attempt < kMostTemporaryNames && tempName_.empty(); ++attempt) {
      const std::string name = TemporaryName();
      if (linkat(AT_FDCWD, unnamed.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) tempName_ = name;
      else if (errno != EEXIST) break;
    }
    if (tempName_.empty()) return Fail(errno);
  }
  const int closed = close(fd_);
  // Forgotten before Fail runs, so that Discard does not close a number that may already belong to
  // another file.
  fd_ = -1;
  return closed == 0 || Fail(errno);
}

bool WholeFileWriter::Replace() {
  if (error_ != 0 || !finished_ || placed_) return false;
  if (!Name()) return false;
  if (renameat(folder_, tempName_.c_str(), folder_, target_.c_str()) != 0) return Fail(errno);
  placed_ = true;
  tempName_.clear();
  return true;
}

WholeFileWriter::Placing WholeFileWriter::PlaceAsNew(const std::string& name) {
  if (error_ != 0 || !finished_ || placed_) return Placing::Failed;
  if (tempName_.empty()) {
    // Linking the unnamed file refuses a name that is taken.
    if (linkat(AT_FDCWD, DescriptorPath(fd_).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      // The unnamed file stays open and finished, so the caller can try again with another name.
      if (errno == EEXIST) return Placing::Taken;
      Fail(errno);
      return Placing::Failed;
    }
    placed_ = true;
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) {
      // Saved because unlinkat may overwrite it.
      const int error = errno;
      unlinkat(folder_, name.c_str(), 0);
      placed_ = false;
      Fail(error);
      return Placing::Failed;
    }
    return Placing::Placed;
  }
  // After a Taken the descriptor is already closed, and a further call goes straight to the
  // rename.
  if (fd_ >= 0) {
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) {
      Fail(errno);
      return Placing::Failed;
    }
  }
  if (renameat2(folder_, tempName_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return Placing::Taken;
    if (errno != EINVAL && errno != ENOSYS) {
      Fail(errno);
      return Placing::Failed;
    }
    // A file system that cannot refuse to replace: the name is looked at first.
    struct stat status {};
    if (fstatat(folder_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return Placing::Taken;
    if (renameat(folder_, tempName_.c_str(), folder_, name.c_str()) != 0) {
      Fail(errno);
      return Placing::Failed;
    }
  }
  placed_ = true;
  tempName_.clear();
  return Placing::Placed;
}

FileWriteResult WholeFileWriter::Result() const {
  FileWriteResult result;
  result.ok = error_ == 0;
  result.path = path_;
  if (error_ != 0) result.reason = std::strerror(error_);
  return result;
}

FileWriteResult WriteWholeFiles(std::span<const FileContent> files) {
  std::vector<std::unique_ptr<WholeFileWriter>> writers;
  // An early return destroys the writers, whose destructors give up the files not yet placed.
  for (const FileContent& content : files) {
    WholeFileWriter& writer = *writers.emplace_back(std::make_unique<WholeFileWriter>(content.path));
    if (!writer.Write(content.bytes) || !writer.Finish()) return writer.Result();
  }
  // If the second of three replacements fails, the first file is already the new one and the other
  // two stay old.
  for (const std::unique_ptr<WholeFileWriter>& writer : writers)
    if (!writer->Replace()) return writer->Result();
  return {};
}

FileWriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
  const FileContent content{path, bytes};
  return WriteWholeFiles(std::span(&content, 1));
}

// The setting holds for the whole process. With the signal ignored, write returns an error, which
// Write passes to Fail.
void FailWritesAtTheFileSizeLimit() { signal(SIGXFSZ, SIG_IGN); }

bool HasExtension(std::string_view path, std::string_view extension) {
  // Something must stand before the extension: "a.PNG" matches ".png", while ".png" alone does
  // not.
  if (path.size() <= extension.size()) return false;
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const std::string_view end = path.substr(path.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (fold(end[i]) != fold(extension[i])) return false;
  return true;
}
