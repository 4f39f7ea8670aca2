// The commands of the line tools on the main window: the modes and status
// texts they set, and the handles the two fixes show at once.
#include "line_fix_fixture.h"

#include "editing/line_fix_commands.h"
#include "model/state.h"

namespace selkirn::testlinefix {
namespace {

TEST_F(LineFixTest, EachCommandSetsItsModeAndStatusAndKeepsTheStep) {
  struct Case {
    platform::Control* control;
    int16_t controlLines;
    int16_t mode;
    bool clearsDrag;
    const char* status;
  };
  const char* kLine = "マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）";
  const char* kEdge = "ラインの中の構成要素１本を選ぶ（ドラッグ）";
  const char* kColumn = "ポリゴンの縦ラインを選択する";
  const char* kFix = "現在選択された線を修正する（小ボックスをドラッグ）";
  const char* kColumnFix = "ポリゴンの選択された縦ラインを修正する";
  const Case cases[] = {
      {&Form1.Command38, 0, 1, true, kLine},          {&Form1.Command80, 2, 1, true, kLine},
      {&Form1.mnuFixItem(1), 0, 1, true, kLine},      {&Form1.Command38, 1, 51, true, kLine},
      {&Form1.Command80, 1, 51, true, kLine},         {&Form1.mnuFixItem(1), 1, 51, true, kLine},
      {&Form1.Command66, 0, 13, true, kEdge},         {&Form1.mnuFixItem(3), 0, 13, true, kEdge},
      {&Form1.Command2, 0, 21, true, kColumn},        {&Form1.mnuFixItem(6), 0, 21, true, kColumn},
      {&Form1.Command39, 0, 6, false, kFix},          {&Form1.Command92, 1, 6, false, kFix},
      {&Form1.mnuFixItem(2), 0, 6, false, kFix},      {&Form1.Command25, 0, 17, false, kColumnFix},
      {&Form1.mnuFixItem(7), 0, 17, false, kColumnFix},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    ControlLineDisplay = c.controlLines;
    DragState = 4;
    EditModeStep = 3;
    drv::Click(*c.control);
    EXPECT_EQ(EditMode, c.mode);
    EXPECT_EQ(DragState, c.clearsDrag ? 0 : 4);
    EXPECT_EQ(EditModeStep, 3);
    EXPECT_EQ(Status(), c.status);
  }
  // The split and join write their texts and leave the mode.
  EditMode = 17;
  drv::Click(Form1.mnuFixItem(4));
  EXPECT_EQ(Status(), "選択されたエッジ（構成要素１本）を２分割する");
  drv::Click(Form1.Command68);
  EXPECT_EQ(Status(), "選択された線と次の線とをつなぐ");
  EXPECT_EQ(EditMode, 17);
  FixMenuClick(8);  // no such item
  EXPECT_EQ(EditMode, 17);
}

// A plain row of five points with point 3 selected: five boxes in every
// view, the third filled; armed again, the fix starts on views drawn
// afresh, so its boxes show once.
TEST_F(LineFixTest, TheFixOfAPlainRowBoxesItsPointsOnceHoweverOftenItIsArmed) {
  SelectedRow = AddRow(TypeElement, KindOpenLine, {{-40, 0, 0}, {-20, 10, 5}, {0, 20, 10}, {20, 30, 15}, {40, 40, 20}});
  SelectedPoint = 3;
  drv::Click(Form1.Command39);
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop, ViewCentreYTop + 10), kCyanOnWhite);              // filled
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop - 20, ViewCentreYTop + 5), platform::kWhite);      // outlined
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop - 23, ViewCentreYTop + 5), kCyanOnWhite);          // its border
  EXPECT_EQ(At(Form1.Picture2, ViewCentreXFront, ViewCentreYFront - 20), kCyanOnWhite);
  EXPECT_EQ(At(Form1.Picture3, ViewCentreXSide - 10, ViewCentreYSide - 20), kCyanOnWhite);
  drv::Click(Form1.Command49);  // 中止: the views show the model
  const Pictures model = Ortho();
  drv::Click(Form1.Command39);
  const Pictures boxed = Ortho();
  EXPECT_NE(boxed, model);
  drv::Click(Form1.mnuFixItem(2));
  EXPECT_EQ(Ortho(), boxed);
}

// While the control lines are editable the selection names a grid row:
// "修正" shows its handles, and no row of the table that merely shares its
// number.
TEST_F(LineFixTest, WithEditableControlLinesTheFixShowsTheGridRow) {
  AddBezierSolid(3, 7);
  const int32_t unrelated = 53;  // the grid row's number as a table row
  while (RowCount < unrelated) AddRow(TypeElement, KindOpenLine, {{1, 1, 1}});
  ControlLineDisplay = 1;
  SelectedRow = 53;  // control row 4: the knot row of member 2
  SelectedPoint = 2;
  const Pictures base = FixBase(53, true);
  drv::Click(Form1.Command92);
  const Point3 p = NetPoint(4, 2);
  EXPECT_EQ(OverlayAt(base, 0, ViewCentreXTop + p.X, ViewCentreYTop + p.Z), kCyanOnWhite);
  const Point3 q = PointTable(unrelated, 1);
  EXPECT_NE(OverlayAt(base, 0, ViewCentreXTop + q.X, ViewCentreYTop + q.Z), kCyanOnWhite);
}

}  // namespace
}  // namespace selkirn::testlinefix
