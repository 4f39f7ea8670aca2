// A real reader loads what the export writes: the asset importer's "info"
// on an exported polygon, grid solid, Bezier solid and a joined file. The
// importer gives every face corner a vertex of its own, so its vertex count
// is the number of corners.
#include <cstdio>
#include <regex>

#include "export/form40.h"
#include "export/x_export.h"
#include "export_fixture.h"
#include "model/solids.h"
#include "model/tree_mirror.h"
#include "tree/tree_view_form.h"

namespace selkirn::testexport {
namespace {

struct ReaderCounts {
  int meshes = -1, vertices = -1, faces = -1;
  std::string output;
};

// Runs "assimp info" without post-processing on a file of the export folder.
ReaderCounts ReadWithImporter(const std::string& name) {
  ReaderCounts counts;
  const std::string command = "assimp info '" + ExportFilePath(name) + "' -r 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return counts;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) counts.output += buffer;
  ::pclose(pipe);
  const auto number = [&](const char* label) {
    std::smatch m;
    return std::regex_search(counts.output, m, std::regex(std::string(label) + ":\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
  };
  counts.meshes = number("Meshes"), counts.vertices = number("Vertices"), counts.faces = number("Faces");
  return counts;
}

using ExportReader = ExportTest;

TEST_F(ExportReader, TheImporterLoadsEveryKindOfExport) {
  // A pentagon fan, a closed grid solid of three rings, a Bezier solid made
  // by the solid command from three square rings.
  ASSERT_TRUE(ExportPolygonToXFile(AddPolygon({{0, 0, 0}, {2, 0, 0}, {3, 0, 2}, {1, 0, 3}, {-1, 0, 2}})));
  const int32_t grid = AddGridSolid({Diamond(0), Diamond(1), Diamond(2)});
  PointTable(grid, 2).Y = 2;  // textured, the cylinder wrap
  ElementTable(grid).MapFileName = "brick.bmp";
  ASSERT_TRUE(ExportGridSolidToXFile(grid));
  const int32_t node = testing_support::AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
  ChildCountOf(node) = 3;
  for (float y : {0.0f, 10.0f, 20.0f})
    testing_support::AppendTestRow("ring", 3, TypeElement, KindClosedPolygon, {{0, y, 0}, {10, y, 0}, {10, y, 10}, {0, y, 10}});
  RebuildNodeTree();
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  ASSERT_TRUE(ExportBezierSolidToXFile(node));

  const struct {
    const char* name;
    int vertices, faces;
  } files[] = {{"D9Xfile000001.x", 15, 5}, {"D9Xfile000002.x", 32, 8}, {"D9Xfile000003.x", -1, -1}};
  int totalVertices = 0, totalFaces = 0;
  for (const auto& f : files) {
    const ReaderCounts c = ReadWithImporter(f.name);
    SCOPED_TRACE(c.output);
    EXPECT_EQ(c.meshes, 1) << f.name;
    if (f.vertices >= 0) {
      EXPECT_EQ(c.vertices, f.vertices) << f.name;
      EXPECT_EQ(c.faces, f.faces) << f.name;
    }
    totalVertices += c.vertices, totalFaces += c.faces;
  }
  // The Bezier solid: 25 quads per patch, four corners each.
  const ReaderCounts bezier = ReadWithImporter("D9Xfile000003.x");
  EXPECT_GT(bezier.faces, 0);
  EXPECT_EQ(bezier.faces % 25, 0);
  EXPECT_EQ(bezier.vertices, bezier.faces * 4);

  // The three joined as frames of one file.
  pt::Click(TreeViewForm.Command33);  // XfileFrame
  pt::Type(Form40.Text2, "1");
  pt::Type(Form40.Text3, "3");
  pt::Click(Form40.Command1);
  ASSERT_FALSE(pt::Messages().empty());
  ASSERT_EQ(pt::Messages().back(), "C:\\Selkirn\\GXDAT\\Xtest\\sample.x");
  const ReaderCounts joined = ReadWithImporter("sample.x");
  SCOPED_TRACE(joined.output);
  EXPECT_EQ(joined.meshes, 3);
  EXPECT_EQ(joined.vertices, totalVertices);
  EXPECT_EQ(joined.faces, totalFaces);
}

}  // namespace
}  // namespace selkirn::testexport
