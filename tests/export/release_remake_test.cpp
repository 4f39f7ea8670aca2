// 解除 and the command that made a solid, pressed again and again in the
// tree window, give back the solid that was released: its rings point for
// point (a ring already closed takes no second closing point), its net and
// the vertex count of its ".x" export.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tree_mirror.h"
#include "tree/form35.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"

namespace selkirn::testexport {
namespace {

namespace ts = testing_support;

// The rows of a solid's rings with their points, and its net, as bytes.
std::string RingBytes(int32_t node) {
  std::string bytes;
  for (int32_t r = node + 1; r <= node + MembersOf(node); ++r) {
    bytes += std::to_string(PointSlotsOf(r)) + ":";
    bytes.append(reinterpret_cast<const char*>(&PointTable(r, 1)), sizeof(Point3) * size_t(PointSlotsOf(r)));
  }
  return bytes;
}
std::string NetBytes(int32_t node) {
  if (ElementTable(node).ElementType != TypeBezierSolid) return {};
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
  std::string bytes = std::to_string(solid.Rows) + "x" + std::to_string(solid.Columns) + ":";
  for (int32_t g = ToIndex(solid.FirstGridRow); g >= 1 && g <= ToIndex(solid.LastGridRow); ++g)
    bytes.append(reinterpret_cast<const char*>(&ControlGrid(g, 1)), sizeof(Point3) * size_t(ToIndex(solid.Columns)));
  return bytes;
}

class ReleaseRemake : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    ts::CentreViewsAtOrigin();
    TreeViewForm.Show();
  }
  static void Press(int32_t node, platform::CommandButton& button) {
    pt::ClickNode(TreeViewForm.TreeView1, int16_t(node));
    pt::Click(button);
  }
  // XfileMake on the node: the vertex count of the file it wrote.
  static size_t ExportedVertices(int32_t node) {
    const double before = XFileCounter;
    PressXfileMake(node);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{platform::Str(node) + "行をDirectX9用へ変換"});
    pt::ClearBoxes();
    if (XFileCounter == before) return 0;
    return Vertices(Block(XFileName(int(XFileCounter)))).size();
  }
};

// A sphere drawn in the top view, and nodes of four square rings made
// Bezier solids (by Be立体化 and by the sweep body's maker) and a grid
// solid, released and made again three times.
TEST_F(ReleaseRemake, EveryRoundGivesBackTheRingsTheNetAndTheExport) {
  const auto ringNode = [](platform::CommandButton& make) {
    const int32_t node = ts::AppendRingNode(10, 15, 0, 4);
    Press(node, make);
    return node;
  };
  const struct {
    const char* what;
    std::function<int32_t()> make;  // the solid's node
    platform::CommandButton& remake;
    bool netThroughRings;  // the maker's own net is the one Be立体化 builds
  } cases[] = {
      {"a Bezier sphere drawn in the top view",
       [] {
         const int32_t node = ToIndex(RowCount) + 1;
         pt::Click(Form1.Command47);
         pt::Drag(Form1.Picture1, platform::LeftButton, 0, 200, 150, 230, 150);
         ts::Press(Form1.Picture1, platform::RightButton, 200, 150);
         return node;
       },
       TreeViewForm.Command14, false},
      {"a node of rings made a Bezier solid with Be立体化", [&] { return ringNode(TreeViewForm.Command14); },
       TreeViewForm.Command14, true},
      {"a node of rings made a Bezier solid by the sweep body's maker",
       [] {
         const int32_t node = ts::AppendRingNode(10, 15, 0, 4);
         EXPECT_TRUE(MakeBezierSolidFromNode(node));
         RebuildNodeTree();
         return node;
       },
       TreeViewForm.Command14, true},
      {"a node of rings made a grid solid with 立体化", [&] { return ringNode(TreeViewForm.Command13); },
       TreeViewForm.Command13, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t node = c.make();
    ASSERT_TRUE(IsSolidNode(ElementTable(node).ElementType));
    pt::ClearBoxes();
    const std::string rings = RingBytes(node), made = NetBytes(node);
    const size_t vertices = ExportedVertices(node);
    ASSERT_GT(vertices, 0u);
    std::string net;
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE(round);
      Press(node, TreeViewForm.Command21);  // 解除
      Press(node, c.remake);
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{});
      pt::ClearBoxes();
      EXPECT_TRUE(RingBytes(node) == rings) << "the rings";
      if (round == 1) net = NetBytes(node);
      EXPECT_TRUE(NetBytes(node) == net) << "the net";
      EXPECT_EQ(ExportedVertices(node), vertices);
    }
    // A solid made from its rings is made again with the very net it had;
    // the sphere's own net was drawn from the sphere itself.
    if (c.netThroughRings) {
      EXPECT_TRUE(net == made) << "the net it was made with";
    }
  }
}

// A solid made a clone master (親ｸﾛｰﾝ) with a line made its clone (子ｸﾛｰﾝ),
// released and made again by its maker twice: the node stays the master of
// its number, and the clone still shows it.
TEST_F(ReleaseRemake, AMasterStaysItsClonesMaster) {
  const struct {
    const char* what;
    platform::CommandButton& make;
  } cases[] = {{"Be立体化", TreeViewForm.Command14}, {"立体化", TreeViewForm.Command13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t node = ts::AppendRingNode(10, 15, 0, 4);
    const int32_t line = ts::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {5, 5, 5}});
    RebuildNodeTree();
    Press(node, c.make);
    Press(node, TreeViewForm.Command10);  // 親ｸﾛｰﾝ
    Press(line, TreeViewForm.Command27);  // 子ｸﾛｰﾝ
    pt::Click(Form35.Command1);
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
    const int16_t number = ElementTable(node).CloneNumber;
    ASSERT_EQ(ElementTable(node).CloneMark, kCloneMaster);
    ASSERT_EQ(ElementTable(line).CloneMark, kCloneInstance);
    ASSERT_EQ(CloneMasterOf(line, RowOneLink::Refuse), node);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      Press(node, TreeViewForm.Command21);  // 解除
      EXPECT_EQ(ElementTable(node).CloneMark, kCloneMaster) << "released";
      Press(node, c.make);
      EXPECT_EQ(pt::Messages(), std::vector<std::string>{});
      pt::ClearBoxes();
      EXPECT_EQ(ElementTable(node).CloneMark, kCloneMaster);
      EXPECT_EQ(ElementTable(node).CloneNumber, number);
      EXPECT_EQ(ElementTable(line).CloneNumber, number);
      EXPECT_EQ(CloneMasterOf(line, RowOneLink::Refuse), node) << "the clone's master";
    }
  }
}

}  // namespace
}  // namespace selkirn::testexport
