// Start-up and the document reset: the values the user starts with, which
// procedure's value wins, the centre crosses, and what a reset keeps.
#include <cmath>

#include "files/current_file.h"
#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "model/clipboard.h"
#include "model/solids.h"
#include "model_fixture.h"
#include "platform/dialogs.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "views/view_state.h"

namespace selkirn::testmodel {
namespace {

using StartUp = ModelTest;

TEST_F(StartUp, ShowsAnEmptyDocument) {
  EXPECT_TRUE(Form1.Visible());
  EXPECT_EQ(RowCount, 1);
  EXPECT_EQ(TreeRowCount, 1);
  EXPECT_EQ(RowCountVar, 1);
  EXPECT_EQ(CurrentNode, 1);
  const platform::TreeView& tree = TreeViewForm.TreeView1;
  ASSERT_EQ(tree.Count(), 1);
  EXPECT_EQ(tree.Item(1).Key(), "NODE");
  EXPECT_EQ(tree.Item(1).Text(), "NodeB");
  EXPECT_TRUE(tree.Item(1).Expanded());
  EXPECT_FALSE(TreeViewForm.Visible());
  EXPECT_EQ(Form1.Text12.Text(), "1");
  EXPECT_EQ(Form1.Text13.Text(), "");
  EXPECT_EQ(Form1.Text8.Text(), "1");
  for (platform::TextBox* box : {&Form1.Text1, &Form1.Text6, &Form1.Text9, &Form1.Text16, &Form1.Text17,
                                 &Form1.Text24})
    EXPECT_EQ(box->Text(), "0") << box->Name();
  EXPECT_EQ(TreeViewForm.Text6.Text(), "しない");
  EXPECT_EQ(DataVersion, 2);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StartUp, SetsTheRunDefaults) {
  EXPECT_EQ(ViewZoom, 1);
  EXPECT_EQ(CrossHalfSize, 12);
  EXPECT_EQ(BezierStep, 0.2f);
  EXPECT_EQ(double(BezierStep), 0.20000000298023224);
  EXPECT_EQ(BezierCurveCoefficient, 0.1f);
  EXPECT_EQ(HandleFactorAfter, 1.25f);
  EXPECT_EQ(HandleFactorBefore, 0.8f);
  EXPECT_EQ(SolidColourR, 180);
  EXPECT_EQ(HandleColourG, 255);
  EXPECT_EQ(PerspLineColourG, 136);
  EXPECT_EQ(DepthClearWidth, 917);
  EXPECT_EQ(DepthClearHeight, 517);
  EXPECT_EQ(UndoLimit, 20);
  // The places of the four views as designed, and the enlarged rectangle.
  EXPECT_EQ(ViewLayout(1).Top, 600);
  EXPECT_EQ(ViewLayout(1).Left, 1080);
  EXPECT_EQ(ViewLayout(4).Width, 5415);
  EXPECT_EQ(ViewLayout(2).Top, 4440);
  EXPECT_EQ(EnlargedRect.Width, 5415 + 5160 - 20);
  EXPECT_EQ(EnlargedRect.Height, 3855 + 3855 - 140);
}

TEST_F(StartUp, SetsCameraConeAndLight) {
  EXPECT_EQ(CameraAngle1, -40);
  EXPECT_EQ(ViewAngleX, 40);
  EXPECT_EQ(ViewAngleY, -1);
  EXPECT_EQ(EyeY, 120);
  EXPECT_EQ(ProjectionDistance, 300);
  // The side view is 249 pixels high, the render picture 517.
  EXPECT_DOUBLE_EQ(ProjectionZoom, 2.49);
  EXPECT_FLOAT_EQ(RenderScale, 5.17f);
  EXPECT_EQ(ViewCone(4).X, float(-70 + 0.1));  // 0.1 inside the corner
  EXPECT_EQ(ViewCone(7).X, -70);
  EXPECT_EQ(ViewCone(3).Z, -300);
  // The look-at point lies 300 units from the eye along the view's axis:
  // the view's own turn (depth reversed) takes it onto +Z.
  double dx = LookAtX - EyeX, dy = LookAtY - EyeY, dz = EyeZ - LookAtZ;
  RotatePointXYZNegated(dx, dy, dz, ViewAngleX, ViewAngleY, ViewAngleZ);
  EXPECT_NEAR(dx, 0, 1e-3);
  EXPECT_NEAR(dy, 0, 1e-3);
  EXPECT_NEAR(dz, 300, 1e-3);
  EXPECT_EQ(LightSettings(1).ToDouble(), 200);
  EXPECT_EQ(LightSettings(3).ToDouble(), 5000);
  EXPECT_EQ(LightSettings(7).ToDouble(), 5);
}

// Each view shows a green XOR cross at its centre; the centre pixel is hit
// by both lines and returns to the background. An odd height puts the
// centre on a half pixel.
TEST_F(StartUp, MarksEachViewCentreWithAnXorCross) {
  EXPECT_EQ(ClickCrossXTop, 172);
  EXPECT_EQ(ClickCrossYTop, 128.5f);
  EXPECT_EQ(ViewCentreYFront, 124.5f);
  EXPECT_EQ(CursorXPersp, 180.5f);
  const platform::Color magenta = platform::RGB(255, 0, 255);  // green over white
  platform::PictureBox& top = Form1.Picture1;
  EXPECT_EQ(top.Point(165, 129), magenta);
  EXPECT_EQ(top.Point(172, 120), magenta);
  EXPECT_EQ(top.Point(172, 129), platform::kWhite);
  EXPECT_EQ(top.DrawMode, platform::DrawXorPen);
  // Drawing the cross again erases it completely, in every view.
  for (platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4}) {
    const float cx = p->ScaleWidth() / 2, cy = p->ScaleHeight() / 2;
    p->Line(cx - 12, cy, cx + 12, cy, platform::RGB(0, 255, 0));
    p->Line(cx, cy - 12, cx, cy + 12, platform::RGB(0, 255, 0));
    for (uint32_t px : p->Pixels()) ASSERT_EQ(px, platform::ToPixel(platform::kWhite)) << p->Name();
  }
}

// The document reset runs inside the main window's load, before the start
// procedure's own values: where both set one, the start's stands. The
// render window loaded then cleared nothing, the area being set later.
TEST_F(StartUp, StartValuesWinOverTheFirstReset) {
  EXPECT_EQ(SolidCounterCopy, 1);
  EXPECT_EQ(DepthBuffer(1, 1), 0);
  int32_t node = AddGroup(2, 1);
  AddRing("ring", 3, 0);
  RebuildNodeTree();
  ASSERT_TRUE(MakeSolidFromNode(node));
  EXPECT_EQ(SolidNumberOf(node), 2);  // the first solid of a run
  // A render window loaded now clears its area.
  Form4.Unload();
  Form4.Picture1.ScaleWidth();
  EXPECT_EQ(DepthBuffer(1, 1), kDepthFar);
  EXPECT_EQ(DepthBuffer(917, 517), kDepthFar);
  EXPECT_EQ(DepthBuffer(918, 1), 0);
}

TEST_F(StartUp, NewDocumentResetsCountersAndPansButKeepsRowsAndColours) {
  AddElement("tri", 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  RebuildNodeTree();
  ViewZoom = 3;
  ViewPanX = 7;
  SolidColourR = 10;
  LastUsedGridRow = 40;
  pt::AnswerMsgBox(platform::vbNo);  // the changed model is not kept
  pt::Click(Form1.mnuFileItem(1));  // 新規作成
  EXPECT_EQ(pt::PendingAnswers(), 0u);
  EXPECT_EQ(RowCount, 1);
  EXPECT_EQ(TreeRowCount, 1);
  EXPECT_EQ(SolidCounterCopy, 0);
  EXPECT_EQ(ViewZoom, 1);
  EXPECT_EQ(ViewPanX, 0);  // as its box "0" says
  EXPECT_EQ(Form1.Text4.Text(), "0");
  EXPECT_EQ(SolidColourR, 10);
  EXPECT_EQ(LastUsedGridRow, 0);  // the old model's nets go with it
  EXPECT_EQ(ViewCentreXTop, 172);
  EXPECT_EQ(ElementTable(2).Name.str(), Padded("tri"));  // still in memory, no longer in the model
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 1);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(1).Text(), "NodeB");
  // The first solid after a reset is number 1; an append overwrites row 2.
  const int32_t node = AddGroup(2, 1);
  EXPECT_EQ(node, 2);
  AddRing("ring", 3, 0);
  RebuildNodeTree();
  ASSERT_TRUE(MakeSolidFromNode(node));
  EXPECT_EQ(SolidNumberOf(node), 1);
  EXPECT_EQ(ElementTable(2).Name.str(), Padded("立体"));
}

// What one run leaves behind, in globals, in rows past the model's end, in
// the nets and in the windows, is gone at the next start, as in a new process.
TEST_F(StartUp, ANewStartForgetsEverythingTheLastRunLeft) {
  const float depthWidth = DepthClearWidth, depthHeight = DepthClearHeight;
  const int16_t target = DisplayTargetView, drag = DragState;
  const RotationMatrix camera = CameraMatrix;
  DisplayTargetView = 3;
  DragState = 4;
  DepthClearWidth = DepthClearHeight = 5;
  BuildCameraMatrix(10, 20, 30);
  CurrentFileName = "C:\\old.txt";
  ElementTable(kLastRow).Name = "old";
  PointTable(kLastRow, 7) = {1, 2, 3};
  ControlGrid(kLastGridRow, 9) = {4, 5, 6};
  TreeList(500).Text = "old";
  CloneLinkTable(5) = 3;
  Form1.SetMousePointer(platform::PointerSizeAll);

  testing_support::StartFreshProgram();
  EXPECT_EQ(DisplayTargetView, target);
  EXPECT_EQ(DragState, drag);
  EXPECT_EQ(DepthClearWidth, depthWidth);
  EXPECT_EQ(DepthClearHeight, depthHeight);
  EXPECT_EQ(CameraMatrix.M12, camera.M12);
  EXPECT_EQ(CameraMatrix.M33, camera.M33);
  EXPECT_EQ(CurrentFileName, "");
  EXPECT_EQ(ElementTable(kLastRow).Name.str(), Padded(""));
  EXPECT_EQ(PointTable(kLastRow, 7).Y, 0);
  EXPECT_EQ(ControlGrid(kLastGridRow, 9).Z, 0);
  EXPECT_EQ(TreeList(500).Text, "");
  EXPECT_TRUE(CloneLinkTable(5).IsEmpty());
  EXPECT_EQ(Form1.MousePointer(), platform::PointerDefault);
}

// A cut of 連続移動 still pending when a run ends: the tree window's unload
// puts it back and redraws the views, which reaches the main window after
// it was unloaded. The next start still loads the main window anew, with
// the paste view its boxes show.
TEST_F(StartUp, ACutPendingWhenTheRunEndsLeavesTheNextStartAsANewProcess) {
  AddElement("tri", 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  RebuildNodeTree();
  Click(Form1.Command34);  // MapPicNm: the paste view 2
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(2);
  ASSERT_EQ(ClipHeldKind, ClipboardKind::PendingCut);

  testing_support::StartFreshProgram();
  EXPECT_EQ(ActiveView, 1);
  EXPECT_EQ(Form1.Text8.Text(), "1");
  EXPECT_NE(ClipHeldKind, ClipboardKind::PendingCut);
  EXPECT_EQ(RowCount, 1);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 1);
}

}  // namespace
}  // namespace selkirn::testmodel
