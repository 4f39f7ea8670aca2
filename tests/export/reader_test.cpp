// A real reader loads what the export writes: the asset importer's "info"
// on an exported polygon, grid solid, Bezier solid and a joined file. The
// importer gives every face corner a vertex of its own, so its vertex count
// is the number of corners. What it reads of a closed solid faces outward,
// and a clone reads as its master's shape where the views draw the clone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/primitive_templates.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "export/form40.h"
#include "export/x_export.h"
#include "export_fixture.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "tree/form35.h"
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

// What the importer reads of a mesh's sides, seen from the centroid of its
// vertices: the faces whose corners turn anticlockwise seen from outside
// (their right-hand normal points away from the centroid) and those that
// turn the other way, the corner normals that point away and those that
// point back. Faces without area and zero normals count as neither.
struct ImporterSides {
  int outwardFaces = 0, inwardFaces = 0, outwardNormals = 0, inwardNormals = 0;
  std::vector<Point3> vertices;
};

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec Minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Has the importer write the file again as OBJ, which it does in its own
// right-handed frame, z turned back, and reads the sides off that.
ImporterSides ReadSidesWithImporter(const std::string& name) {
  ImporterSides sides;
  const std::string obj = ExportFilePath(name + ".obj");
  const std::string command = "assimp export '" + ExportFilePath(name) + "' '" + obj + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return sides;
  std::ifstream in(obj);
  std::vector<Vec> v, vn;
  std::vector<std::vector<std::pair<int, int>>> faces;  // (vertex, normal) per corner, from 0
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string tag;
    words >> tag;
    Vec p;
    if (tag == "v" && words >> p.x >> p.y >> p.z) v.push_back(p);
    if (tag == "vn" && words >> p.x >> p.y >> p.z) vn.push_back(p);
    if (tag != "f") continue;
    std::vector<std::pair<int, int>> corners;
    for (std::string corner; words >> corner;) {
      int vertex = 0, normal = 0;
      const size_t slash = corner.rfind('/');
      vertex = std::stoi(corner);
      if (slash != std::string::npos && slash + 1 < corner.size()) normal = std::stoi(corner.substr(slash + 1));
      corners.push_back({vertex - 1, normal - 1});
    }
    faces.push_back(corners);
  }
  if (v.empty()) return sides;
  Vec c;
  for (const Vec& p : v) c = {c.x + p.x, c.y + p.y, c.z + p.z};
  c = {c.x / double(v.size()), c.y / double(v.size()), c.z / double(v.size())};
  for (const Vec& p : v) sides.vertices.push_back({float(p.x), float(p.y), float(p.z)});
  for (const auto& corners : faces) {
    Vec area, centre;  // Newell's normal
    for (size_t k = 0; k < corners.size(); ++k) {
      const Vec& a = v.at(size_t(corners[k].first));
      const Vec& b = v.at(size_t(corners[(k + 1) % corners.size()].first));
      area = {area.x + (a.y - b.y) * (a.z + b.z), area.y + (a.z - b.z) * (a.x + b.x), area.z + (a.x - b.x) * (a.y + b.y)};
      centre = {centre.x + a.x, centre.y + a.y, centre.z + a.z};
    }
    centre = {centre.x / double(corners.size()), centre.y / double(corners.size()), centre.z / double(corners.size())};
    if (Dot(area, area) > 1e-12) {
      const double side = Dot(area, Minus(centre, c));
      sides.outwardFaces += side > 0, sides.inwardFaces += side < 0;
    }
    for (const auto& [vertex, normal] : corners) {
      if (normal < 0) continue;
      const double side = Dot(vn.at(size_t(normal)), Minus(v.at(size_t(vertex)), c));
      sides.outwardNormals += side > 0, sides.inwardNormals += side < 0;
    }
  }
  return sides;
}

using ExportReader = ExportTest;

// The exported file of number k.
std::string XFileName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "D9Xfile%06d.x", k);
  return name;
}

// XfileMake on the row, as the user selects it in the tree and presses it.
void ExportFromTree(int32_t row) {
  RebuildNodeTree();
  pt::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  pt::ClearBoxes();
  pt::Click(TreeViewForm.Command31);
}

// Every closed solid the program makes or the user builds reads as facing
// outward, whichever way its rings run; the winding of a sphere's first
// ring (its pole, one point) and the order of a grid solid's rings do not
// turn it inside out.
TEST_F(ExportReader, EveryClosedSolidShowsItsOutside) {
  const auto sphere = [](int16_t view) {
    return [view] {
      const int32_t node = ToIndex(RowCount) + 1;
      TemplateRadius = 50;
      PrimitiveTemplate(0, 0) = {40, 0, 40};
      BuildSphereTemplate(view == 1 ? OrthoView::Top : view == 2 ? OrthoView::Front : OrthoView::Side, 50);
      EXPECT_TRUE(MakeBezierSphereArcs(view));
      return node;
    };
  };
  const auto cylinder = [](int16_t view) {
    return [view] {
      const int32_t node = ToIndex(RowCount) + 1;
      TemplateRadius = 30;
      PrimitiveTemplate(0, 0) = {0, 0, 0};
      BuildCylinderTemplate(view == 1 ? OrthoView::Top : view == 2 ? OrthoView::Front : OrthoView::Side, 30,
                            CylinderHeight);
      EXPECT_TRUE(MakeBezierCylinder(view));
      return node;
    };
  };
  // Three square rings up Y, or down it, made a Bezier solid.
  const auto squares = [](bool down) {
    return [down] {
      const int32_t node = testing_support::AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
      ChildCountOf(node) = 3;
      for (float y : {0.0f, 10.0f, 20.0f})
        testing_support::AppendTestRow("ring", 3, TypeElement, KindClosedPolygon,
                                       {{0, down ? -y : y, 0}, {10, down ? -y : y, 0}, {10, down ? -y : y, 10}, {0, down ? -y : y, 10}});
      RebuildNodeTree();
      EXPECT_TRUE(MakeBezierSolidFromNode(node));
      return node;
    };
  };
  // Diamonds turning one way or the other, stacked up or down.
  const auto grid = [](bool turned, bool down) {
    return [turned, down] {
      std::vector<std::vector<Point3>> rings;
      for (float y : {0.0f, 1.0f, 2.0f}) {
        std::vector<Point3> ring = Diamond(down ? -y : y, 1 + y / 4);
        if (turned) std::reverse(ring.begin(), ring.end());
        rings.push_back(ring);
      }
      return AddGridSolid(rings);
    };
  };
  const struct {
    const char* what;
    std::function<int32_t()> make;
  } solids[] = {
      {"a sphere of the top view", sphere(1)},
      {"a sphere of the front view", sphere(2)},
      {"a sphere of the side view", sphere(3)},
      {"a cylinder of the top view", cylinder(1)},
      {"a cylinder of the front view", cylinder(2)},
      {"a cylinder of the side view", cylinder(3)},
      {"a solid of revolution",
       [] {
         const int32_t profile = testing_support::AppendTestRow(
             "prof", 2, TypeElement, KindOpenLine, {{10, 0, 0}, {12, 5, 0}, {14, 10, 0}, {12, 15, 0}, {10, 20, 0}});
         RebuildNodeTree();
         MakeRevolvedSolid(profile);
         return profile + 1;
       }},
      {"a Bezier solid of rings going up", squares(false)},
      {"a Bezier solid of rings going down", squares(true)},
      {"a grid solid of rings going up", grid(false, false)},
      {"a grid solid of rings going down", grid(false, true)},
      {"a grid solid of turned rings going up", grid(true, false)},
      {"a grid solid of turned rings going down", grid(true, true)},
  };
  int number = 0;
  for (const auto& s : solids) {
    SCOPED_TRACE(s.what);
    const int32_t node = s.make();
    ExportFromTree(node);
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{platform::Str(node) + "行をDirectX9用へ変換"});
    const ImporterSides sides = ReadSidesWithImporter(XFileName(++number));
    EXPECT_GT(sides.outwardFaces, 0);
    EXPECT_EQ(sides.inwardFaces, 0);
    EXPECT_GT(sides.outwardNormals, 0);
    EXPECT_EQ(sides.inwardNormals, 0);
  }
}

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
