// 現在選行 and 現在選点 as the user meets them when rows move: the commands
// that remove, insert or move rows leave them on the row and point they
// named, or on none when the row went; 修正 then reaches no row outside the
// model; the red mark in the views is the row the boxes name; a refused
// click on the root keeps the selection.
#include <functional>
#include <string>

#include "editing/undo_history.h"
#include "model/messages.h"
#include "picture_pixels.h"
#include "platform/dialogs.h"
#include "ring_bezier_solid.h"
#include "tree_fixture.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn::testtree {
namespace {

namespace ts = testing_support;

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

// An empty group node (row 2, 次に追加 on the root) and two lines of three
// points drawn with 連続線 in the top view: A (row 3) above the centre, B
// (row 4) below it, each ending in a vertical segment. A click on the node
// leaves the selection as it is.
class SelectionFollows : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    ts::CentreViewsAtOrigin();
    TreeViewForm.Show();
    Click(TreeViewForm.Command7);  // 次に追加
    DrawLine(-1);
    DrawLine(1);
    ASSERT_EQ(RowCount, 4);
    ASSERT_EQ(Messages(), std::vector<std::string>{});
  }

  static constexpr int32_t kNode = 2, kA = 3, kB = 4;

  static platform::PictureBox& Top() { return Form1.Picture1; }
  static float Cx() { return Top().ScaleWidth() / 2; }
  static float Cy() { return Top().ScaleHeight() / 2; }

  static void DrawLine(float side) {
    Click(Form1.Command36);  // 連続線
    ts::PlacePoint(Top(), Cx() - 60, Cy() + side * 40);
    ts::PlacePoint(Top(), Cx(), Cy() + side * 40);
    ts::PlacePoint(Top(), Cx(), Cy() + side * 70);
    Click(Form1.Command43);  // Ｏｋ
  }

  // 横線調査 over the vertical segment of a line (-1 A, 1 B), taken with Yes.
  static void PickVerticalSegment(float side) {
    Click(Form1.Command38);
    pt::AnswerMsgBox(platform::vbYes);
    pt::Drag(Top(), platform::LeftButton, 0, Cx() - 5, Cy() + side * 50, Cx() + 5, Cy() + side * 60);
    pt::ClearBoxes();
  }

  // The columns of the top view with a red pixel on a line's first,
  // horizontal segment (a pixel either side of where it lies).
  static int RedAlong(float side) {
    int n = 0;
    const int y = int(Cy() + side * 40);
    for (int x = int(Cx()) - 50; x <= int(Cx()) - 10; ++x) {
      bool red = false;
      for (int dy = -1; dy <= 1; ++dy) red = red || ts::PixelAt(Top(), x, y + dy) == platform::ToPixel(kRed);
      n += red;
    }
    return n;
  }

  static void ExpectSelection(double row, double point) {
    EXPECT_EQ(SelectedRow, row);
    EXPECT_EQ(SelectedPoint, point);
    EXPECT_EQ(Form1.Text9.Text(), platform::DoubleToText(row));
    EXPECT_EQ(Form1.Text10.Text(), platform::DoubleToText(point));
  }

  static std::string Saved() { return ts::SavedModelBytes("C:\\now.txt"); }

  static int32_t Highlighted() {
    const platform::TreeNode* n = TreeViewForm.TreeView1.SelectedItem();
    return n ? int32_t(n->Index()) : 0;
  }
  // The tree's highlight and its ItemNo: the node, or none ("Text1").
  static void ExpectTreeOn(int32_t node) {
    EXPECT_EQ(CurrentNode, node);
    EXPECT_EQ(Highlighted(), node);
    EXPECT_EQ(TreeViewForm.Text1.Text(), node == 0 ? std::string("Text1") : std::to_string(node));
  }
};

// The selected line deleted with 削除: the selection names none, 修正 shows
// no markers, a drag where the line stood changes no row, and a step back
// gives the model from before the delete byte for byte.
TEST_F(SelectionFollows, DeletingTheSelectedLineLeavesNoneAndItsFixReachesNoRow) {
  PickVerticalSegment(1);
  ExpectSelection(kB, 2);
  const std::string before = Saved();
  const std::vector<Point3> deleted(&PointTable(kB, 1), &PointTable(kB, 1) + 3);

  ClickNode(kB);
  Click(TreeViewForm.Command6);  // 削除
  ASSERT_EQ(RowCount, 3);
  ExpectSelection(0, 0);
  const std::string afterDelete = Saved();

  Click(Form1.Command92);  // 修正
  EXPECT_EQ(ts::ViewsUnlikeAFreshRedraw(), "");
  pt::Drag(Top(), platform::LeftButton, 0, Cx(), Cy() + 70, Cx() + 30, Cy() + 90);
  EXPECT_EQ(Saved(), afterDelete);
  // Nor did it reach the row the delete left past the model.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(PointTable(kB, k + 1).X, deleted[size_t(k)].X);
    EXPECT_EQ(PointTable(kB, k + 1).Z, deleted[size_t(k)].Z);
  }
  Click(Form1.Command49);  // 中止

  Click(Form1.Command42);  // a step back
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A step back over 削除 of the selected line gives the line back selected,
// as the user left it before the command: the boxes, the tree's highlight
// and ItemNo, the red mark. A step forward gives the selection the delete
// left: none.
TEST_F(SelectionFollows, AStepGivesBackTheSelectionItsCommandFoundAndLeft) {
  PickVerticalSegment(1);
  ClickNode(kB);
  ExpectSelection(kB, 2);
  ASSERT_GT(RedAlong(1), 30);
  Click(TreeViewForm.Command6);  // 削除
  ASSERT_EQ(RowCount, 3);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Click(Form1.Command42);  // a step back
    ASSERT_EQ(RowCount, 4);
    ExpectSelection(kB, 2);
    ExpectTreeOn(kB);
    EXPECT_GT(RedAlong(1), 30);
    EXPECT_EQ(RedAlong(-1), 0);

    Click(Form1.Command41);  // a step forward
    ASSERT_EQ(RowCount, 3);
    ExpectSelection(0, 0);
    ExpectTreeOn(0);
    EXPECT_EQ(RedAlong(-1), 0);
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A step gives back the selection its command found also when the
// selection moved on since: the line picked after the delete gives way to
// the one picked before it.
TEST_F(SelectionFollows, AStepBackGivesTheSelectionBeforeTheCommandNotTheLatest) {
  PickVerticalSegment(-1);
  ExpectSelection(kA, 2);
  ClickNode(kNode);
  Click(TreeViewForm.Command6);  // 削除 of the node: the lines move up
  ExpectSelection(kA - 1, 2);
  PickVerticalSegment(1);
  ExpectSelection(kB - 1, 2);
  Click(Form1.Command42);
  ExpectSelection(kA, 2);
  ExpectTreeOn(kNode);
  EXPECT_GT(RedAlong(-1), 30);
  EXPECT_EQ(RedAlong(1), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A tree click whose cut or paste is refused leaves the selection as it
// was, whatever was cut or copied: a cut that held the selected line comes
// back with it selected, its red mark drawn, and the tree on the node that
// was cut; a click refused outright leaves the tree on the node clicked.
TEST_F(SelectionFollows, ARefusedCutOrPasteLeavesTheSelectionAsItWas) {
  enum class Refused { Paste, Cut };
  const struct {
    const char* what;
    bool lineInNode;  // B moved under the node first: row 3, A row 4
    bool move;        // 連続移動, else 複写/貼付
    int32_t source;   // the row cut or copied, 0 the solid's first ring
    bool onRing;      // the paste click goes on the solid's first ring, else on its node
    Refused refused;
    const char* message;
  } cases[] = {
      {"連続移動 of the node holding the selected line onto a Bezier solid", true, true, kNode, false,
       Refused::Paste, msg::kNotAsChild},
      {"連続移動 of the selected line onto a ring", false, true, kB, true, Refused::Paste, msg::kNotAsChild},
      {"複写/貼付 of the node above onto a ring", false, false, kNode, true, Refused::Paste, msg::kNotAsChild},
      {"連続移動 of one of a solid's last three rings", false, true, 0, false, Refused::Cut, msg::kNetSizeUnfit},
  };
  const auto solidRow = [] {
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
      if (ElementTable(r).ElementType == TypeBezierSolid) return r;
    return 0;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ts::AppendRingBezierSolid(200);
    Click(TreeViewForm.Option1);  // 子に配置
    if (c.lineInNode) {
      Click(TreeViewForm.Command2);
      ClickNode(kB);
      ClickNode(kNode);
      Click(TreeViewForm.Command3);
      ASSERT_EQ(ElementTable(kNode + 1).TreeLevel, 3);
    }
    const int32_t line = c.lineInNode ? kNode + 1 : kB;
    PickVerticalSegment(1);
    ExpectSelection(line, 2);
    const std::string before = Saved();
    ClearUndoHistory();

    Click(c.move ? TreeViewForm.Command2 : TreeViewForm.Command1);
    const int32_t source = c.source == 0 ? solidRow() + 1 : c.source;
    ClickNode(source);
    int32_t clicked = source;
    if (c.refused == Refused::Paste) {
      clicked = solidRow() + (c.onRing ? 1 : 0);
      ClickNode(clicked);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    ExpectSelection(line, 2);
    EXPECT_GT(RedAlong(1), 30);
    // A cut put back leaves the tree on its row; a refused copy or cut on
    // the node clicked.
    ExpectTreeOn(c.move && c.refused == Refused::Paste ? source : clicked);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(UndoNewest, 0);
    Click(TreeViewForm.Command3);  // 中止
  }
}

// A cut whose rows another edit changed meanwhile goes back by its rows
// alone: a line drawn in the views while the cut of B waits stays, B comes
// back where it was cut from, and the cut, the line and the put-back are one
// step that a step back takes whole.
TEST_F(SelectionFollows, ACutPutBackAfterAnotherEditKeepsThatEditInTheSameStep) {
  const std::string before = Saved();
  const std::string name = ElementTable(kB).Name.str();
  const std::vector<Point3> b(&PointTable(kB, 1), &PointTable(kB, 1) + 3);
  ClearUndoHistory();
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(kB);
  ASSERT_EQ(RowCount, 3);
  DrawLine(3);
  ASSERT_EQ(RowCount, 4);
  Click(TreeViewForm.Command3);  // 中止 puts B back
  ASSERT_EQ(RowCount, 5);
  EXPECT_EQ(ElementTable(kB).Name.str(), name);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(PointTable(kB, k + 1).Z, b[size_t(k)].Z);
  const std::string after = Saved();
  EXPECT_EQ(UndoNewest, 1);

  Click(Form1.Command42);
  EXPECT_EQ(Saved(), before);
  Click(Form1.Command41);
  EXPECT_EQ(Saved(), after);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The commands that remove, insert or move other rows keep the selection
// on its line and point, and its red mark on the line in the views they
// draw afresh.
TEST_F(SelectionFollows, RowsMovingAroundTheSelectionKeepItOnItsRow) {
  const struct {
    const char* what;
    std::function<void()> command;
    double row;
    float rows;  // after the command
  } cases[] = {
      {"削除 of the node above", [] { ClickNode(kNode), Click(TreeViewForm.Command6); }, kB - 1, 3},
      {"次に追加 after the node above", [] { ClickNode(kNode), Click(TreeViewForm.Command7); }, kB + 1, 5},
      {"連続移動 of the node above to after the line",
       [] {
         Click(TreeViewForm.Option2);  // 後に配置
         Click(TreeViewForm.Command2);
         ClickNode(kNode);
         ClickNode(kB - 1);  // the line, once the cut is taken
         Click(TreeViewForm.Command3);  // 中止
       },
       kB - 1, 4},
      {"子含複写 and 子含貼付 of the node above after it",
       [] {
         ClickNode(kNode), Click(TreeViewForm.Command4);
         Click(TreeViewForm.Option2);
         Click(TreeViewForm.Command5);
       },
       kB + 1, 5},
      {"a step back over a node added above",
       [] {
         ClickNode(kNode), Click(TreeViewForm.Command7);
         Click(Form1.Command42);
       },
       kB, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PickVerticalSegment(1);
    ExpectSelection(kB, 2);
    const Point3 picked = PointTable(kB, 2);
    c.command();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ExpectSelection(c.row, 2);
    EXPECT_EQ(PointTable(ToIndex(SelectedRow), 2).Z, picked.Z);
    EXPECT_EQ(RowCount, c.rows);
    EXPECT_GT(RedAlong(1), 30);
    EXPECT_EQ(RedAlong(-1), 0);
    EXPECT_EQ(ts::ViewsUnlikeAFreshRedraw(), "");
  }
}

// The red mark of the picked line follows the row the boxes name: a tree
// click on the other line moves it there, a node command takes it away.
TEST_F(SelectionFollows, TheRedMarkIsTheRowTheBoxesName) {
  PickVerticalSegment(1);
  EXPECT_GT(RedAlong(1), 30);
  EXPECT_EQ(RedAlong(-1), 0);

  ClickNode(kA);
  ExpectSelection(kA, 2);
  EXPECT_EQ(RedAlong(1), 0);
  EXPECT_GT(RedAlong(-1), 30);

  PickVerticalSegment(1);
  ClickNode(kNode);
  Click(Form1.Command103);  // N移動 on the node clicked
  EXPECT_EQ(SelectedRow, kNode);
  EXPECT_EQ(RedAlong(1), 0);
  Click(Form1.Command49);
}

// A click on the root is refused and keeps the selection, its boxes and
// its red mark.
TEST_F(SelectionFollows, ARefusedClickOnTheRootKeepsTheSelection) {
  PickVerticalSegment(1);
  const int red = RedAlong(1);
  ClickNode(1);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadSelection});
  ExpectSelection(kB, 2);
  EXPECT_EQ(RedAlong(1), red);
}

// The node the tree shows selected is CurrentNode, the one the next tree
// command takes, after every command that changes the tree or CurrentNode:
// none once its row is gone.
TEST_F(SelectionFollows, TheTreeShowsCurrentNodeSelected) {
  const auto selectedNode = [] {
    const platform::TreeNode* node = TreeViewForm.TreeView1.SelectedItem();
    return node ? int32_t(node->Index()) : 0;
  };
  const struct {
    const char* what;
    std::function<void()> command;
    int32_t current;  // -1: whatever the command leaves
  } steps[] = {
      {"a click on B", [] { ClickNode(kB); }, kB},
      {"削除 of B", [] { Click(TreeViewForm.Command6); }, 0},
      {"a step back", [] { Click(Form1.Command42); }, -1},
      {"a step forward", [] { Click(Form1.Command41); }, -1},
      {"子含複写 of A and 子含貼付 after it",
       [] {
         ClickNode(kA), Click(TreeViewForm.Command4);
         Click(TreeViewForm.Option2);
         Click(TreeViewForm.Command5);
       },
       -1},
      {"次に追加 after A", [] { ClickNode(kA), Click(TreeViewForm.Command7); }, -1},
      {"連続移動 of A to after the node",
       [] {
         Click(TreeViewForm.Command2);
         ClickNode(kA);
         ClickNode(kNode);
         Click(TreeViewForm.Command3);  // 中止
       },
       -1},
      {"a step back over the move", [] { Click(Form1.Command42); }, -1},
      {"削除 of the node", [] { ClickNode(kNode), Click(TreeViewForm.Command6); }, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.command();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    if (step.current >= 0) {
      EXPECT_EQ(ToIndex(CurrentNode), step.current);
    }
    EXPECT_EQ(selectedNode(), ToIndex(CurrentNode));
  }
}

// A 連続移動 cut of the selected line takes the selection with it: the boxes
// show none while the cut waits and after its paste, and 修正 reaches no row.
TEST_F(SelectionFollows, CuttingTheSelectedLineShowsNone) {
  Click(TreeViewForm.Option2);  // 後に配置
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(kB);  // selects B and cuts it
  ASSERT_EQ(RowCount, 3);
  ExpectSelection(0, 0);
  ClickNode(kA);  // pasted after A: row 4 again; the click selects A
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(SelectedRow, kA);
  EXPECT_EQ(Form1.Text9.Text(), platform::DoubleToText(kA));
  Click(TreeViewForm.Command3);  // 中止
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The node the tree window highlights is the one its next command takes:
// a command that fills the tree again keeps the clicked node highlighted,
// and a clicked node that goes leaves none.
TEST_F(SelectionFollows, TheTreeHighlightsTheNodeItsCommandsTake) {
  const auto highlighted = [] {
    const platform::TreeNode* n = TreeViewForm.TreeView1.SelectedItem();
    return n ? int32_t(n->Index()) : 0;
  };
  ClickNode(kA);
  ASSERT_EQ(highlighted(), kA);
  DrawLine(3);  // a new line at the end fills the tree again
  ASSERT_EQ(RowCount, 5);
  EXPECT_EQ(CurrentNode, kA);
  EXPECT_EQ(highlighted(), kA);
  EXPECT_EQ(TreeViewForm.Text1.Text(), "3");

  ClickNode(kNode);
  Click(TreeViewForm.Command6);  // 削除 of the node: A moves up
  EXPECT_EQ(CurrentNode, 0);
  EXPECT_EQ(highlighted(), 0);
  EXPECT_EQ(TreeViewForm.Text1.Text(), "Text1");
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The red mark is the row the boxes name also when the views were drawn
// afresh since it was picked (中止 draws them afresh and keeps the
// selection, a tree click on the row again keeps its mark), and when a line
// pick in a view takes another row (the earlier mark goes).
TEST_F(SelectionFollows, TheRedMarkComesBackAndGoesWithTheBoxes) {
  ClickNode(kA);
  ASSERT_GT(RedAlong(-1), 30);
  Click(Form1.Command49);  // 中止
  EXPECT_GT(RedAlong(-1), 30);
  ClickNode(kA);
  EXPECT_GT(RedAlong(-1), 30);
  EXPECT_EQ(ts::ViewsUnlikeAFreshRedraw(), "");

  PickVerticalSegment(1);
  ExpectSelection(kB, 2);
  EXPECT_EQ(RedAlong(-1), 0);
  EXPECT_GT(RedAlong(1), 30);
}

}  // namespace
}  // namespace selkirn::testtree
