// The polygon writer: one face for three or four points, a fan around the
// centroid for five or more, flat normals, the file's lines.
#include <algorithm>
#include <cmath>

#include "export/export_tables.h"
#include "export/x_export.h"
#include "export_fixture.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"

namespace selkirn::testexport {
namespace {

using PolygonExport = ExportTest;

// The worked square, once in each winding: the face lists its corners the
// other way round and the normal turns with it, so it always leaves the
// face on the side it shows.
TEST_F(PolygonExport, ASquareWritesItsWholeBlock) {
  const std::vector<std::string> expected = {
      "Mesh {", " 4;", " 0; 0;-10;,", " 10; 0;-10;,", " 10; 0;-20;,", " 0; 0;-20;;", " 1;", " 4; 0, 1, 2, 3;;",
      "MeshMaterialList {", "1;", " 1;", " 0;;", "Material {", " 1.8; 1.8; 1.8; 1.00000;;", " 1.00000;",
      " 0.00000; 0.00000; 0.00000;;", " 0.00000; 0.00000; 0.00000;;", " }", "}", "MeshNormals {", " 4;",
      " 0.00000; 1.00000; 0.00000;,", " 0.00000; 1.00000; 0.00000;,", " 0.00000; 1.00000; 0.00000;,",
      " 0.00000; 1.00000; 0.00000;;", " 1;", " 4; 0, 0, 0, 0;;", " }", "MeshTextureCoords {", " 4;", " 0; 0;,",
      " 0; 0;,", " 0; 0;,", " 0; 0;;", " }", "}"};
  const int32_t r = AddPolygon({{0, 0, 10}, {10, 0, 10}, {10, 0, 20}, {0, 0, 20}});
  ASSERT_TRUE(ExportPolygonToXFile(r));
  EXPECT_EQ(ExportWindingFlag, 1);
  EXPECT_EQ(Block("D9Xfile000001.x"), expected);
  const Point3 stored = ExportNormals(3);
  EXPECT_EQ(stored.Y, 1);

  // The same square stored the other way round.
  const int32_t back = AddPolygon({{0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {10, 0, 10}});
  ASSERT_TRUE(ExportPolygonToXFile(back));
  EXPECT_EQ(ExportWindingFlag, 2);
  EXPECT_EQ(ExportNormals(0).Y, -1);  // the table keeps the loop's own normal
  std::vector<std::string> reversed = expected;
  reversed[3] = " 0; 0;-20;,", reversed[4] = " 10; 0;-20;,", reversed[5] = " 10; 0;-10;;";
  reversed[7] = " 4; 3, 2, 1, 0;;";
  EXPECT_EQ(Block("D9Xfile000002.x"), reversed);
}

TEST_F(PolygonExport, TrianglesAndFans) {
  // A triangle tilted out of the model's z = 0: its loop normal is
  // (0, -1, 1); the table keeps the negated unit normal, the file mirrors z
  // like the vertices.
  const int32_t tri = AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, {181, 0, 255});
  ASSERT_TRUE(ExportPolygonToXFile(tri));
  EXPECT_EQ(ExportWindingFlag, 1);
  EXPECT_FLOAT_EQ(ExportNormals(2).Z, -0.70710677f);
  std::vector<std::string> b = Block("D9Xfile000001.x");
  ASSERT_EQ(b.size(), 33u);
  EXPECT_EQ(b[4], " 0; 1;-1;;");
  EXPECT_EQ(b[6], " 3; 0, 1, 2;;");
  EXPECT_EQ(b[12], " 1.81; 0.00000; 2.55; 1.00000;;");
  EXPECT_EQ(b[20], " 0.00000; 0.7071068; 0.7071068;,");
  EXPECT_EQ(b[22], " 0.00000; 0.7071068; 0.7071068;;");
  EXPECT_EQ(b[24], " 3; 0, 0, 0;;");

  // A pentagon in y = 0: six vertices, the centroid first, five triangles.
  const int32_t pent = AddPolygon({{0, 0, 0}, {2, 0, 0}, {3, 0, 2}, {1, 0, 3}, {-1, 0, 2}});
  for (int flag = 0; flag < 2; ++flag) ASSERT_TRUE(ExportPolygonToXFile(pent));
  b = Block("D9Xfile000002.x");
  EXPECT_EQ(b, Block("D9Xfile000003.x"));
  ASSERT_EQ(b.size(), 54u);
  EXPECT_EQ(b[1], " 6;");
  EXPECT_EQ(b[2], " 1; 0;-1.4;,");
  const std::vector<std::string> faces(b.begin() + 8, b.begin() + 14);
  EXPECT_EQ(faces, (std::vector<std::string>{" 5;", " 3; 0, 1, 2;,", " 3; 0, 2, 3;,", " 3; 0, 3, 4;,",
                                             " 3; 0, 4, 5;,", " 3; 0, 5, 1;;"}));
  EXPECT_EQ(b[30], " 6;");
  for (int k = 31; k <= 36; ++k) EXPECT_EQ(b[k], k < 36 ? " 0.00000; 1.00000; 0.00000;," : " 0.00000; 1.00000; 0.00000;;");
  const std::vector<std::string> normalFaces(b.begin() + 37, b.begin() + 43);
  EXPECT_EQ(normalFaces, (std::vector<std::string>{" 5;", " 3; 1, 1, 1;,", " 3; 2, 2, 2;,", " 3; 3, 3, 3;,",
                                                   " 3; 4, 4, 4;,", " 3; 5, 5, 5;;"}));
  EXPECT_EQ(b[45], " 6;");
}

// A circle (円形) and a Bezier sphere (球体) placed at one spot away from the
// origin in the top view, exported with To All Xfile: the circle's centre
// (its fan's first vertex) is where the sphere's mesh is centred.
TEST_F(PolygonExport, ACircleMadeAwayFromTheOriginExportsWhereTheSphereBesideItDoes) {
  platform::PictureBox& top = Form1.Picture1;
  const float x = top.ScaleWidth() / 2 + 90, y = top.ScaleHeight() / 2 + 60;
  pt::Click(Form1.Command44);  // 円形
  testing_support::Press(top, platform::LeftButton, x, y);
  testing_support::Press(top, platform::RightButton, x, y);
  const int32_t circle = ToIndex(RowCount);
  ASSERT_EQ(ToIndex(MemberKindOf(circle)), KindClosedPolygon);
  ASSERT_GT(std::fabs(ElementTable(circle).Position.X), 10) << "the circle stands away from the origin";
  ASSERT_GT(std::fabs(ElementTable(circle).Position.Z), 10);
  pt::Click(Form1.Command47);  // 球体
  testing_support::Press(top, platform::LeftButton, x, y);
  testing_support::Press(top, platform::RightButton, x, y);
  ASSERT_EQ(ElementTable(circle + 1).ElementType, TypeBezierSolid);
  pt::ClearBoxes();

  pt::Click(TreeViewForm.Command37);  // To All Xfile
  ASSERT_EQ(pt::Messages().size(), 1u) << "only the report of the run";
  const std::vector<Point3> ring = Vertices(Block("D9Xfile000001.x"));
  const std::vector<Point3> sphere = Vertices(Block("D9Xfile000002.x"));
  ASSERT_EQ(ring.size(), size_t(PointCountOf(circle)) + 1);
  ASSERT_FALSE(sphere.empty());
  Point3 mean{};
  for (const Point3& p : sphere) mean = {mean.X + p.X, mean.Y + p.Y, mean.Z + p.Z};
  const float n = float(sphere.size());
  const Point3& centre = ring[0];
  const Point3 at = ElementTable(circle).Position;
  EXPECT_NEAR(centre.X, at.X, 1e-3);
  EXPECT_NEAR(centre.Z, -at.Z, 1e-3);
  EXPECT_NEAR(centre.X, mean.X / n, 1e-2);
  EXPECT_NEAR(centre.Y, mean.Y / n, 1e-2);
  EXPECT_NEAR(centre.Z, mean.Z / n, 1e-2);
}

TEST_F(PolygonExport, EightyPointsAndTooFewPoints) {
  const int32_t big = testing_support::AppendTestRow("big", 2, TypeElement, KindClosedPolygon, 80);
  for (int32_t k = 1; k <= 80; ++k) PointTable(big, k) = {std::cos(k * 0.0785f), 0, std::sin(k * 0.0785f)};
  ASSERT_TRUE(ExportPolygonToXFile(big));
  const std::vector<std::string> b = Block("D9Xfile000001.x");
  EXPECT_EQ(b[1], " 81;");
  EXPECT_EQ(b[83], " 80;");
  EXPECT_EQ(b[255], " 81;");  // the normals

  // Two points make no face: refused before the running number moves.
  const int32_t two = AddPolygon({{0, 0, 0}, {1, 0, 0}});
  pt::ClearBoxes();
  EXPECT_FALSE(ExportPolygonToXFile(two));
  EXPECT_EQ(XFileCounter, 1);
  EXPECT_EQ(TreeViewForm.Text8.Text(), "000001");
  EXPECT_FALSE(Exported("D9Xfile000002.x"));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"点数が３未満のポリゴンにつき変換不可（ " + std::to_string(two) + "行）"});
}

// Corners at one place as written are one corner: a square with two is a
// triangle of the other three in their order, a fan triangle with two is
// left out with its normal face, and a polygon of no face left is refused.
TEST_F(PolygonExport, CornersAtOnePlaceAreOneCorner) {
  const int32_t square = AddPolygon({{0, 0, 10}, {10, 0, 10}, {10, 0, 20}, {10, 0, 20.000001f}});
  ASSERT_TRUE(ExportPolygonToXFile(square));
  std::vector<std::string> b = Block("D9Xfile000001.x");
  EXPECT_EQ(b[1], " 4;");  // every vertex kept
  EXPECT_EQ(b[4], b[5].substr(0, b[5].size() - 1) + ",");
  EXPECT_EQ(b[6], " 1;");
  EXPECT_EQ(b[7], " 3; 0, 1, 2;;");
  EXPECT_EQ(std::vector<std::string>(b.begin() + 10, b.begin() + 12), (std::vector<std::string>{" 1;", " 0;;"}));
  EXPECT_EQ(std::vector<std::string>(b.begin() + 25, b.begin() + 27), (std::vector<std::string>{" 1;", " 3; 0, 0, 0;;"}));

  const int32_t fan = AddPolygon({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {1, 0, 3}, {-1, 0, 2}});
  ASSERT_TRUE(ExportPolygonToXFile(fan));
  b = Block("D9Xfile000002.x");
  EXPECT_EQ(std::vector<std::string>(b.begin() + 8, b.begin() + 13),
            (std::vector<std::string>{" 4;", " 3; 0, 1, 2;,", " 3; 0, 3, 4;,", " 3; 0, 4, 5;,", " 3; 0, 5, 1;;"}));
  EXPECT_EQ(b[15], " 4;");  // the material indices
  const size_t normalFaces = size_t(std::find(b.begin(), b.end(), "MeshNormals {") - b.begin()) + 2 + 6;
  ASSERT_LT(normalFaces + 4, b.size());
  EXPECT_EQ(std::vector<std::string>(b.begin() + long(normalFaces), b.begin() + long(normalFaces) + 5),
            (std::vector<std::string>{" 4;", " 3; 1, 1, 1;,", " 3; 3, 3, 3;,", " 3; 4, 4, 4;,", " 3; 5, 5, 5;;"}));

  const int32_t line = AddPolygon({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  pt::ClearBoxes();
  EXPECT_FALSE(ExportPolygonToXFile(line));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"書き出す面が無いため変換不可（ " + std::to_string(line) + "行）"});
  EXPECT_EQ(XFileCounter, 2);
  EXPECT_FALSE(Exported("D9Xfile000003.x"));
}

}  // namespace
}  // namespace selkirn::testexport
