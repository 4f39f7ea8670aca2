// The model the benchmarks work on: the program started headless (drive C:
// in a temporary folder of its own) with kBenchRows element rows of
// kBenchPoints points each from row 2, ellipses spread over the views by
// their positions. Header-only: every bench .cpp is its own executable.
#pragma once
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/startup.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace selkirn::bench {

inline constexpr int kBenchRows = 10000, kBenchPoints = 80;

// Builds the model once per run; later calls keep it. `tag` names the
// temporary folder, `memberKind` is the kind of every row.
inline void BuildBenchModel(const std::string& tag, float memberKind) {
  static bool built = false;
  if (built) return;
  built = true;
  const auto home = std::filesystem::temp_directory_path() / ("selkirn-" + tag + "-bench");
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  for (int i = 0; i < kBenchRows; ++i) {
    const int32_t r = 2 + i;
    ElementRecord& e = ElementTable(r);
    e.ElementType = TypeElement;
    e.TreeLevel = 2;
    e.DisplayState = DisplayShown;
    e.Position = {float(i % 100) * 3 - 150, float(i / 100) * 2 - 100, float(i % 37) * 4 - 70};
    MemberKindOf(r) = memberKind;
    PointCountOf(r) = kBenchPoints;
    for (int k = 1; k <= kBenchPoints; ++k) {
      const double a = 2 * 3.14159265358979 * k / kBenchPoints;
      PointTable(r, k) = {float(12 * std::cos(a)), float(8 * std::sin(a)), float(12 * std::sin(a))};
    }
  }
  RowCount = float(kBenchRows + 1);
}

}  // namespace selkirn::bench
