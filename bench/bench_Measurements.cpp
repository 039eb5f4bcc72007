// The exact measurements: the simplest roots of the largest squared distances, the
// lines of four far points, and the model information of the largest model.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/LargestModel.h"
#include "geometry/ExactValues.h"
#include "geometry/Measurements.h"
#include "geometry/ModelSummary.h"

namespace {

// Squared distances of points anywhere in the 32-bit range: below 3·(2^32 - 1)².
void BM_SimplifyRootOfLargestSquares(benchmark::State& state) {
  std::mt19937_64 random(29);
  std::uniform_int_distribution<long> coordinate(-2147483648l, 2147483647l);
  std::vector<mpz_class> squares;
  for (int i = 0; i < 256; ++i) {
    mpz_class sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const mpz_class d = mpz_class(coordinate(random)) - coordinate(random);
      sum += d * d;
    }
    squares.push_back(sum);
  }
  std::size_t next = 0, unsimplified = 0, roots = 0;
  for (auto _ : state) {
    const Root root = SimplifyRoot(squares[next++ % squares.size()]);
    unsimplified += root.simplest ? 0 : 1;
    ++roots;
    benchmark::DoNotOptimize(root);
  }
  state.counters["unsimplified"] = static_cast<double>(unsimplified) / static_cast<double>(roots);
}
BENCHMARK(BM_SimplifyRootOfLargestSquares)->Unit(benchmark::kMicrosecond);

// What the measurement window does at a change: four points at large coordinates.
void BM_MeasureFourFarPoints(benchmark::State& state) {
  WireModel model;
  const char* items[] = {"0| X=-2147483648| Y=12345| Z=2147483647| COL=clred",
                         "1| X=2147483647| Y=-98765431| Z=-7| COL=clred",
                         "2| X=1000000007| Y=2147483000| Z=-2000000011| COL=clred",
                         "3| X=-1234567891| Y=-2147483648| Z=999999937| COL=clred"};
  for (int i = 0; i < 4; ++i) {
    model.PointList.Append(items[i]);
    model.PointUsed.Set(i, true);
  }
  for (auto _ : state) benchmark::DoNotOptimize(MeasurementLines(model, {"0", "1", "2", "3"}));
}
BENCHMARK(BM_MeasureFourFarPoints)->Unit(benchmark::kMillisecond);

void BM_ModelSummaryOfLargestModel(benchmark::State& state) {
  WireModel model;
  const LargestModel largest;
  model.PointList.Assign(largest.points.Items());
  model.LineList.Assign(largest.lines.Items());
  for (int i = 0; i < model.PointList.Count(); ++i) model.PointUsed.Set(i, true);
  for (int i = 0; i < model.LineList.Count(); ++i) model.LineUsed.Set(i, true);
  for (auto _ : state) benchmark::DoNotOptimize(ModelSummaryLines(model));
}
BENCHMARK(BM_ModelSummaryOfLargestModel)->Unit(benchmark::kMillisecond);

}  // namespace
