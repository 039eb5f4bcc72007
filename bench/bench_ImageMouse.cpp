// Dragging in the object image at the largest model, through the headless host: the
// moves that come while a rebuild runs are merged into one move and one rebuild.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/LargestModel.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

namespace {

constexpr int kCentre = 229;
constexpr int kMovesPerPass = 100;

// The whole program with the largest model, viewed as BM_RebuildObject views it:
// in perspective at the distance 1000, turned by 10, 20 and 30 degrees.
struct LargestProgram {
  tk::HeadlessHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  TForm1& main = program->MainForm();

  LargestProgram() {
    host.Choose(*main.N2);
    const LargestModel& model = Model();
    for (int i = 0; i < model.points.Count(); ++i) main.PointUsed.Set(i, true);
    for (int i = 0; i < model.lines.Count(); ++i) main.LineUsed.Set(i, true);
    main.PointList.Assign(model.points.Items());
    main.LineList.Assign(model.lines.Items());
    main.Edit5.SetText("10");
    main.Edit6.SetText("20");
    main.Edit7.SetText("30");
  }
};

// One pass of the event loop during a drag: 100 moves of one pixel each, across and
// down, queued while the last rebuild ran, then told as one. The drag goes back and
// forth, so that it stays near the picture.
void BM_DragAtLargestModel(benchmark::State& state) {
  LargestProgram p;
  tk::Image& image = p.main.Image1;
  p.host.MouseDown(image, kCentre, kCentre);
  int x = kCentre, y = kCentre, step = 1;
  const std::string angleBefore = p.main.Edit7.Text();
  for (auto _ : state) {
    for (int i = 0; i < kMovesPerPass; ++i) p.host.MouseMove(image, x += step, y += step);
    p.host.ProcessEvents();
    step = -step;
  }
  p.host.MouseUp(image, x, y);
  if (p.main.Edit7.Text() == angleBefore && state.iterations() % 2 == 1) state.SkipWithError("the view did not turn");
  if (!p.host.Messages().empty()) state.SkipWithError(p.host.Messages()[0].text.c_str());
}
BENCHMARK(BM_DragAtLargestModel)->Unit(benchmark::kMillisecond);

}  // namespace
