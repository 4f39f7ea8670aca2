// The grid-solid writer: vertices, quads by ring closure and winding, the
// quad normals, materials and the texture routines.
#include <algorithm>
#include <cmath>

#include "export/export_tables.h"
#include "export/grid_solid.h"
#include "export/x_export.h"
#include "export_fixture.h"

namespace selkirn::testexport {
namespace {

using GridSolidExport = ExportTest;

const std::vector<std::string> kDiamondVertices = {
    " 8;", " 1; 0; 0;,", " 0; 0;-1;,", "-1; 0; 0;,", " 0; 0; 1;,",
    " 1; 1; 0;,", " 0; 1;-1;,", "-1; 1; 0;,", " 0; 1; 1;;"};
const std::vector<std::string> kDiamondFaces = {" 4;", " 4; 0, 1, 5, 4;,", " 4; 1, 2, 6, 5;,", " 4; 2, 3, 7, 6;,",
                                                " 4; 3, 0, 4, 7;;"};
// Each quad's normal points away from the axis; the file mirrors z.
const std::vector<std::string> kDiamondNormals = {
    "MeshNormals {", " 4;", " 0.7071068; 0.00000;-0.7071068;,", "-0.7071068; 0.00000;-0.7071068;,",
    "-0.7071068; 0.00000; 0.7071068;,", " 0.7071068; 0.00000; 0.7071068;;", " 4;", " 4; 0, 0, 0, 0;,",
    " 4; 1, 1, 1, 1;,", " 4; 2, 2, 2, 2;,", " 4; 3, 3, 3, 3;;", " }"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(GridSolidExport, AClosedSolidWritesItsWholeBlock) {
  const int32_t node = AddGridSolid({Diamond(0), Diamond(1)});
  ElementTable(node + 1).Position = {100, 0, 0};  // not applied
  MapPasteMethod = 5;
  ASSERT_TRUE(ExportGridSolidToXFile(node));
  EXPECT_FLOAT_EQ(ExportNormals(0).X, 0.70710677f);  // the table keeps the model's z
  EXPECT_FLOAT_EQ(ExportNormals(0).Z, 0.70710677f);
  EXPECT_EQ(MapPasteMethod, 0);
  const std::vector<std::string> expected = Join(
      {{"Mesh {"}, kDiamondVertices, kDiamondFaces,
       {"MeshMaterialList {", "1;", " 4;", " 0,", " 0,", " 0,", " 0;;", "Material {", " 1.8; 1.8; 1.8; 1.00000;;", " 1;",
        " 0; 0; 0;;", " 0; 0; 0;;", " }", "}"},
       kDiamondNormals,
       {"MeshTextureCoords {", " 8;", " 0; 0;,", " 0; 0;,", " 0; 0;,", " 0; 0;,", " 0; 0;,", " 0; 0;,", " 0; 0;,",
        " 0; 0;;", " }", "}"}});
  EXPECT_EQ(Block("D9Xfile000001.x"), expected);
}

// Rings that close into a point (the tip of a cone) end the solid in
// triangles of the three corners left, in the quads' winding, with normal
// faces to match; the vertices of the tip stay.
TEST_F(GridSolidExport, ATipRingEndsTheSolidInTriangles) {
  ASSERT_TRUE(ExportGridSolidToXFile(AddGridSolid({Diamond(0), Diamond(1, 0)})));
  const std::vector<std::string> b = Block("D9Xfile000001.x");
  ASSERT_EQ(b[1], " 8;");
  EXPECT_EQ(std::vector<std::string>(b.begin() + 10, b.begin() + 15),
            (std::vector<std::string>{" 4;", " 3; 0, 1, 5;,", " 3; 1, 2, 6;,", " 3; 2, 3, 7;,", " 3; 3, 0, 4;;"}));
  EXPECT_EQ(b[17], " 4;");  // the material indices
  const auto normals = std::find(b.begin(), b.end(), "MeshNormals {");
  ASSERT_GT(b.end() - normals, 11);
  EXPECT_EQ(std::vector<std::string>(normals + 6, normals + 11),
            (std::vector<std::string>{" 4;", " 3; 0, 0, 0;,", " 3; 1, 1, 1;,", " 3; 2, 2, 2;,", " 3; 3, 3, 3;;"}));
}

TEST_F(GridSolidExport, ATexturedSolidWrapsItsPictureAroundTheRings) {
  const int32_t node = AddGridSolid({Diamond(0), Diamond(1)});
  PointTable(node, 2).Y = 2.4f;  // the cylinder wrap
  ElementTable(node).MapFileName = "brick.bmp";
  ElementTable(node).Colour = {100, 5, 255};
  ASSERT_TRUE(ExportGridSolidToXFile(node));
  EXPECT_EQ(MapPasteMethod, 2);
  EXPECT_EQ(ExportMapFileName, platform::FitToLength("brick.bmp", 60));
  const std::vector<std::string> expected = Join(
      {{"Mesh {"}, kDiamondVertices, kDiamondFaces,
       {"MeshMaterialList {", "2;", " 4;", " 1,", " 1,", " 1,", " 1;;", "Material {",
        " 1.00000; 0.05; 2.55; 1.00000;;", " 1;", " 0; 0; 0;;", " 0; 0; 0;;", " }", "Material {",
        " 1.00000; 1.00000; 1.00000; 1.00000;;", " 1;", " 0; 0; 0;;", " 0; 0; 0;;", "TextureFilename {",
        "\"brick.bmp\";", " }", "}", "}"},
       kDiamondNormals,
       {"MeshTextureCoords {", " 8;", " 0.00000; 0.00000;,", " 0.25; 0.00000;,", " 0.5; 0.00000;,",
        " 0.75; 0.00000;,", " 0.00000; 1.00000;,", " 0.25; 1.00000;,", " 0.5; 1.00000;,", " 0.75; 1.00000;;", " }",
        "}"}});
  EXPECT_EQ(Block("D9Xfile000001.x"), expected);
}

// Open rings list their quads by the winding of the first ring; with flag
// 2 the quad runs the way of its loop normal, which then turns to the side
// the face shows.
TEST_F(GridSolidExport, OpenRingsFollowTheWinding) {
  const auto ring = [](float y, float z1, float z2) {
    return std::vector<Point3>{{0, y, z1}, {1, y, z1}, {2, y, z2}, {3, y, z2}};
  };
  const struct {
    float z1, z2;
    int16_t flag;
    const char* face0;
    const char* normal0;
  } cases[] = {{0, 1, 1, " 4; 0, 4, 5, 1;,", " 0.00000; 0.00000;-1.00000;,"},
               {1, 0, 2, " 4; 0, 1, 5, 4;,", " 0.00000; 0.00000; 1.00000;,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    SetUp();
    const int32_t node = AddGridSolid({ring(0, c.z1, c.z2), ring(1, c.z1, c.z2), ring(3, c.z1, c.z2)}, KindOpenLine);
    ASSERT_TRUE(ExportGridSolidToXFile(node));
    EXPECT_EQ(ExportWindingFlag, c.flag);
    const std::vector<std::string> b = Block("D9Xfile000001.x");
    ASSERT_EQ(b[14], " 6;");  // (3 - 1) x (4 - 1) quads
    EXPECT_EQ(b[15], c.face0);
    EXPECT_EQ(b[39], c.normal0);
  }
}

TEST_F(GridSolidExport, CountsFollowTheFirstRing) {
  const struct {
    std::vector<std::vector<Point3>> rings;
    float kind;
    const char* vertices;
    const char* faces;
  } cases[] = {
      {{Diamond(0), Diamond(1), Diamond(2)}, KindClosedPolygon, " 12;", " 8;"},
      {{Diamond(0), Diamond(1), Diamond(2)}, KindBezierOutline, " 12;", " 6;"},  // kind 5 counts as open
      {{Diamond(0)}, KindClosedPolygon, " 4;", " 0;"},
      {{{{1, 0, 0}}, {{1, 1, 0}}}, KindOpenLine, " 2;", " 0;"},
      {{{{1, 0, 0}}, {{1, 1, 0}}}, KindClosedPolygon, " 2;", " 0;"},  // its one band collapses into a line
      {{Diamond(0), {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}}}, KindClosedPolygon, " 8;", " 4;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vertices + std::string(" ") + c.faces);
    SetUp();
    const int32_t node = AddGridSolid(c.rings, c.kind);
    const int v = std::stoi(c.vertices), f = std::stoi(c.faces);
    if (f == 0) {
      // No face: a reader would find no mesh in the file, so none is written.
      pt::ClearBoxes();
      EXPECT_FALSE(ExportGridSolidToXFile(node));
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{"書き出す面が無いため変換不可（ " + std::to_string(node) + "行）"});
      EXPECT_EQ(XFileCounter, 0);
      EXPECT_FALSE(Exported("D9Xfile000001.x"));
      continue;
    }
    ASSERT_TRUE(ExportGridSolidToXFile(node));
    const std::vector<std::string> b = Block("D9Xfile000001.x");
    EXPECT_EQ(b[1], c.vertices);
    EXPECT_EQ(b[2 + v], c.faces);
    EXPECT_EQ(b[2 + v + 1 + f + 2], c.faces);  // the material index count
  }
  // The closed face across the seam of three rings of four points.
  SetUp();
  ASSERT_TRUE(ExportGridSolidToXFile(AddGridSolid({Diamond(0), Diamond(1), Diamond(2)})));
  const std::vector<std::string> b = Block("D9Xfile000001.x");
  EXPECT_EQ(b[14 + 1 + 3], " 4; 3, 0, 4, 7;,");
  EXPECT_EQ(b[14 + 1 + 4], " 4; 4, 5, 9, 8;,");
}

TEST_F(GridSolidExport, SolidsBeyondTheListsOrWithShortRingsAreRefused) {
  const auto rings = [](int count, int points) {
    std::vector<std::vector<Point3>> all(count);
    for (int i = 0; i < count; ++i)
      for (int k = 0; k < points; ++k) all[i].push_back({std::cos(k * 0.5f), float(i), std::sin(k * 0.5f)});
    return all;
  };
  EXPECT_TRUE(ExportGridSolidToXFile(AddGridSolid(rings(26, 12))));  // 300 faces
  const int32_t big = AddGridSolid(rings(25, 13));                    // 312 faces
  pt::ClearBoxes();
  EXPECT_FALSE(ExportGridSolidToXFile(big));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"データ数が多すぎるため変換不可（ " + std::to_string(big) + "行）"});
  const int32_t shortRing = AddGridSolid({Diamond(0), {{1, 1, 0}, {0, 1, 1}}});
  pt::ClearBoxes();
  EXPECT_FALSE(ExportGridSolidToXFile(shortRing));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"第１リングより点数の少ないリングがあり変換不可（ " +
                                                     std::to_string(shortRing) + "行）"});
  EXPECT_EQ(XFileCounter, 1);
  EXPECT_FALSE(Exported("D9Xfile000002.x"));
}

// The texture routines on their own: U of the first ring, V of each ring.
TEST_F(GridSolidExport, TextureRoutinesSpreadThePicture) {
  const auto u = [](int first, int count) {
    std::vector<float> values;
    for (int k = first; k < first + count; ++k) values.push_back(ExportTexU(k));
    return values;
  };
  // Tiled, closed ring of five points.
  int32_t node = AddGridSolid({{{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {1, 0, 2}, {0, 0, 1}}});
  ComputeGridTexCoordsTiled(node);
  EXPECT_EQ(u(0, 5), (std::vector<float>{0, 1, 0, 1, 0}));
  // Cylinder wrap: a ring twice as wide reaches past 1; heights 0, 1, 3.
  node = AddGridSolid({Diamond(0), Diamond(1, 2), Diamond(3)});
  ComputeGridTexCoordsWrap(node);
  EXPECT_EQ(u(0, 4), (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(u(4, 4), (std::vector<float>{0, 0.5f, 1, 1.5f}));
  EXPECT_EQ(ExportTexV(4), 1.0f / 3);
  EXPECT_FLOAT_EQ(ExportTexV(11), 1);
  // Open ring with a vertical segment.
  node = AddGridSolid({{{0, 0, 0}, {3, 0, 4}, {3, 5, 4}}}, KindOpenLine);
  ComputeGridTexCoordsWrap(node);
  EXPECT_EQ(u(0, 3), (std::vector<float>{0, 1, 1}));
  // Partial wrap, open ring of 21 points along X: 18 segments carry the
  // picture once, the faces after them span it mirrored in turn.
  std::vector<Point3> line;
  for (int k = 0; k <= 20; ++k) line.push_back({float(k), 0, 0});
  node = AddGridSolid({line, line}, KindOpenLine);
  ComputeGridTexCoordsPartWrap(node);
  EXPECT_NEAR(ExportTexU(9), 0.5f, 1e-6);
  EXPECT_NEAR(ExportTexU(18), 1, 1e-6);
  EXPECT_EQ(ExportTexU(19), 0);
  EXPECT_EQ(ExportTexU(20), 1);
  EXPECT_EQ(ExportTexU(21 + 20), 1);  // every ring takes the first ring's values
  // Rings at one height (H = 0) and a ring without length give 0, not NaN.
  node = AddGridSolid({{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}}, KindOpenLine);
  ComputeGridTexCoordsWrap(node);
  EXPECT_EQ(u(0, 4), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(ExportTexV(3), 0);
}

}  // namespace
}  // namespace selkirn::testexport
