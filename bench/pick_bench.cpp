// A rectangle pick of lines over a model of 10,000 rows of 80 points each.
// The box lies where no line is, so the pick tests every segment: the cost
// of a mouse-up in the line-pick mode that finds nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "interaction/rectangle_picks.h"
#include "model/startup.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace {

using namespace selkirn;

constexpr int kRows = 10000, kPoints = 80;

void BuildModel() {
  static bool built = false;
  if (built) return;
  built = true;
  const auto home = std::filesystem::temp_directory_path() / "selkirn-pick-bench";
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  for (int i = 0; i < kRows; ++i) {
    const int32_t r = 2 + i;
    ElementRecord& e = ElementTable(r);
    e.ElementType = TypeElement;
    e.TreeLevel = 2;
    e.DisplayState = DisplayShown;
    e.Position = {float(i % 100) * 3 - 150, float(i / 100) * 2 - 100, float(i % 37) * 4 - 70};
    MemberKindOf(r) = KindOpenLine;
    PointCountOf(r) = kPoints;
    for (int k = 1; k <= kPoints; ++k) {
      const double a = 2 * 3.14159265358979 * k / kPoints;
      PointTable(r, k) = {float(12 * std::cos(a)), float(8 * std::sin(a)), float(12 * std::sin(a))};
    }
  }
  RowCount = float(kRows + 1);
}

void BM_RectanglePickOfLinesFindingNothing(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) {
    int32_t row = 0, segment = 0;
    PickCrossedLineTop(5000, 5000, 5010, 5010, 1, kRows + 1, row, segment);
    benchmark::DoNotOptimize(row);
    benchmark::DoNotOptimize(segment);
  }
  state.SetItemsProcessed(state.iterations() * int64_t{kRows} * (kPoints - 1));
}
BENCHMARK(BM_RectanglePickOfLinesFindingNothing)->Unit(benchmark::kMillisecond);

}  // namespace
