// Copy, move, scale and rotate of the selected element by clicks in the
// top view, their previews and the undo step each executed edit makes.
#include <cmath>

#include "editing/edit_commands.h"
#include "interaction/top_view_blocks.h"
#include "model/state.h"
#include "platform/text.h"
#include "top_view_fixture.h"
#include "tree/tree_view_form.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

class ElementEditTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    row = AddLine({{0, 0, 0}, {10, 0, 0}});
    SelectedRow = row;
    RedrawTopView();
  }
  Point3 P(int k) const { return PointTable(row, k); }
  int32_t row = 0;
};

TEST_F(ElementEditTest, AMoveTakesTheOffsetOfTheLastLeftPress) {
  struct Case {
    const char* what;
    float zoom;
    bool preview;
    float dx, dz;
  } const cases[] = {
      {"one preview", 1, true, 6, 4},
      {"at zoom 2 the pixels count half", 2, true, 3, 2},
      {"no preview: no offset", 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointTable(row, 1) = {0, 0, 0};
    PointTable(row, 2) = {10, 0, 0};
    ViewZoom = c.zoom;
    StartElementMove();
    Click(2, Cx, Cy);  // base point
    Click(1, Cx + 30, Cy + 30);
    if (c.preview) Click(1, Cx + 6, Cy + 4);
    else Click(1, Cx, Cy);
    Click(2, Cx + 77, Cy - 50);  // where the executing press lies does not matter
    EXPECT_FLOAT_EQ(P(2).X, 10 + c.dx);
    EXPECT_FLOAT_EQ(P(2).Z, c.dz);
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(InputState, 0);
    drv::Click(Form1.Command42);  // a step back: the row from before the move
    EXPECT_EQ(P(2).X, 10);
    EXPECT_EQ(P(2).Z, 0);
  }
}

TEST_F(ElementEditTest, ACopyGoesDirectlyAfterTheRow) {
  AddLine({{50, 0, 50}});  // a row after it moves up by one
  StartElementCopy();
  Click(2, Cx, Cy);
  Click(1, Cx + 5, Cy);
  Click(2, Cx, Cy);
  EXPECT_EQ(RowCount, row + 2);
  EXPECT_EQ(PointTable(row + 1, 2).X, 15);
  EXPECT_EQ(P(2).X, 10);
  EXPECT_EQ(PointTable(row + 2, 1).X, 50);
  EXPECT_GT(CountColour(Form1.Picture2, kRed), 0);  // the copy in red in the front view
  EXPECT_EQ(TreeViewForm.Text3.Text(), platform::SingleToText(RowCount));  // "全行数"
  EXPECT_EQ(EditMode, 0);
}

TEST_F(ElementEditTest, ARefusedCopyIsNotShownInRed) {
  const int32_t head = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
  ElementTable(head).CurveFlag = 1;
  ChildCountOf(head) = 1;
  const int32_t member = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  SelectedRow = member;
  const float rows = RowCount;
  StartElementCopy();
  Click(2, Cx, Cy);
  Click(2, Cx, Cy);
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"ベジェ立体の場合は対応外", "立体に作成後実行して下さい。"}));
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(CountColour(Form1.Picture2, kRed), 0);
  EXPECT_EQ(EditMode, 0);
}

TEST_F(ElementEditTest, AScaleUsesTheFactorOfItsOwnPreview) {
  struct Case {
    const char* what;
    float reference, target;  // pixels right of the pivot; 0: no left press
    float x2;
  } const cases[] = {
      {"twice as far", 10, 20, 20},
      {"no target preview: unchanged", 10, 0, 10},
      {"reference on the pivot: unchanged", 0, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointTable(row, 2) = {10, 0, 0};
    PivotScaleFactor = 3;  // left over from an earlier edit
    StartElementScale();
    Click(2, Cx, Cy);  // pivot on point 1
    if (c.reference != 0) Click(1, Cx + c.reference, Cy);
    Click(2, Cx, Cy);
    if (c.target != 0) Click(1, Cx + c.target, Cy);
    Click(2, Cx, Cy);
    EXPECT_FLOAT_EQ(P(2).X, c.x2);
    EXPECT_EQ(P(1).X, 0);
    EXPECT_EQ(EditMode, 0);
  }
}

TEST_F(ElementEditTest, ARotationKeepsItsModeAndOneStepBackUndoesIt) {
  StartElementRotate();
  Click(2, Cx, Cy);           // pivot
  Click(1, Cx + 10, Cy);      // reference: to the right
  Click(2, Cx, Cy);
  Click(1, Cx, Cy - 10);      // target: up the screen, a quarter turn counter-clockwise
  Click(2, Cx, Cy);
  EXPECT_NEAR(P(2).X, 0, 1e-4);
  EXPECT_NEAR(P(2).Z, -10, 1e-4);
  EXPECT_EQ(EditMode, ModeRotateElement);
  EXPECT_EQ(EditModeStep, 6);
  Click(2, Cx + 3, Cy + 3);  // does nothing any more
  Click(1, Cx + 3, Cy + 3);
  EXPECT_NEAR(P(2).Z, -10, 1e-4);
  drv::Click(Form1.Command42);
  EXPECT_EQ(P(2).X, 10);
  EXPECT_EQ(P(2).Z, 0);
}

// A row placed away from the origin turns about the pivot where it is
// drawn, as a scale does.
TEST_F(ElementEditTest, APlacedRowTurnsAboutThePivotWhereItIsDrawn) {
  ElementTable(row).Position = {20, 0, 10};
  RedrawTopView();
  StartElementRotate();
  Click(2, PixelX(20), PixelY(10));  // pivot on the row's first point
  Click(1, PixelX(30), PixelY(10));
  Click(2, PixelX(20), PixelY(10));
  Click(1, PixelX(20), PixelY(0));  // a quarter turn counter-clockwise on the screen
  Click(2, PixelX(20), PixelY(10));
  EXPECT_NEAR(P(1).X, 0, 1e-4);  // the pivot stays
  EXPECT_NEAR(P(1).Z, 0, 1e-4);
  EXPECT_NEAR(P(2).X, 0, 1e-4);
  EXPECT_NEAR(P(2).Z, -10, 1e-4);
}

// The rubber lines, the pivot marker and the preview boxes are XOR figures:
// after the edit's own erase, and the command's box drawn back, the picture
// is exactly what it was when the command had drawn its box.
TEST_F(ElementEditTest, ThePivotPreviewsLeaveNoResidue) {
  const PivotPreview kinds[] = {PivotPreview::Scale, PivotPreview::Rotate};
  for (PivotPreview kind : kinds) {
    SCOPED_TRACE(int(kind));
    kind == PivotPreview::Scale ? StartElementScale() : StartElementRotate();
    const std::vector<uint32_t> withBox = PixelsOf(Top());
    const RubberBox box = RubberBoxTop;
    Click(2, Cx + 3, Cy + 2);
    Click(1, Cx + 20, Cy + 7);
    Click(1, Cx + 25, Cy - 9);
    Click(2, Cx, Cy);
    Click(1, Cx - 14, Cy + 30);
    Click(1, Cx + 8, Cy + 19);
    EXPECT_NE(PixelsOf(Top()), withBox);
    EraseThreeClickPreview(TopEdit());
    const ScreenPoint corners[4] = {{box.X1, box.Y1}, {box.X2, box.Y1}, {box.X2, box.Y2}, {box.X1, box.Y2}};
    for (int i = 0; i < 4; ++i) RubberCornersTop(i + 1) = corners[i];
    DrawRubberCorners(TopEdit());
    EXPECT_EQ(PixelsOf(Top()), withBox);
    EditMode = 0;
    RedrawTopView();
  }
}

}  // namespace
}  // namespace selkirn::testtopview
