// Stepping through the undo history with the main window's "Undo" (towards
// newer snapshots) and "Redo" (back towards older ones).
#include "editing/undo_history.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class UndoStepTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    UndoNewest = UndoPosition = 0;
    row = AddLine({{0, 0, 0}, {10, 0, 0}});
  }
  void Undo() { drv::Click(Form1.Command41); }
  void Redo() { drv::Click(Form1.Command42); }
  int32_t row = 0;
};

// Past either end the steps say so, restore nothing and keep the history.
TEST_F(UndoStepTest, AtTheEndsTheStepsSaySoAndKeepTheHistory) {
  Undo();
  Redo();
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"これ以上進めません！", "これ以上戻れません"}));
  EXPECT_EQ(UndoPosition, 0);
  EXPECT_EQ(UndoNewest, 0);
  drv::ClearBoxes();
  PushUndoSnapshot(row);
  PointTable(row, 2).X = 99;  // the edit the snapshot was taken for
  Undo();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_EQ(PointTable(row, 2).X, 99);
  drv::ClearBoxes();
  Redo();  // the edit undone
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(PointTable(row, 2).X, 10);
  Redo();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(PointTable(row, 2).X, 10);
  EXPECT_EQ(UndoPosition, 1);
  EXPECT_EQ(UndoNewest, 2);
  drv::ClearBoxes();
  Undo();  // and redone
  EXPECT_EQ(PointTable(row, 2).X, 99);
  EXPECT_TRUE(drv::Messages().empty());
}

// Snapshots A and B, then an edit after B: each step back undoes one edit,
// the header too, and forward comes back to where the user was.
TEST_F(UndoStepTest, EachStepBackUndoesOneEditAndForwardRedoesIt) {
  PushUndoSnapshot(row);  // A: two points
  PointTable(row, 3) = {10, 0, 10};
  PointCountOf(row) = 3;
  PointTable(row, 2).X = 20;
  PushUndoSnapshot(row);  // B: three points
  PointTable(row, 2).X = 30;
  const struct {
    bool back;
    float x;
    float count;
  } steps[] = {{true, 20, 3}, {true, 10, 2}, {false, 20, 3}, {false, 30, 3}, {true, 20, 3}, {false, 30, 3}};
  for (const auto& s : steps) {
    s.back ? Redo() : Undo();
    EXPECT_EQ(PointTable(row, 2).X, s.x);
    EXPECT_EQ(PointCountOf(row), s.count);
  }
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(UndoNewest, 3);  // the state left after B is kept once
}

// Two moves of one element in the top view ("移動", base point, preview,
// execution): back, back, forward, forward.
TEST_F(UndoStepTest, TwoMovesStepBackAndForwardOneMoveAtATime) {
  SelectedRow = row;
  for (float dx : {12.0f, 5.0f}) {
    drv::Click(Form1.Command52);  // 移動
    Click(2, Cx, Cy);
    Click(1, Cx + dx, Cy + 8);
    Click(2, Cx, Cy);
  }
  ASSERT_EQ(PointTable(row, 1).X, 17);
  const float afterFirst = 12, beforeFirst = 0, afterSecond = 17;
  Redo();
  EXPECT_EQ(PointTable(row, 1).X, afterFirst);
  Redo();
  EXPECT_EQ(PointTable(row, 1).X, beforeFirst);
  EXPECT_EQ(PointTable(row, 1).Z, 0);
  Undo();
  EXPECT_EQ(PointTable(row, 1).X, afterFirst);
  Undo();
  EXPECT_EQ(PointTable(row, 1).X, afterSecond);
  EXPECT_EQ(PointTable(row, 1).Z, 16);
  EXPECT_TRUE(drv::Messages().empty());
}

// "修正" takes a snapshot, and each press in the views takes it again
// before the drag: a step back undoes the last drag, and a step forward
// brings it back.
TEST_F(UndoStepTest, APointDragInTheFixIsUndoneAndRedone) {
  const int32_t square = AddPolygon({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}});
  SelectedRow = square;
  SelectedPoint = 1;
  RedrawTopView();
  drv::Click(Form1.Command92);  // 修正
  DragTo(Cx + 20, Cy, Cx + 30, Cy - 5);       // point 2 to (30, 0, -5)
  DragTo(Cx + 20, Cy + 20, Cx + 25, Cy + 30);  // point 3 to (25, 0, 30)
  ASSERT_EQ(PointTable(square, 2).X, 30);
  ASSERT_EQ(PointTable(square, 3).Z, 30);
  Redo();
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(PointTable(square, 2).X, 30);  // the first drag stays
  EXPECT_EQ(PointTable(square, 3).X, 20);
  EXPECT_EQ(PointTable(square, 3).Z, 20);
  Undo();
  EXPECT_EQ(PointTable(square, 3).X, 25);
  EXPECT_EQ(PointTable(square, 3).Z, 30);
  EXPECT_EQ(PointTable(square, 2).Z, -5);
  EXPECT_TRUE(drv::Messages().empty());
}

}  // namespace
}  // namespace selkirn::testtopview
