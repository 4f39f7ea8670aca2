// The undo history's comparison at the end of a user action, over a model
// of 10,000 rows of 80 points: an action that changed nothing (a click in
// a window) and one that changed a row (the step recorded, then undone so
// that every round starts alike).
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "editing/undo_history.h"
#include "model/state.h"

namespace {

using namespace selkirn;

void BM_ActionThatChangesNothing(benchmark::State& state) {
  bench::BuildBenchModel("undo", KindClosedPolygon);
  ClearUndoHistory();
  for (auto _ : state) {
    BeginUndoStep();
    EndUndoStep();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{bench::kBenchRows});
}
BENCHMARK(BM_ActionThatChangesNothing)->Unit(benchmark::kMicrosecond);

void BM_ActionThatMovesOneRow(benchmark::State& state) {
  bench::BuildBenchModel("undo", KindClosedPolygon);
  ClearUndoHistory();
  for (auto _ : state) {
    BeginUndoStep();
    PointTable(5000, 3).X += 1;
    EndUndoStep();
    state.PauseTiming();
    PointTable(5000, 3).X -= 1;
    ClearUndoHistory();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{bench::kBenchRows});
}
BENCHMARK(BM_ActionThatMovesOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
