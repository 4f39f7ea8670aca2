// The element palette Form36: what its buttons arm, the rubber boxes and
// markers they draw; arming an edit makes no undo step.
#include "palette_fixture.h"

#include <cmath>

#include "bezier_edit/drag_window.h"
#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "editing/line_fix_drawing.h"
#include "model/state.h"
#include "platform/text.h"
#include "views/redraw.h"
#include "views/view_colours.h"

namespace selkirn::testpalette {
namespace {

constexpr platform::Color kCyanOnWhite = platform::RGB(255, 0, 0);  // white XOR cyan

TEST_F(PaletteTest, ShapeAndPickButtonsArmTheirModes) {
  const struct {
    platform::CommandButton* button;
    int16_t mode;
    const char* status;
  } cases[] = {
      {&Form36.Command4, ModeCreateCircle, "円を作成する"},
      {&Form36.Command5, ModeCreateSquare, "正方形を作成する"},
      {&Form36.Command6, ModeCreateSphere, "球体を作成する"},
      {&Form36.Command7, ModeCreateCylinder, "円柱を作成する"},
      {&Form36.Command9, ModeSelectLine, "マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    PrimitiveInProgress = 1;
    driver::Click(*c.button);
    EXPECT_EQ(EditMode, c.mode);
    EXPECT_EQ(Status(), c.status);
    if (c.mode != ModeSelectLine) {
      EXPECT_EQ(PrimitiveInProgress, 0);
    }
  }
}

// The palette's "調査" stays with plain lines where the object palette's
// "横線調査" picks control lines.
TEST_F(PaletteTest, LinePickIgnoresEditableControlLinesOnlyOnTheElementPalette) {
  ControlLineDisplay = 1;
  driver::Click(Form36.Command9);
  EXPECT_EQ(EditMode, ModeSelectLine);
  driver::Click(Form37.Command1);
  EXPECT_EQ(EditMode, ModeSelectControlLine);
  ControlLineDisplay = 0;
  driver::Click(Form37.Command1);
  EXPECT_EQ(EditMode, ModeSelectLine);
}

TEST_F(PaletteTest, MoveDrawsTheBoxInEveryViewAndMakesNoUndoStep) {
  SelectedRow = AddElement(KindClosedPolygon, {{-10, 0, -5}, {20, 3, 15}, {0, -4, 0}}, {1, 0, 2});
  const auto before = OrthoPixels();
  driver::Click(Form36.Command11);
  EXPECT_EQ(EditMode, ModeMoveElement);
  EXPECT_EQ(EditModeStep, 1);
  EXPECT_EQ(Status(), "選択された要素（連続線、ポリゴン）の移動を行う");
  EXPECT_FLOAT_EQ(CurrentPointCount, 3);
  // Top view: x = cx + X + position, y = cy + Z + position.
  EXPECT_FLOAT_EQ(RubberBoxTop.X1, ViewCentreXTop - 9);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y1, ViewCentreYTop - 3);
  EXPECT_FLOAT_EQ(RubberBoxTop.X2, ViewCentreXTop + 21);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y2, ViewCentreYTop + 17);
  EXPECT_FLOAT_EQ(RubberCornersTop(2).X, RubberBoxTop.X2);
  EXPECT_FLOAT_EQ(RubberCornersTop(2).Y, RubberBoxTop.Y1);
  // Side view: x = cx - Z, so x1 is the larger x.
  EXPECT_FLOAT_EQ(RubberBoxSide.X1, ViewCentreXSide + 3);
  EXPECT_FLOAT_EQ(RubberBoxSide.Y2, ViewCentreYSide - 3);
  EXPECT_EQ(At(Form1.Picture1, RubberBoxTop.X1, RubberBoxTop.Y1), kCyanOnWhite);
  EXPECT_EQ(At(Form1.Picture2, RubberBoxFront.X2, RubberBoxFront.Y2), kCyanOnWhite);

  // A second press arms the move again over views drawn afresh: the box
  // still shows (its corner off the polygon). Arming changes no row: no
  // undo step.
  EXPECT_NE(OrthoPixels(), before);
  driver::Click(Form36.Command11);
  EXPECT_EQ(At(Form1.Picture1, RubberBoxTop.X2, RubberBoxTop.Y1), kCyanOnWhite);
  EXPECT_EQ(UndoNewest, 0);
  EXPECT_EQ(EditModeStep, 1);
}

TEST_F(PaletteTest, CopyArmsAndOnePointGivesAPointBox) {
  SelectedRow = AddElement(KindPointSet, {{4, 0, 6}});
  driver::Click(Form36.Command14);
  EXPECT_EQ(EditMode, ModeCopyElement);
  EXPECT_EQ(UndoNewest, 0);
  EXPECT_FLOAT_EQ(RubberBoxTop.X1, RubberBoxTop.X2);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y1, ViewCentreYTop + 6);
  EXPECT_EQ(At(Form1.Picture1, RubberBoxTop.X1, RubberBoxTop.Y1), kCyanOnWhite);
}

TEST_F(PaletteTest, FixMarksThePointsOfAPlainElement) {
  SelectedRow = AddElement(KindOpenLine, {{-20, 0, 0}, {10, 0, 10}, {20, 0, -10}});
  SelectedPoint = 2;
  driver::Click(Form36.Command10);
  EXPECT_EQ(EditMode, ModeEditLinePoints);
  EXPECT_EQ(Status(), "現在選択された線を修正する（小ボックスをドラッグ）");
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop + 10, ViewCentreYTop + 10), kCyanOnWhite);  // filled: the selected point
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop + 20, ViewCentreYTop - 10), platform::kWhite);  // outlined: centre stays
  RedrawFourViews();  // the views show the model, as the user sees it
  const auto model = OrthoPixels();
  driver::Click(Form36.Command10);
  const auto marked = OrthoPixels();
  EXPECT_NE(marked, model);
  driver::Click(Form36.Command10);  // armed again: the markers show once
  EXPECT_EQ(OrthoPixels(), marked);
}

// A Bezier solid whose net starts at grid row 40: its second member's knot
// row is control row 4, grid row 43.
class BezierPaletteTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    head = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
    ElementTable(head).CurveFlag = 1;
    SolidNumberOf(head) = 1;
    ChildCountOf(head) = 2;
    for (int m = 0; m < 2; ++m) {
      const int32_t r = AddRow(TypeMember, KindClosedPolygon, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
      SolidNumberOf(r) = 1;
    }
    SolidTable(1).FirstGridRow = 40;
    SolidTable(1).LastGridRow = 43;
    SolidTable(1).Rows = 4;
    SolidTable(1).Columns = 13;
    for (int c = 0; c <= 13; ++c) ControlGrid(43, c) = {float(c), 1, float(-c)};
    CurrentRow = head;
  }
  // What the start of the fix lays under its overlay in the top view: the
  // model drawn afresh with the fixed row's curve over it.
  static std::vector<uint32_t> TopBase(double row, bool gridRow) {
    RedrawOrthoViews();
    DrawLineFixRowCurve(row, gridRow);
    return Form1.Picture1.Pixels();
  }
  // The overlay alone at a pixel of the top view, as it shows over white.
  static platform::Color TopOverlayAt(const std::vector<uint32_t>& base, float x, float y) {
    const size_t at = size_t(std::floor(y + 0.5f)) * size_t(Form1.Picture1.PixelWidth()) + size_t(std::floor(x + 0.5f));
    return platform::FromPixel(Form1.Picture1.Pixels()[at] ^ base[at] ^ 0xFFFFFFu);
  }
  int32_t head = 0;
};

TEST_F(BezierPaletteTest, FixOfAMemberSelectsItsKnotRow) {
  SelectedRow = head + 2;
  SelectedPoint = 1;
  driver::Click(Form36.Command10);
  EXPECT_FLOAT_EQ(CurrentControlRow, 4);
}

// "修正" always shows the selected member's knot row; "横線修正" reads the
// selection as a ControlGrid row while the control lines are editable.
TEST_F(BezierPaletteTest, TheLineFixShowsTheHandlesOfTheRowThePickLeft) {
  for (int c = 0; c <= 13; ++c) ControlGrid(43, c) = {20.0f * float(c), 0, 0};
  SelectedPoint = 2;  // the filled box, at 40 pixels right of the centre
  struct Case {
    const char* what;
    platform::CommandButton* button;
    int16_t controlLines;
    double selectedRow;
  };
  const Case cases[] = {
      {"修正 with editable control lines: the member's knot row", &Form36.Command10, 1, double(head + 2)},
      {"横線修正: the member's knot row", &Form37.Command2, 0, double(head + 2)},
      {"横線修正 with editable control lines: grid row 43 itself", &Form37.Command2, 1, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ControlLineDisplay = c.controlLines;
    SelectedRow = c.selectedRow;
    const bool gridRow = c.controlLines == 1 && c.button == &Form37.Command2;
    const std::vector<uint32_t> base = TopBase(c.selectedRow, gridRow);
    driver::Click(*c.button);
    EXPECT_EQ(EditMode, ModeEditLinePoints);
    EXPECT_EQ(TopOverlayAt(base, ViewCentreXTop + 40, ViewCentreYTop), kCyanOnWhite);
  }
}

// Each knot of the row is joined to its handles; the drawing is an XOR pair.
TEST_F(BezierPaletteTest, TheHandlesAreJoinedToTheirKnots) {
  for (int c = 0; c <= 13; ++c) ControlGrid(43, c) = {100, 0, -100};  // the rest far off
  ControlGrid(43, 1) = {0, 0, 0};     // knot 1
  ControlGrid(43, 2) = {40, 0, 0};    // its handle, 40 pixels right
  ControlGrid(43, 3) = {0, 0, 40};    // the next knot's handle, 40 down
  ControlGrid(43, 4) = {0, 0, 80};    // knot 2
  SelectedRow = head + 2;
  SelectedPoint = 1;
  const std::vector<uint32_t> base = TopBase(SelectedRow, false);
  driver::Click(Form36.Command10);
  EXPECT_EQ(TopOverlayAt(base, ViewCentreXTop + 20, ViewCentreYTop), kCyanOnWhite);  // knot 1 to its handle
  EXPECT_EQ(TopOverlayAt(base, ViewCentreXTop, ViewCentreYTop + 60), kCyanOnWhite);  // knot 2 to its handle
  EXPECT_EQ(TopOverlayAt(base, ViewCentreXTop + 20, ViewCentreYTop + 20), platform::kWhite);  // no line between handles
  DrawHorizontalLineHandlesTop(SelectedRow, SelectedPoint);  // drawn again, it takes itself off
  EXPECT_EQ(Form1.Picture1.Pixels(), base);
}

TEST_F(BezierPaletteTest, AKnotRowBeyondTheGridIsNoFault) {
  SolidTable(1).FirstGridRow = 7999;
  SelectedRow = head + 2;  // grid row 8002
  driver::Click(Form36.Command10);
  EXPECT_EQ(EditMode, ModeEditLinePoints);
  EXPECT_TRUE(driver::Messages().empty());
}

TEST_F(PaletteTest, OriginMovesTheElementAndKeepsTheMode) {
  SelectedRow = AddElement(KindOpenLine, {{0, 0, 0}, {30, 0, 0}}, {10, 5, -3});
  EditMode = ModeSelectLine;
  CursorXTop = CursorYTop = -100;
  driver::Click(Form36.Command15);
  ExpectPoint(ElementTable(int32_t(SelectedRow)).Position, 0, 0, 0);
  ExpectPoint(PointTable(int32_t(SelectedRow), 2), 30, 0, 0);
  EXPECT_EQ(EditMode, ModeSelectLine);
  EXPECT_EQ(Status(), "選択された要素（連続線、ポリゴン）の配置を原点にする");
  EXPECT_EQ(At(Form1.Picture1, ViewCentreXTop + 15, ViewCentreYTop), kShownLineColour);
}

TEST_F(PaletteTest, AbortDropsTheLineUnderConstructionOnce) {
  driver::Click(Form36.Command1);
  EXPECT_EQ(EditMode, ModeCreatePolyline);
  EXPECT_EQ(Status(), "連続線を作成する");
  EXPECT_EQ(Form1.Text7.Text(), platform::SingleToText(ElementNameCounter));
  const float rows = RowCount;
  LineLastPointX = 5, LineLastPointZ = 5;
  AddLinePointTop();  // the first right press opens row RowCount + 1
  ASSERT_FLOAT_EQ(RowCount, rows + 1);
  driver::Click(Form36.Command17);
  EXPECT_FLOAT_EQ(RowCount, rows);
  EXPECT_EQ(EditMode, ModeIdle);
  driver::Click(Form36.Command17);
  EXPECT_FLOAT_EQ(RowCount, rows);
}

TEST_F(PaletteTest, SettingsButtonsOpenTheirWindows) {
  driver::Click(Form36.Command8);
  EXPECT_TRUE(platform::Form::Find("Form14")->Visible());
  driver::Click(Form36.Command16);
  EXPECT_TRUE(platform::Form::Find("Form12")->Visible());
}

}  // namespace
}  // namespace selkirn::testpalette
