// With the intermediate control lines editable, a press in a view picks the
// control point of the chosen ControlGrid row under the mouse.
#include "bezier_drag_fixture.h"

namespace selkirn::testbezier {
namespace {

TEST_F(BezierDragTest, APressPicksAPointOfTheChosenGridRow) {
  struct Case {
    OrthoView view;
    float dx, dy;  // pixels off the point
    int32_t selected;
  };
  const Case cases[] = {
      {OrthoView::Top, 3.2f, -3.2f, 5},  {OrthoView::Front, -3.2f, 3.2f, 5}, {OrthoView::Side, 3.2f, 3.2f, 5},
      {OrthoView::Top, 3.3f, 0, 9},      {OrthoView::Front, 0, -3.3f, 9},    {OrthoView::Side, -3.3f, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << int(c.view) << " " << c.dx << ", " << c.dy);
    MakeSolid(KindClosedPolygon, 4, {8, -6, 4});
    ControlLineDisplay = 1;
    EditMode = ModeEditLinePoints;
    SelectedRow = KnotRow();
    SelectedPoint = 9;
    const ScreenPoint p = Pixel(c.view, Row(5), Position());
    drv::MouseDown(PictureOf(c.view), 1, 0, p.X + c.dx, p.Y + c.dy);
    drv::MouseUp(PictureOf(c.view), 1, 0, p.X + c.dx, p.Y + c.dy);
    EXPECT_EQ(SelectedPoint, c.selected);
    EXPECT_EQ(PictureOf(c.view).DrawMode, platform::DrawXorPen);
  }
}

// Where two points lie on one another, the lower column is picked; a solid
// whose rows are neither open nor closed offers none.
TEST_F(BezierDragTest, TheLowestColumnWinsAndOnlyOpenOrClosedRowsArePicked) {
  MakeSolid();
  int32_t column = 0;
  const ScreenPoint p = Pixel(OrthoView::Top, Row(1));
  PickGridRowPoint(TopView(), p.X, p.Y, KnotRow(), column);
  EXPECT_EQ(column, 1);  // column 13 repeats it
  MemberKindOf(head + 1) = 5;
  column = 0;
  PickGridRowPoint(TopView(), p.X, p.Y, KnotRow(), column);
  EXPECT_EQ(column, 0);
  MemberKindOf(head + 1) = KindOpenLine;
  column = 7;
  PickGridRowPoint(TopView(), p.X, p.Y, kLastGridRow + 1, column);
  EXPECT_EQ(column, 0);  // no such grid row
}

}  // namespace
}  // namespace selkirn::testbezier
