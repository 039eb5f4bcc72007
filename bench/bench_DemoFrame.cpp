#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/LargestModel.h"
#include "demo/DemoFrame.h"
#include "demo/Legend.h"
#include "geometry/M3D.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// One frame of the demonstration of the largest model on a 1024 x 768 screen:
// perspective on, all six angles turning, the title, the legend picture (the one
// drawn beside the benchmark, when it is there) with its values, and the finished
// frame put onto the window.
void BM_DemoFrame(benchmark::State& state) {
  const LargestModel& model = Model();
  DemoFrameInput input;
  input.screenWidth = kScreenWidth;
  input.points = &model.points;
  input.lines = &model.lines;
  input.keptPoints = &model.keptPoints;
  input.keptLines = &model.keptLines;
  input.settings.perspective = true;
  input.settings.distance = 1000;
  input.settings.centreX = kScreenWidth / 2;
  input.settings.centreY = kScreenHeight / 2;
  input.settings.pivotX = 50;
  input.settings.steps = {1, 2, 3, 1, 1, 1};
  input.title = "Презентация";
  input.interval = 55;
  input.stepTexts = {"1", "2", "3", "1", "1", "1"};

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

}  // namespace
