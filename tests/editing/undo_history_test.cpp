// The undo history: its twenty steps in both directions, a new edit after
// steps back, a new document, a change made outside every user action, and
// edits of the whole model against its memory bound.
#include "editing/node_numeric_dialogs.h"
#include "editing/undo_history.h"
#include "editing_fixture.h"
#include "files/file_menu.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "tree/tree_view_form.h"

namespace selkirn::testediting {
namespace {

class UndoTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    row = AddLine({{0, 0, 0}, {1, 0, 0}});
    SelectedRow = row;
  }
  // "数値移動" of the selected row by dx along X.
  static void MoveBy(const char* dx) {
    drv::Type(Form1.Text17, dx);
    drv::Type(Form1.Text18, "0");
    drv::Type(Form1.Text24, "0");
    drv::Click(Form1.Command63);
  }
  float X() const { return PointTable(row, 2).X; }
  static void Undo() { drv::Click(Form1.Command41); }
  static void Redo() { drv::Click(Form1.Command42); }
  int32_t row = 0;
};

TEST_F(UndoTest, TwentyFiveEditsKeepTheLastTwenty) {
  for (int i = 1; i <= 25; ++i) MoveBy("1");
  ASSERT_FLOAT_EQ(X(), 26);
  EXPECT_EQ(UndoNewest, 20);
  for (int i = 1; i <= 20; ++i) {
    Redo();
    EXPECT_FLOAT_EQ(X(), float(26 - i));
  }
  EXPECT_TRUE(Messages().empty());
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_FLOAT_EQ(X(), 6);
  drv::ClearBoxes();
  for (int i = 1; i <= 20; ++i) Undo();
  EXPECT_FLOAT_EQ(X(), 26);
  EXPECT_TRUE(Messages().empty());
  Undo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_FLOAT_EQ(X(), 26);
}

TEST_F(UndoTest, AnEditAfterStepsBackDropsTheStepsAheadOfIt) {
  for (int i = 1; i <= 7; ++i) MoveBy("1");
  for (int i = 0; i < 4; ++i) Redo();
  ASSERT_FLOAT_EQ(X(), 4);
  MoveBy("10");
  EXPECT_EQ(UndoNewest, 4);
  Undo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_FLOAT_EQ(X(), 14);
  Redo();
  EXPECT_FLOAT_EQ(X(), 4);
}

// The history's rows belong to the document that goes.
TEST_F(UndoTest, ANewDocumentEmptiesTheHistory) {
  MoveBy("5");
  MoveBy("6");
  drv::AnswerMsgBox(platform::vbNo);  // the changed model is not kept
  drv::Click(Form1.mnuFileItem(1));   // "新規作成"
  EXPECT_EQ(drv::PendingAnswers(), 0u);
  EXPECT_EQ(UndoNewest, 0);
  EXPECT_EQ(RowCount, 1);
  drv::ClearBoxes();
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(RowCount, 1);
}

// A step over a command that added a row takes the row away again and
// brings it back: the tree follows, and the selection stays within the rows.
TEST_F(UndoTest, StepsOverACopyKeepTheTreeAndTheSelectionWithinTheRows) {
  const float rows = RowCount;
  drv::Type(Form1.Text17, "5");
  drv::Click(Form1.Command58);  // "数値複写": the copy follows the row
  ASSERT_EQ(RowCount, rows + 1);
  SelectedRow = CurrentNode = RowCount;
  Redo();
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(TreeRowCount, RowCount);
  EXPECT_LE(SelectedRow, RowCount);
  EXPECT_LE(CurrentNode, RowCount);
  Undo();
  EXPECT_EQ(RowCount, rows + 1);
  EXPECT_EQ(TreeRowCount, RowCount);
  EXPECT_FLOAT_EQ(PointTable(row + 1, 2).X, 6);
  EXPECT_TRUE(Messages().empty());
}

// A change the history did not see (made outside every user action) is
// never written over: the history is emptied and the steps change nothing.
TEST_F(UndoTest, AChangeMadeOutsideEveryActionEmptiesTheHistory) {
  MoveBy("5");
  MoveBy("6");
  PointTable(row, 1).Y = 42;
  for (auto step : {&Redo, &Undo}) {
    drv::ClearBoxes();
    step();
    EXPECT_FLOAT_EQ(X(), 12);
    EXPECT_FLOAT_EQ(PointTable(row, 1).Y, 42);
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_EQ(UndoNewest, 0);
  MoveBy("1");  // the history starts again from there
  Redo();
  EXPECT_FLOAT_EQ(X(), 12);
  EXPECT_FLOAT_EQ(PointTable(row, 1).Y, 42);
}

// A cut of 連続移動 put back (by 中止, by a paste refused) changes nothing and
// is no step, though the rows it moved through leave points past a shorter
// row's own: one step back still takes back the edit before it.
TEST_F(UndoTest, ACutPutBackIsNoStep) {
  AddLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  RebuildNodeTree();
  MoveBy("5");
  ASSERT_EQ(UndoNewest, 1);
  drv::Click(TreeViewForm.Command2);  // 連続移動
  drv::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  ASSERT_EQ(RowCount, 2);
  drv::Click(TreeViewForm.Command3);  // 中止: the cut goes back
  ASSERT_EQ(RowCount, 3);
  EXPECT_EQ(UndoNewest, 1);
  Redo();
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_TRUE(Messages().empty());
}

// A node of `children` one-point rows, (k, 0, 0) for the k-th, under a
// group row; the tree rebuilt. Returns the group row.
int32_t AddPointNode(int32_t children) {
  const int32_t group = testing_support::AppendTestRow("g", 2, TypeGroup, KindPointSet, {}, {});
  ChildCountOf(group) = float(children);
  for (int32_t k = 0; k < children; ++k)
    testing_support::AppendTestRow("p", 3, TypeElement, KindPointSet, {{float(k), 0, 0}}, {});
  RebuildNodeTree();
  return group;
}

// "ノード全体数値複写" as large as the row table allows: one step back takes
// every copy away, the edit before it is still held, and one step forward
// brings the copies back.
TEST_F(UndoTest, ACopyUpToTheRowLimitIsOneStepBack) {
  MoveBy("5");
  const int32_t group = AddPointNode(2);  // a node of three rows
  ClearUndoHistory();
  MoveBy("5");
  const float rows = RowCount;
  const int copies = int((kLastRow - rows) / 3);
  CurrentNode = float(group);
  drv::Click(Form1.mnuEditItem(9));
  drv::Type(Form29.Text1, "1");
  drv::Type(Form29.Text4, std::to_string(copies));
  drv::Click(Form29.Command1);
  ASSERT_EQ(RowCount, rows + float(3 * copies));
  ASSERT_GT(RowCount, kLastRow - 3);
  const Point3 last = PointTable(ToIndex(RowCount), 1);
  EXPECT_EQ(UndoNewest, 2);
  Redo();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(TreeRowCount, RowCount);
  Redo();
  EXPECT_FLOAT_EQ(X(), 6);
  Undo();
  Undo();
  EXPECT_EQ(RowCount, rows + float(3 * copies));
  EXPECT_FLOAT_EQ(PointTable(ToIndex(RowCount), 1).X, last.X);
  EXPECT_TRUE(Messages().empty());
}

// Steps that each move every row of a full model: the history keeps no more
// than its memory bound, dropping the oldest steps, and the steps it keeps
// go back whole, the newest first.
TEST_F(UndoTest, StepsBeyondTheMemoryBoundDropTheOldest) {
  const int32_t group = AddPointNode(kLastRow - ToIndex(RowCount) - 1);
  ASSERT_EQ(RowCount, kLastRow);
  ClearUndoHistory();
  CurrentNode = float(group);
  const int moves = 14;
  for (int i = 1; i <= moves; ++i) {
    drv::Click(Form1.mnuEditItem(8));
    drv::Type(Form28.Text1, "1");
    drv::Click(Form28.Command1);
    EXPECT_LE(UndoHistoryBytes(), kUndoMemoryLimit);
  }
  const float x = PointTable(kLastRow, 1).X;
  const int kept = UndoNewest;
  EXPECT_GE(kept, 1);
  EXPECT_LT(kept, moves);
  for (int i = 1; i <= kept; ++i) {
    Redo();
    EXPECT_FLOAT_EQ(PointTable(kLastRow, 1).X, x - float(i));
    EXPECT_FLOAT_EQ(PointTable(group + 1, 1).X, float(moves - i));
  }
  EXPECT_TRUE(Messages().empty());
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
}

}  // namespace
}  // namespace selkirn::testediting
