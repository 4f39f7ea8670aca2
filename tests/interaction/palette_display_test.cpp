// The display and processing palette Form38: the typed zoom, the layouts,
// the resets, the fly test and the node edits' set-up.
#include "palette_fixture.h"

#include <cmath>

#include "model/state.h"
#include "views/persp.h"
#include "views/persp_rotation.h"
#include "views/view_colours.h"

namespace selkirn::testpalette {
namespace {

// The answer is read as a leading number, so "2.5x" gives 2.5. Zero, an empty answer and Cancel
// all end at 1, while other values are held between 0.0001 and 400: -3 goes to the lower end and
// 1e9 to the upper. The text box shows the value taken, not the one typed, and without a zero
// before the decimal point.
TEST_F(PaletteTest, TypedZoomIsTakenWithinTheViewsRange) {
  const struct {
    const char* answer;  // nullptr: Cancel
    float zoom;
    const char* shown;
  } cases[] = {{"2", 2, "2"}, {"2.5x", 2.5f, "2.5"}, {"0", 1, "1"}, {"", 1, "1"},
               {nullptr, 1, "1"}, {"-3", 0.0001f, ".0001"}, {"1e9", 400, "400"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "Cancel");
    // The answer has to be in place before the click, because the button's handler asks for it at
    // once.
    if (c.answer) driver::AnswerInputBox(c.answer);
    else driver::CancelInputBox();
    driver::Click(Form38.Command2);
    EXPECT_FLOAT_EQ(ViewZoom, c.zoom);
    EXPECT_EQ(Form1.Text12.Text(), c.shown);
  }
  ASSERT_FALSE(driver::Boxes().empty());
  EXPECT_EQ(driver::Boxes()[0].Prompt, "拡大縮小の倍率(0.1-10)値を入力してください。");
  EXPECT_EQ(driver::Boxes()[0].Title, "InputBox 倍率");
}

TEST_F(PaletteTest, TypedZoomRedrawsAndMarksTheLineUnderFix) {
  SelectedRow = AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  SelectedPoint = 2;
  EditMode = ModeEditLinePoints;
  // Puts the cursor well away from the two pixels read below.
  CursorXTop = CursorYTop = -100;
  driver::AnswerInputBox("2");
  driver::Click(Form38.Command2);
  // At zoom 2 the second point, at X 10, is drawn 20 pixels right of the view's centre, and the
  // line's middle 10 pixels right of it.
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop + 20, ViewCentreYTop), platform::RGB(255, 0, 0));  // filled marker
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop + 10, ViewCentreYTop), kShownLineColour);
}

TEST_F(PaletteTest, TopViewAloneKeepsTheStatusAndFullScreenRestores) {
  driver::Click(Form38.Command7);  // "正面"
  EXPECT_EQ(Status(), "ピクチャ２（正面図）のみ表示");
  EXPECT_FALSE(Form1.Picture1.Visible());
  driver::Click(Form38.Command6);  // "上面"
  // The text is still the one set by the button before, which is why the front view is pressed
  // first: only then can a kept status be told from a new one.
  EXPECT_EQ(Status(), "ピクチャ２（正面図）のみ表示");
  EXPECT_TRUE(Form1.Picture1.Visible());
  EXPECT_FALSE(Form1.Picture2.Visible());
  EXPECT_EQ(ActiveView, 1);
  EXPECT_EQ(SingleViewLayout, 1);
  // Read while the view stands alone, since the four-view layout makes it narrower again.
  const float enlargedWidth = Form1.Picture1.Width();
  driver::Click(Form38.Command5);  // "全画面"
  EXPECT_EQ(SingleViewLayout, 0);
  for (platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4})
    EXPECT_TRUE(p->Visible());
  EXPECT_LT(Form1.Picture1.Width(), enlargedWidth);
}

TEST_F(PaletteTest, PerspectiveAloneLeavesTheTargetViewsAlone) {
  // Both start at 3 so that a button writing its own view number, 4, into either of them would be
  // noticed.
  ActiveView = 3, DisplayTargetView = 3;
  driver::Click(Form38.Command9);
  EXPECT_EQ(SingleViewLayout, 4);
  EXPECT_EQ(ActiveView, 3);
  EXPECT_EQ(DisplayTargetView, 3);
  EXPECT_FALSE(Form1.Picture1.Visible());
}

// With four views shown the grid is drawn once more: a second press takes
// it off again.
TEST_F(PaletteTest, FullScreenOverFourViewsTogglesTheGrid) {
  GridOn = 1;
  const auto before = OrthoPixels();
  driver::Click(Form38.Command5);
  EXPECT_NE(OrthoPixels(), before);
  driver::Click(Form38.Command5);
  EXPECT_EQ(OrthoPixels(), before);
  // The flag stays as it was through both presses; only the drawn pixels change and change back.
  EXPECT_EQ(GridOn, 1);
}

TEST_F(PaletteTest, PlacementResetTakesSolidsOnly) {
  const int32_t element = AddElement(KindOpenLine, {{0, 0, 0}, {1, 0, 0}}, {5, 5, 5});
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {}, {3, -2, 7});
  CurrentNode = float(element);
  driver::Click(Form38.Command10);
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{"対象は物体です、要素の場合は別コマンド"});
  // The refusal leaves the position as it was. All three coordinates are nonzero, so a reset of
  // any of them would show.
  ExpectPoint(ElementTable(element).Position, 5, 5, 5);
  CurrentNode = float(solid);
  driver::Click(Form38.Command10);
  ExpectPoint(ElementTable(solid).Position, 0, 0, 0);
  EXPECT_EQ(Status(), "現在選定のノード立体の配置を原点に戻す");
}

TEST_F(PaletteTest, RotationResetClearsTheObjectRotationWhenTheModelHasElements) {
  // With row 1 made a group too, the model holds nothing but group nodes for the first press. That
  // press clears the dragged angle and leaves the object rotation; once a line is added, the
  // second press clears the rotation as well.
  ElementTable(1).ElementType = TypeGroup;
  AddRow(TypeGroup, KindPointSet, {});
  ObjectRotationX = 10, ObjectRotationY = 20, PerspDragAngleX = 5;
  driver::Click(Form38.Command11);  // group nodes only
  EXPECT_FLOAT_EQ(PerspDragAngleX, 0);
  EXPECT_FLOAT_EQ(ObjectRotationY, 20);
  AddElement(KindOpenLine, {{0, 0, 0}, {1, 0, 0}});
  driver::Click(Form38.Command11);
  EXPECT_FLOAT_EQ(ObjectRotationX, 0);
  EXPECT_FLOAT_EQ(ObjectRotationY, 0);
}

TEST_F(PaletteTest, FlyTestStepsAlongThePathAndEndsIdle) {
  FlyPath(0) = {1, 10, 4};
  // The path's points start at index 1 and lie at Z 10, 20, 30 and 40; entry 0 is not one of them.
  for (int i = 1; i <= 4; ++i) FlyPath(i) = {0, 0, float(10 * i)};
  // A point this far off would throw the look-at position or the angles out if the walk read
  // beyond the fourth point.
  FlyPath(5) = {1e6f, 1e6f, 1e6f};  // left over from an earlier path
  EditMode = ModeSelectLine;
  driver::Click(Form38.Command15);
  EXPECT_EQ(Form1.Text10.Text(), "3");
  EXPECT_EQ(EditMode, ModeIdle);
  // The walk stops at step 3, so the view looks at the third point, Z 30, and not at the path's
  // last one.
  ExpectPoint({LookAtX, LookAtY, LookAtZ}, 0, 0, 30);
  // Along a level path towards +Z: a half turn about Y, no tilt or roll.
  EXPECT_FLOAT_EQ(std::fabs(ViewAngleY), 180);
  EXPECT_FLOAT_EQ(ViewAngleX, 0);
  EXPECT_FLOAT_EQ(ViewAngleZ, 0);
  EXPECT_EQ(Status(), "現在選択されている線に沿ってフライスルーを行う");
}

TEST_F(PaletteTest, NodeButtonsSelectTheTreeNodeAndBoxItsSubtree) {
  const struct {
    platform::CommandButton* button;
    int16_t mode;
    const char* status;
  } cases[] = {
      {&Form38.Command17, ModeCopyNode, "現在選択されているノード（子含む）を複写する"},
      {&Form38.Command18, ModeMoveNode, "現在選択されているノード（子含む）を移動させる"},
      {&Form38.Command19, ModeScaleNode, "ノードの拡大縮小を行なう"},
      {&Form38.Command20, ModeRotateNode, "ノードの回転を行なう"},
  };
  const int32_t row = AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    CurrentNode = float(row);
    // Each value differs from what the button must leave behind, so no case can pass on the state
    // left by the one before it.
    SelectedRow = 0, EditModeStep = 0, DragState = 4;
    driver::Click(*c.button);
    EXPECT_EQ(EditMode, c.mode);
    EXPECT_EQ(Status(), c.status);
    // The selection comes from the tree node, not from an earlier pick, which was cleared above.
    EXPECT_DOUBLE_EQ(SelectedRow, row);
    EXPECT_EQ(EditModeStep, 1);
    EXPECT_EQ(DragState, 0);
  }
}

TEST_F(PaletteTest, ModeAndWindowButtons) {
  driver::Click(Form38.Command3);
  EXPECT_EQ(EditMode, ModeZoomIn);
  // The second mode replaces the first directly, with no return to idle in between.
  driver::Click(Form38.Command4);
  EXPECT_EQ(EditMode, ModeZoomOut);
  ViewPanX = 12;
  driver::Click(Form38.Command1);
  EXPECT_TRUE(platform::Form::Find("Form3")->Visible());
  driver::Click(Form38.Command13);
  EXPECT_TRUE(platform::Form::Find("Form4")->Visible());
  EXPECT_EQ(Status(), "ポリゴン等のレンダリングを行なう");
}

}  // namespace
}  // namespace selkirn::testpalette
