// Many items at once at the size of the largest model, through the headless host as
// a user does them: a turned copy of 10,000 points with their segments, and the paste
// of the largest model's text into an empty project. Each is one action with one
// rebuild; compare them with BM_RebuildObject of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/LargestModel.h"
#include "model/CopyPaste.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"
#include "app/Program.h"
#include "ui/Transform.h"

namespace {

constexpr int kHalf = 10000;

// The whole program with a new project, viewed as BM_RebuildObject views its model:
// in perspective at the distance 1000, turned by 10, 20 and 30 degrees.
struct Session {
  tk::HeadlessHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  TForm1& main = program->MainForm();

  Session() {
    host.Choose(*main.N2);
    main.Edit5.SetText("10");
    main.Edit6.SetText("20");
    main.Edit7.SetText("30");
  }
  // The model's items, put straight into the lists, as no step of the history.
  void Load(std::vector<std::string> points, std::vector<std::string> lines) {
    ModelHistory::StartOver loaded(main.History);
    for (std::size_t i = 0; i < points.size(); ++i) main.PointUsed.Set(static_cast<long long>(i), true);
    for (std::size_t j = 0; j < lines.size(); ++j) main.LineUsed.Set(static_cast<long long>(j), true);
    main.PointList.Assign(std::move(points));
    main.LineList.Assign(std::move(lines));
  }
};

// "Применить" of the transformation window on 10,000 points, all of the project, and
// 10,000 segments between them: one copy, turned about X, Y and Z by 10, 20 and 30
// degrees about the middle of their box, written after the ends of the lists, and
// the picture of the 20,000 points and segments drawn once as the window closes. The
// opening and the undo that follows each application are not timed.
void BM_TransformCopyRing(benchmark::State& state) {
  Session s;
  const LargestModel& model = Model();
  std::vector<std::string> points(model.points.Items().begin(), model.points.Items().begin() + kHalf);
  std::vector<std::string> lines;
  for (int j = 0; j < kHalf; ++j)
    lines.push_back(std::to_string(j) + "| P1=" + std::to_string(j) + "| P2=" + std::to_string((j * 7 + 1) % kHalf) +
                    "| COL=clred");
  s.Load(std::move(points), std::move(lines));
  TForm17& window = *Form17;
  window.ListBox1.SetItemIndex(1);  // "Поворот"
  window.Edit5.SetText("10");
  window.Edit6.SetText("20");
  window.Edit7.SetText("30");
  window.CheckBox2.SetChecked(true);
  window.Edit14.SetText("1");
  s.host.AnswerModal("TForm17", [&](tk::Form&) {
    state.ResumeTiming();
    s.host.Click(window.BitBtn1);
  });
  for (auto _ : state) {
    state.PauseTiming();
    s.host.Choose(*s.main.N87);  // timed from the click to the picture drawn at the closing
    state.PauseTiming();
    if (s.main.PointList.Count() != 2 * kHalf || s.main.LineList.Count() != 2 * kHalf) {
      state.SkipWithError("no copy was made");
      break;
    }
    s.main.N81Click();
    state.ResumeTiming();
  }
  if (!s.host.Messages().empty()) state.SkipWithError(s.host.Messages()[0].text.c_str());
}
BENCHMARK(BM_TransformCopyRing)->Unit(benchmark::kMillisecond);

// Ctrl+V of the largest model's procedure text, 20,001 NewPoint and 20,001 NewLine
// lines, into an empty project: read, checked, appended, selected, and drawn once.
void BM_PasteLargest(benchmark::State& state) {
  Session s;
  const LargestModel& model = Model();
  {
    WireModel copied;
    copied.PointList.Assign(model.points.Items());
    copied.LineList.Assign(model.lines.Items());
    std::vector<int> points(kPointCount), lines(kLineCount);
    for (int i = 0; i < kPointCount; ++i) points[static_cast<std::size_t>(i)] = i;
    for (int j = 0; j < kLineCount; ++j) lines[static_cast<std::size_t>(j)] = j;
    s.host.SetClipboardText(CopyText(copied, points, lines));
  }
  for (auto _ : state) {
    s.host.Choose(*s.main.N84);
    state.PauseTiming();
    if (s.main.PointList.Count() != kPointCount || s.main.LineList.Count() != kLineCount) {
      state.SkipWithError("nothing was pasted");
      break;
    }
    s.main.N81Click();
    state.ResumeTiming();
  }
  state.counters["bytes of text"] = static_cast<double>(s.host.ClipboardText().size());
  if (!s.host.Messages().empty()) state.SkipWithError(s.host.Messages()[0].text.c_str());
}
BENCHMARK(BM_PasteLargest)->Unit(benchmark::kMillisecond);

}  // namespace
