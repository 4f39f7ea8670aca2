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
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn::testexport {
namespace {

struct ReaderCounts {
  int meshes = -1, vertices = -1, faces = -1;
  std::string primitives;  // the kinds of face read, run together ("linestriangles")
  std::string output;
};

// Runs "assimp info" on a file of the export folder, without
// post-processing unless `processed`: then the importer sorts the faces by
// kind, one mesh each, and finds the faces whose corners fall together.
ReaderCounts ReadWithImporter(const std::string& name, bool processed = false) {
  ReaderCounts counts;
  const std::string command = "assimp info '" + ExportFilePath(name) + "'" + (processed ? "" : " -r") + " 2>&1";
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
  std::smatch kinds;
  if (std::regex_search(counts.output, kinds, std::regex("Primitive Types:[ \\t]*(\\S*)"))) counts.primitives = kinds[1];
  return counts;
}

// What the importer reads of a mesh's sides, seen from the centroid of its
// vertices: the faces whose corners turn anticlockwise seen from outside
// (their right-hand normal points away from the centroid) and those that
// turn the other way, the corner normals that point away and those that
// point back. Faces without area and zero normals (counted apart) are
// neither.
struct ImporterSides {
  int outwardFaces = 0, inwardFaces = 0, outwardNormals = 0, inwardNormals = 0, zeroNormals = 0;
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
      const Vec& n = vn.at(size_t(normal));
      const double side = Dot(n, Minus(v.at(size_t(vertex)), c));
      sides.outwardNormals += side > 0, sides.inwardNormals += side < 0, sides.zeroNormals += Dot(n, n) == 0;
    }
  }
  return sides;
}

using ExportReader = ExportTest;

// XfileMake on rows the test wrote itself: the tree shows them first.
void ExportFromTree(int32_t row) {
  RebuildNodeTree();
  PressXfileMake(row);
}

// The solids made from the templates of the view (1 top, 2 front, 3 side),
// and a solid of revolution of a profile; each returns its node.
OrthoView TemplateView(int16_t view) { return view == 1 ? OrthoView::Top : view == 2 ? OrthoView::Front : OrthoView::Side; }

int32_t MakeSphere(int16_t view) {
  const int32_t node = ToIndex(RowCount) + 1;
  TemplateRadius = 50;
  PrimitiveTemplate(0, 0) = {40, 0, 40};
  BuildSphereTemplate(TemplateView(view), 50);
  EXPECT_TRUE(MakeBezierSphereArcs(view));
  return node;
}

int32_t MakeCylinder(int16_t view) {
  const int32_t node = ToIndex(RowCount) + 1;
  TemplateRadius = 30;
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildCylinderTemplate(TemplateView(view), 30, CylinderHeight);
  EXPECT_TRUE(MakeBezierCylinder(view));
  return node;
}

int32_t MakeRevolved(std::initializer_list<Point3> profile) {
  const int32_t row = testing_support::AppendTestRow("prof", 2, TypeElement, KindOpenLine, profile);
  RebuildNodeTree();
  MakeRevolvedSolid(row);
  return row + 1;
}

// Every closed solid the program makes or the user builds reads as facing
// outward, whichever way its rings run; the winding of a sphere's first
// ring (its pole, one point) and the order of a grid solid's rings do not
// turn it inside out.
TEST_F(ExportReader, EveryClosedSolidShowsItsOutside) {
  const auto sphere = [](int16_t view) { return [view] { return MakeSphere(view); }; };
  const auto cylinder = [](int16_t view) { return [view] { return MakeCylinder(view); }; };
  // Three square rings up Y, or down it, made a Bezier solid.
  const auto squares = [](bool down) {
    return [down] {
      const int32_t node = testing_support::AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
      ChildCountOf(node) = 3;
      for (float y : {0.0f, 10.0f, 20.0f}) {
        const float h = down ? -y : y;
        testing_support::AppendTestRow("ring", 3, TypeElement, KindClosedPolygon, {{0, h, 0}, {10, h, 0}, {10, h, 10}, {0, h, 10}});
      }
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
       [] { return MakeRevolved({{10, 0, 0}, {12, 5, 0}, {14, 10, 0}, {12, 15, 0}, {10, 20, 0}}); }},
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
    EXPECT_EQ(sides.zeroNormals, 0);  // a sphere's poles too, lit like their neighbours
  }
}

// Every face of the block has three or four corners at distinct places as
// written, and the material list and the normal faces have one entry per
// face, each normal face as many corners as its face.
void ExpectFacesOfDistinctCorners(const std::vector<std::string>& b) {
  const size_t v = size_t(std::stoi(b.at(1))), f = size_t(std::stoi(b.at(2 + v)));
  EXPECT_EQ(std::stoi(b.at(2 + v + 1 + f + 2)), int(f));  // the material index count
  const size_t normals = size_t(std::find(b.begin(), b.end(), "MeshNormals {") - b.begin());
  const size_t n = size_t(std::stoi(b.at(normals + 1)));
  ASSERT_EQ(std::stoi(b.at(normals + 2 + n)), int(f));
  const std::regex corner("(\\d+)[,;]");
  std::vector<std::string> collapsed;
  for (size_t k = 0; k < f; ++k) {
    const std::string& face = b.at(3 + v + k);
    const std::string& normal = b.at(normals + 3 + n + k);
    EXPECT_EQ(normal.substr(0, 3), face.substr(0, 3)) << k;  // the corner count
    std::vector<std::string> places;
    for (auto m = std::sregex_iterator(face.begin() + 3, face.end(), corner); m != std::sregex_iterator(); ++m) {
      const std::string& vertex = b.at(2 + size_t(std::stoi((*m)[1])));
      places.push_back(vertex.substr(0, vertex.size() - 1));  // without the list end
    }
    EXPECT_EQ(int(places.size()), std::stoi(face)) << face;
    std::sort(places.begin(), places.end());
    if (std::unique(places.begin(), places.end()) != places.end()) collapsed.push_back(face);
  }
  EXPECT_EQ(collapsed, std::vector<std::string>{});
}

// Where a solid closes into a point (a sphere's poles, the tip of a cone)
// the importer reads faces, never lines or points: every mesh is one mesh
// of triangles and quads.
TEST_F(ExportReader, ASolidClosingIntoAPointReadsAsOneMeshOfFaces) {
  const auto sphere = [](int16_t view) { return [view] { return MakeSphere(view); }; };
  const auto cylinder = [](int16_t view) { return [view] { return MakeCylinder(view); }; };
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
      {"a solid of revolution closed at both ends",
       [] { return MakeRevolved({{0, 0, 0}, {8, 2, 0}, {12, 10, 0}, {8, 18, 0}, {0, 20, 0}}); }},
      {"a grid solid closing into a tip",
       [] { return AddGridSolid({Diamond(0), Diamond(1), Diamond(2, 0)}); }},
  };
  int number = 0;
  for (const auto& s : solids) {
    SCOPED_TRACE(s.what);
    const int32_t node = s.make();
    ExportFromTree(node);
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{platform::Str(node) + "行をDirectX9用へ変換"});
    const ReaderCounts c = ReadWithImporter(XFileName(++number), true);
    SCOPED_TRACE(c.output);
    EXPECT_EQ(c.meshes, 1);
    EXPECT_GT(c.faces, 0);
    EXPECT_EQ(c.primitives, "triangles");  // the quads too, split by the importer
    const ImporterSides sides = ReadSidesWithImporter(XFileName(number));
    EXPECT_GT(sides.outwardFaces, 0);
    EXPECT_EQ(sides.inwardFaces, 0);  // a shortened face keeps its winding
    ExpectFacesOfDistinctCorners(Block(XFileName(number)));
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


class ExportClones : public ExportTest {
 protected:
  static void ExpectMovedCopy(const std::vector<std::string>& master, const std::vector<std::string>& clone,
                              const Point3& by);
};

// The vertices of the file `clone` are those of `master` moved by `by`
// (as written: z mirrored), and its faces are the same.
void ExportClones::ExpectMovedCopy(const std::vector<std::string>& master, const std::vector<std::string>& clone,
                                   const Point3& by) {
  ASSERT_EQ(clone.size(), master.size());
  const std::vector<Point3> from = Vertices(master), to = Vertices(clone);
  ASSERT_EQ(to.size(), from.size());
  ASSERT_FALSE(to.empty());
  for (size_t k = 0; k < to.size(); ++k) {
    EXPECT_NEAR(to[k].X, from[k].X + by.X, 1e-3) << k;
    EXPECT_NEAR(to[k].Y, from[k].Y + by.Y, 1e-3) << k;
    EXPECT_NEAR(to[k].Z, from[k].Z - by.Z, 1e-3) << k;
  }
  // The faces, from their count on; a Bezier solid's normals come from its
  // placed net, so they may differ in their last digits.
  const size_t faces = 2 + to.size();
  const size_t end = faces + 1 + size_t(std::stoi(master.at(faces)));
  for (size_t line = faces; line < end; ++line) EXPECT_EQ(clone[line], master[line]) << line;
}

// A clone reads as its master's shape where the views draw it: To All
// Xfile writes a mesh for every clone, of a grid solid, a Bezier sphere and
// a group of polygons, and the joined file holds them all.
TEST_F(ExportClones, ACloneExportsItsMastersShapeAtItsOwnPlace) {
  const int32_t grid = AddGridSolid({Diamond(0), Diamond(1, 2), Diamond(2)});
  const int32_t sphere = ToIndex(RowCount) + 1;
  TemplateRadius = 20;
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildSphereTemplate(OrthoView::Top, 20);
  ASSERT_TRUE(MakeBezierSphereArcs(1));
  ElementTable(sphere).Position = {-10, 5, 0};
  const int32_t group = testing_support::AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
  for (float x : {0.0f, 5.0f}) {
    const int32_t r = testing_support::AppendTestRow("poly", 3, TypeElement, KindClosedPolygon, {{x, 0, 0}, {x + 2, 0, 0}, {x, 2, 0}});
    ElementTable(r).KindCode = "PL";
  }
  // Three rows of their own, each made a clone.
  std::vector<int32_t> clones;
  for (int k = 0; k < 3; ++k) clones.push_back(AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}}));
  MakeCloneInTree(grid, clones[0], "50", "0", "30");
  MakeCloneInTree(sphere, clones[1], "0", "-40", "0");
  MakeCloneInTree(group, clones[2], "7", "8", "9");

  pt::ClearBoxes();
  pt::Click(TreeViewForm.Command37);  // To All Xfile
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{platform::Str(clones[2] + 1) + "行をDirectX9用へ変換(全終了)"});
  // grid, sphere, the group's two polygons, then the clones: grid, sphere, two polygons.
  ASSERT_TRUE(Exported(XFileName(8)));
  EXPECT_FALSE(Exported(XFileName(9)));
  for (int k = 1; k <= 8; ++k) {
    const ReaderCounts c = ReadWithImporter(XFileName(k));
    SCOPED_TRACE(c.output);
    EXPECT_EQ(c.meshes, 1) << k;
  }
  ExpectMovedCopy(Block(XFileName(1)), Block(XFileName(5)), {50, 0, 30});
  ExpectMovedCopy(Block(XFileName(2)), Block(XFileName(6)), {10, -45, 0});  // from the sphere's own place
  ExpectMovedCopy(Block(XFileName(3)), Block(XFileName(7)), {7, 8, 9});
  ExpectMovedCopy(Block(XFileName(4)), Block(XFileName(8)), {7, 8, 9});
  for (int k : {5, 6}) {
    const ImporterSides sides = ReadSidesWithImporter(XFileName(k));
    EXPECT_GT(sides.outwardFaces, 0) << k;
    EXPECT_EQ(sides.inwardFaces, 0) << k;
  }

  // XfileMake on a clone names the clone.
  ExportFromTree(clones[0]);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{platform::Str(clones[0]) + "行をDirectX9用へ変換"});
  ExpectMovedCopy(Block(XFileName(1)), Block(XFileName(9)), {50, 0, 30});

  // The joined file holds every mesh.
  pt::Click(TreeViewForm.Command33);  // XfileFrame
  pt::Type(Form40.Text2, "1");
  pt::Type(Form40.Text3, "9");
  pt::Click(Form40.Command1);
  const ReaderCounts joined = ReadWithImporter("sample.x");
  SCOPED_TRACE(joined.output);
  EXPECT_EQ(joined.meshes, 9);
}

// A clone's mesh has its master's faces, corner for corner, wherever it
// stands and however the perspective view turns the model: the faces that
// close into a point are found where the master's own export puts them,
// not again where the clone's place and the turn have rounded its corners
// apart (a sphere's poles) or together (corners a hair apart that land on
// one place far from the origin).
TEST_F(ExportClones, ACloneHasItsMastersFacesWhereverItStands) {
  const struct {
    const char* what;
    std::function<int32_t()> master;
  } cases[] = {
      {"a Bezier sphere", [] { return MakeSphere(1); }},
      {"a grid solid closing into a tip a hair wide",
       [] { return AddGridSolid({Diamond(0), Diamond(1), Diamond(2, 1e-5f)}); }},
      {"a polygon of two corners a hair apart",
       [] { return AddPolygon({{0, 0, 0}, {4, 0, 0}, {4.00001f, 0, 4.00001f}, {4, 0, 4}, {0, 0, 4}}); }},
  };
  // The face lines of a block, from their count on.
  const auto faces = [](const std::vector<std::string>& b) {
    const size_t first = 2 + size_t(std::stoi(b.at(1)));
    return std::vector<std::string>(b.begin() + long(first), b.begin() + long(first + 1 + size_t(std::stoi(b.at(first)))));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    pt::Type(Form1.Text11, "30"), pt::Type(Form1.Text19, "45"), pt::Type(Form1.Text20, "15");
    pt::Click(Form1.Command87);  // 物体回転角指定
    const int32_t master = c.master();
    const int32_t clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
    MakeCloneInTree(master, clone, "157", "-23.7", "161");
    ExportFromTree(master);
    ExportFromTree(clone);
    ASSERT_EQ(XFileCounter, 2);
    const std::vector<std::string> own = Block(XFileName(1)), cloned = Block(XFileName(2));
    EXPECT_EQ(cloned.at(1), own.at(1));  // the vertex count
    EXPECT_EQ(faces(cloned), faces(own));
    EXPECT_NE(Vertices(cloned).at(0).X, Vertices(own).at(0).X);  // placed elsewhere
    const ReaderCounts read = ReadWithImporter(XFileName(1)), readClone = ReadWithImporter(XFileName(2));
    SCOPED_TRACE(readClone.output);
    EXPECT_EQ(read.meshes, 1);
    EXPECT_EQ(readClone.meshes, read.meshes);
    EXPECT_EQ(readClone.vertices, read.vertices);
    EXPECT_EQ(readClone.faces, read.faces);
  }
}

// Nothing to export is said, and takes no number: a clone whose master is
// gone, a grid solid of one ring, a Bezier solid whose net makes no patch;
// To All Xfile says so of each and exports the rest.
TEST_F(ExportClones, ARowWithNothingToExportSaysWhyAndTakesNoNumber) {
  const int32_t master = AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const int32_t clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
  MakeCloneInTree(master, clone, "1", "2", "3");
  ElementTable(master).CloneMark = 0;  // the master no longer one
  RebuildCloneLinkIndex();
  const int32_t ring = AddGridSolid({Diamond(0)});
  const int32_t flat = AddBezierNet(1, 4);
  AddPolygon({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});  // a row after them all
  const struct {
    int32_t row;
    std::string message;
  } rows[] = {
      {clone, "親クローンが見つからないため変換不可（"},
      {ring, "書き出す面が無いため変換不可（"},
      {flat, "書き出す面が無いため変換不可（"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    ExportFromTree(r.row);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{r.message + platform::Str(r.row) + "行）"});
  }
  EXPECT_EQ(XFileCounter, 0);
  EXPECT_FALSE(Exported(XFileName(1)));
  // The batch tells each of them and goes on past it: the polygon that is
  // no master now and the last row are written, each a file the importer
  // reads, and the closing count ends the run.
  pt::ClearBoxes();
  pt::Click(TreeViewForm.Command37);
  std::vector<std::string> told;
  for (const auto& r : rows) told.push_back(r.message + platform::Str(r.row) + "行）");
  told.push_back(platform::Str(ToIndex(RowCountVar) + 1) + "行をDirectX9用へ変換(全終了)");
  EXPECT_EQ(pt::Messages(), told);
  for (const int k : {1, 2}) EXPECT_EQ(ReadWithImporter(XFileName(k)).meshes, 1) << k;
  EXPECT_FALSE(Exported(XFileName(3)));
}

}  // namespace
}  // namespace selkirn::testexport
