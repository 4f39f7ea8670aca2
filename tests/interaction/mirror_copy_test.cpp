// The mirror copy as the user gives it: a line picked in a view, the node
// chosen in the tree, then "ﾐﾗｰ複写".
#include "editing/mirror_copy.h"
#include "interaction/top_view_state.h"
#include "model/solids.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class MirrorTest : public TopViewTest {
 protected:
  // The line picked in `view`, the node chosen, the button pressed.
  void MirrorBy(int32_t line, int16_t view, int32_t node) {
    SelectedRow = line;
    LinePickView = view;
    CurrentNode = float(node);
    drv::Click(Form1.Command3);
  }
};

TEST_F(MirrorTest, ThePlaneRunsAlongTheLineAsItsViewShowsIt) {
  struct Case {
    const char* what;
    int16_t view;
    Point3 a, b;
    int16_t axis;
    Point3 mirrored;  // of the point (20, 4, 30)
  } const cases[] = {
      {"top, mostly along X: Z = 10", 1, {0, 0, 10}, {50, 0, 12}, 1, {20, 4, -10}},
      {"top, 45 degrees: X = 0", 1, {0, 0, 10}, {5, 0, 15}, 2, {-20, 4, 30}},
      {"front, mostly along X: Y = 1", 2, {0, 1, 0}, {50, 3, 0}, 3, {20, -2, 30}},
      {"side, two equal points: Y = 0", 3, {0, 0, 0}, {0, 0, 0}, 3, {20, -4, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t line = AddLine({c.a, c.b});
    const int32_t shape = AddLine({{20, 4, 30}, {21, 4, 30}});
    RebuildNodeTree();
    const float rows = RowCount;
    MirrorBy(line, c.view, shape);
    EXPECT_EQ(MirrorAxis, c.axis);
    ASSERT_EQ(RowCount, rows + 1);
    const Point3 p = PointTable(ToIndex(RowCount), 1);
    EXPECT_FLOAT_EQ(p.X, c.mirrored.X);
    EXPECT_FLOAT_EQ(p.Y, c.mirrored.Y);
    EXPECT_FLOAT_EQ(p.Z, c.mirrored.Z);
    EXPECT_EQ(PointTable(shape, 1).Z, 30);  // the source stays
  }
}

// A row placed away from the origin is mirrored where it is drawn; the copy
// stands at the origin with its points there.
TEST_F(MirrorTest, APlacedRowIsMirroredWhereItStands) {
  const int32_t line = AddLine({{0, 0, 0}, {50, 0, 0}}, {0, 0, 10});  // the plane Z = 10
  const int32_t circle = AddLine({{0, 0, 0}, {1, 0, 0}}, {5, 0, 30});
  RebuildNodeTree();
  MirrorBy(line, 1, circle);
  const int32_t copy = ToIndex(RowCount);
  EXPECT_EQ(ElementTable(copy).Position.Z, 0);
  EXPECT_FLOAT_EQ(PointTable(copy, 1).X, 5);
  EXPECT_FLOAT_EQ(PointTable(copy, 1).Z, -10);
  EXPECT_EQ(ElementTable(copy).TreeLevel, 2);
}

TEST_F(MirrorTest, ABezierSolidIsCopiedOnceWithANetOfItsOwn) {
  const int32_t line = AddLine({{0, 0, 0}, {0, 0, 50}});  // the plane X = 0
  const int32_t head = AddBezierSolid(10);
  const float rows = RowCount, grid = LastUsedGridRow, solids = SolidCounterCopy;
  MirrorBy(line, 1, head);
  ASSERT_EQ(RowCount, rows + 4);  // the head and its three members, once each
  const int32_t copy = ToIndex(rows) + 1;
  EXPECT_EQ(ElementTable(copy).ElementType, TypeBezierSolid);
  EXPECT_EQ(SolidCounterCopy, solids + 1);
  EXPECT_EQ(SolidNumberOf(copy + 2), SolidCounterCopy);
  EXPECT_FLOAT_EQ(PointTable(copy + 1, 1).X, -10);
  const SolidRecord& net = SolidTable(ToIndex(SolidCounterCopy));
  EXPECT_EQ(net.FirstGridRow, grid + 1);
  EXPECT_FLOAT_EQ(ControlGrid(ToIndex(net.FirstGridRow), 1).X, -10);
  EXPECT_FLOAT_EQ(ElementTable(copy).BoundsMin.X, -20);
}

TEST_F(MirrorTest, AMemberAsTheNodeIsRefusedWithBothMessages) {
  const int32_t line = AddLine({{0, 0, 0}, {50, 0, 0}});
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 1;
  const int32_t member = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {1, 0, 0}}, {}, 3);
  RebuildNodeTree();
  const float rows = RowCount;
  MirrorBy(line, 1, member);
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"物体構成要素の鏡面複写は不可！", "個別分,物体全体又はノードを指定 "}));
  EXPECT_EQ(RowCount, rows);
}

}  // namespace
}  // namespace selkirn::testtopview
