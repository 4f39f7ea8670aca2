// The full redraw of the three orthographic views for a model of 10,000
// rows of 80 points each (closed polygons spread over the views). A full
// redraw runs after every edit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/startup.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "views/ortho_redraw.h"

namespace {

using namespace selkirn;

void BuildModel() {
  static bool built = false;
  if (built) return;
  built = true;
  const auto home = std::filesystem::temp_directory_path() / "selkirn-views-bench";
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  constexpr int kRows = 10000, kPoints = 80;
  for (int i = 0; i < kRows; ++i) {
    const int32_t r = 2 + i;
    ElementRecord& e = ElementTable(r);
    e.ElementType = TypeElement;
    e.TreeLevel = 2;
    e.DisplayState = DisplayShown;
    e.Position = {float(i % 100) * 3 - 150, float(i / 100) * 2 - 100, float(i % 37) * 4 - 70};
    MemberKindOf(r) = KindClosedPolygon;
    PointCountOf(r) = kPoints;
    for (int k = 1; k <= kPoints; ++k) {
      const double a = 2 * 3.14159265358979 * k / kPoints;
      PointTable(r, k) = {float(12 * std::cos(a)), float(8 * std::sin(a)), float(12 * std::sin(a))};
    }
  }
  RowCount = float(kRows + 1);
}

void BM_RedrawThreeOrthographicViews(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) {
    RedrawOrthoView(TopView());
    RedrawOrthoView(FrontView());
    RedrawOrthoView(SideView());
  }
  state.SetItemsProcessed(state.iterations() * 3 * 10000 * 80);
}
BENCHMARK(BM_RedrawThreeOrthographicViews)->Unit(benchmark::kMillisecond);

}  // namespace
