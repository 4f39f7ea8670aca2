// The undo history across its 20 slots, both directions, Bezier slots, a
// new document, and slots whose row or control row no longer stands.
#include "editing/undo_history.h"
#include "editing_fixture.h"
#include "files/file_menu.h"
#include "platform/dialogs.h"

namespace selkirn::testediting {
namespace {

class UndoTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    row = AddLine({{0, 0, 0}, {1, 0, 0}});
  }
  // A push of the row with point 2 at x.
  void PushAt(float x) {
    PointTable(row, 2).X = x;
    PushUndoSnapshot(row);
  }
  static void Undo() { drv::Click(Form1.Command41); }
  static void Redo() { drv::Click(Form1.Command42); }
  int32_t row = 0;
};

TEST_F(UndoTest, TwentyFiveSnapshotsKeepTheLastTwentyInOrder) {
  for (int i = 1; i <= 25; ++i) PushAt(float(i));
  EXPECT_EQ(UndoNewest, 20);
  EXPECT_EQ(UndoPosition, 20);
  EXPECT_FLOAT_EQ(UndoPoints(1, 2).X, 6);
  EXPECT_FLOAT_EQ(UndoPoints(20, 2).X, 25);
  for (int slot = 19; slot >= 1; --slot) {  // "Redo" walks back to the oldest kept
    Redo();
    EXPECT_FLOAT_EQ(PointTable(row, 2).X, float(slot + 5));
  }
  EXPECT_TRUE(Messages().empty());
  for (int slot = 2; slot <= 20; ++slot) Undo();
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 25);
  Undo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_EQ(UndoPosition, 20);
}

TEST_F(UndoTest, APushAfterSteppingBackLandsAfterTheNewest) {
  for (int i = 1; i <= 7; ++i) PushAt(float(i));
  for (int i = 0; i < 4; ++i) Redo();
  EXPECT_EQ(UndoPosition, 3);
  PushAt(99);
  EXPECT_EQ(UndoNewest, 8);
  EXPECT_FLOAT_EQ(UndoPoints(7, 2).X, 7);  // slots 4 to 7 stay
}

TEST_F(UndoTest, ABezierSlotKeepsItsControlRowThroughTheShifts) {
  const int32_t head = AddBezierSolid();
  const int32_t g = ToIndex(SolidOf(head).FirstGridRow) + 3;  // member 2: control row 4
  ControlGrid(g, 2) = {42, 0, 0};
  PushAt(0);
  CurrentRow = float(head);
  PushUndoSnapshot(head + 2);  // slot 2
  CurrentRow = 0;
  for (int i = 0; i < 19; ++i) PushAt(float(i));  // the first slot is dropped
  ASSERT_EQ(UndoRowInfo(1, UndoBezierFlag), 1);
  EXPECT_EQ(UndoRowInfo(1, UndoControlRow), 4);
  EXPECT_FLOAT_EQ(UndoControlPoints(1, 2).X, 42);
  ControlGrid(g, 2).X = 0;
  while (UndoPosition > 1) Redo();
  EXPECT_FLOAT_EQ(ControlGrid(g, 2).X, 42);
}

// The first step back from a full history keeps the state left after the
// newest snapshot in place of the oldest, a Bezier member with its
// control row; the walk back ends at the oldest with the history whole.
TEST_F(UndoTest, AFullHistoryKeepsTheLastStateInPlaceOfTheOldest) {
  const int32_t head = AddBezierSolid();
  const int32_t g = ToIndex(SolidOf(head).FirstGridRow) + 3;  // member 2: control row 4
  const Point3 knot = ControlGrid(g, 2), member = PointTable(head + 2, 1);
  for (int i = 1; i <= 19; ++i) PushAt(float(i));
  CurrentRow = float(head);
  PushUndoSnapshot(head + 2);  // slot 20
  CurrentRow = 0;
  ControlGrid(g, 2).X = 42;  // the edit after it
  PointTable(head + 2, 1).X = 43;
  Redo();
  EXPECT_EQ(UndoNewest, 20);
  EXPECT_EQ(UndoPosition, 19);
  EXPECT_FLOAT_EQ(UndoPoints(1, 2).X, 2);  // the oldest dropped
  EXPECT_FLOAT_EQ(ControlGrid(g, 2).X, knot.X);
  EXPECT_FLOAT_EQ(PointTable(head + 2, 1).X, member.X);
  Undo();
  EXPECT_FLOAT_EQ(ControlGrid(g, 2).X, 42);
  EXPECT_FLOAT_EQ(PointTable(head + 2, 1).X, 43);
  while (UndoPosition > 1) Redo();
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 2);
  EXPECT_TRUE(Messages().empty());
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(UndoNewest, 20);
  EXPECT_EQ(UndoPosition, 1);
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 2);
}

// Snapshots name rows by number: after a new document those rows belong to
// nothing the user made, so the history starts empty.
TEST_F(UndoTest, ANewDocumentEmptiesTheHistory) {
  PushAt(5);
  PushAt(6);
  drv::AnswerMsgBox(platform::vbNo);  // the changed model is not kept
  FileMenuItemClick(1);  // "新規作成"
  EXPECT_EQ(drv::PendingAnswers(), 0u);
  EXPECT_EQ(UndoNewest, 0);
  EXPECT_EQ(UndoPosition, 0);
  drv::ClearBoxes();
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
}

// A slot whose row or control row no longer stands restores nothing, and
// the steps pass over it to the next slot that changes the model.
TEST_F(UndoTest, ASlotWhoseRowOrNetIsGoneIsPassedOver) {
  PushAt(5);
  const int32_t head = AddBezierSolid();
  CurrentRow = float(head);
  PushUndoSnapshot(head + 1);
  CurrentRow = 0;
  PushAt(6);
  // The solid's net is rebuilt smaller: its old control row is outside it.
  SolidTable(ToIndex(SolidNumberOf(head))).LastGridRow = SolidOf(head).FirstGridRow - 1;
  const Point3 knot = ControlGrid(ToIndex(SolidOf(head).FirstGridRow), 1);
  PointTable(head + 1, 1).X = 77;
  Redo();  // over the Bezier slot to the line's first one
  EXPECT_FLOAT_EQ(PointTable(head + 1, 1).X, 77);
  EXPECT_FLOAT_EQ(ControlGrid(ToIndex(SolidOf(head).FirstGridRow), 1).X, knot.X);
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 5);
  EXPECT_EQ(UndoPosition, 1);
  Undo();  // and over it again to the line's second
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 6);
  EXPECT_EQ(UndoPosition, 3);
  EXPECT_TRUE(Messages().empty());
  // The line's rows are gone from the model: nothing is left to step back to.
  RowCount = float(row - 1);
  Redo();
  EXPECT_EQ(Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 6);
  EXPECT_FLOAT_EQ(PointTable(head + 1, 1).X, 77);
}

}  // namespace
}  // namespace selkirn::testediting
