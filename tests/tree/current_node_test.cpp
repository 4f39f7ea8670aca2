// What the tree window names after its commands, as the user meets it: 削除
// leaves no node current, whatever it deleted, so that a second press is
// refused; a solid made again from its rings is not made current by that;
// ItemNo and 立体No name the node the tree shows selected, the one its next
// command takes; and the red mark of a picked ring stays on it when a
// numeric move makes its solid's net again.
#include <functional>
#include <string>
#include <vector>

#include "files/open_save_window.h"
#include "model/messages.h"
#include "model/solid_rows.h"
#include "picture_pixels.h"
#include "platform/dialogs.h"
#include "ring_bezier_solid.h"
#include "tree_fixture.h"
#include "user_clicks.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

namespace ts = testing_support;

// The mixed model (2 a line, 3 a polygon, 4 a grid solid with rings 5..7,
// 8 a Bezier solid with rings 9..11) and a Bezier solid of four rings, 12
// with rings 13..16, which can lose one.
class WhatTheTreeNames : public TreeWindowTest {
 protected:
  static constexpr int32_t kLine = 2, kGrid = 4, kBezier = 8, kSolid = 12, kRing = 14;

  void SetUp() override {
    TreeWindowTest::SetUp();
    ts::CentreViewsAtOrigin();
    ts::BuildMixedModel();
    ASSERT_EQ(ts::AppendRingBezierSolid(60, 2, 4), kSolid);
    TreeViewForm.Show();
    ASSERT_EQ(RowCount, 16);
    ASSERT_EQ(ElementTable(kBezier).ElementType, TypeBezierSolid);
    ASSERT_EQ(ElementTable(kRing).ElementType, TypeMember);
    pt::ClearBoxes();
  }

  static int32_t Highlighted() {
    const platform::TreeNode* node = TreeViewForm.TreeView1.SelectedItem();
    return node ? int32_t(node->Index()) : 0;
  }

  // ItemNo and 立体No name the node the tree shows selected, which is
  // CurrentNode, or show no node.
  static void ExpectNumbersNameTheHighlightedNode() {
    const int32_t h = Highlighted();
    EXPECT_EQ(h, ToIndex(CurrentNode));
    EXPECT_EQ(TreeViewForm.Text1.Text(), h ? std::to_string(h) : "Text1");
    const bool solid = h && IsSolidNode(ElementTable(h).ElementType);
    EXPECT_EQ(TreeViewForm.Text5.Text(), solid ? platform::SingleToText(SolidNumberOf(h)) : "0");
  }

  static void FileMenu(int16_t item, const std::string& name) {
    pt::OnModal("frmOpenSave", [name](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, name);
      pt::Click(frmOpenSave.cmdOpenSave(0));
    });
    Click(Form1.mnuFileItem(item));
  }
};

// After 削除 of a line, of a ring whose solid is made again from the rings
// left, or of a solid's node, no node is current and the tree shows none;
// a second 削除 is refused with "選定不適切" and deletes nothing.
TEST_F(WhatTheTreeNames, DeleteLeavesNoNodeCurrentSoASecondDeleteIsRefused) {
  const struct {
    const char* what;
    int32_t row;
    float rowsAfter;
  } cases[] = {
      {"a line", kLine, 15},
      {"a ring of a Bezier solid", kRing, 15},
      {"a grid solid's node", kGrid, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ClickNode(c.row);
    Click(TreeViewForm.Command6);  // 削除
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_EQ(RowCount, c.rowsAfter);
    EXPECT_EQ(CurrentNode, 0);
    EXPECT_EQ(Highlighted(), 0);
    ExpectNumbersNameTheHighlightedNode();

    Click(TreeViewForm.Command6);  // 削除 again
    EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadSelection});
    EXPECT_EQ(RowCount, c.rowsAfter);
    if (c.row == kRing) EXPECT_EQ(MembersOf(kSolid), 3);  // made again from the rings left
  }
}

// The commands that make a Bezier solid again from its rings leave current
// the node the user chose, never the solid: a cut ring leaves none, a ring
// pasted after the clicked ring leaves that ring, which 削除 then takes
// alone.
TEST_F(WhatTheTreeNames, ASolidMadeAgainFromItsRingsIsNotMadeCurrent) {
  Click(TreeViewForm.Option2);  // 後に配置
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(kRing);              // the cut: the solid is made from three rings
  ASSERT_EQ(RowCount, 15);
  EXPECT_EQ(CurrentNode, 0);
  ExpectNumbersNameTheHighlightedNode();
  Click(TreeViewForm.Command3);  // 中止 puts the ring back
  ASSERT_EQ(RowCount, 16);

  ClickNode(kRing);
  Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(kSolid + 1);
  Click(TreeViewForm.Command5);  // 子含貼付 after the first ring
  ASSERT_EQ(Messages(), std::vector<std::string>{});
  ASSERT_EQ(RowCount, 17);
  ASSERT_EQ(MembersOf(kSolid), 5);
  EXPECT_EQ(CurrentNode, kSolid + 1);
  ExpectNumbersNameTheHighlightedNode();

  Click(TreeViewForm.Command6);  // 削除 takes the clicked ring
  EXPECT_EQ(RowCount, 16);
  EXPECT_EQ(ElementTable(kSolid).ElementType, TypeBezierSolid);
  EXPECT_EQ(MembersOf(kSolid), 4);
}

// ItemNo and 立体No name the highlighted node after every command, with the
// root current or a node, whatever the command made current.
TEST_F(WhatTheTreeNames, ItemNoNamesTheHighlightedNodeAfterEveryCommand) {
  ClickNode(kBezier);
  FileMenu(6, "part.txt");  // 部品保存 of the Bezier solid
  const struct {
    const char* what;
    std::function<void()> command;
  } steps[] = {
      {"子含複写 of the line", [] { ClickNode(kLine), Click(TreeViewForm.Command4); }},
      {"子含貼付 with the root current", [] { ClickNode(1), Click(TreeViewForm.Command5); }},
      {"解除 with the root current", [] { ClickNode(1), Click(TreeViewForm.Command21); }},
      {"Be立体化 with the root current", [] { ClickNode(1), Click(TreeViewForm.Command14); }},
      {"追加読込 with the root current", [] { ClickNode(1), FileMenu(3, "part.txt"); }},
      {"解除 of the Bezier solid", [] { ClickNode(kBezier), Click(TreeViewForm.Command21); }},
      {"Be立体化 of the released node", [] { Click(TreeViewForm.Command14); }},
      {"削除 of the line", [] { ClickNode(kLine), Click(TreeViewForm.Command6); }},
      {"a new document", [] {
         pt::AnswerMsgBox(platform::vbNo);  // dropped unsaved
         Click(Form1.mnuFileItem(1));       // 新規作成
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const float rows = RowCount;
    step.command();
    pt::ClearBoxes();
    ExpectNumbersNameTheHighlightedNode();
    if (std::string(step.what).starts_with("追加読込")) EXPECT_EQ(RowCount, rows + 4);
  }
  EXPECT_EQ(RowCount, 1);
}

// A ring picked with a tree click and moved with 数値移動: its solid's net is
// made again and the views drawn afresh, and the red mark stands on the
// ring where it now lies.
TEST_F(WhatTheTreeNames, TheRedMarkStaysOnARingMovedByNumbers) {
  constexpr platform::Color kRed = platform::RGB(255, 0, 0);
  const auto redSpot = [&] {
    const platform::PictureBox& top = Form1.Picture1;
    return ts::SpotOf(top.Pixels(), top.PixelWidth(), 0, 0,
                      [](uint32_t px) { return px == platform::ToPixel(kRed); });
  };
  ClickNode(kRing);
  ASSERT_EQ(SelectedRow, kRing);
  const ts::PixelSpot before = redSpot();
  ASSERT_GT(before.pixels, 10);
  const float x = PointTable(kRing, 1).X;

  pt::Type(Form1.Text17, "30");
  pt::Type(Form1.Text18, "0");
  pt::Type(Form1.Text24, "0");
  Click(Form1.Command63);  // 数値移動
  ASSERT_EQ(Messages(), std::vector<std::string>{});
  ASSERT_EQ(PointTable(kRing, 1).X, x + 30);
  EXPECT_EQ(SelectedRow, kRing);
  const ts::PixelSpot after = redSpot();
  EXPECT_GT(after.pixels, 10);
  EXPECT_GT(after.x - before.x, 10);
  EXPECT_EQ(ts::ViewsUnlikeAFreshRedraw(), "");
}

}  // namespace
}  // namespace selkirn::testtree
