// The undo history's comparison at the end of a user action, over a model
// of 10,000 rows of 80 points: an action that changed nothing (a click in
// a window) and one that changed a row (the step recorded, then undone so
// that every round starts alike). Then the whole model (24,000 rows of 80
// points and a net over every control row): an action that changed
// nothing, and the largest step there is, every row and control row
// changed at once, taken as a step and stepped back; the "held_MB" counter
// is the memory the step holds. Each benchmark sets up the model it needs,
// so that they may run in any order.
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "editing/undo_history.h"
#include "model/state.h"
#include "model/tables.h"

namespace {

using namespace selkirn;

// The model of kBenchRows rows, without the whole model's rows and net.
void UseBenchRows() {
  bench::BuildBenchModel("undo", KindClosedPolygon);
  RowCount = float(bench::kBenchRows + 1);
  SolidTable(1) = {};
  LastUsedGridRow = 0;
}

void BM_ActionThatChangesNothing(benchmark::State& state) {
  UseBenchRows();
  ClearUndoHistory();
  for (auto _ : state) {
    BeginUndoStep();
    EndUndoStep();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{bench::kBenchRows});
}
BENCHMARK(BM_ActionThatChangesNothing)->Unit(benchmark::kMicrosecond);

void BM_ActionThatMovesOneRow(benchmark::State& state) {
  UseBenchRows();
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

// Rows up to the table's last, and a net over the whole control grid.
void FillWholeModel() {
  bench::BuildBenchModel("undo", KindClosedPolygon);
  for (int32_t r = bench::kBenchRows + 2; r <= kLastRow; ++r) {
    ElementTable(r) = ElementTable(r - bench::kBenchRows);
    for (int k = 0; k <= kLastPointSlot; ++k) PointTable(r, k) = PointTable(r - bench::kBenchRows, k);
  }
  RowCount = float(kLastRow);
  SolidRecord& s = SolidTable(1);
  s.Columns = float(kLastGridColumn);
  s.Rows = float(kLastGridRow);
  s.FirstGridRow = 1;
  s.LastGridRow = float(kLastGridRow);
  for (int32_t g = 1; g <= kLastGridRow; ++g)
    for (int32_t c = 1; c <= kLastGridColumn; ++c) ControlGrid(g, c) = {float(c), float(g), 0};
  LastUsedGridRow = float(kLastGridRow);
}

void MoveWholeModel(float dx) {
  for (int32_t r = 2; r <= kLastRow; ++r)
    for (int k = 1; k <= bench::kBenchPoints; ++k) PointTable(r, k).X += dx;
  for (int32_t g = 1; g <= kLastGridRow; ++g)
    for (int32_t c = 1; c <= kLastGridColumn; ++c) ControlGrid(g, c).X += dx;
}

void BM_ActionThatChangesNothingOnTheWholeModel(benchmark::State& state) {
  FillWholeModel();
  ClearUndoHistory();
  for (auto _ : state) {
    BeginUndoStep();
    EndUndoStep();
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kLastRow});
}
BENCHMARK(BM_ActionThatChangesNothingOnTheWholeModel)->Unit(benchmark::kMicrosecond);

void BM_StepOverTheWholeModel(benchmark::State& state) {
  FillWholeModel();
  ClearUndoHistory();
  size_t held = 0;
  for (auto _ : state) {
    BeginUndoStep();
    MoveWholeModel(1);
    EndUndoStep();
    state.PauseTiming();
    held = UndoHistoryBytes();
    MoveWholeModel(-1);
    ClearUndoHistory();
    state.ResumeTiming();
  }
  state.counters["held_MB"] = double(held) / double(1 << 20);
}
BENCHMARK(BM_StepOverTheWholeModel)->Unit(benchmark::kMillisecond);

void BM_StepBackOverTheWholeModel(benchmark::State& state) {
  FillWholeModel();
  ClearUndoHistory();
  for (auto _ : state) {
    state.PauseTiming();
    BeginUndoStep();
    MoveWholeModel(1);
    EndUndoStep();
    state.ResumeTiming();
    StepUndoBack();
    state.PauseTiming();
    ClearUndoHistory();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StepBackOverTheWholeModel)->Unit(benchmark::kMillisecond);

}  // namespace
