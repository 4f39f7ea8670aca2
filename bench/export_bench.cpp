// The mesh export at the limits of its tables: a Bezier solid of 320
// patches (11,520 vertices, 8,000 quads) and a grid solid of 300 quads,
// each written as one numbered ".x" file. An export should feel immediate.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "export/x_export.h"
#include "program/startup.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/testing.h"

namespace {

using namespace selkirn;

// The folder is made on the first call and kept in a static, so both benchmarks and any repeated
// run share one drive. The variable is set before StartProgram, so the program starts with it in
// place.
void StartEmpty() {
  static const std::string drive = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "selkirn-export-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so pattern then holds the real folder
    // name.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  setenv("SELKIRN_DRIVE_C", drive.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
}

// Takes the row after RowCount and moves both counters to it, so successive calls give consecutive
// rows. Only the point count is set here; the caller fills in the points.
int32_t AppendRow(int16_t type, float kind, int points) {
  const int32_t r = ToIndex(RowCount) + 1;
  RowCount = float(r), RowCountVar = r;
  // Clears what an earlier use of the row left, such as a map file name.
  ElementTable(r) = ElementRecord{};
  ElementTable(r).ElementType = type;
  ElementTable(r).TreeLevel = 2;
  MemberKindOf(r) = kind, SolidNumberOf(r) = 0, PointCountOf(r) = float(points);
  return r;
}

// A cylinder-like net of 49 rows by 61 columns: 16 x 20 = 320 patches.
int32_t BigBezierSolid() {
  // Whole patches need 3n + 1 controls: 3 * 16 + 1 = 49 and 3 * 20 + 1 = 61.
  constexpr int rows = 49, columns = 61;
  const int32_t node = AppendRow(TypeBezierSolid, KindBezierSolidNode, kNodeParameterSlots);
  SolidNumberOf(node) = 1;
  ChildCountOf(node) = rows / 3 + 1;
  SolidRecord& s = SolidTable(1);
  s.Columns = columns, s.Rows = rows, s.FirstGridRow = 1, s.LastGridRow = rows;
  // The angle runs from 0.1 to 6.1 radians, just short of a full turn, so the net stays open.
  for (int a = 1; a <= rows; ++a)
    for (int b = 1; b <= columns; ++b)
      ControlGrid(a, b) = {float(10 * std::cos(b * 0.1)), float(a), float(10 * std::sin(b * 0.1))};
  // Each member holds the knots of one knot row, every third control: m = 17 reads grid row 49, k
  // = 21 column 61.
  for (int m = 1; m <= rows / 3 + 1; ++m) {
    const int32_t r = AppendRow(TypeMember, KindOpenLine, columns / 3 + 1);
    for (int k = 1; k <= columns / 3 + 1; ++k) PointTable(r, k) = ControlGrid(3 * m - 2, 3 * k - 2);
  }
  return node;
}

// 26 closed rings of 12 points: 300 quads, textured with the cylinder wrap.
int32_t BigGridSolid() {
  const int32_t node = AppendRow(TypeSolid, KindSolidNode, kNodeParameterSlots);
  // 26 rings bound 25 bands of 12 quads each, 300 in all.
  ChildCountOf(node) = 26;
  PointTable(node, 2).Y = 2;
  ElementTable(node).MapFileName = "brick.bmp";
  for (int i = 0; i < 26; ++i) {
    const int32_t r = AppendRow(TypeMember, KindClosedPolygon, 12);
    // Twelve steps of 0.52 reach 6.24 radians; the closed kind joins point 12 back to point 1.
    for (int k = 1; k <= 12; ++k) PointTable(r, k) = {float(std::cos(k * 0.52)), float(i), float(std::sin(k * 0.52))};
  }
  return node;
}

void BM_ExportBezierSolid320Patches(benchmark::State& state) {
  StartEmpty();
  const int32_t node = BigBezierSolid();
  // The model is built before the loop, so only the export is timed.
  for (auto _ : state) benchmark::DoNotOptimize(ExportBezierSolidToXFile(node));
}
BENCHMARK(BM_ExportBezierSolid320Patches)->Unit(benchmark::kMillisecond);

void BM_ExportGridSolid300Quads(benchmark::State& state) {
  StartEmpty();
  const int32_t node = BigGridSolid();
  for (auto _ : state) benchmark::DoNotOptimize(ExportGridSolidToXFile(node));
}
BENCHMARK(BM_ExportGridSolid300Quads)->Unit(benchmark::kMillisecond);

}  // namespace
