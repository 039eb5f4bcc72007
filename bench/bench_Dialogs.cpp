// The point and line dialogs at the largest model: opening with a copy of 20001 items,
// and the rebuild with the preview that every keystroke in a dialog runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"
#include "ui/Line.h"
#include "ui/Point.h"
#include "ui/Program.h"

namespace {

constexpr int kCount = 20001;

// The whole program on the headless host with 20001 points on a circle and 20001
// segments between them.
struct LargestProgram {
  tk::HeadlessHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  TForm1& main = program->MainForm();

  LargestProgram() {
    host.Choose(*main.N2);
    ModelHistory::StartOver loaded(main.History);
    std::vector<std::string> points, lines;
    for (int i = 0; i < kCount; ++i) {
      points.push_back(std::to_string(i) + "| X=0| Y=" + std::to_string(i % 401 - 200) +
                       "| Z=" + std::to_string(i / 101 - 100) + "| COL=clwhite");
      lines.push_back(std::to_string(i) + "| P1=" + std::to_string(i) + "| P2=" + std::to_string((i * 7) % kCount) +
                      "| COL=clred");
      main.PointUsed.Set(i, true);
      main.LineUsed.Set(i, true);
    }
    main.PointList.Assign(std::move(points));
    main.LineList.Assign(std::move(lines));
  }
};

// Delete mode opens without a rebuild: the copy of the list and the layout alone.
void BM_PointDialogOpensWithTheLargestList(benchmark::State& state) {
  LargestProgram p;
  for (auto _ : state) {
    p.host.Choose(*p.main.N21);
    benchmark::DoNotOptimize(Form5->ListBox2.Items().Count());
  }
}
BENCHMARK(BM_PointDialogOpensWithTheLargestList)->Unit(benchmark::kMillisecond);

// One keystroke in an open dialog: the whole rebuild, with the preview of the source
// given by the argument, or without any preview (-1).
void BM_RebuildWithPreview(benchmark::State& state) {
  LargestProgram p;
  const int source = static_cast<int>(state.range(0));
  Form5->Edit4.SetText("clred");
  Form6->Edit2.SetText("5");
  Form6->Edit3.SetText("17");
  Form6->Edit4.SetText("clblue");
  p.main.PreviewActive = source >= 0;
  p.main.PreviewSource = source;
  for (auto _ : state) p.main.RebuildObject();
}
BENCHMARK(BM_RebuildWithPreview)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
