#include "model_start.h"

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "files/model_writer.h"
#include "model/solids.h"
#include "program/startup.h"
#include "model/state.h"
#include "views/view_mapping.h"
#include "model/tree_mirror.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/state_reset.h"

namespace selkirn::testing_support {

void CentreViewsAtOrigin() {
  ViewZoom = 1;
  ViewPanX = ViewPanY = ViewPanZ = 0;
  for (int i = 0; i < 3; ++i) SetViewCentre(*AllViews()[i]);
}

void StartProgramForTest(const std::string& tag) {
  const auto home = std::filesystem::temp_directory_path() / ("selkirn-" + tag + "-" + std::to_string(::getpid()));
  // A folder of this name left by an earlier process that had the same
  // process number (one killed, say) holds its files: it is emptied at its
  // first use here, and taken away when this process ends.
  static std::set<std::string> prepared;
  if (prepared.empty()) std::atexit([] {
      std::error_code ignored;
      for (const std::string& folder : prepared) std::filesystem::remove_all(folder, ignored);
    });
  if (prepared.insert(home.string()).second) std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  StartFreshProgram();
}

void StartFreshProgram() {
  ResetProgramForTest();
  StartProgram();
}

namespace {

std::string LoadedForms() {
  std::string names;
  for (const platform::Form* form : platform::Form::All())
    if (form->IsLoaded()) names += " " + form->Name();
  return names;
}

// An unload handler may reach a window unloaded before it and so load it
// again (the tree window's puts back a pending cut and redraws the views):
// unloading goes on until no window is left loaded, or the next start would
// find that window loaded, skip its load and keep values of this run.
void UnloadEveryForm() {
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses && !LoadedForms().empty(); ++pass)
    for (platform::Form* form : std::vector<platform::Form*>(platform::Form::All()))
      if (form->IsLoaded()) form->Unload();
  const std::string left = LoadedForms();
  if (!left.empty()) ADD_FAILURE() << "windows loaded again by each unload:" << left;
}

}  // namespace

void ResetProgramForTest() {
  // A new start: every window as designed, the pictures blank, every global
  // and table as a new process holds them (after the windows' unload
  // handlers, which may change them).
  platform::testing::Reset();
  UnloadEveryForm();
  platform::ResetProgramState();
  const std::string loaded = LoadedForms();
  if (!loaded.empty()) ADD_FAILURE() << "the reset of the globals loaded" << loaded;
  platform::testing::Reset();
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

int32_t AppendTestRow(const std::string& name, int16_t level, int16_t type, float memberKind,
                      std::initializer_list<Point3> points, Point3 position) {
  const int32_t r = AppendTestRow(name, level, type, memberKind, int(points.size()));
  ElementTable(r).Position = position;
  int32_t k = 0;
  for (const Point3& p : points) PointTable(r, ++k) = p;
  return r;
}

int32_t AppendRingNode(float half, float spacing, float lift, int rings) {
  const int32_t node = AppendTestRow("ring", 2, TypeGroup, KindPointSet, {});
  ChildCountOf(node) = float(rings);
  for (int k = 0; k < rings; ++k) {
    const float y = lift + spacing * float(k);
    AppendTestRow("m", 3, TypeElement, KindClosedPolygon,
                  {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}});
  }
  RebuildNodeTree();
  return node;
}

std::string SavedModelBytes(const std::string& path) {
  EXPECT_TRUE(SaveModelFile(path));
  std::ifstream in(platform::MapPath(path), std::ios::binary);
  std::ostringstream bytes;  // in blocks: a character at a time costs seconds under the sanitizers
  bytes << in.rdbuf();
  return bytes.str();
}

void BuildMixedModel() {
  AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {40, 0, 10}, {60, 5, 30}});
  AppendTestRow("poly", 2, TypeElement, KindClosedPolygon, {{-30, 0, -30}, {-10, 0, -30}, {-20, 0, -10}}, {5, 0, 5});
  MakeSolidFromNode(AppendRingNode(5, 10, 0));
  MakeBezierSolidFromNode(AppendRingNode(5, 10, 40));
  RebuildNodeTree();
}

}  // namespace selkirn::testing_support
