// A Bezier solid is made again from its rings when a tree command takes a
// ring out of it or puts one in (削除, 連続移動, 複写/貼付, 子含複写 and
// 子含貼付), and only then: a command on the ring of a grid solid standing
// below it, or a line pasted after its node, leaves it as it was. Made again, a sphere, a cylinder or a
// solid of revolution keeps every ring the command did not touch point for
// point, its pole rings included, and its net lies on those rings.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bezier_primitive_solids.h"
#include "geometry/nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "ring_bezier_solid.h"
#include "tree_fixture.h"

namespace selkirn::testtree {
namespace {

namespace ts = testing_support;

// The tree commands that move a ring: `ring` is the row taken, `after` the
// ring the rows go after (numbered before the command).
struct RingCommand {
  const char* what;
  std::function<void(int32_t ring, int32_t after)> run;
};

void ClickNodeOf(int32_t row) { pt::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }

const RingCommand kDelete{"削除", [](int32_t ring, int32_t) {
                            ClickNodeOf(ring);
                            pt::Click(TreeViewForm.Command6);
                          }};
const RingCommand kMove{"連続移動", [](int32_t ring, int32_t after) {
                          pt::Click(TreeViewForm.Option2);   // 後に配置
                          pt::Click(TreeViewForm.Command2);  // 連続移動
                          ClickNodeOf(ring);
                          ClickNodeOf(after > ring ? after - 1 : after);
                          pt::Click(TreeViewForm.Command3);  // 中止: the mode ends
                        }};
const RingCommand kCopyPaste{"複写/貼付", [](int32_t ring, int32_t after) {
                               pt::Click(TreeViewForm.Option2);
                               pt::Click(TreeViewForm.Command1);  // 複写/貼付
                               ClickNodeOf(ring);
                               ClickNodeOf(after);
                               pt::Click(TreeViewForm.Command3);
                             }};
const RingCommand kCopyThenPaste{"子含複写 and 子含貼付", [](int32_t ring, int32_t after) {
                                   ClickNodeOf(ring);
                                   pt::Click(TreeViewForm.Command4);  // 子含複写
                                   ClickNodeOf(after);
                                   pt::Click(TreeViewForm.Option2);
                                   pt::Click(TreeViewForm.Command5);  // 子含貼付
                                 }};

// A solid's rows and its record and net, as bytes.
std::string SolidBytes(int32_t node) {
  std::string bytes;
  const auto add = [&](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
  for (int32_t r = node; r <= node + MembersOf(node); ++r) {
    add(&ElementTable(r), sizeof(ElementRecord));
    add(PointTable.Row(r), sizeof(Point3) * size_t(PointSlotsOf(r) + 1));
  }
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
  add(&solid, sizeof solid);
  for (int32_t g = ToIndex(solid.FirstGridRow); g >= 1 && g <= ToIndex(solid.LastGridRow); ++g)
    add(ControlGrid.Row(g), sizeof(Point3) * size_t(ToIndex(solid.Columns) + 1));
  return bytes;
}

class SolidRemake : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    TreeViewForm.Show();
  }
};

// A Bezier solid (rows 2..5) above a grid solid of four rings (6..10):
// the commands on the grid solid's rings reach the Bezier solid not at all.
TEST_F(SolidRemake, ACommandOnAGridSolidsRingLeavesTheBezierSolidAbove) {
  for (const RingCommand* command : {&kDelete, &kMove, &kCopyPaste, &kCopyThenPaste}) {
    SCOPED_TRACE(command->what);
    ts::StartProgramForTest("tree");
    TreeViewForm.Show();
    const int32_t bezier = ts::AppendRingBezierSolid(60);
    const int32_t grid = ts::AppendRingNode(8, 10, 5, 4);
    ASSERT_TRUE(MakeSolidFromNode(grid));
    RebuildNodeTree();
    pt::ClearBoxes();
    const std::string before = SolidBytes(bezier), gridBefore = SolidBytes(grid);

    command->run(grid + 2, grid + 4);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(ElementTable(grid).ElementType, TypeSolid);
    EXPECT_FALSE(SolidBytes(grid) == gridBefore) << "the grid solid's rings changed";
    EXPECT_TRUE(SolidBytes(bezier) == before) << "the Bezier solid's rows, record and net";
  }
}

// A line pasted with 子含貼付 after a Bezier solid's node stands after its
// rings, beside it: the solid stays as it was.
TEST_F(SolidRemake, ALinePastedAfterTheSolidsNodeLeavesIt) {
  const int32_t sphere = ts::AppendBezierSphere();
  const int32_t line = ts::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {5, 5, 5}});
  RebuildNodeTree();
  pt::ClearBoxes();
  const std::string before = SolidBytes(sphere);

  kCopyThenPaste.run(line, sphere);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(RowCount, line + 1) << "the line pasted";
  EXPECT_TRUE(SolidBytes(sphere) == before) << "the sphere's rows, record and net";
}

// Each kind of primitive, each command, then 削除 of another ring: the rings
// left keep their points, the net closes round them and lies on them.
TEST_F(SolidRemake, APrimitiveMadeAgainKeepsTheRingsNotTouched) {
  const struct {
    const char* what;
    int32_t (*make)();
  } kinds[] = {
      {"a Bezier sphere", ts::AppendBezierSphere},
      {"a Bezier cylinder", ts::AppendBezierCylinder},
      // The profile starts and ends on the axis: rings of one point each.
      {"a solid of revolution with poles", [] { return ts::AppendRevolvedSolid({{0, 0, 0}, {10, 8, 0}, {14, 16, 0}, {10, 24, 0}, {0, 32, 0}}); }},
  };
  using Ring = std::vector<Point3>;
  const auto ringsOf = [](int32_t node) {
    std::vector<Ring> rings;
    for (int32_t r = node + 1; r <= node + MembersOf(node); ++r)
      rings.emplace_back(&PointTable(r, 1), &PointTable(r, 1) + PointSlotsOf(r));
    return rings;
  };
  const auto expectRings = [](int32_t node, const std::vector<Ring>& rings) {
    ASSERT_EQ(MembersOf(node), int32_t(rings.size()));
    const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
    const int32_t points = int32_t(rings.front().size());
    EXPECT_EQ(ToIndex(solid.Columns), KnotControlIndex(points)) << "one knot column per point";
    for (int32_t k = 1; k <= MembersOf(node); ++k) {
      const Ring& ring = rings[size_t(k - 1)];
      ASSERT_EQ(PointSlotsOf(node + k), int32_t(ring.size())) << "ring " << k;
      EXPECT_EQ(std::memcmp(&PointTable(node + k, 1), ring.data(), ring.size() * sizeof(Point3)), 0) << "ring " << k;
      for (int32_t p = 1; p <= points; ++p) {
        const Point3 knot =
            ControlGrid(ToIndex(solid.FirstGridRow) + KnotControlIndex(k) - 1, KnotControlIndex(p));
        EXPECT_TRUE(SamePoint(knot, ring[size_t(p - 1)])) << "ring " << k << " point " << p;
      }
    }
  };
  for (const auto& kind : kinds) {
    for (const RingCommand* command : {&kDelete, &kMove, &kCopyPaste, &kCopyThenPaste}) {
      SCOPED_TRACE(std::string(kind.what) + ", " + command->what);
      ts::StartProgramForTest("tree");
      TreeViewForm.Show();
      const int32_t node = kind.make();
      RebuildNodeTree();
      pt::ClearBoxes();
      std::vector<Ring> rings = ringsOf(node);
      const int32_t last = int32_t(rings.size());
      const float solid = SolidNumberOf(node);
      // The first ring, a pole, goes after the last; a copy of the second
      // goes after the third; 削除 takes the last.
      if (command == &kDelete) {
        command->run(node + last, 0);
        rings.pop_back();
      } else if (command == &kMove) {
        command->run(node + 1, node + last);
        std::rotate(rings.begin(), rings.begin() + 1, rings.end());
      } else {
        command->run(node + 2, node + 3);
        const Ring copied = rings[1];
        rings.insert(rings.begin() + 3, copied);
      }
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      EXPECT_NE(SolidNumberOf(node), solid) << "made again";
      expectRings(node, rings);

      ClickNodeOf(node + 2);
      pt::Click(TreeViewForm.Command6);  // 削除 of a ring of the solid made again
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      rings.erase(rings.begin() + 1);
      expectRings(node, rings);
    }
  }
}

}  // namespace
}  // namespace selkirn::testtree
