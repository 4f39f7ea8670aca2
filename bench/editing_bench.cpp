// The node operations over a whole model of 10,000 rows of 80 points: the
// walk of a numeric node rotation (the engine alone; the repaint is the
// views' benchmark) and a translated and a mirrored copy of every row.
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "editing/mirror_copy.h"
#include "editing/object_transforms.h"
#include "model/state.h"

namespace {

using namespace selkirn;
using bench::kBenchPoints;
using bench::kBenchRows;

constexpr int32_t kFirst = 2, kLast = kBenchRows + 1;

void BM_NodeRotationWalk(benchmark::State& state) {
  bench::BuildBenchModel("editing", KindClosedPolygon);
  EditMode = ModeRotateNodeNumeric;
  ObjectCopyMode = 0;
  for (auto _ : state)
    for (int32_t r = kFirst; r <= kLast; ++r) TransformObject(OpRotate, 1, 1, 1, 0, 0, 0, 10, 20, 30, r);
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchRows} * kBenchPoints);
}
BENCHMARK(BM_NodeRotationWalk)->Unit(benchmark::kMillisecond);

template <class Copy>
void CopyEveryRow(benchmark::State& state, Copy copy) {
  bench::BuildBenchModel("editing", KindClosedPolygon);
  for (auto _ : state) {
    for (int32_t r = kFirst; r <= kLast; ++r) copy(r);
    state.PauseTiming();
    RowCount = float(kLast);  // the copies dropped again
    RowCountVar = kLast;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kBenchRows} * kBenchPoints);
}

void BM_TranslatedCopyOfEveryRow(benchmark::State& state) {
  CopyEveryRow(state, [](int32_t r) { CopyRowTranslated(r, 10, 0, 0); });
}
BENCHMARK(BM_TranslatedCopyOfEveryRow)->Unit(benchmark::kMillisecond);

void BM_MirroredCopyOfEveryRow(benchmark::State& state) {
  CopyEveryRow(state, [](int32_t r) { CopyRowMirrored(r, 2, 0, 0, 0); });
}
BENCHMARK(BM_MirroredCopyOfEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
