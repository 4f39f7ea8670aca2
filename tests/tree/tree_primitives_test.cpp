// 回転体 and ベジェ面化 from the tree window: the rows and nets the makers
// leave, the refusals that change nothing, and a map face made over a
// surface that ベジェ面化 produced.
#include <cmath>

#include "tree_fixture.h"

namespace selkirn::testtree {
namespace {

class Primitives : public TreeWindowTest {
 protected:
  static void Press(int32_t row, platform::CommandButton& button) {
    ClickNode(row);
    pt::ClearBoxes();
    Click(button);
  }
  static platform::CommandButton& Surface() { return TreeViewForm.Command28; }
  static platform::CommandButton& Revolve() { return TreeViewForm.Command19; }
};

TEST_F(Primitives, SurfaceClosesThePolygonUnderANewSolidNumber) {
  const int32_t p = AddRow("sq", 2, TypeElement, 4);  // points (k, p, k*k)
  ElementRecord& e = ElementTable(p);
  e.Position = {7, 8, 9};
  RebuildNodeTree();
  const float before = SolidCounterCopy;
  const float lastGrid = LastUsedGridRow;
  Press(p, Surface());
  const float s = before + 1;
  const std::string grid = platform::SingleToText(lastGrid + 1);
  // The progress of the store: the solid number and its one grid row.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"2 no soldnm", platform::SingleToText(s), "hairetu hajim end",
                                                  grid, grid}));
  EXPECT_EQ(SolidNumberOf(p), s);
  EXPECT_EQ(TreeViewForm.Text5.Text(), platform::SingleToText(s));
  EXPECT_EQ(platform::RTrim(e.Name.str()), "polygonB");
  EXPECT_EQ(e.KindCode.str(), "PB");
  EXPECT_EQ(e.BezierFlag, 555);
  EXPECT_EQ(e.Position.X, 7);  // it stays where the polygon was drawn
  EXPECT_EQ(e.ElementType, TypeElement);  // it keeps its place in the tree
  EXPECT_EQ(MemberKindOf(p), KindBezierOutline);
  EXPECT_EQ(PointCountOf(p), 5);
  EXPECT_EQ(PointTable(p, 5).Z, PointTable(p, 1).Z);
  EXPECT_EQ(PointTable(p, 3).Z, 9);  // the points themselves stay
  const SolidRecord& solid = SolidTable(ToIndex(s));
  EXPECT_EQ(solid.Columns, 13);
  EXPECT_EQ(solid.Rows, 1);
  EXPECT_EQ(solid.FirstGridRow, lastGrid + 1);
  EXPECT_EQ(solid.LastGridRow, solid.FirstGridRow);
  EXPECT_EQ(solid.DivisionsV, 0);
  const Point3 knot = ControlGrid(ToIndex(solid.FirstGridRow), 7);  // knot 3
  EXPECT_EQ(knot.X, 3);
  EXPECT_EQ(knot.Z, 9);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(int16_t(p)).Text(), "polygonB");
  ExpectIndexIsRow();
}

// A surface copied with 子含複写 and pasted beside itself draws from a
// control row of its own, so that moving one never moves the other.
TEST_F(Primitives, ASurfacePastedBesideItsSourceHasItsOwnNet) {
  const int32_t p = AddRow("sq", 2, TypeElement, 4);
  RebuildNodeTree();
  Press(p, Surface());
  const float source = SolidNumberOf(p);
  const SolidRecord before = SolidTable(ToIndex(source));
  ClickNode(p);
  Click(TreeViewForm.Command4);  // 子含複写
  Click(TreeViewForm.Option2);   // 後に配置
  Click(TreeViewForm.Command5);  // 子含貼付
  const int32_t copy = p + 1;
  ASSERT_EQ(platform::RTrim(ElementTable(copy).Name.str()), "polygonB");
  EXPECT_NE(SolidNumberOf(copy), source);
  EXPECT_EQ(SolidNumberOf(p), source);
  const SolidRecord& own = SolidTable(ToIndex(SolidNumberOf(copy)));
  EXPECT_EQ(own.FirstGridRow, before.LastGridRow + 1);
  EXPECT_EQ(own.Columns, before.Columns);
  EXPECT_EQ(SolidTable(ToIndex(source)).FirstGridRow, before.FirstGridRow);
  for (int32_t c = 1; c <= ToIndex(own.Columns); ++c) {
    const Point3 a = ControlGrid(ToIndex(own.FirstGridRow), c), b = ControlGrid(ToIndex(before.FirstGridRow), c);
    EXPECT_EQ(a.X, b.X) << c;
    EXPECT_EQ(a.Z, b.Z) << c;
  }
  ExpectIndexIsRow();
}

TEST_F(Primitives, AMapFaceOverAMadeSurfaceTakesItsSolidNumber) {
  AddRow("N", 2, TypeGroup);
  AddRow("poly", 3, TypeElement, 4);
  RebuildNodeTree();
  ChildCountOf(2) = 1;
  Press(3, Surface());
  Press(2, TreeViewForm.Command40);
  EXPECT_EQ(ElementTable(2).ElementType, TypeMapFaceBezier);
  EXPECT_EQ(SolidNumberOf(2), SolidNumberOf(3));
  EXPECT_EQ(MemberKindOf(2), KindBezierOutline);
}

TEST_F(Primitives, RevolutionAppendsASolidOfRingsAboutY) {
  const int32_t p = AddRow("prof", 2, TypeElement, 3);  // points (k, p, k*k)
  MemberKindOf(p) = KindOpenLine;
  RebuildNodeTree();
  PrimitiveDivisions = 4;
  const float s = SolidCounterCopy + 1;
  Press(p, Revolve());
  // Three progress boxes per profile point: "bun", the divisions, the step.
  std::vector<std::string> progress;
  for (int k = 0; k < 3; ++k) progress.insert(progress.end(), {"bun", "4", "90"});
  EXPECT_EQ(Messages(), progress);
  const int32_t node = p + 1;
  ASSERT_EQ(RowCount, node + 3);
  EXPECT_EQ(platform::RTrim(ElementTable(node).Name.str()), "回転体");
  EXPECT_EQ(TreeList(node).Text, "回転立体");
  EXPECT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  EXPECT_EQ(ElementTable(node).KindCode.str(), "SD");
  EXPECT_EQ(MemberKindOf(node), KindRevolutionNode);
  EXPECT_EQ(ChildCountOf(node), 3);
  EXPECT_EQ(SolidNumberOf(node), s);
  for (int32_t k = 1; k <= 3; ++k) {
    const int32_t r = node + k;
    SCOPED_TRACE(r);
    EXPECT_EQ(platform::RTrim(ElementTable(r).Name.str()), "*回転体");
    EXPECT_EQ(ElementTable(r).ElementType, TypeMember);
    EXPECT_EQ(ElementTable(r).BezierFlag, k == 3 ? 555 : 0);
    EXPECT_EQ(PointCountOf(r), 5);
    const Point3 profile = PointTable(p, k);
    const Point3 first = PointTable(r, 1);  // turned by -90 degrees: (x, z) -> (-z, x)
    EXPECT_NEAR(first.X, -profile.Z, 1e-4);
    EXPECT_EQ(first.Y, profile.Y);
    EXPECT_NEAR(first.Z, profile.X, 1e-4);
    EXPECT_NEAR(PointTable(r, 4).X, profile.X, 1e-4);  // a whole turn
    EXPECT_EQ(PointTable(r, 5).X, first.X);
  }
  const SolidRecord& solid = SolidTable(ToIndex(s));
  EXPECT_EQ(solid.Rows, 7);
  EXPECT_EQ(solid.Columns, 13);
  EXPECT_EQ(solid.DivisionsU, 5);
  EXPECT_EQ(solid.DivisionsV, 5);
  EXPECT_EQ(platform::RTrim(ElementTable(p).Name.str()), "prof");  // the profile stays
  ExpectIndexIsRow();
}

TEST_F(Primitives, RefusalsChangeNothing) {
  const int32_t polygon = AddRow("poly", 2, TypeElement, 3);  // closed, X = 1..3 > 0
  const int32_t line = AddRow("line", 2, TypeElement, 3);
  MemberKindOf(line) = KindOpenLine;
  const int32_t shortLine = AddRow("two", 2, TypeElement, 2);
  MemberKindOf(shortLine) = KindOpenLine;
  RebuildNodeTree();
  const struct {
    const char* what;
    int32_t row;
    bool surface;
    std::vector<std::string> messages;
  } cases[] = {
      {"surface of the root", 1, true, {"ノード指定不適につき終了！"}},
      {"surface of a line", line, true, {"ノード指定不適(ポリゴンでない)につき終了！"}},
      {"revolution of the root", 1, false, {}},
      {"closed profile right of the axis", polygon, false,
       {"閉線で表示位置不適格に付き終了", "画面２で全点をセンターより左に置いてください。"}},
      {"profile of two points", shortLine, false, {"要素の数または点数がベジェ立体に合わないので中止"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const float rows = RowCount, solids = SolidCounterCopy, grid = LastUsedGridRow;
    Press(c.row, c.surface ? Surface() : Revolve());
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(RowCount, rows);
    EXPECT_EQ(SolidCounterCopy, solids);
    EXPECT_EQ(LastUsedGridRow, grid);
    EXPECT_EQ(Names(), (std::vector<std::string>{"poly", "line", "two"}));
  }
}

}  // namespace
}  // namespace selkirn::testtree
