#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "demo/GifEncoder.h"
#include "project/WholeFile.h"
#include "toolkit/Bitmap.h"

// A recording of the demonstration into an animated GIF file. The frames are
// encoded on a worker thread that owns copies of the finished frames: the thread
// that draws them only copies each one and goes on. The file is written whole or
// not at all: it grows as an unnamed temporary file beside its place and takes its
// name only once everything is written and on the disk.
class DemoRecording {
 public:
  // A recording stops by itself after this many frames.
  static constexpr int kMaxFrames = 3000;

  // What happens when a file of the name is there already.
  enum class Naming {
    Replace,  // the recording replaces it
    Keep,     // the recording takes the name with "-2", "-3" ... before ".gif"
  };

  // A recording of frames of width x height pixels into `path`, in the colours of
  // `palette`. A file that cannot be made fails the recording at once.
  DemoRecording(std::string path, Naming naming, int width, int height, GifPalette palette);
  // An unfinished recording is given up: the worker stops and the temporary file goes.
  ~DemoRecording();
  DemoRecording(const DemoRecording&) = delete;
  DemoRecording& operator=(const DemoRecording&) = delete;

  // Copies the first `width` columns of `frame`, to be shown for `intervalMs`.
  // False when the recording takes no more frames: it has failed, it is finished
  // or it holds kMaxFrames (the frame that filled it was taken).
  bool AddFrame(const tk::Bitmap& frame, std::int32_t intervalMs);
  int Frames() const { return frames_; }
  bool Full() const { return frames_ >= kMaxFrames; }

  // No more frames: the worker encodes those it holds and completes the file.
  void Finish();
  // Whether the file is complete or the recording has failed.
  bool Done() const;
  void Wait();

  struct Outcome {
    bool written = false;
    std::string path;    // where the file is, or was to be
    std::string reason;  // why it could not be written
  };
  // The outcome once Done().
  Outcome Result() const;

 private:
  struct Queued {
    GifFrame pixels;
    int delay = 0;
  };
  void Work();
  bool Put(const std::uint8_t* bytes, std::size_t size);
  bool Flush();
  bool CompleteFile();
  bool PlaceFile();
  void FailWith(const std::string& reason);

  const std::string path_;
  const Naming naming_;
  const int width_, height_;
  std::unique_ptr<WholeFileWriter> file_;  // used by the worker once it runs
  std::vector<std::uint8_t> buffer_;  // bytes not yet written to the file
  int frames_ = 0;

  // Shared with the worker under the lock.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Queued> queue_;   // frames to encode, oldest first
  std::vector<GifFrame> spare_;  // buffers to copy the next frames into
  bool finished_ = false;        // no more frames are taken: Finish() or a failure
  bool abandoned_ = false;       // the recording is given up unfinished
  bool done_ = false;            // the file is complete or the recording has failed
  Outcome outcome_;

  std::unique_ptr<GifEncoder> encoder_;  // used by the worker alone
  std::thread worker_;
};

// demo-YYYYMMDD-HHMMSS.gif in `folder`, by the local time now.
std::string RecordingPath(const std::string& folder);
