// The Bezier solids made from rows of the model: a node's subtree, a closed
// polygon and a turned profile; their rows, nets, progress boxes and the
// refusals that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bezier_edit/bezier_primitives.h"
#include "model/messages.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "views/persp_rotation.h"

namespace selkirn {
namespace {

namespace driver = platform::testing;
using testing_support::AppendTestRow;

std::string Trimmed(int32_t r) { return platform::RTrim(ElementTable(r).Name.str()); }

class NodeSolidTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("node_solids"); }

  // A node with `members` rings of `points` points, ring k at height k.
  static int32_t AddNode(int members, int points, float kind = KindClosedPolygon) {
    const int32_t node = AppendTestRow("N", 2, TypeGroup, 0, 0);
    for (int k = 1; k <= members; ++k) {
      const int32_t r = AppendTestRow("ring" + std::to_string(k), 3, TypeElement, kind, points);
      for (int p = 1; p <= points; ++p) PointTable(r, p) = {float(p), float(k), float(p * p)};
    }
    RebuildNodeTree();
    return node;
  }
  // As the tree window calls it: the subtree counted, the members stored.
  static void MakeFromSubtree(int32_t node) {
    ChildCountOf(node) = float(CountSubtreeOfRow(node) - 1);
    driver::ClearBoxes();
    MakeBezierSolidFromSubtree(node);
  }
  static const SolidRecord& SolidOf(int32_t row) { return SolidTable(ToIndex(SolidNumberOf(row))); }
};

TEST_F(NodeSolidTest, SubtreeBecomesABezierSolidOfClosedRings) {
  const int32_t node = AddNode(4, 8);
  ElementTable(node + 2).Name = "ABCDEFGHIJKL";
  const float grid = LastUsedGridRow;
  MakeFromSubtree(node);
  EXPECT_TRUE(driver::Messages().empty());
  EXPECT_EQ(CurrentNode, node);
  EXPECT_EQ(Trimmed(node), "ベジェ立体");
  EXPECT_EQ(ElementTable(node).KindCode.str(), "BE");
  EXPECT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  EXPECT_EQ(ElementTable(node).CurveFlag, 1);
  EXPECT_EQ(MemberKindOf(node), KindBezierSolidNode);
  EXPECT_EQ(TreeList(node).Text, "ベジェ立体");
  EXPECT_EQ(Trimmed(node + 1), "*ring1");
  EXPECT_EQ(Trimmed(node + 2), "*ABCDEFGHIJK");  // the field keeps 12 characters
  for (int32_t r = node + 1; r <= node + 4; ++r) {
    EXPECT_EQ(ElementTable(r).ElementType, TypeMember);
    EXPECT_EQ(ElementTable(r).BezierFlag, r == node + 4 ? kBezierNetMark : 0);
    EXPECT_EQ(PointCountOf(r), 9);
    EXPECT_EQ(PointTable(r, 9).Z, PointTable(r, 1).Z);
  }
  const SolidRecord& solid = SolidOf(node);
  EXPECT_EQ(solid.Rows, 10);
  EXPECT_EQ(solid.Columns, 25);
  EXPECT_EQ(solid.DivisionsU, 5);
  EXPECT_EQ(solid.DivisionsV, 5);
  EXPECT_EQ(solid.ShadeFactor, 1);
  EXPECT_EQ(solid.FirstGridRow, grid + 1);
  // The knots are the members' points: member 3, point 4 at row 7, column 10.
  const Point3 knot = ControlGrid(ToIndex(solid.FirstGridRow) + 6, 10);
  EXPECT_EQ(knot.X, 4);
  EXPECT_EQ(knot.Y, 3);
  EXPECT_EQ(ExtentMaxY, 4);  // the extents are the new node's box
  EXPECT_EQ(ExtentMinY, 1);
}

// Made again after the tree window dissolved it, a solid keeps its rings:
// a ring closed already is not closed a second time.
TEST_F(NodeSolidTest, RemakingAddsNoClosingPoint) {
  const int32_t node = AddNode(3, 5);
  MakeFromSubtree(node);
  const float first = SolidNumberOf(node);
  for (int round = 0; round < 2; ++round) {
    DissolveBezierNode(node);
    for (int32_t r = node + 1; r <= node + 3; ++r) TreeList(r).Level = ElementTable(r).TreeLevel;  // still its children
    driver::ClearBoxes();
    MakeBezierSolidFromSubtree(node);  // with the subtree the dissolve counted
    EXPECT_EQ(driver::Messages(), std::vector<std::string>{});
    EXPECT_EQ(PointCountOf(node + 1), 6);
    EXPECT_EQ(SolidOf(node).Columns, 16);
    EXPECT_EQ(SolidNumberOf(node), first + 1 + round);  // a new number each time
  }
}

TEST_F(NodeSolidTest, OpenMembersKeepTheirPoints) {
  const int32_t node = AddNode(3, 4, KindOpenLine);
  MakeFromSubtree(node);
  EXPECT_EQ(PointCountOf(node + 1), 4);
  EXPECT_EQ(SolidOf(node).Columns, 10);
  EXPECT_EQ(SolidOf(node).Rows, 7);
}

TEST_F(NodeSolidTest, SubtreeRefusalsChangeNothing) {
  const int32_t good = AddNode(3, 4);
  const int32_t twoRings = AddNode(2, 4);
  const int32_t uneven = AddNode(3, 4);
  PointCountOf(uneven + 2) = 5;
  const int32_t mixed = AddNode(3, 4);
  ElementTable(mixed + 3).ElementType = TypeMember;
  const int32_t wide = AddNode(3, 80);
  struct Case {
    const char* what;
    int32_t node;
    const char* message;
  };
  const Case cases[] = {
      {"the root", 1, msg::kBadNode},
      {"a node without children", good, msg::kNoMembers},
      {"a member that is not an element", mixed, msg::kNotElements},
      {"two rings", twoRings, msg::kNetSizeUnfit},
      {"rings of different sizes", uneven, msg::kPointCountsDiffer},
      {"rings of 80 points", wide, msg::kNetSizeUnfit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float rows = RowCount, solids = SolidCounterCopy, grid = LastUsedGridRow;
    const int32_t ringPoints = ToIndex(PointCountOf(c.node + 1));
    ChildCountOf(c.node) = float(CountSubtreeOfRow(c.node) - 1);
    if (c.node == good) ChildCountOf(good) = 0;
    driver::ClearBoxes();
    MakeBezierSolidFromSubtree(c.node);
    EXPECT_EQ(driver::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(RowCount, rows);
    EXPECT_EQ(SolidCounterCopy, solids);
    EXPECT_EQ(LastUsedGridRow, grid);
    EXPECT_EQ(PointCountOf(c.node + 1), ringPoints);
    if (c.node > 1) { EXPECT_EQ(Trimmed(c.node), "N"); }
  }
}

TEST_F(NodeSolidTest, RevolutionShowsItsProgressAndKeepsTheViewsRotation) {
  const int32_t profile = AppendTestRow("prof", 2, TypeElement, KindOpenLine,
                                        {{10, 0, 0}, {12, 5, 0}, {14, 10, 0}, {12, 15, 0}, {10, 20, 0}});
  RebuildNodeTree();
  ObjectRotationY = 40;
  driver::ClearBoxes();
  MakeRevolvedSolid(profile);
  std::vector<std::string> progress;
  for (int k = 0; k < 5; ++k) progress.insert(progress.end(), {"bun", "12", "30"});
  EXPECT_EQ(driver::Messages(), progress);
  const int32_t node = profile + 1;
  EXPECT_EQ(RowCount, profile + 6);
  EXPECT_EQ(RowCountVar, RowCount);
  EXPECT_EQ(PointCountOf(node + 3), 13);
  EXPECT_EQ(ElementTable(node + 3).CurveFlag, 1);
  EXPECT_NEAR(PointTable(node + 3, 3).X, 0, 1e-5);  // point 3: turned by -90 degrees
  EXPECT_NEAR(PointTable(node + 3, 3).Z, 14, 1e-5);
  EXPECT_EQ(PointTable(node + 3, 13).X, PointTable(node + 3, 1).X);
  EXPECT_EQ(SolidOf(node).Rows, 13);
  EXPECT_EQ(SolidOf(node).Columns, 37);
  EXPECT_EQ(ObjectRotationX, 0);
  EXPECT_EQ(ObjectRotationY, 40);

  // A closed profile left of the axis in every point is taken; one point
  // right of it refuses the whole profile.
  const int32_t left = AppendTestRow("left", 2, TypeElement, KindClosedPolygon, {{0, 0, 0}, {-5, 1, 0}, {-5, 9, 0}});
  const int32_t right = AppendTestRow("right", 2, TypeElement, KindClosedPolygon, {{0, 0, 0}, {-5, 1, 0}, {0.5f, 9, 0}});
  RebuildNodeTree();
  PrimitiveDivisions = 4;
  driver::ClearBoxes();
  MakeRevolvedSolid(left);
  EXPECT_EQ(driver::Messages().size(), 9u);
  const float rows = RowCount;
  driver::ClearBoxes();
  MakeRevolvedSolid(right);
  EXPECT_EQ(driver::Messages(), (std::vector<std::string>{"閉線で表示位置不適格に付き終了",
                                                          "画面２で全点をセンターより左に置いてください。"}));
  EXPECT_EQ(RowCount, rows);
}

// The surface counts on from the solid made last; where that is an older
// solid, the next number belongs to another one, whose record stays.
TEST_F(NodeSolidTest, SurfaceNeverTakesAnotherSolidsNumber) {
  const int32_t poly = AppendTestRow("sq", 2, TypeElement, KindClosedPolygon, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
  const int32_t wide = AppendTestRow("wide", 2, TypeElement, KindClosedPolygon, 80);
  RebuildNodeTree();
  SolidCounterCopy = 5;
  SolidCounter = 1;
  SolidTable(2).Rows = 7;
  driver::ClearBoxes();
  MakeBezierSurfaceFromPolygon(poly);
  EXPECT_EQ(SolidNumberOf(poly), 6);
  EXPECT_EQ(SolidCounter, 6);
  EXPECT_EQ(SolidCounterCopy, 6);
  EXPECT_EQ(SolidTable(2).Rows, 7);
  EXPECT_EQ(driver::Messages().size(), 5u);

  const float grid = LastUsedGridRow;
  driver::ClearBoxes();
  MakeBezierSurfaceFromPolygon(wide);
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{msg::kNetSizeUnfit});
  EXPECT_EQ(PointCountOf(wide), 80);
  EXPECT_EQ(MemberKindOf(wide), KindClosedPolygon);
  EXPECT_EQ(LastUsedGridRow, grid);
  EXPECT_EQ(SolidCounterCopy, 6);
}

}  // namespace
}  // namespace selkirn
