// A rectangle pick of lines over a model of 10,000 rows of 80 points each.
// The box lies where no line is, so the pick tests every segment: the cost
// of a mouse-up in the line-pick mode that finds nothing.
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "interaction/rectangle_picks.h"

namespace {

using namespace selkirn;
using bench::kBenchPoints;
using bench::kBenchRows;

void BM_RectanglePickOfLinesFindingNothing(benchmark::State& state) {
  bench::BuildBenchModel("pick", KindOpenLine);
  for (auto _ : state) {
    int32_t row = 0, segment = 0;
    PickCrossedLineTop(5000, 5000, 5010, 5010, 1, kBenchRows + 1, row, segment);
    benchmark::DoNotOptimize(row);
    benchmark::DoNotOptimize(segment);
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchRows} * (kBenchPoints - 1));
}
BENCHMARK(BM_RectanglePickOfLinesFindingNothing)->Unit(benchmark::kMillisecond);

}  // namespace
