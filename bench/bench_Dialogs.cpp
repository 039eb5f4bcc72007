// The point and line dialogs at the largest model: opening with a copy of 20001 items,
// and the rebuild with the preview that every keystroke in a dialog runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "toolkit/HeadlessHost.h"
#include "constructor/Constructor_3D.h"
#include "ui/BaseM.h"
#include "ui/Line.h"
#include "ui/Point.h"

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
  const PreviewSource* sources[] = {Form5, Form6};
  if (source >= 0) p.main.StartPreview(*sources[source]);
  for (auto _ : state) p.main.RebuildObject();
}
BENCHMARK(BM_RebuildWithPreview)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The solid constructor opened on the cube, to the first picture it shows. Before
// each opening the user had typed into every field, so that the opening resets them
// all, as the first opening does.
void BM_OpenSolidConstructor(benchmark::State& state) {
  LargestProgram p;
  p.host.AnswerModal("TForm10", [&state](tk::Form&) {
    state.PauseTiming();
    for (tk::Edit* edit : {&Form10->Edit1, &Form10->Edit2, &Form10->Edit3, &Form10->Edit4, &Form10->Edit5,
                           &Form10->Edit6, &Form10->Edit7, &Form10->Edit8, &Form10->Edit9, &Form10->Edit10,
                           &Form10->Edit11})
      edit->SetText("7");
  });
  for (auto _ : state) {
    p.host.Choose(*p.main.N54);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSolidConstructor)->Unit(benchmark::kMillisecond);

}  // namespace
