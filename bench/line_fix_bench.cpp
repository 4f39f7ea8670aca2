// The overlays of the line and column fixes on a closed Bezier solid of 7
// control rows by 238 columns: the handle row the line fix shows in one view
// (238 boxes and their knot lines, drawn twice so the picture is restored),
// and the column overlay's last drawing in the three views.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
#include "model/startup.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "views/view_state.h"

namespace {

using namespace selkirn;

constexpr int kColumns = 238, kRows = 7;

void BuildSolid() {
  static bool built = false;
  if (built) return;
  built = true;
  const auto home = std::filesystem::temp_directory_path() / "selkirn-line-fix-bench";
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  ElementTable(2).ElementType = TypeBezierSolid;
  ElementTable(2).CurveFlag = 1;
  SolidNumberOf(2) = 1;
  ChildCountOf(2) = 3;
  MemberKindOf(3) = KindClosedPolygon;
  SolidRecord& s = SolidTable(1);
  s.Columns = kColumns;
  s.Rows = kRows;
  s.FirstGridRow = 1;
  s.LastGridRow = kRows;
  for (int r = 1; r <= kRows; ++r)
    for (int j = 1; j <= kColumns; ++j) {
      const double a = 2 * 3.14159265358979 * (j - 1) / (kColumns - 1);
      ControlGrid(r, j) = {float(90 * std::cos(a)), float(10 * r), float(90 * std::sin(a))};
    }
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
