// The fixture of the mesh export tests: a started program with an empty
// document and an empty export folder, rows written as the creation and
// solid commands leave them, and the exported files read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model_start.h"
#include "model/tables.h"
#include "platform/testing.h"

namespace selkirn::testexport {

namespace pt = platform::testing;

// The Linux path of a file of the export folder.
std::string ExportFilePath(const std::string& name);
// The exported file of number k.
std::string XFileName(int k);
// XfileMake on the row, as the user selects it in the tree as it stands
// and presses it; the message boxes shown before are cleared.
void PressXfileMake(int32_t row);
// 親ｸﾛｰﾝ on the master, 子ｸﾛｰﾝ on the row, its place typed into the
// placement window and taken with OK (the tree rebuilt first).
void MakeCloneInTree(int32_t master, int32_t row, const char* x, const char* y, const char* z);

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A closed polygon element with the points.
  static int32_t AddPolygon(std::initializer_list<Point3> points, Colour3 colour = {180, 180, 180});
  // A grid solid node with a member ring per point list; `kind` is the
  // member kind of the rings.
  static int32_t AddGridSolid(const std::vector<std::vector<Point3>>& rings, float kind = KindClosedPolygon);
  // A square ring (1,y,0), (0,y,1), (-1,y,0), (0,y,-1) scaled by s.
  static std::vector<Point3> Diamond(float y, float s = 1);
  // A Bezier solid node over a net of rows x columns control points,
  // net point (a, b) at (b, 0, a) unless given, with rows / 3 + 1 member
  // rows (knot rows), each of columns / 3 + 1 points along X.
  static int32_t AddBezierNet(int32_t rows, int32_t columns);

  // The lines of an exported file after its 133 header lines.
  static std::vector<std::string> Block(const std::string& name);
  // The vertices of a block: the count on its second line, then one
  // "x; y; z;" line each, as written (z mirrored).
  static std::vector<Point3> Vertices(const std::vector<std::string>& block);
  // All lines of a file of the export folder.
  static std::vector<std::string> FileLines(const std::string& name);
  static bool Exported(const std::string& name);
};

}  // namespace selkirn::testexport
