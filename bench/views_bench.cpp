// The full redraws of the three orthographic views and of the perspective
// view for a model of 10,000 rows of 80 points each (closed polygons spread
// over the views). A full redraw runs after every edit, and the perspective
// one at every mouse step of the rotation display.
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "views/redraw.h"
#include "views/persp.h"

namespace {

using namespace selkirn;
using bench::kBenchPoints;
using bench::kBenchRows;

void BM_RedrawThreeOrthographicViews(benchmark::State& state) {
  bench::BuildBenchModel("views", KindClosedPolygon);
  for (auto _ : state) RedrawOrthoViews();
  state.SetItemsProcessed(state.iterations() * 3 * int64_t{kBenchRows} * kBenchPoints);
}
BENCHMARK(BM_RedrawThreeOrthographicViews)->Unit(benchmark::kMillisecond);

void BM_RedrawPerspectiveView(benchmark::State& state) {
  bench::BuildBenchModel("views", KindClosedPolygon);
  for (auto _ : state) RedrawPerspView();
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchRows} * kBenchPoints);
}
BENCHMARK(BM_RedrawPerspectiveView)->Unit(benchmark::kMillisecond);

}  // namespace
