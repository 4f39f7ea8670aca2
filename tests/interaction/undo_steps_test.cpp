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

TEST_F(UndoStepTest, AtTheEndsTheStepsSaySoAndRestoreNothing) {
  Undo();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_EQ(UndoPosition, 0);
  drv::ClearBoxes();
  PushUndoSnapshot(row);
  PointTable(row, 2).X = 99;
  Undo();
  EXPECT_EQ(UndoPosition, 1);
  EXPECT_EQ(PointTable(row, 2).X, 99);
  Redo();  // back from slot 1 empties the history
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"これ以上進めません！", "これ以上戻れません"}));
  EXPECT_EQ(UndoPosition, 0);
  EXPECT_EQ(UndoNewest, 0);
  EXPECT_EQ(PointTable(row, 2).X, 99);
}

TEST_F(UndoStepTest, BackRestoresTheOlderSnapshotAndForwardTheNewerOne) {
  PushUndoSnapshot(row);  // A: two points
  PointTable(row, 3) = {10, 0, 10};
  PointCountOf(row) = 3;
  PointTable(row, 2).X = 20;
  PushUndoSnapshot(row);  // B: three points
  PointTable(row, 2).X = 30;
  Redo();
  EXPECT_EQ(UndoPosition, 1);
  EXPECT_EQ(PointTable(row, 2).X, 10);
  EXPECT_EQ(PointCountOf(row), 2);  // the saved header comes back too
  Undo();
  EXPECT_EQ(UndoPosition, 2);
  EXPECT_EQ(PointTable(row, 2).X, 20);
  EXPECT_EQ(PointCountOf(row), 3);
  EXPECT_TRUE(drv::Messages().empty());
}

}  // namespace
}  // namespace selkirn::testtopview
