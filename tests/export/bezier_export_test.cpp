// The Bezier-solid export: the patch normals, the mesh with its openings,
// the texture coordinates and the file's lines.
#include "export/bezier_solid_mesh.h"
#include "export/export_tables.h"
#include "export/patch_grid_normals.h"
#include "export/x_export.h"
#include "export_fixture.h"
#include "geometry/patch.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"

namespace selkirn::testexport {
namespace {

// ---- patch normals ----------------------------------------------------------

class PatchNormals : public ::testing::Test {
 protected:
  // The flat patch P(1 + a, 1 + b) = (b, 0, a), or (a, 0, b) when swapped.
  static void FlatPatch(bool swapped) {
    for (int a = 0; a <= 3; ++a)
      for (int b = 0; b <= 3; ++b) PatchControlGrid(1 + a, 1 + b) = swapped ? Point3{float(a), 0, float(b)} : Point3{float(b), 0, float(a)};
  }
  static void Normals() {
    EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 1, 2, 3, 4);
    ComputePatchGridNormals(1, 1);
  }
  // The samples whose normal is not `n`.
  static int CountOther(const Point3& n) {
    int other = 0;
    for (int k = 1; k <= 6; ++k)
      for (int l = 1; l <= 6; ++l) {
        const Point3& f = FaceNormalGrid(k, l);
        other += !(f.X == n.X && f.Y == n.Y && f.Z == n.Z);
      }
    return other;
  }
};

TEST_F(PatchNormals, AFlatPatchHasOneNormalAndCollapsedEdgesHaveNone) {
  FlatPatch(false);
  Normals();
  EXPECT_EQ(CountOther({0, 1, 0}), 0);
  FlatPatch(true);
  Normals();
  EXPECT_EQ(CountOther({0, -1, 0}), 0);

  // The inner control points play no part.
  FlatPatch(false);
  Normals();
  PatchControlGrid(2, 2) = PatchControlGrid(3, 3) = {7, 7, 7};
  ComputePatchGridNormals(1, 1);
  EXPECT_EQ(CountOther({0, 1, 0}), 0);

  // The first control row in one point: the whole first row of samples.
  FlatPatch(false);
  for (int b = 1; b <= 4; ++b) PatchControlGrid(1, b) = {0, 0, 0};
  FaceNormalGrid(0, 0) = FaceNormalGrid(7, 7) = {9, 9, 9};
  Normals();
  EXPECT_EQ(CountOther({0, 1, 0}), 6);
  for (int l = 1; l <= 6; ++l) EXPECT_EQ(FaceNormalGrid(1, l).Y, 0) << l;
  EXPECT_EQ(FaceNormalGrid(0, 0).X, 9);  // nothing outside 1..6
  EXPECT_EQ(FaceNormalGrid(7, 7).X, 9);

  // One handle on its knot: only that corner.
  FlatPatch(false);
  PatchControlGrid(1, 2) = PatchControlGrid(1, 1);
  Normals();
  EXPECT_EQ(CountOther({0, 1, 0}), 1);
  EXPECT_EQ(FaceNormalGrid(1, 1).Y, 0);
}

// ---- the mesh and the file ----------------------------------------------------

using BezierExport = ExportTest;

TEST_F(BezierExport, OnePatchWritesItsWholeBlock) {
  const int32_t node = AddBezierNet(4, 4);
  ASSERT_TRUE(ExportBezierSolidToXFile(node));
  EXPECT_EQ(ExportWindingFlag, 2);
  std::vector<std::string> b = Block("D9Xfile000001.x");
  ASSERT_EQ(b.size(), 204u);
  EXPECT_EQ(b[1], " 36;");
  EXPECT_EQ(b[2], " 0; 0; 0;,");
  EXPECT_EQ(b[3], " 0.6; 0; 0;,");
  EXPECT_EQ(b[37], " 3; 0;-3;;");
  EXPECT_EQ(b[38], " 25;");
  EXPECT_EQ(b[39], " 4; 0, 1, 7, 6;,");
  EXPECT_EQ(b[63], " 4; 28, 29, 35, 34;;");
  EXPECT_EQ(b[65], "1;");
  EXPECT_EQ(b[67], " 0,");
  EXPECT_EQ(b[91], " 0;;");
  EXPECT_EQ(b[93], " 1.8; 1.8; 1.8; 1.00000;;");
  EXPECT_EQ(b[94], " 1;");
  EXPECT_EQ(b[95], " 0; 0; 0;;");
  EXPECT_EQ(b[100], " 36;");
  for (int k = 101; k <= 136; ++k) EXPECT_EQ(b[k], k < 136 ? " 0.00000; 1.00000; 0.00000;," : " 0.00000; 1.00000; 0.00000;;");
  EXPECT_EQ(std::vector<std::string>(b.begin() + 137, b.begin() + 163), std::vector<std::string>(b.begin() + 38, b.begin() + 64));
  EXPECT_EQ(b[165], " 36;");
  EXPECT_EQ(b[166], " 0.00000; 0.00000;,");
  EXPECT_EQ(b[201], " 0.00000; 0.00000;;");

  // The first knot row run the other way: flag 1, each quad reversed and
  // every normal turned to the other side.
  std::swap(PointTable(node + 1, 1), PointTable(node + 1, 2));
  ExportTexU(3) = 0.25f;  // a stale value of an earlier export
  ASSERT_TRUE(ExportBezierSolidToXFile(node));
  EXPECT_EQ(ExportWindingFlag, 1);
  b = Block("D9Xfile000002.x");
  EXPECT_EQ(b[39], " 4; 6, 7, 1, 0;,");
  EXPECT_EQ(b[101], " 0.00000;-1.00000; 0.00000;,");
  EXPECT_EQ(b[169], " 0.00000; 0.00000;,");
}

TEST_F(BezierExport, OpeningsAreLeftOutAndTheNetIsPlacedAndTurned) {
  // 7 rows by 10 columns: a strip of member rows 1 and 2 joined from knot 2
  // to knot 3 leaves out the patch at column 4.
  const int32_t node = AddBezierNet(7, 10);
  ElementTable(node + 1).JoinGroup = ElementTable(node + 2).JoinGroup = 1;
  ElementTable(node + 1).JoinFirstPoint = 2, ElementTable(node + 1).JoinLastPoint = 3;
  BezierNet net;
  ASSERT_TRUE(ReadBezierNet(1, net));
  EXPECT_EQ(CountBezierPatches(node, net), 5);
  ElementTable(node).Position = {0, 0, 100};
  ObjectRotationY = 90;
  CurrentSolidColumns = 42;  // about Y: (x, y, z) becomes (z, y, -x)
  ASSERT_TRUE(ExportBezierSolidToXFile(node));
  const std::vector<std::string> b = Block("D9Xfile000001.x");
  EXPECT_EQ(b[1], " 180;");
  EXPECT_EQ(b[2 + 180], " 125;");
  // Vertex 36 is the first sample of the patch at column 7: net point (6, 0, 0)
  // placed at (6, 0, 100), turned to (100, 0, -6), its z mirrored.
  EXPECT_NEAR(BezierMeshVertices(36).X, 100, 1e-4);
  EXPECT_NEAR(BezierMeshVertices(36).Z, 6, 1e-4);
  EXPECT_EQ(ExportWindingFlag, 1);
  EXPECT_EQ(BezierMeshFaces(26, 4), 36);  // its first quad, listed in reverse
  EXPECT_EQ(CurrentSolidColumns, 42);     // the editing's current solid is left alone

  // Every patch left out: nothing to export, so no file and no number.
  SetUp();
  const int32_t open = AddBezierNet(4, 4);
  ElementTable(open + 1).JoinGroup = ElementTable(open + 2).JoinGroup = 1;
  ElementTable(open + 1).JoinFirstPoint = 1, ElementTable(open + 1).JoinLastPoint = 2;
  pt::ClearBoxes();
  EXPECT_FALSE(ExportBezierSolidToXFile(open));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"書き出す面が無いため変換不可（ " + std::to_string(open) + "行）"});
  EXPECT_EQ(XFileCounter, 0);
  EXPECT_FALSE(Exported("D9Xfile000001.x"));
}

TEST_F(BezierExport, NetsBeyondTheTablesAreRefused) {
  const int32_t node = AddBezierNet(4, 4);
  SolidTable(1).Columns = 301;
  pt::ClearBoxes();
  EXPECT_FALSE(ExportBezierSolidToXFile(node));
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{"データ数が多すぎるため変換不可（ " + std::to_string(node) + "行）"});
  // 49 by 67 control points make 16 x 22 = 352 patches.
  SolidTable(1) = SolidRecord{};
  SolidTable(1).Columns = 67, SolidTable(1).Rows = 49, SolidTable(1).FirstGridRow = 1, SolidTable(1).LastGridRow = 49;
  EXPECT_FALSE(ExportBezierSolidToXFile(node));
  EXPECT_EQ(XFileCounter, 0);
  EXPECT_FALSE(Exported("D9Xfile000001.x"));
}

TEST_F(BezierExport, TextureCoordinatesUnwrapTheFirstRing) {
  // Three member rows; the first an open line (0,0,0), (3,0,4), (3,0,10) of
  // length 5 + 6 in X-Z, second points at the heights 0, 4 and 10 in Y.
  const int32_t node = AddBezierNet(7, 7);
  PointTable(node + 1, 1) = {0, 0, 0}, PointTable(node + 1, 2) = {3, 0, 4}, PointTable(node + 1, 3) = {3, 0, 10};
  PointTable(node + 2, 2).Y = 4, PointTable(node + 3, 2).Y = 10;
  PointTable(node, 2).Y = 1;  // textured
  ElementTable(node).MapFileName = "a.bm";
  const struct {
    float view;
    float u5, v6;  // entries 5 and 6
  } views[] = {{2, 5.0f / 11, 0.08f}, {0, 5.0f / 11, 0.08f}, {2.5f, 5.0f / 11, 0.08f}};
  for (const auto& c : views) {
    PointTable(node, 9).Z = c.view;
    ASSERT_TRUE(ExportBezierSolidToXFile(node));
    EXPECT_EQ(ExportTexU(0), 0);
    EXPECT_FLOAT_EQ(ExportTexU(5), c.u5);
    EXPECT_FLOAT_EQ(ExportTexV(6), c.v6);
    EXPECT_FLOAT_EQ(ExportTexU(71), 1);
    EXPECT_FLOAT_EQ(ExportTexV(71), 0.4f);
    EXPECT_EQ(ExportTexU(72), 0);
    EXPECT_FLOAT_EQ(ExportTexV(143), 1);
  }
  const std::vector<std::string> b = Block("D9Xfile000001.x");
  EXPECT_EQ(b[2 + 144 + 1 + 100 + 1], "2;");
  EXPECT_EQ(b[2 + 144 + 1 + 100 + 3], " 1,");
  EXPECT_EQ(b[2 + 144 + 1 + 100 + 3 + 100 + 12], "\"a.bm \";");
  const size_t tex = b.size() - 2 - 144;  // entry 0
  EXPECT_EQ(b[tex + 5], " 0.4545455; 0.00000;,");
  EXPECT_EQ(b[tex + 6], " 0.00000; 0.08;,");

  // Views 1 and 3 measure in X-Y with the heights along Z: the same lists.
  PointTable(node, 9).Z = 1;
  ASSERT_TRUE(ExportBezierSolidToXFile(node));
  PointTable(node, 9).Z = 3;
  ASSERT_TRUE(ExportBezierSolidToXFile(node));
  EXPECT_EQ(Block("D9Xfile000004.x"), Block("D9Xfile000005.x"));
  EXPECT_NE(Block("D9Xfile000004.x"), b);
}

}  // namespace
}  // namespace selkirn::testexport
