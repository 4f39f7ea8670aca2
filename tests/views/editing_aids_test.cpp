// The drawing services of the editors: the point pick and store, the
// selected column line and the solid point drag preview.
#include "views/column_line.h"
#include "views/ortho_redraw.h"
#include "views/persp.h"
#include "views/point_pick.h"
#include "views/solid_drag_preview.h"
#include "views/view_colours.h"
#include "views/view_state.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

class EditingAidTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ParkCursors();
    RedrawAll();
  }
  // A grid solid of `members` open rings of three points; member m's point
  // k lies at (20k, 10m, 5m), relative to the solid's position.
  static int32_t AddGridSolid(int members, Point3 position = {}) {
    const int32_t solid = AddElement(KindSolidNode, {}, position);
    ElementTable(solid).ElementType = TypeSolid;
    ChildCountOf(solid) = float(members);
    for (int m = 1; m <= members; ++m) {
      const float y = 10.0f * float(m), z = 5.0f * float(m);
      const int32_t r = AddElement(KindOpenLine, {{20, y, z}, {40, y, z}, {60, y, z}});
      ElementTable(r).ElementType = TypeMember;
    }
    return solid;
  }
};

struct PickCase {
  const char* what;
  float zoom;
  float clickA, clickB;  // model X and Z of a top-view click
  int32_t expected;
};

TEST_F(EditingAidTest, ThePickFindsTheFirstPointInItsSquare) {
  const int32_t r = AddElement(KindOpenLine, {{5, 0, 5}, {6, 0, 5}, {30, 0, 30}}, {10, 0, 0});
  const PickCase cases[] = {
      {"at the tolerance", 1, 17, 5, 1},          // |7 - 5| = 2, the tolerance itself
      {"just beyond it", 1, 17.01f, 5, 2},        // point 2 at 6 is within 2
      {"beyond both", 1, 18.5f, 5, 0},
      {"first of two wins", 1, 15.5f, 5, 1},
      {"raised to 0.1", 40, 15.09f, 5.09f, 1},   // 2 / 40 = 0.05 raised to 0.1
      {"not raised at 20", 20, 15.11f, 5, 0},     // 2 / 20 = 0.1 exactly
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    ViewZoom = c.zoom;
    float x = c.clickA, z = c.clickB;
    int32_t k = -1;
    PickElementPointTop(x, z, r, k);
    EXPECT_EQ(k, c.expected);
    EXPECT_FLOAT_EQ(x, c.clickA - 10);  // reduced by the row's position, found or not
    EXPECT_FLOAT_EQ(z, c.clickB);
  }
}

TEST_F(EditingAidTest, TheFrontAndSidePicksIgnoreTheirHiddenAxis) {
  const int32_t r = AddElement(KindOpenLine, {{0, 0, 50}, {0, 0, -50}});
  float x = 0, y = 0;
  int32_t k = 0;
  PickElementPointFront(x, y, r, k);
  EXPECT_EQ(k, 1);
  const int32_t s = AddElement(KindOpenLine, {{50, 0, 3}, {-50, 0, 3}});
  float z = 3;
  y = 0;
  PickElementPointSide(z, y, s, k);
  EXPECT_EQ(k, 1);
}

TEST_F(EditingAidTest, TheStoreWritesOnlyPointSlots) {
  const int32_t r = AddElement(KindOpenLine, {{1, 2, 3}, {4, 5, 6}});
  CursorModelX = 7, CursorModelY = 8, CursorModelZ = 9;
  StoreCursorPoint(r, 0);  // would overwrite the row header
  EXPECT_FLOAT_EQ(MemberKindOf(r), KindOpenLine);
  EXPECT_FLOAT_EQ(PointCountOf(r), 2);
  StoreCursorPoint(r, 5);  // beyond the count: written, the count kept
  EXPECT_FLOAT_EQ(PointTable(r, 5).Y, 8);
  EXPECT_FLOAT_EQ(PointCountOf(r), 2);
  StoreCursorPoint(r, 81);
  StoreCursorPoint(-1, 1);
  StoreCursorPoint(r, 2);
  EXPECT_FLOAT_EQ(PointTable(r, 2).Z, 9);
}

TEST_F(EditingAidTest, AGridSolidColumnIsDrawnWhateverTheSolidsState) {
  const int32_t solid = AddGridSolid(4);
  ElementTable(solid).DisplayState = DisplayHidden;
  RedrawOrthoView(FrontView());
  int32_t column = 2;
  DrawColumnLineFront(255, 0, 0, solid, column);
  // Front view: point 2 of members 1..4 at x 40, y 10..40: three segments.
  EXPECT_EQ(CountColour(Form1.Picture2, kHighlightColour), 30);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 3);
  EXPECT_FLOAT_EQ(CurrentSolidRows, 4);
  EXPECT_EQ(Form1.Picture2.DrawMode, platform::DrawXorPen);
  // Only the front picture changed.
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 0);
  // A column outside the members' points (0 is the header) draws no line.
  const auto before = PixelsOf(Form1.Picture2);
  int32_t none = 0;
  DrawColumnLineFront(0, 0, 255, solid, none);
  EXPECT_EQ(PixelsOf(Form1.Picture2), before);
  EXPECT_EQ(none, 0);
}

TEST_F(EditingAidTest, ABezierColumnIsTheCurveThroughItsKnotColumn) {
  const int32_t node = AddElement(KindBezierSolidNode, {});
  ElementTable(node).ElementType = TypeBezierSolid;
  ChildCountOf(node) = 1;
  SolidNumberOf(node) = 3;
  AddElement(KindOpenLine, {{0, 0, 0}});
  ElementTable(node + 1).ElementType = TypeMember;
  SolidTable(3) = SolidRecord{};
  SolidTable(3).Columns = 7, SolidTable(3).Rows = 7, SolidTable(3).FirstGridRow = 10, SolidTable(3).LastGridRow = 16;
  for (int g = 10; g <= 16; ++g)
    for (int j = 1; j <= 7; ++j) ControlGrid(g, j) = {10.0f * float(j), 0, 10.0f * float(g - 10)};

  int32_t column = 0;  // 0 means column 1, written back
  DrawColumnLineTop(255, 0, 0, node, column);
  EXPECT_EQ(column, 1);
  EXPECT_FLOAT_EQ(CurrentControlColumn, 1);
  EXPECT_FLOAT_EQ(CurrentFirstGridRow, 10);
  // Control column 1 runs straight from z 0 to 60 at x 10: 60 pixels.
  EXPECT_EQ(CountColour(Form1.Picture1, kHighlightColour), 60);
  EXPECT_EQ(At(Form1.Picture1, 182, 159), kHighlightColour);

  column = 3;
  DrawColumnLineTop(255, 0, 0, node, column);
  EXPECT_FLOAT_EQ(CurrentControlColumn, 7);
  EXPECT_EQ(At(Form1.Picture1, 242, 159), kHighlightColour);  // control column 7 at x 70
  column = 1000;
  DrawColumnLineTop(255, 0, 0, node, column);  // beyond the grid: nothing drawn, no fault
}

class DragPreviewTest : public EditingAidTest {
 protected:
  // One step from the top view: the dragged position in model units.
  static void StepTop(int32_t r, int32_t k, float x, float z) {
    DragPoint(1, 1) = {x, -999, z};
    PreviewSolidPointDragTop(r, k);
  }
};

TEST_F(DragPreviewTest, AStepStoresThePointAndItsPreviewIsErasedByTheNext) {
  const int32_t solid = AddGridSolid(3, {5, 0, 0});
  CurrentRow = solid;
  const auto plain = AllPixels();
  const Point3 before = PointTable(solid + 2, 2);

  StepTop(solid + 2, 2, 45, 30);  // the middle member, point 2
  const Point3 stored = PointTable(solid + 2, 2);
  EXPECT_FLOAT_EQ(stored.X, 40);  // less the node's position
  EXPECT_FLOAT_EQ(stored.Z, 30);
  EXPECT_FLOAT_EQ(stored.Y, before.Y);  // the top view keeps Y
  const auto once = AllPixels();
  EXPECT_NE(once, plain);
  EXPECT_EQ(PerspRangeFirst, solid + 1);
  EXPECT_EQ(PerspRangeLast, solid + 3);
  EXPECT_FLOAT_EQ(CurrentControlRow, 4);  // the second member: 3 * 2 - 2
  EXPECT_EQ(Form1.Picture4.DrawMode, platform::DrawXorPen);

  StepTop(solid + 2, 2, 45, 30);  // the same position again: nothing changes
  EXPECT_EQ(AllPixels(), once);
  EXPECT_FLOAT_EQ(PointTable(solid + 2, 2).X, 40);

  // Going back to where the point was leaves only the marks at the old place.
  DragPoint(1, 1) = {before.X + 5, 0, before.Z};
  PreviewSolidPointDragTop(solid + 2, 2);
  StepTop(solid + 2, 2, before.X + 5, before.Z);
  EXPECT_EQ(AllPixels(), plain);
}

TEST_F(DragPreviewTest, TheFrontAndSideStepsKeepTheirHiddenCoordinate) {
  const int32_t solid = AddGridSolid(2);
  CurrentRow = solid;
  DragPoint(1, 1) = {33, 44, -999};
  PreviewSolidPointDragFront(solid + 1, 1);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).X, 33);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).Y, 44);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).Z, 5);
  DragPoint(1, 1) = {-999, 12, 13};
  PreviewSolidPointDragSide(solid + 1, 1);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).X, 33);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).Y, 12);
  EXPECT_FLOAT_EQ(PointTable(solid + 1, 1).Z, 13);
}

TEST_F(DragPreviewTest, ASingleMemberGetsOnlyTheBoxes) {
  const int32_t solid = AddGridSolid(1);
  CurrentRow = solid;
  StepTop(solid + 1, 3, 60, 40);
  // Two filled 7 by 7 boxes in cyan, nothing else, in the top view.
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 2 * 49);
}

TEST_F(DragPreviewTest, NothingIsDrawnOrStoredForAPointThatIsNotTheSolids) {
  const int32_t solid = AddGridSolid(2);
  const int32_t element = AddElement(KindOpenLine, {{1, 1, 1}});
  const auto plain = AllPixels();
  CurrentRow = solid;
  StepTop(element, 1, 50, 50);  // not a member
  StepTop(solid + 1, 0, 50, 50);  // the header slot
  StepTop(solid + 1, 4, 50, 50);  // beyond the points
  EXPECT_EQ(AllPixels(), plain);
  EXPECT_FLOAT_EQ(MemberKindOf(solid + 1), KindOpenLine);
  CurrentRow = element;  // not a grid solid: state set, nothing drawn
  StepTop(element, 1, 50, 50);
  EXPECT_EQ(AllPixels(), plain);
  EXPECT_FLOAT_EQ(PointTable(element, 1).X, 1);
  EXPECT_FLOAT_EQ(CurrentControlRow, 1);
}

}  // namespace
}  // namespace selkirn::testviews
