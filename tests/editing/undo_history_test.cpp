// The undo history: its twenty steps in both directions, a new edit after
// steps back, a new document, a change made outside every user action, and
// an edit too large to hold.
#include "editing/node_numeric_dialogs.h"
#include "editing/undo_history.h"
#include "editing_fixture.h"
#include "files/file_menu.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"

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

// "指定ノード移動" of a node with more rows than one step holds: the move
// stands, and the history (the earlier edit too) is emptied.
TEST_F(UndoTest, AnEditOfMoreRowsThanAStepHoldsEmptiesTheHistory) {
  const int32_t group = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
  const int32_t children = kUndoStepRowLimit + 1;
  ChildCountOf(group) = float(children);
  for (int32_t k = 0; k < children; ++k) AddRow(TypeElement, KindPointSet, {{float(k), 0, 0}}, {}, 3);
  RebuildNodeTree();
  MoveBy("5");
  ASSERT_EQ(UndoNewest, 1);
  CurrentNode = float(group);
  drv::Click(Form1.mnuEditItem(8));
  drv::Type(Form28.Text1, "7");
  drv::Click(Form28.Command1);
  ASSERT_FLOAT_EQ(PointTable(group + children, 1).X, float(children - 1 + 7));
  EXPECT_EQ(UndoNewest, 0);
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_FLOAT_EQ(PointTable(group + children, 1).X, float(children - 1 + 7));
  EXPECT_FLOAT_EQ(X(), 6);
}

}  // namespace
}  // namespace selkirn::testediting
