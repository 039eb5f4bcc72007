#pragma once
// "Отменить" and "Повторить" of the main window's last step, as often as the benchmark
// runs, each redrawing the picture as in interpretative mode: the time of one of them
// is the counter "step".
#include <benchmark/benchmark.h>

#include "ui/BaseM.h"

inline void UndoAndRedo(benchmark::State& state, TForm1& main) {
  for (auto _ : state) {
    main.N81Click();
    main.N82Click();
    benchmark::DoNotOptimize(main.Image1.Picture().Bits());
  }
  state.counters["step"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["history bytes"] = static_cast<double>(main.History.BytesUsed());
}
