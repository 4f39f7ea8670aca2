#include "model_start.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "model/startup.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace selkirn::testing_support {

void StartProgramForTest(const std::string& tag) {
  const auto home = std::filesystem::temp_directory_path() / ("selkirn-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
}

int32_t AppendTestRow(const std::string& name, int16_t level, int16_t type, float memberKind, int pointCount) {
  const int32_t r = ToIndex(RowCount) + 1;
  RowCount = float(r);
  RowCountVar = r;
  ElementRecord& e = ElementTable(r);
  e = ElementRecord{};
  e.Name = name;
  e.TreeLevel = level;
  e.ElementType = type;
  MemberKindOf(r) = memberKind;
  SolidNumberOf(r) = 0;
  PointCountOf(r) = float(pointCount);
  return r;
}

}  // namespace selkirn::testing_support
