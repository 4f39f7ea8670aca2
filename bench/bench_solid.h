// The closed Bezier solid the drag and line-fix benchmarks work on: the
// program started headless (drive C: in a temporary folder of its own), node
// row 2 a Bezier solid with its member row 3 a closed polygon, and a net of
// kSolidRows control rows by kSolidColumns columns, rings of 79 points
// stacked along Y. Header-only: every bench .cpp is its own executable.
#pragma once
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/startup.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace selkirn::bench {

inline constexpr int kSolidColumns = 238, kSolidRows = 7;

// `tag` names the temporary folder. The caller sets what it adds (row
// count, current row, zoom) and builds only once.
inline void StartWithClosedSolid(const std::string& tag) {
  const auto home = std::filesystem::temp_directory_path() / ("selkirn-" + tag + "-bench");
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  ElementRecord& node = ElementTable(2);
  node.ElementType = TypeBezierSolid;
  node.CurveFlag = 1;
  SolidNumberOf(2) = 1;
  MemberKindOf(3) = KindClosedPolygon;
  SolidRecord& s = SolidTable(1);
  s.Columns = kSolidColumns;
  s.Rows = kSolidRows;
  s.FirstGridRow = 1;
  s.LastGridRow = kSolidRows;
  for (int r = 1; r <= kSolidRows; ++r)
    for (int j = 1; j <= kSolidColumns; ++j) {
      const double a = 2 * 3.14159265358979 * (j - 1) / (kSolidColumns - 1);
      ControlGrid(r, j) = {float(90 * std::cos(a)), float(10 * r), float(90 * std::sin(a))};
    }
}

}  // namespace selkirn::bench
