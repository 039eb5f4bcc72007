// Opening and saving a project through the main window on the headless host: the
// largest file of 20001 points and 20001 segments, and one of half its size. An
// opening includes its rebuild.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Program.h"
#include "bench/BenchFolder.h"
#include "bench/LargestModel.h"
#include "project/ProjectFile.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

namespace {

const BenchFolder& Folder() {
  static const BenchFolder folder;
  return folder;
}

// The first `count` points and segments of the largest model, seen in perspective
// from the angles of the rebuild benchmarks, in interpretative mode.
std::string ProjectFileOf(int count) {
  const std::string path = (Folder().path / ("model" + std::to_string(count) + ".txt")).string();
  if (std::filesystem::exists(path)) return path;
  const LargestModel& model = Model();
  ProjectData data;
  data.distance = "1000";
  data.angleX = "10";
  data.angleY = "20";
  data.angleZ = "30";
  for (int i = 0; i < count; ++i) {
    data.points.push_back(model.points.Get(i));
    // A segment of the half file joins points of the half file.
    data.lines.push_back(std::to_string(i) + "| P1=" + std::to_string(model.firstPoints[i] % count) +
                         "| P2=" + std::to_string(model.secondPoints[i] % count) + "| COL=clred");
  }
  data.axisLinesCaption = kAxisLinesOn;
  data.modeCaption = kModeInterpretative;
  if (!WriteProjectFile(path, data).ok) std::abort();
  return path;
}

struct HeadlessProgram {
  tk::HeadlessHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  TForm1& main = program->MainForm();
};

void BM_OpenProject(benchmark::State& state) {
  const std::string path = ProjectFileOf(static_cast<int>(state.range(0)));
  HeadlessProgram p;
  p.host.AnswerFileDialog = [&path](tk::FileDialog&) { return std::optional<std::string>(path); };
  for (auto _ : state) {
    p.host.Choose(*p.main.N3);
    state.PauseTiming();
    if (p.main.PointList.Count() != state.range(0)) state.SkipWithError("not opened");
    p.host.Choose(*p.main.N6);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenProject)->Arg(20001)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reading Open does: the items in a block of each list's own, with their numbers.
void BM_ReadProjectFile(benchmark::State& state) {
  const std::string path = ProjectFileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ProjectItems items;
    ProjectReadResult read = ReadProjectFile(path, items);
    benchmark::DoNotOptimize(items.points.text.data());
  }
}
BENCHMARK(BM_ReadProjectFile)->Arg(20001)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
  const std::string path = ProjectFileOf(static_cast<int>(state.range(0)));
  const std::string saved = (Folder().path / ("saved" + std::to_string(state.range(0)) + ".txt")).string();
  HeadlessProgram p;
  p.host.AnswerFileDialog = [&path](tk::FileDialog&) { return std::optional<std::string>(path); };
  p.host.Choose(*p.main.N3);
  for (auto _ : state) p.main.SaveProject(saved);
  if (p.main.Caption() != kCaptionPrefix + saved) state.SkipWithError("not saved");
}
BENCHMARK(BM_SaveProject)->Arg(20001)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
