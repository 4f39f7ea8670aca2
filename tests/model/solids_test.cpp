// Solids from nodes: the grid solid, the Bezier solid and its net, the
// dissolve, the rebuild of a net, and every refusal before a change.
#include "geometry/net_arrays.h"
#include "model/messages.h"
#include "model/solids.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

class Solids : public ModelTest {
 protected:
  // A node with three square rings of four points, as the sweep leaves it.
  static int32_t AddSweepNode() {
    const int32_t node = AddGroup(2, 3);
    AddRing("ring1", 3, 0);
    AddRing("ring2", 3, 10, 12);
    AddRing("ring3", 3, 20);
    RebuildNodeTree();
    return node;
  }
};

TEST_F(Solids, ABezierSolidClosesItsMembersAndStoresANetThroughTheirPoints) {
  const int32_t node = AddSweepNode();
  LastUsedGridRow = 20;
  SolidCounterCopy = 5;
  SolidCounter = 2;
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  EXPECT_EQ(TreeViewForm.Text4.Text(), "2");
  EXPECT_EQ(TreeViewForm.Text5.Text(), "6");
  EXPECT_EQ(SolidCounter, 6);
  EXPECT_EQ(SolidCounterCopy, 6);
  const ElementRecord& n = ElementTable(node);
  EXPECT_EQ(n.Name.str(), Padded("ベジェ立体"));
  EXPECT_EQ(n.ElementType, TypeBezierSolid);
  EXPECT_EQ(n.KindCode, "BE");
  EXPECT_EQ(n.CurveFlag, 1);
  EXPECT_EQ(n.Colour.R, 180);
  EXPECT_EQ(MemberKindOf(node), KindBezierSolidNode);
  EXPECT_EQ(TreeList(node).Text, "ベジェ立体");
  for (int32_t r = node + 1; r <= node + 3; ++r) {
    EXPECT_EQ(ElementTable(r).ElementType, TypeMember);
    EXPECT_EQ(ElementTable(r).Name.str()[0], '*');
    EXPECT_EQ(PointCountOf(r), 5);
    EXPECT_TRUE(SamePoint(PointTable(r, 5), PointTable(r, 1)));
    EXPECT_EQ(MemberKindOf(r), KindClosedPolygon);
    EXPECT_EQ(SolidNumberOf(r), 6);
  }
  EXPECT_EQ(ElementTable(node + 3).BezierFlag, kBezierNetMark);
  const SolidRecord& s = SolidTable(6);
  EXPECT_EQ(s.Columns, 13);
  EXPECT_EQ(s.Rows, 7);
  EXPECT_EQ(s.FirstGridRow, 21);
  EXPECT_EQ(s.LastGridRow, 27);
  EXPECT_EQ(s.DivisionsU, 4);
  EXPECT_EQ(s.ShadeFactor, 1);
  EXPECT_EQ(LastUsedGridRow, 27);
  // Knots of the net are the members' points; the last column repeats the first.
  for (int k = 1; k <= 3; ++k)
    for (int p = 1; p <= 5; ++p)
      EXPECT_TRUE(SamePoint(ControlGrid(20 + 3 * k - 2, 3 * p - 2), PointTable(node + k, p))) << k << "," << p;
  for (int j = 1; j <= 7; ++j) EXPECT_TRUE(SamePoint(ControlGrid(20 + j, 13), ControlGrid(20 + j, 1))) << j;
  // The node's box comes from its members and goes to the extents.
  EXPECT_EQ(n.BoundsMax.Y, 20);
  EXPECT_EQ(n.BoundsMax.X, 12);
  EXPECT_EQ(ExtentMaxX, 12);
  ExpectTreeMirrorsRows();
}

// Join markers left in the anchors by an earlier build do not reach a new net.
TEST_F(Solids, LeftoverJoinMarkersDoNotBendANewNet) {
  const int32_t a = AddSweepNode();
  ASSERT_TRUE(MakeBezierSolidFromNode(a));
  for (int k = 1; k <= 3; ++k) NetAnchorX(k, 0) = 7, NetAnchorY(k, 0) = 1, NetAnchorZ(k, 0) = 4;
  const int32_t b = AddSweepNode();
  ASSERT_TRUE(MakeBezierSolidFromNode(b));
  const SolidRecord& sa = SolidTable(ToIndex(SolidNumberOf(a)));
  const SolidRecord& sb = SolidTable(ToIndex(SolidNumberOf(b)));
  for (int j = 0; j < 7; ++j)
    for (int c = 1; c <= 13; ++c)
      ASSERT_TRUE(SamePoint(ControlGrid(ToIndex(sa.FirstGridRow) + j, c), ControlGrid(ToIndex(sb.FirstGridRow) + j, c)));
}

TEST_F(Solids, AGridSolidMarksItsMembers) {
  const int32_t node = AddSweepNode();
  ElementTable(node + 1).Name = "abcdefghijkl";
  ASSERT_TRUE(MakeSolidFromNode(node));
  EXPECT_EQ(TreeViewForm.Text5.Text(), "2");
  EXPECT_EQ(ElementTable(node).ElementType, TypeSolid);
  EXPECT_EQ(ElementTable(node).KindCode, "SD");
  EXPECT_EQ(MemberKindOf(node), KindSolidNode);
  EXPECT_EQ(ElementTable(node + 1).Name.str(), "*abcdefghijk");
  EXPECT_EQ(PointCountOf(node + 1), 4);  // no closing point
  EXPECT_EQ(SolidNumberOf(node + 3), 2);
  EXPECT_EQ(TreeList(node + 2).Type, TypeMember);
  EXPECT_EQ(LastUsedGridRow, 0);
}

TEST_F(Solids, DissolvingGivesBackPlainElementsOneTreeLevelUp) {
  const int32_t node = AddSweepNode();
  ElementTable(node + 1).Name = "abcdefghijkl";
  ElementTable(node + 2).Name = "short";
  RebuildNodeTree();
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  const float used = LastUsedGridRow;
  ASSERT_TRUE(DissolveBezierNode(node));
  EXPECT_EQ(CurrentNode, node);
  EXPECT_EQ(ElementTable(node).Name.str(), Padded("Node"));
  EXPECT_EQ(ElementTable(node).ElementType, TypeGroup);
  EXPECT_EQ(SolidNumberOf(node), 0);
  EXPECT_EQ(ElementTable(node + 1).Name.str(), Padded("abcdefghijk"));
  EXPECT_EQ(ElementTable(node + 2).Name.str(), Padded("short"));
  EXPECT_EQ(ElementTable(node + 3).BezierFlag, kBezierNetMark);
  EXPECT_EQ(PointCountOf(node + 3), 5);
  EXPECT_EQ(ElementTable(node + 2).TreeLevel, 3);
  EXPECT_EQ(TreeList(node + 2).Level, 2);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(int16_t(node + 2)).Parent()->Index(), 1);
  EXPECT_EQ(LastUsedGridRow, used);
  // Made again: a new number and new grid rows.
  ElementTable(node + 1).ElementType = ElementTable(node + 2).ElementType = ElementTable(node + 3).ElementType = 0;
  ChildCountOf(node) = 3;
  for (int32_t r = node + 1; r <= node + 3; ++r) PointCountOf(r) = 4;
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  EXPECT_EQ(SolidNumberOf(node), 3);
  EXPECT_EQ(SolidTable(3).FirstGridRow, used + 1);
}

// Each refusal shows its message and changes nothing (the Bezier maker has
// already shown the solid counter in Text4).
TEST_F(Solids, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    void (*prepare)(int32_t node);
    const char* message;
  };
  const Case cases[] = {
      {"no members", [](int32_t n) { ChildCountOf(n) = 0; }, msg::kNoMembers},
      {"a member not a plain element", [](int32_t n) { ElementTable(n + 2).ElementType = TypeGroup; },
       msg::kNotElements},
      {"point counts differ", [](int32_t n) { PointCountOf(n + 3) = 3; }, msg::kPointCountsDiffer},
      {"two members", [](int32_t n) { ChildCountOf(n) = 2; }, msg::kNetSizeUnfit},
      {"members past the model", [](int32_t n) { ChildCountOf(n) = 9; }, msg::kBadNode},
      {"grid full", [](int32_t) { LastUsedGridRow = float(kLastGridRow - 6); }, msg::kGridFull},
      {"solid numbers used up", [](int32_t) { SolidCounterCopy = float(kLastSolid); }, msg::kSolidsFull},
  };
  const int32_t node = AddSweepNode();
  for (const Case& c : cases) {
    RowCount = float(node + 3);
    ChildCountOf(node) = 3;
    for (int32_t r = node + 1; r <= node + 3; ++r) ElementTable(r).ElementType = TypeElement, PointCountOf(r) = 4;
    LastUsedGridRow = 0;
    SolidCounterCopy = 1;
    c.prepare(node);
    pt::ClearBoxes();
    const auto before = Rows();
    const float used = LastUsedGridRow, copy = SolidCounterCopy;
    EXPECT_FALSE(MakeBezierSolidFromNode(node)) << c.what;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(Rows(), before) << c.what;
    EXPECT_EQ(LastUsedGridRow, used) << c.what;
    EXPECT_EQ(SolidCounterCopy, copy) << c.what;
  }
  pt::ClearBoxes();
  EXPECT_FALSE(MakeSolidFromNode(1));
  EXPECT_FALSE(DissolveBezierNode(1));
  EXPECT_EQ(Messages(), (std::vector<std::string>{msg::kBadNode, msg::kBadNode}));
}

// A split adds a point to every member; the rebuild writes the wider net
// over the solid's own grid rows after "作成終了".
TEST_F(Solids, ARebuildRewritesTheNetInPlace) {
  const int32_t node = AddSweepNode();
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  const int32_t s = ToIndex(SolidNumberOf(node));
  const int32_t f = ToIndex(SolidTable(s).FirstGridRow);
  for (int32_t r = node + 1; r <= node + 3; ++r) {  // insert a point between 1 and 2
    for (int p = 5; p >= 2; --p) PointTable(r, p + 1) = PointTable(r, p);
    PointTable(r, 2) = {5, PointTable(r, 1).Y, -1};
    PointCountOf(r) = 6;
  }
  SolidCounter = 1;
  pt::ClearBoxes();
  ASSERT_TRUE(RebuildBezierSolid(node));
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNetBuilt});
  EXPECT_EQ(SolidCounter, s);
  EXPECT_EQ(SolidTable(s).Columns, 16);
  EXPECT_EQ(SolidTable(s).Rows, 7);
  EXPECT_EQ(SolidTable(s).FirstGridRow, f);
  EXPECT_TRUE(SamePoint(ControlGrid(f, 4), PointTable(node + 1, 2)));
  EXPECT_TRUE(SamePoint(ControlGrid(f + 6, 16), PointTable(node + 3, 6)));
  // A member count that does not fill the stored grid range is refused.
  ChildCountOf(node) = 4;
  ElementTable(node + 4) = ElementTable(node + 3);
  for (int p = 0; p <= 6; ++p) PointTable(node + 4, p) = PointTable(node + 3, p);
  ElementTable(node + 4).TreeLevel = 3;
  RowCount = float(node + 4);
  RebuildNodeTree();
  pt::ClearBoxes();
  EXPECT_FALSE(RebuildBezierSolid(node));
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNetRangeDiffers});
  EXPECT_EQ(SolidTable(s).Rows, 7);
  // The root or a node without children: nothing, and no message.
  pt::ClearBoxes();
  EXPECT_FALSE(RebuildBezierSolid(1));
  ChildCountOf(node) = 0;
  EXPECT_FALSE(RebuildBezierSolid(node));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace selkirn::testmodel
