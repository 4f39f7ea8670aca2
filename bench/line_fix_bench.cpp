// The overlays of the line and column fixes on a closed Bezier solid of 7
// control rows by 238 columns: the handle row the line fix shows in one view
// (238 boxes and their knot lines, drawn twice so the picture is restored),
// and the column overlay's last drawing in the three views.
#include <benchmark/benchmark.h>

#include "bench_solid.h"
#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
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
  bench::StartWithClosedSolid("line-fix");
  ChildCountOf(2) = 3;
  RowCount = 5;
  CurrentRow = 2;
  ViewZoom = 1;
}

void BM_HandleRowOverlayTwice(benchmark::State& state) {
  BuildSolid();
  for (auto _ : state) {
    DrawHorizontalLineHandlesTop(4, 118);
    DrawHorizontalLineHandlesTop(4, 118);
  }
}
BENCHMARK(BM_HandleRowOverlayTwice);

void BM_ColumnOverlayInThreeViews(benchmark::State& state) {
  BuildSolid();
  for (auto _ : state) SwitchControlLineOverlay(4, 40);
}
BENCHMARK(BM_ColumnOverlayInThreeViews);

}  // namespace
