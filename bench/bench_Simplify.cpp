#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/UndoRedo.h"
#include "model/Colors.h"
#include "model/ModelHistory.h"
#include "simplify/Recreate.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

namespace {

constexpr int kLargestCount = 20001;
constexpr int kHalfCount = 10000;
constexpr int kBallRadius = 190;

// `count` points, half of them copies of earlier ones, and `count` segments between
// random points, a third of them copies of earlier segments. Always the same model
// for a count.
struct RepeatingModel {
  std::vector<std::string> points, lines;

  explicit RepeatingModel(int count) {
    std::mt19937 random(6001);
    std::uniform_int_distribution<int> coordinate(-kBallRadius, kBallRadius);
    std::uniform_int_distribution<int> colorIndex(0, kColorCount - 1);
    std::vector<std::string> pointKeys, lineKeys;
    std::string color;
    for (int n = 0; n < count; ++n) {
      std::string key;
      if (n > 0 && n % 2 == 1) {
        key = pointKeys[std::uniform_int_distribution<std::size_t>(0, pointKeys.size() - 1)(random)];
      } else {
        ColorNameByIndex(colorIndex(random), color);
        key = "| X=" + std::to_string(coordinate(random)) + "| Y=" + std::to_string(coordinate(random)) +
              "| Z=" + std::to_string(coordinate(random)) + "| COL=" + color;
      }
      pointKeys.push_back(key);
      points.push_back(std::to_string(n) + key);
    }
    std::uniform_int_distribution<int> pointNumber(0, count - 1);
    for (int n = 0; n < count; ++n) {
      std::string key;
      if (n > 0 && n % 3 == 2) {
        key = lineKeys[std::uniform_int_distribution<std::size_t>(0, lineKeys.size() - 1)(random)];
      } else {
        ColorNameByIndex(colorIndex(random), color);
        key = "| P1=" + std::to_string(pointNumber(random)) + "| P2=" + std::to_string(pointNumber(random)) +
              "| COL=" + color;
      }
      lineKeys.push_back(key);
      lines.push_back(std::to_string(n) + key);
    }
  }
};

// The model put into the program as an opening puts it: no step of the history.
void Load(TForm1& main, const RepeatingModel& model) {
  ModelHistory::StartOver loaded(main.History);
  main.model.PointList.Assign(model.points);
  main.model.LineList.Assign(model.lines);
  for (int n = 0; n < kLargestCount; ++n) main.PointUsed.Set(n, n < static_cast<int>(model.points.size()));
  for (int n = 0; n < kLargestCount; ++n) main.LineUsed.Set(n, n < static_cast<int>(model.lines.size()));
}

// "Упростить проект" on that model, open in the whole program, in interpretative mode.
// The user action ends as the event dispatch ends it, with its step of the history.
void Simplify(benchmark::State& state, const RepeatingModel& model) {
  tk::HeadlessHost host;
  Program program;
  TForm1& main = program.MainForm();
  host.Choose(*main.N2);
  for (auto _ : state) {
    state.PauseTiming();
    Load(main, model);
    state.ResumeTiming();
    Form11->Button1Click();
    main.History.EndAction();
    benchmark::DoNotOptimize(main.Image1.Picture().Bits());
  }
  int pointsLeft = 0, linesLeft = 0;
  for (int n = 0; n < kLargestCount; ++n) pointsLeft += main.PointUsed.Get(n);
  for (int n = 0; n < kLargestCount; ++n) linesLeft += main.LineUsed.Get(n);
  state.counters["points left"] = pointsLeft;
  state.counters["segments left"] = linesLeft;
}

void BM_Simplify(benchmark::State& state) {
  static const RepeatingModel model(kLargestCount);
  Simplify(state, model);
}
BENCHMARK(BM_Simplify)->Unit(benchmark::kMillisecond);

// The same at half the size: the work grows no faster than the model.
void BM_SimplifyHalfSize(benchmark::State& state) {
  static const RepeatingModel model(kHalfCount);
  Simplify(state, model);
}
BENCHMARK(BM_SimplifyHalfSize)->Unit(benchmark::kMillisecond);

// "Отменить" and "Повторить" of that simplification.
void BM_UndoSimplification(benchmark::State& state) {
  static const RepeatingModel model(kLargestCount);
  tk::HeadlessHost host;
  Program program;
  TForm1& main = program.MainForm();
  host.Choose(*main.N2);
  Load(main, model);
  Form11->Button1Click();
  main.History.EndAction();
  UndoAndRedo(state, main);
}
BENCHMARK(BM_UndoSimplification)->Unit(benchmark::kMillisecond);

}  // namespace
