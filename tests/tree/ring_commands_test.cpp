// The tree commands that take a ring out of a Bezier solid or put rows
// among its rings keep the solid's net the one its rings make: 削除 and
// 子含貼付 of a ring make the solid again from the rings it then has, and
// what no net could be made from is refused, the model left as it was.
#include <functional>
#include <string>

#include "model/messages.h"
#include "model/solid_rows.h"
#include "model_start.h"
#include "geometry/nets.h"
#include "tree_fixture.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

namespace ts = testing_support;

// Row 2 a Bezier solid of four square rings (3..6) made with Be立体化, row
// 7 a line of three points.
class RingCommands : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    TreeViewForm.Show();
    ts::AppendRingNode(5, 10, 0, 4);
    AddRow("line", 2, TypeElement, 3);
    RebuildNodeTree();
    ClickNode(kSolid);
    Click(TreeViewForm.Command14);  // Be立体化
    ASSERT_EQ(ElementTable(kSolid).ElementType, TypeBezierSolid);
    pt::ClearBoxes();
  }
  static constexpr int32_t kSolid = 2;

  // The rings of the solid are the knots of its net.
  static void ExpectRingsOnTheNet(int32_t rings) {
    ASSERT_EQ(MembersOf(kSolid), rings);
    const SolidRecord& s = SolidTable(ToIndex(SolidNumberOf(kSolid)));
    EXPECT_EQ(ToIndex(s.Rows), KnotControlIndex(rings));
    for (int32_t k = 1; k <= rings; ++k)
      for (int32_t p = 1; p <= 4; ++p) {
        const Point3 knot = ControlGrid(ToIndex(s.FirstGridRow) + KnotControlIndex(k) - 1, KnotControlIndex(p));
        EXPECT_EQ(knot.Y, PointTable(kSolid + k, p).Y) << "ring " << k << " point " << p;
        EXPECT_EQ(knot.X, PointTable(kSolid + k, p).X) << "ring " << k << " point " << p;
      }
  }
  static std::string Saved() { return ts::SavedModelBytes("C:\\now.txt"); }
};

TEST_F(RingCommands, DeletingOrPastingARingMakesTheSolidAgain) {
  ClickNode(kSolid + 2);
  Click(TreeViewForm.Command6);  // 削除 of the second ring
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  ExpectRingsOnTheNet(3);
  EXPECT_EQ(PointTable(kSolid + 2, 1).Y, 20);

  ClickNode(kSolid + 1);
  Click(TreeViewForm.Command4);  // 子含複写 of the first ring
  ClickNode(kSolid + 3);
  Click(TreeViewForm.Option2);   // 後に配置
  Click(TreeViewForm.Command5);  // 子含貼付 after the last
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  ExpectRingsOnTheNet(4);
  EXPECT_EQ(PointTable(kSolid + 4, 1).Y, 0);
}

// Each refusal says why and leaves the model as it was, byte for byte.
TEST_F(RingCommands, WhatNoNetIsMadeFromIsRefused) {
  const auto none = [] {};
  const struct {
    const char* what;
    std::function<void()> before, command;
    const char* said;
  } cases[] = {
      {"削除 of a ring of a solid of three", [] { ClickNode(kSolid + 1), Click(TreeViewForm.Command6); },
       [] { ClickNode(kSolid + 1), Click(TreeViewForm.Command6); }, msg::kNetSizeUnfit},
      {"次に追加 after a ring", none, [] { ClickNode(kSolid + 1), Click(TreeViewForm.Command7); },
       msg::kCannotInsertHere},
      {"子含貼付 under a ring", [] { ClickNode(7), Click(TreeViewForm.Command4); },
       [] { ClickNode(kSolid + 1), Click(TreeViewForm.Option1), Click(TreeViewForm.Command5); }, msg::kNotAsChild},
      {"子含貼付 of a line of other points after a ring", [] { ClickNode(7), Click(TreeViewForm.Command4); },
       [] { ClickNode(kSolid + 1), Click(TreeViewForm.Option2), Click(TreeViewForm.Command5); },
       msg::kPointCountsDiffer},
      {"連続移動 of a line after a ring", none,
       [] {
         Click(TreeViewForm.Option2), Click(TreeViewForm.Command2);
         ClickNode(7), ClickNode(kSolid + 1);
         Click(TreeViewForm.Command3);  // 中止
       },
       msg::kPointCountsDiffer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.before();
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    const std::string before = Saved();
    c.command();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.said});
    EXPECT_EQ(Saved(), before);
  }
}

}  // namespace
}  // namespace selkirn::testtree
