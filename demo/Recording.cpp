/*
 * Takes drawn frames through a short queue to a worker thread, which encodes them into a buffer,
 * writes that to a temporary file and at the end renames it. AddFrame() and the worker wait on one
 * condition variable, and the queue, the flags and the outcome are touched under one mutex. The
 * caller adds frames, calls Finish(), then waits for Done() before it reads Result().
 */
#include "demo/Recording.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <utility>

namespace {

// Frames waiting for the worker: when it falls this far behind, the drawing waits.
constexpr std::size_t kMostQueued = 4;
// The encoded bytes go to the file in pieces of this size.
constexpr std::size_t kWriteSize = 1 << 18;
constexpr int kMostNames = 1000;

std::string SystemReason(int error) { return std::strerror(error); }

// "demo-2024.gif" with its number n >= 2: "demo-2024-2.gif".
std::string NumberedName(const std::string& path, int n) {
  const std::filesystem::path original(path);
  std::filesystem::path numbered = original;
  // Only the last extension is split off: "a.b.gif" with 2 gives "a.b-2.gif", in the same folder.
  numbered.replace_filename(original.stem().string() + "-" + std::to_string(n) + original.extension().string());
  return numbered.string();
}

// A hidden file of a name no other has, in the folder of `path`; -1 and errno when
// none can be made.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  const std::filesystem::path target(path);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // ".NAME.1a2b3c4d.part"
    char name[NAME_MAX + 1];
    std::snprintf(name, sizeof name, ".%s.%08x.part", target.filename().c_str(), static_cast<unsigned>(random()));
    std::filesystem::path temp = target;
    temp.replace_filename(name);
    // O_EXCL refuses a name that exists, so no other file is opened by chance; the loop then draws
    // another number. The folder is that of the target because a rename cannot cross file systems.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      tempPath = temp.string();
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string RecordingPath(const std::string& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // "demo-20240131-235959.gif" has 24 characters, so it fits with its closing null.
  char name[32];
  std::strftime(name, sizeof name, "demo-%Y%m%d-%H%M%S.gif", &local);
  return (std::filesystem::path(folder) / name).string();
}

DemoRecording::DemoRecording(std::string path, Naming naming, int width, int height, GifPalette palette)
    : path_(std::move(path)), naming_(naming), width_(width), height_(height) {
  outcome_.path = path_;
  fd_ = CreateTemporary(path_, tempPath_);
  if (fd_ < 0) {
    outcome_.reason = SystemReason(errno);
    // No worker runs in this case, so done_ is set here; otherwise Wait() would never return.
    done_ = true;
    return;
  }
  buffer_.reserve(kWriteSize);
  encoder_ = std::make_unique<GifEncoder>(width_, height_, std::move(palette),
                                          [this](const std::uint8_t* bytes, std::size_t size) {
                                            return Put(bytes, size);
                                          });
  // Started last, since the worker uses the encoder, the buffer and the file at once.
  worker_ = std::thread([this] { Work(); });
}

DemoRecording::~DemoRecording() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      abandoned_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  // After CompleteFile() fd_ is -1 and tempPath_ is empty, so both steps act only on a recording
  // given up before that.
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool DemoRecording::AddFrame(const tk::Bitmap& frame, std::int32_t intervalMs) {
  if (Full()) return false;
  if (frame.Height() != height_ || frame.Width() < width_) {
    // The frames of one recording all have its size; anything else ends it.
    Finish();
    return false;
  }
  GifFrame pixels;
  {
    std::unique_lock lock(mutex_);
    // The wait also ends on done_ or finished_, or a failure of the worker would leave the drawing
    // thread waiting for good.
    changed_.wait(lock, [this] { return done_ || finished_ || queue_.size() < kMostQueued; });
    if (done_ || finished_) return false;
    if (!spare_.empty()) {
      pixels = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  // Copied outside the lock, so the worker can take and return frames meanwhile.
  CopyFrame(frame, width_, pixels);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(pixels), GifDelay(intervalMs)});
  }
  changed_.notify_all();
  ++frames_;
  // The frame that makes frames_ reach kMaxFrames is queued although the answer is false.
  return !Full();
}

void DemoRecording::Finish() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

bool DemoRecording::Done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void DemoRecording::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return done_; });
}

DemoRecording::Outcome DemoRecording::Result() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

// The worker: encodes the frames in the order they came, then completes the file.
void DemoRecording::Work() {
  for (;;) {
    Queued item;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !queue_.empty() || finished_ || abandoned_; });
      // Checked before the queue, so frames still waiting are dropped; the destructor then removes
      // the file.
      if (abandoned_) return;
      // An empty queue here means finished_ is set: the frames queued before Finish() are all
      // encoded by now.
      if (queue_.empty()) break;
      item = std::move(queue_.front());
      queue_.erase(queue_.begin());
    }
    // Wakes an AddFrame() that waits for room. The one condition variable serves different waits,
    // so waking a single thread could reach the wrong one.
    changed_.notify_all();
    const bool encoded = encoder_->AddFrame(item.pixels, item.delay);
    std::lock_guard lock(mutex_);
    spare_.push_back(std::move(item.pixels));
    if (!encoded) {
      // A failed recording takes no more frames.
      finished_ = true;
      queue_.clear();
      break;
    }
  }
  changed_.notify_all();
  // Called without the lock: FailWith() and PlaceFile() take mutex_ themselves, and locking it
  // twice in one thread would hang.
  const bool written = CompleteFile();
  {
    std::lock_guard lock(mutex_);
    outcome_.written = written;
    // Set under the same lock as written, so whoever sees done_ also sees the final outcome.
    done_ = true;
  }
  changed_.notify_all();
}

bool DemoRecording::Put(const std::uint8_t* bytes, std::size_t size) {
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  // The buffer may pass the limit before it goes out: 262000 bytes held and 500 more make 262500,
  // at least 262144, so all of them are written.
  return buffer_.size() < kWriteSize || Flush();
}

bool DemoRecording::Flush() {
  std::size_t offset = 0;
  while (offset < buffer_.size()) {
    // write() may take only a part: of 1000 bytes with 600 taken, the next round starts at offset
    // 600 with 400 left.
    const ssize_t n = ::write(fd_, buffer_.data() + offset, buffer_.size() - offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      FailWith(SystemReason(n < 0 ? errno : ENOSPC));
      return false;
    }
    offset += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  return true;
}

void DemoRecording::FailWith(const std::string& reason) {
  std::lock_guard lock(mutex_);
  // The first reason stays, as later failures are often only its consequences.
  if (outcome_.reason.empty()) outcome_.reason = reason;
}

// The rest of the encoded bytes go out and reach the disk before the file takes
// its name; on any failure the temporary file is removed.
bool DemoRecording::CompleteFile() {
  bool ok = encoder_->Finish() && Flush();
  // If Flush() failed, its system reason is already stored and this one changes nothing.
  if (!ok) FailWith(encoder_->Error());
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(fd_) != 0) {
    FailWith(SystemReason(errno));
    ok = false;
  }
  const int closed = ::close(fd_);
  // Cleared even when close() failed: the number may soon belong to another file, which a second
  // close would hit.
  fd_ = -1;
  if (ok && closed != 0) {
    FailWith(SystemReason(errno));
    ok = false;
  }
  if (ok) ok = PlaceFile();
  if (!ok) ::unlink(tempPath_.c_str());
  tempPath_.clear();
  return ok;
}

bool DemoRecording::PlaceFile() {
  if (naming_ == Naming::Replace) {
    if (std::rename(tempPath_.c_str(), path_.c_str()) == 0) return true;
    FailWith(SystemReason(errno));
    return false;
  }
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string name = n == 1 ? path_ : NumberedName(path_, n);
    // The check and the rename are one step, so a file that appears meanwhile is not overwritten.
    // With "demo.gif" and "demo-2.gif" present, n = 1 and 2 give EEXIST and n = 3 takes
    // "demo-3.gif".
    if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      std::lock_guard lock(mutex_);
      outcome_.path = name;
      return true;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system that cannot refuse to replace: the name is looked at first.
    std::error_code error;
    if (std::filesystem::exists(name, error)) continue;
    if (std::rename(tempPath_.c_str(), name.c_str()) == 0) {
      std::lock_guard lock(mutex_);
      outcome_.path = name;
      return true;
    }
    break;
  }
  FailWith(SystemReason(errno));
  return false;
}
