// The node tree window as the user drives it: its layout, the two armed
// click modes, the one-shot structure commands and their refusals, the
// display filters, and the Bezier solid kept up to date when a member moves.
// After every change node i of the tree still stands for row i.
#include "editing/undo_history.h"
#include "model/messages.h"
#include "model/solids.h"
#include "platform/dialogs.h"
#include "tree/tree_messages.h"
#include "tree_fixture.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn::testtree {
namespace {

using Names_ = std::vector<std::string>;
using Levels_ = std::vector<int16_t>;

// Rows: 2 A with a1, a2; 5 group G with g1; 7 B.
class TreeWindow : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("A", 2);
    AddRow("a1", 3);
    AddRow("a2", 3);
    ChildCountOf(AddRow("G", 2, TypeGroup)) = 1;
    AddRow("g1", 3);
    AddRow("B", 2);
    RebuildNodeTree();
  }
  static constexpr int32_t A = 2, G = 5, B = 7;

  // 連続移動 still armed with the rows as they were (no cut waiting): the
  // next clicks move B after A, without a word.
  void ExpectTheMoveModeTakesBAfterA() {
    EXPECT_EQ(ContinuousMoveMode, 1);
    ClickNode(B);
    EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1"}));
    ClickNode(A);
    EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "B", "G", "g1"}));
    EXPECT_TRUE(Messages().empty());
  }
};

TEST_F(TreeWindow, EveryControlHasItsPlaceCaptionAndFont) {
  TreeViewFormWindow& w = TreeViewForm;
  EXPECT_EQ(w.Caption(), "TreeForm");
  // 4545 by 8400 is the inside: the outer size would cut off the right of
  // the button column and the bottom row.
  EXPECT_EQ(w.ScaleWidth(), 4545);
  EXPECT_EQ(w.ScaleHeight(), 8400);
  EXPECT_EQ(w.Controls().size(), 63u);  // every control of the design table
  for (const platform::Control* c : w.Controls()) {
    EXPECT_EQ(c->Font().Name, "ＭＳ Ｐゴシック") << c->Name();
    EXPECT_EQ(c->Font().Size, 8.25f) << c->Name();
    EXPECT_EQ(c->Font().Charset, 128) << c->Name();
  }
  const struct {
    const platform::Control& c;
    const char* caption;
    float left, top, width, height;
  } samples[] = {{w.TreeView1, "", 120, 120, 3015, 4815}, {w.Command3, "中止", 4200, 360, 292, 600},
                 {w.Command16, "Cｌ２", 3960, 3960, 495, 255}, {w.Label6, "全行数", 0, 7000, 615, 255},
                 {w.Command33, "XfileFrame", 3360, 8040, 1095, 255}};
  for (const auto& s : samples) {
    EXPECT_EQ(s.c.Caption(), s.caption) << s.c.Name();
    EXPECT_EQ(s.c.Left(), s.left) << s.c.Name();
    EXPECT_EQ(s.c.Top(), s.top) << s.c.Name();
    EXPECT_EQ(s.c.Width(), s.width) << s.c.Name();
    EXPECT_EQ(s.c.Height(), s.height) << s.c.Name();
  }
  EXPECT_EQ(w.Text2.Text(), "Node");
  EXPECT_EQ(w.Text7.Text(), "D9Xfile");
  EXPECT_EQ(w.Text9.Text(), "2");
  EXPECT_EQ(w.Text10.Text(), "1");
  EXPECT_TRUE(w.Option2.Value());
}

// An element clicked in the tree is the row the next line edit takes, and
// 現在選行 says so; a group clicked leaves both as they were.
TEST_F(TreeWindow, AClickedElementIsShownAsTheSelectedRow) {
  ClickNode(B);
  EXPECT_DOUBLE_EQ(SelectedRow, B);
  EXPECT_EQ(Form1.Text9.Text(), std::to_string(B));
  ClickNode(G);
  EXPECT_DOUBLE_EQ(SelectedRow, B);
  EXPECT_EQ(Form1.Text9.Text(), std::to_string(B));
}

// 新規作成 leaves the root current: the tree shows it selected, ItemNo and
// 立体No name it, not a row of the model that went.
TEST_F(TreeWindow, AfterNewTheRootIsShownAsClicked) {
  const int32_t solid = AddRow("S", 2, TypeSolid);
  RebuildNodeTree();
  SolidNumberOf(solid) = 2;
  ClickNode(solid);
  ASSERT_EQ(TreeViewForm.Text1.Text(), std::to_string(solid));
  ASSERT_EQ(TreeViewForm.Text5.Text(), "2");
  pt::AnswerMsgBox(platform::vbNo);   // the model is dropped unsaved
  Click(Form1.mnuFileItem(1));        // 新規作成
  ASSERT_EQ(RowCount, 1);
  EXPECT_EQ(TreeViewForm.Text1.Text(), "1");
  EXPECT_EQ(TreeViewForm.Text5.Text(), "0");
  EXPECT_EQ(CurrentNode, 1);
  ASSERT_NE(TreeViewForm.TreeView1.SelectedItem(), nullptr);
  EXPECT_EQ(TreeViewForm.TreeView1.SelectedItem()->Index(), 1);
}

TEST_F(TreeWindow, TheCopyPasteModePastesEachTakenSubtreeAndWaitsForTheNext) {
  Click(TreeViewForm.Command1);  // 複写/貼付
  ClickNode(A);
  EXPECT_EQ(TreeClickPending, 1);
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "B"}));
  Click(TreeViewForm.Option1);  // 子に配置
  ClickNode(G);
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "A", "a1", "a2", "B"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 3, 2, 3, 3, 4, 4, 2}));
  EXPECT_EQ(RowCount, 10);          // the pasted rows only
  EXPECT_EQ(ChildCountOf(G), 2);    // one more child, counted once
  EXPECT_EQ(TreeClickPending, 0);
  EXPECT_EQ(TreeViewForm.Text3.Text(), "10");
  ExpectIndexIsRow();
  // The mode stays armed: the next pair copies a1 after B.
  Click(TreeViewForm.Option2);
  ClickNode(3);
  ClickNode(10);
  EXPECT_EQ(Names().back(), "a1");
  EXPECT_EQ(Levels().back(), 2);
  ExpectIndexIsRow();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TreeWindow, TheMoveModeMovesASubtreeAndADisarmedCutComesBack) {
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(A);
  EXPECT_EQ(Names(), (Names_{"G", "g1", "B"}));
  ExpectIndexIsRow();
  ClickNode(4);  // B, after
  EXPECT_EQ(Names(), (Names_{"G", "g1", "B", "A", "a1", "a2"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 2, 2, 3, 3}));
  ExpectIndexIsRow();

  ClickNode(3);  // cut g1 out of G
  EXPECT_EQ(ChildCountOf(2), 0);
  Click(TreeViewForm.Command3);  // 中止: g1 goes back where it was
  EXPECT_EQ(Names(), (Names_{"G", "g1", "B", "A", "a1", "a2"}));
  EXPECT_EQ(ChildCountOf(2), 1);
  EXPECT_EQ(ContinuousMoveMode, 0);
  EXPECT_EQ(TreeViewForm.Text3.Text(), "7");
  ExpectIndexIsRow();
}

// The button of the armed click mode stays held down through its moves and
// pastes, until 中止, another mode, a step back or a refused paste ends it.
TEST_F(TreeWindow, TheArmedModesButtonIsHeldDownUntilTheModeEnds) {
  const auto held = [] {
    return std::vector<bool>{TreeViewForm.Command1.HeldDown(), TreeViewForm.Command2.HeldDown()};
  };
  const std::vector<bool> copyHeld{true, false}, moveHeld{false, true}, none{false, false};
  EXPECT_EQ(held(), none);
  Click(TreeViewForm.Command2);  // 連続移動
  EXPECT_EQ(held(), moveHeld);
  ClickNode(A);
  ClickNode(4);  // B: the move is done, the mode stays
  EXPECT_EQ(held(), moveHeld);
  Click(TreeViewForm.Command1);  // 複写/貼付
  EXPECT_EQ(held(), copyHeld);
  Click(TreeViewForm.Command3);  // 中止
  EXPECT_EQ(held(), none);

  Click(TreeViewForm.Command2);
  ClickNode(2);
  pt::Click(Form1.Command42);  // one step back ends the mode first
  EXPECT_EQ(ContinuousMoveMode, 0);
  EXPECT_EQ(held(), none);

  const int32_t solid = AddRow("S", 2, TypeSolid);
  RebuildNodeTree();
  Click(TreeViewForm.Command1);
  ClickNode(B);
  ClickNode(solid);  // no paste into a solid: the mode ends
  EXPECT_EQ(CopyPasteMode, 0);
  EXPECT_EQ(held(), none);
}

// Every remaking of the tree puts the placement back to 後に配置; the
// buttons show it, so the next paste goes where they say.
TEST_F(TreeWindow, AfterAStepBackThePlacementButtonsShowWhereTheNextPasteGoes) {
  Click(TreeViewForm.Option1);  // 子に配置
  ClickNode(A);
  Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(B);
  Click(TreeViewForm.Command5);  // 子含貼付: A's rows as B's children
  ASSERT_EQ(Levels(), (Levels_{2, 3, 3, 2, 3, 2, 3, 4, 4}));
  ASSERT_TRUE(TreeViewForm.Option1.Value());
  pt::Click(Form1.Command42);  // one step back
  ASSERT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "B"}));
  EXPECT_FALSE(TreeViewForm.Option1.Value());
  EXPECT_TRUE(TreeViewForm.Option2.Value());
  Click(TreeViewForm.Command2);  // 連続移動: A onto G goes after G's subtree
  ClickNode(A);
  ClickNode(2);  // G, now row 2
  EXPECT_EQ(Names(), (Names_{"G", "g1", "A", "a1", "a2", "B"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 2, 3, 3, 2}));
  ExpectIndexIsRow();
  // Chosen again, 子に配置 is what the next paste takes.
  Click(TreeViewForm.Option1);
  ClickNode(7);  // B
  ClickNode(2);  // into G
  EXPECT_EQ(Names(), (Names_{"G", "g1", "B", "A", "a1", "a2"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 3, 2, 3, 3}));
  EXPECT_TRUE(TreeViewForm.Option1.Value());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TreeWindow, CopyDeleteAndPasteWithChildren) {
  ClickNode(A);
  Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(B);
  Click(TreeViewForm.Command5);  // 子含貼付, after B
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "B", "A", "a1", "a2"}));
  ExpectIndexIsRow();

  ClickNode(G);
  Click(TreeViewForm.Command6);  // 削除
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "B", "A", "a1", "a2"}));
  EXPECT_EQ(TreeCommandFlag, 1);
  ExpectIndexIsRow();
  ClickNode(A);
  Click(TreeViewForm.Option1);
  Click(TreeViewForm.Command5);  // the deleted rows as A's last children
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "B", "A", "a1", "a2"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 3, 3, 4, 2, 2, 3, 3}));
  ExpectIndexIsRow();

  // After the last subtree no row is selected: a second press deletes
  // nothing (not the row before, which the user never chose) and says so.
  ClickNode(8);
  Click(TreeViewForm.Command6);
  EXPECT_EQ(RowCount, 7);
  ExpectIndexIsRow();
  EXPECT_TRUE(Messages().empty());
  Click(TreeViewForm.Command6);
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "G", "g1", "B"}));
  EXPECT_EQ(Messages(), Names_{msg::kBadSelection});
  ExpectIndexIsRow();
}

TEST_F(TreeWindow, AddNextAndRename) {
  ClickNode(3);                  // a1
  Click(TreeViewForm.Command7);  // 次に追加, after a1
  EXPECT_EQ(Names(), (Names_{"A", "a1", "Node", "a2", "G", "g1", "B"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 3, 3, 2, 3, 2}));
  ExpectIndexIsRow();

  ClickNode(4);
  pt::Type(TreeViewForm.Text2, "abcdefghijklmno");
  Click(TreeViewForm.Command9);  // 名前変更
  EXPECT_EQ(TreeViewForm.TreeView1.Item(4).Text(), "abcdefghijklmno");
  EXPECT_EQ(ElementTable(4).Name.str(), "abcdefghijkl");
  RefreshTreeView();
  EXPECT_EQ(TreeViewForm.TreeView1.Item(4).Text(), "abcdefghijklmno");
  RebuildNodeTree();
  EXPECT_EQ(TreeViewForm.TreeView1.Item(4).Text(), "abcdefghijkl");
}

TEST_F(TreeWindow, RefusalsShowTheirMessageAndChangeNothing) {
  const Names_ before = Names();
  Click(TreeViewForm.Command1);
  ClickNode(1);  // the root takes part in no mode
  EXPECT_EQ(Messages(), Names_{msg::kBadSelection});
  EXPECT_EQ(TreeClickPending, 0);
  ClickNode(A);
  ElementTable(B).CloneMark = kCloneMaster;
  ClickNode(B);
  EXPECT_EQ(Messages().back(), msg::kCannotCopyOntoClone);
  EXPECT_EQ(TreeClickPending, 1);  // the copy still waits
  EXPECT_EQ(Names(), before);
  Click(TreeViewForm.Command3);

  pt::ClearBoxes();
  ClickNode(1);
  Click(TreeViewForm.Command7);  // 次に追加 at the root
  Click(TreeViewForm.Command6);  // 削除 of the root
  EXPECT_EQ(Messages(), (Names_{msg::kBadSelection, msg::kCannotInsertHere, msg::kBadSelection}));
  EXPECT_EQ(Names(), before);

  // A solid cannot be pasted into a solid; nothing is put back anywhere.
  pt::ClearBoxes();
  ElementTable(G).ElementType = TypeSolid;
  ClickNode(G);
  Click(TreeViewForm.Command4);
  Click(TreeViewForm.Command5);
  EXPECT_EQ(Messages(), Names_{msg::kNotAsChild});
  EXPECT_EQ(Names(), before);
  ExpectIndexIsRow();
}

TEST_F(TreeWindow, DisplayFiltersSetRowsAndTreeRecords) {
  auto states = [] {
    std::vector<int16_t> s;
    for (int32_t r = 1; r <= ToIndex(RowCount); ++r) {
      EXPECT_EQ(TreeList(r).Shown, ElementTable(r).DisplayState) << r;
      s.push_back(ElementTable(r).DisplayState);
    }
    return s;
  };
  ClickNode(A);
  Click(TreeViewForm.Command24);  // 選択非表示
  EXPECT_EQ(states(), (Levels_{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(ClipRowCount, 3);
  ClickNode(G);
  Click(TreeViewForm.Command25);  // 選択外非表示
  EXPECT_EQ(states(), (Levels_{1, 1, 1, 1, 0, 0, 1}));
  Click(TreeViewForm.Command26);  // 参照表示
  EXPECT_EQ(states(), (Levels_{1, 1, 1, 1, 2, 2, 1}));
  DisplayTargetView = 2;
  Click(TreeViewForm.Command22);  // 全表示
  EXPECT_EQ(states(), (Levels_{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Form1.Text13.Text(), "描画終わり");
}

TEST_F(TreeWindow, CloseHidesTheWindowAndKeepsItsState) {
  TreeViewForm.Show();
  Click(TreeViewForm.Command2);
  Click(TreeViewForm.Command12);  // 終了
  EXPECT_FALSE(TreeViewForm.Visible());
  EXPECT_TRUE(TreeViewForm.IsLoaded());
  ExpectTheMoveModeTakesBAfterA();
}

// A member moved out of a Bezier solid: the solid is made again from the
// members left, and made whole again when a disarmed cut comes back.
TEST_F(TreeWindowTest, ABezierSolidFollowsAMemberCutAndPutBack) {
  const int32_t node = AddRow("N", 2, TypeGroup);
  ChildCountOf(node) = 4;
  for (int k = 1; k <= 4; ++k) AddRow("ring" + std::to_string(k), 3, TypeElement, 4);
  RebuildNodeTree();
  ASSERT_TRUE(MakeBezierSolidFromNode(node));
  auto expectSolid = [&](int32_t members) {
    EXPECT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
    EXPECT_EQ(ChildCountOf(node), members);
    EXPECT_EQ(SolidTable(ToIndex(SolidNumberOf(node))).Rows, 3 * members - 2);
    for (int32_t r = node + 1; r <= node + members; ++r) {
      EXPECT_EQ(ElementTable(r).ElementType, TypeMember) << r;
      EXPECT_EQ(PointCountOf(r), 5) << r;  // one closing point, never two
      EXPECT_EQ(ElementTable(r).BezierFlag, r == node + members ? kBezierNetMark : 0) << r;
    }
    ExpectIndexIsRow();
  };
  expectSolid(4);
  Click(TreeViewForm.Command2);
  ClickNode(node + 4);  // cut the last ring
  EXPECT_EQ(RowCount, node + 3);
  expectSolid(3);
  Click(TreeViewForm.Command3);
  EXPECT_EQ(platform::RTrim(ElementTable(node + 4).Name.str()), "*ring4");
  expectSolid(4);
}


// The root takes nothing beside it: a paste after the root is refused with
// the root click's own text and changes nothing, whichever command pastes;
// under the root (子に配置) the rows go as its last children.
TEST_F(TreeWindow, APasteBesideTheRootIsRefusedAndChangesNothing) {
  const Names_ before = Names();
  const auto expectRefusedAndUnchanged = [&](const char* what) {
    EXPECT_EQ(Messages(), (Names_{msg::kBadSelection, msg::kBadSelection})) << what;
    EXPECT_EQ(Names(), before) << what;
    EXPECT_EQ(UndoNewest, 0) << what;  // no step
    ExpectIndexIsRow();
    pt::ClearBoxes();
  };
  ClearUndoHistory();
  ClickNode(A);
  Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(1);                  // refused, and still the tree's selection
  Click(TreeViewForm.Command5);  // 子含貼付
  expectRefusedAndUnchanged("子含貼付");

  Click(TreeViewForm.Command1);  // 複写/貼付
  ClickNode(A);
  ClickNode(1);
  EXPECT_EQ(TreeClickPending, 1);  // the copy still waits for a place
  Click(TreeViewForm.Command5);
  EXPECT_EQ(Messages(), (Names_{msg::kBadSelection, msg::kBadSelection}));
  EXPECT_EQ(Names(), before);
  ExpectIndexIsRow();
  Click(TreeViewForm.Command3);  // 中止
  pt::ClearBoxes();

  // The cut of 連続移動 waits through the refused click and the refused
  // paste (which puts it back), so no row is lost.
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(A);
  ClickNode(1);
  Click(TreeViewForm.Command5);
  expectRefusedAndUnchanged("連続移動");
  ExpectTheMoveModeTakesBAfterA();

  Click(TreeViewForm.Command3);
  ClickNode(A);
  Click(TreeViewForm.Command4);
  Click(TreeViewForm.Option1);  // 子に配置
  ClickNode(1);
  pt::ClearBoxes();
  Click(TreeViewForm.Command5);
  EXPECT_EQ(Names(), (Names_{"A", "a1", "a2", "B", "G", "g1", "A", "a1", "a2"}));
  EXPECT_EQ(Levels(), (Levels_{2, 3, 3, 2, 2, 3, 2, 3, 3}));
  EXPECT_TRUE(Messages().empty());
  ExpectIndexIsRow();
}
}  // namespace
}  // namespace selkirn::testtree
