// One mouse step of the Bezier control-point drags on a closed solid of 7
// control rows by 238 columns (rings of 79 points), the step on any row of
// the net, and the patch rebuild that ends the edit. A step erases and redraws two segments in the three
// views with the handle overlays; its cost does not grow with the row.
#include <benchmark/benchmark.h>

#include "bench_solid.h"
#include "bezier_edit/bezier_point_drags.h"
#include "geometry/patch_interior.h"
#include "program/startup.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "views/view_state.h"

namespace {

using namespace selkirn;

constexpr int kColumns = bench::kSolidColumns, kRows = bench::kSolidRows;

void BuildSolid() {
  static bool built = false;
  if (built) return;
  built = true;
  bench::StartWithClosedSolid("bezier-drag");
  RowCount = 3;
  CurrentRow = 2;
  ViewZoom = 1;
}

void BM_SmoothKnotDragStep(benchmark::State& state) {
  BuildSolid();
  int i = 0;
  for (auto _ : state) {
    DragPoint(1, 1).X = float(40 + (i++ & 7));
    DragPoint(1, 1).Z = 20;
    int32_t column = 118;
    DragBezierControlPointTop(3, column);
  }
}
BENCHMARK(BM_SmoothKnotDragStep)->Unit(benchmark::kMicrosecond);

void BM_ColumnDragStep(benchmark::State& state) {
  BuildSolid();
  int i = 0;
  for (auto _ : state) {
    DragPoint(1, 1).Y = float(30 + (i++ & 7));
    DragPoint(1, 1).Z = 20;
    int32_t row = 4, knot = 40;
    DragBezierColumnPoint(row, knot, 3);
  }
}
BENCHMARK(BM_ColumnDragStep)->Unit(benchmark::kMicrosecond);

// A front-view step on a handle row of the net, with the control lines
// editable: a knot and its two segments.
void BM_GridRowDragStep(benchmark::State& state) {
  BuildSolid();
  int i = 0;
  for (auto _ : state) {
    DragPoint(1, 1).X = float(40 + (i++ & 7));
    DragPoint(1, 1).Y = 25;
    DragGridRowPointFront(2, 118);
  }
}
BENCHMARK(BM_GridRowDragStep)->Unit(benchmark::kMicrosecond);

void BM_PatchRebuildOfTheNet(benchmark::State& state) {
  BuildSolid();
  for (auto _ : state) BuildPatchInteriorPointsInGrid(ControlGrid, 1, kRows, kColumns);
}
BENCHMARK(BM_PatchRebuildOfTheNet)->Unit(benchmark::kMicrosecond);

}  // namespace
