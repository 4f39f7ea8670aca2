/*
 * Builds small documents for the export tests, drives the program's forms as a user would, and
 * reads the written files back as lines. The Add functions append a node row and then its member
 * rows, and rebuild the tree so that the rows can be clicked. Reading runs in stages: FileLines
 * splits a file, Block drops its header, and Vertices parses the mesh points from a block.
 */
#include "export_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "program/startup.h"
#include "model/tree_mirror.h"
#include "platform/files.h"
#include "tree/form35.h"
#include "tree/tree_view_form.h"

namespace selkirn::testexport {

namespace {
constexpr const char* kFolder = "C:\\Selkirn\\GXDAT\\Xtest";

// A node row as the solid commands leave it: its parameters cleared.
int32_t AddNode(const char* name, int16_t type, float kind, const char* code) {
  const int32_t node = testing_support::AppendTestRow(name, 2, type, kind, kNodeParameterSlots);
  for (int32_t k = 1; k <= kNodeParameterSlots; ++k) PointTable(node, k) = {};
  ElementTable(node).KindCode = code;
  ElementTable(node).Colour = {180, 180, 180};
  return node;
}
}  // namespace

// Tests also call this in mid-test to start a case over. The folder is emptied each time, or a
// file left by the case before could pass for a new export.
void ExportTest::SetUp() {
  testing_support::StartProgramForTest("export");
  std::filesystem::remove_all(platform::MapPath(kFolder));
  platform::EnsureFolder(kFolder);
  // XFileName builds on the same base name, so the two must change together.
  TreeViewForm.Text7.SetText("D9Xfile");
}

// A test may point this variable at another folder; clearing it keeps that from reaching the next
// test.
void ExportTest::TearDown() { ::unsetenv("SELKIRN_DRIVE_D"); }

int32_t ExportTest::AddPolygon(std::initializer_list<Point3> points, Colour3 colour) {
  const int32_t r = testing_support::AppendTestRow("poly", 2, TypeElement, KindClosedPolygon, points);
  ElementTable(r).KindCode = "PL";
  ElementTable(r).Colour = colour;
  RebuildNodeTree();
  return r;
}

int32_t ExportTest::AddGridSolid(const std::vector<std::vector<Point3>>& rings, float kind) {
  const int32_t node = AddNode("solid", TypeSolid, KindSolidNode, "SD");
  ChildCountOf(node) = float(rings.size());
  for (const std::vector<Point3>& ring : rings) {
    // Each row is sized to its own ring, so rings of unequal length can be built to test their
    // refusal.
    const int32_t r = testing_support::AppendTestRow("*ring", 3, TypeMember, kind, int(ring.size()));
    for (size_t k = 0; k < ring.size(); ++k) PointTable(r, int32_t(k + 1)) = ring[k];
  }
  RebuildNodeTree();
  return node;
}

std::vector<Point3> ExportTest::Diamond(float y, float s) { return {{s, y, 0}, {0, y, s}, {-s, y, 0}, {0, y, -s}}; }

int32_t ExportTest::AddBezierNet(int32_t rows, int32_t columns) {
  const int32_t node = AddNode("bez", TypeBezierSolid, KindBezierSolidNode, "BE");
  // Neighbouring patches share their edge points, so sizes of the form 3n + 1 fit: 4 rows give 2
  // knot rows, 7 columns give 3 knots.
  const int32_t knotRows = rows / 3 + 1, knotColumns = columns / 3 + 1;
  ChildCountOf(node) = float(knotRows);
  SolidNumberOf(node) = 1;
  // Record 1 and the grid from row 1 are used on every call, so a second net in the same document
  // overwrites the first one's data.
  SolidRecord& s = SolidTable(1);
  s.Columns = float(columns), s.Rows = float(rows), s.FirstGridRow = 1, s.LastGridRow = float(rows);
  for (int32_t a = 1; a <= rows; ++a)
    for (int32_t b = 1; b <= columns; ++b) ControlGrid(a, b) = {float(b - 1), 0, float(a - 1)};
  for (int32_t m = 1; m <= knotRows; ++m) {
    const int32_t r = testing_support::AppendTestRow("*knots", 3, TypeMember, KindOpenLine, knotColumns);
    // Every third control point is a knot: k = 1, 2, 3 picks columns 1, 4 and 7.
    for (int32_t k = 1; k <= knotColumns; ++k) PointTable(r, k) = ControlGrid(3 * m - 2, 3 * k - 2);
  }
  RebuildNodeTree();
  return node;
}

std::string ExportFilePath(const std::string& name) {
  return platform::MapPath(std::string(kFolder) + "\\" + name);
}

std::string XFileName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "D9Xfile%06d.x", k);
  return name;
}

void PressXfileMake(int32_t row) {
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  // Cleared after the selection and before the press, so the boxes read later come from the export
  // alone.
  pt::ClearBoxes();
  pt::Click(TreeViewForm.Command31);
}

void MakeCloneInTree(int32_t master, int32_t row, const char* x, const char* y, const char* z) {
  RebuildNodeTree();
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(master));
  pt::Click(TreeViewForm.Command10);
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  pt::Click(TreeViewForm.Command27);
  pt::Type(Form35.Text1, x);
  pt::Type(Form35.Text2, y);
  pt::Type(Form35.Text3, z);
  pt::Click(Form35.Command1);
}

bool ExportTest::Exported(const std::string& name) { return std::filesystem::exists(ExportFilePath(name)); }

std::vector<std::string> ExportTest::FileLines(const std::string& name) {
  std::ifstream in(ExportFilePath(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find("\r\n", start);
    // An unended last line fails the test and is left out of the result; a missing file gives no
    // lines.
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> ExportTest::Block(const std::string& name) {
  std::vector<std::string> lines = FileLines(name);
  EXPECT_GE(lines.size(), 133u);
  // The expectation above does not stop the function, so this return keeps the iterator within the
  // list. Exactly 133 lines give an empty block.
  if (lines.size() < 133) return {};
  return std::vector<std::string>(lines.begin() + 133, lines.end());
}

std::vector<Point3> ExportTest::Vertices(const std::vector<std::string>& block) {
  std::vector<Point3> v;
  int count = 0;
  if (block.size() < 2 || std::sscanf(block[1].c_str(), "%d", &count) != 1) return v;
  for (int k = 0; k < count && size_t(k + 2) < block.size(); ++k) {
    Point3 p;
    // Blanks before numbers are skipped, so " 0; 0;-1;," reads as (0, 0, -1). A line that does not
    // parse is dropped, leaving fewer points than the count.
    if (std::sscanf(block[size_t(k + 2)].c_str(), "%f;%f;%f", &p.X, &p.Y, &p.Z) == 3) v.push_back(p);
  }
  return v;
}

}  // namespace selkirn::testexport
