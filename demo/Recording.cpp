/*
 * Passes finished frames from the drawing thread to one worker, which encodes them and writes the
 * file. AddFrame() copies into a used buffer where there is one and queues it; Work() takes the
 * oldest frame, encodes it and hands the buffer back through spare_. The encoder's bytes return
 * through Put() and collect in buffer_ until Flush() writes them. After the last frame
 * CompleteFile() sends the rest and names the file, and only then does Work() set done_.
 */
#include "demo/Recording.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

// Frames waiting for the worker: when it falls this far behind, the drawing waits.
constexpr std::size_t kMostQueued = 4;
// The encoded bytes go to the file in pieces of this size.
constexpr std::size_t kWriteSize = 1 << 18;
// The plain name counts as the first, so the last one tried ends in "-1000".
constexpr int kMostNames = 1000;

// "demo-2024.gif" with its number n >= 2: "demo-2024-2.gif".
std::string NumberedName(const std::string& path, int n) {
  const std::filesystem::path original(path);
  return original.stem().string() + "-" + std::to_string(n) + original.extension().string();
}

}  // namespace

std::string RecordingPath(const std::string& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // With a year of four digits the name takes 24 characters and its closing zero, which fits in
  // the 32.
  char name[32];
  std::strftime(name, sizeof name, "demo-%Y%m%d-%H%M%S.gif", &local);
  return (std::filesystem::path(folder) / name).string();
}

DemoRecording::DemoRecording(std::string path, Naming naming, int width, int height, GifPalette palette)
    : path_(std::move(path)), naming_(naming), width_(width), height_(height) {
  outcome_.path = path_;
  file_ = std::make_unique<WholeFileWriter>(path_);
  // No worker starts without a file. Setting done_ here makes Wait() return at once and AddFrame()
  // refuse; no lock is needed while there is no second thread.
  if (!file_->Result().ok) {
    outcome_.reason = file_->Result().reason;
    done_ = true;
    return;
  }
  buffer_.reserve(kWriteSize);
  encoder_ = std::make_unique<GifEncoder>(width_, height_, std::move(palette),
                                          [this](const std::uint8_t* bytes, std::size_t size) {
                                            return Put(bytes, size);
                                          });
  // Started last, because Work() uses the encoder and the file without waiting for the
  // constructor.
  worker_ = std::thread([this] { Work(); });
}

DemoRecording::~DemoRecording() {
  // The worker looks at abandoned_ only between frames: it ends the frame in hand first, and a
  // file already being completed is still completed.
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      abandoned_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
}

bool DemoRecording::AddFrame(const tk::Bitmap& frame, std::int32_t intervalMs) {
  if (Full()) return false;
  // A wider frame will do, since only its first width_ columns are copied.
  if (frame.Height() != height_ || frame.Width() < width_) {
    // The frames of one recording all have its size; anything else ends it.
    Finish();
    return false;
  }
  GifFrame pixels;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_ || finished_ || queue_.size() < kMostQueued; });
    if (done_ || finished_) return false;
    if (!spare_.empty()) {
      pixels = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  // Copied without the lock, so that the worker can take and return frames meanwhile.
  CopyFrame(frame, width_, pixels);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(pixels), GifDelay(intervalMs)});
  }
  changed_.notify_all();
  ++frames_;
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
      if (abandoned_) return;
      // finished_ alone does not end the loop: the frames still queued are encoded first.
      if (queue_.empty()) break;
      item = std::move(queue_.front());
      queue_.erase(queue_.begin());
    }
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
  // Called without the lock, because FailWith() and PlaceFile() take it themselves and the mutex
  // cannot be locked twice by one thread.
  const bool written = CompleteFile();
  {
    std::lock_guard lock(mutex_);
    outcome_.written = written;
    done_ = true;
  }
  changed_.notify_all();
}

bool DemoRecording::Put(const std::uint8_t* bytes, std::size_t size) {
  // The bytes are added whole before the size is tested, so a write can exceed kWriteSize: 262000
  // bytes held and 500 new ones go out as 262500, not 262144.
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  return buffer_.size() < kWriteSize || Flush();
}

bool DemoRecording::Flush() {
  const bool written = file_->Write(std::string_view(reinterpret_cast<const char*>(buffer_.data()), buffer_.size()));
  buffer_.clear();
  if (!written) FailWith(file_->Result().reason);
  return written;
}

void DemoRecording::FailWith(const std::string& reason) {
  std::lock_guard lock(mutex_);
  // The first reason stays: a failed write is noted here before the encoder's own error, which
  // follows from it.
  if (outcome_.reason.empty()) outcome_.reason = reason;
}

// The rest of the encoded bytes go out and reach the disk before the file takes
// its name; on any failure nothing of it stays.
bool DemoRecording::CompleteFile() {
  if (!encoder_->Finish()) {
    FailWith(encoder_->Error());
    return false;
  }
  if (!Flush()) return false;
  const bool placed = file_->Finish() && PlaceFile();
  if (!placed) FailWith(file_->Result().reason);
  file_.reset();
  return placed;
}

bool DemoRecording::PlaceFile() {
  if (naming_ == Naming::Replace) return file_->Replace();
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // For "demo.gif" the names tried are "demo.gif", "demo-2.gif", "demo-3.gif" and so on. The
  // attempt to place the file itself tells that a name is taken.
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string name = n == 1 ? std::filesystem::path(path_).filename().string() : NumberedName(path_, n);
    switch (file_->PlaceAsNew(name)) {
      case WholeFileWriter::Placing::Placed: {
        std::lock_guard lock(mutex_);
        outcome_.path = (folder / name).string();
        return true;
      }
      case WholeFileWriter::Placing::Taken:
        continue;
      case WholeFileWriter::Placing::Failed:
        return false;
    }
  }
  // CompleteFile() reports a reason of its own after this one, which stands because it came first.
  FailWith(std::strerror(EEXIST));
  return false;
}
