#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "bench/LargestModel.h"
#include "demo/DemoFrame.h"
#include "demo/GifEncoder.h"
#include "demo/Legend.h"
#include "geometry/M3D.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The demonstration of the largest model on a 1024 x 768 screen: perspective on,
// all six angles turning, the title, and the legend values.
DemoFrameInput LargestModelDemo() {
  const LargestModel& model = Model();
  DemoFrameInput input;
  input.screenWidth = kScreenWidth;
  input.points = &model.points;
  input.lines = &model.lines;
  input.settings.perspective = true;
  input.settings.distance = 1000;
  input.settings.centreX = kScreenWidth / 2;
  input.settings.centreY = kScreenHeight / 2;
  input.settings.pivotX = 50;
  input.settings.steps = {1, 2, 3, 1, 1, 1};
  input.title = "Презентация";
  input.interval = 55;
  input.stepTexts = {"1", "2", "3", "1", "1", "1"};
  return input;
}

// One frame of the demonstration of the largest model, with the legend picture
// (the one drawn beside the benchmark, when it is there), and the finished frame
// put onto the window.
void BM_DemoFrame(benchmark::State& state) {
  DemoFrameInput input = LargestModelDemo();
  ResetRotationCache();
  LegendPicture legend(LegendPlaces());
  tk::Bitmap frame = DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight);
  tk::Bitmap window = DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight);
  DemoFrameBuilder builder;
  builder.Start(input.settings.steps);
  for (auto _ : state) {
    input.legend = legend.Current();
    builder.Draw(input, frame, {});
    std::swap(window, frame);
    benchmark::DoNotOptimize(window.Bits());
  }
  state.counters["legend"] = legend.Current() ? 1 : 0;
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

// The encoding of one frame of the same demonstration into a recording after the
// frame before it: the rectangle that changed, in the palette's colours, through
// giflib's compression. Two successive frames take turns.
void BM_GifFrame(benchmark::State& state) {
  DemoFrameInput input = LargestModelDemo();
  ResetRotationCache();
  LegendPicture legend(LegendPlaces());
  input.legend = legend.Current();
  tk::Bitmap picture = DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight);
  DemoFrameBuilder builder;
  builder.Start(input.settings.steps);
  GifFrame first, second;
  builder.Draw(input, picture, {});
  CopyFrame(picture, kScreenWidth, first);
  builder.Draw(input, picture, {});
  CopyFrame(picture, kScreenWidth, second);

  std::size_t bytes = 0;
  GifEncoder encoder(kScreenWidth, kScreenHeight, GifPalette(input.legend),
                     [&bytes](const std::uint8_t*, std::size_t size) {
                       bytes += size;
                       return true;
                     });
  encoder.AddFrame(first, GifDelay(input.interval));
  // `second` comes back holding the first frame, and so on: each frame follows the other.
  for (auto _ : state) encoder.AddFrame(second, GifDelay(input.interval));
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GifFrame)->Unit(benchmark::kMillisecond);

// A whole recording: 72 frames of the largest model turning by 5 degrees a frame
// about the vertical axis, drawn and encoded; the file's size in bytes.
void BM_GifRecording(benchmark::State& state) {
  constexpr int kFrames = 72;
  DemoFrameInput input = LargestModelDemo();
  input.settings.steps = {0, 0, 5, 0, 0, 0};
  input.stepTexts = {"0", "0", "5", "0", "0", "0"};
  ResetRotationCache();
  tk::Bitmap picture = DemoFrameBuilder::MakeFrameImage(kScreenWidth, kScreenHeight);
  GifFrame frame;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    DemoFrameBuilder builder;
    builder.Start(input.settings.steps);
    GifEncoder encoder(kScreenWidth, kScreenHeight, GifPalette(),
                       [&bytes](const std::uint8_t*, std::size_t size) {
                         bytes += size;
                         return true;
                       });
    for (int k = 0; k < kFrames; ++k) {
      builder.Draw(input, picture, {});
      CopyFrame(picture, kScreenWidth, frame);
      encoder.AddFrame(frame, GifDelay(input.interval));
    }
    encoder.Finish();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GifRecording)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
