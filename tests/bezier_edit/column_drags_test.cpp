// Dragging a point of a Bezier solid's knot column (edit mode 17) in the
// three views, with smooth handles and with Shift held, and the skip
// messages of a column that has no window for the point.
#include "bezier_drag_fixture.h"

namespace selkirn::testbezier {
namespace {

constexpr OrthoView kViews[] = {OrthoView::Top, OrthoView::Front, OrthoView::Side};

// A knot row carries its two handle rows in all three axes, smooth or free.
TEST_F(BezierDragTest, AColumnKnotCarriesItsHandleRows) {
  for (bool shift : {false, true}) {
    for (OrthoView v : kViews) {
      SCOPED_TRACE(testing::Message() << "view " << int(v) << " shift " << shift);
      MakeSolid();
      std::vector<Point3> before;
      for (int r = 0; r <= 7; ++r) before.push_back(Col(r));
      EditColumnPoint(4);
      if (shift) HoldShift(v);
      const Point3 d = Shown(v, 6, -4);
      DragBy(v, Col(4), d);
      if (shift) LetGoShift(v);
      for (int r = 1; r <= 7; ++r) ExpectPoint(Col(r), r >= 3 && r <= 5 ? Plus(before[r], d) : before[r]);
      EXPECT_EQ(SelectedRow, 4);
    }
  }
}

// A handle row pushes the opposite handle row across its knot by the ratio
// of their lengths; with Shift it moves alone; the handles next to the end
// knots have no opposite.
TEST_F(BezierDragTest, AColumnHandlePushesItsOppositeUnlessShiftIsHeld) {
  struct Case {
    int r, opposite;
  };
  for (const Case& c : {Case{5, 3}, Case{3, 5}, Case{2, 0}, Case{6, 0}}) {
    for (bool shift : {false, true}) {
      SCOPED_TRACE(testing::Message() << "row " << c.r << " shift " << shift);
      MakeSolid();
      Col(3) = {-64, 14, 50};  // over four times as far from knot 4 as row 5
      Col(5) = {-72, 41, 52};
      std::vector<Point3> before;
      for (int r = 0; r <= 7; ++r) before.push_back(Col(r));
      const Point3 knot = Col(4);
      const int near = c.r < 4 ? 3 : 5, far = c.r < 4 ? 5 : 3;
      const double ratio = std::sqrt(Dist2(Col(far), knot) / Dist2(Col(near), knot));
      EditColumnPoint(c.r);
      if (shift) HoldShift(OrthoView::Front);
      const Point3 d = Shown(OrthoView::Front, 3, 2);
      DragBy(OrthoView::Front, Col(c.r), d);
      if (shift) LetGoShift(OrthoView::Front);
      for (int r = 1; r <= 7; ++r) {
        if (r == c.r) {
          ExpectPoint(Col(r), Plus(before[r], d));
        } else if (r == c.opposite && !shift) {
          EXPECT_NEAR(Col(r).X, before[r].X - ratio * d.X, 1e-4);
          EXPECT_NEAR(Col(r).Y, before[r].Y - ratio * d.Y, 1e-4);
          EXPECT_FLOAT_EQ(Col(r).Z, before[r].Z);
        } else {
          ExpectPoint(Col(r), before[r]);
        }
      }
    }
  }
}

// The column steps balance their XOR passes like the row drags.
TEST_F(BezierDragTest, TheColumnStepsBalance) {
  for (bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    MakeSolid(KindClosedPolygon, 4, {-7, 3, 9});
    ViewZoom = 2;
    EditColumnPoint(4);
    RedrawFourViews();
    const ScreenPoint to = Pixel(OrthoView::Side, Plus(Col(4), Shown(OrthoView::Side, 4, 3)), Position());
    DragTwiceTo(OrthoView::Side, Col(4), to, shift);
    ExpectCommitAsRedrawn(OrthoView::Side, to);
  }
}

// A column without a window for the point shows its skip message once,
// ends the drag and changes nothing.
TEST_F(BezierDragTest, AColumnWithoutAWindowSkipsTheStepOnce) {
  struct Case {
    int row, rows;
    const char* message;
  };
  for (const Case& c : {Case{0, 7, "処理スキップ Err=T004"}, Case{1, 1, "処理スキップ Err=T001"}}) {
    SCOPED_TRACE(c.message);
    MakeSolid();
    Solid().Rows = float(c.rows);
    Solid().LastGridRow = Solid().FirstGridRow + float(c.rows - 1);
    std::vector<Point3> before;
    for (int r = 0; r <= 7; ++r) before.push_back(Col(r));
    EditColumnPoint(c.row);
    drv::ClearBoxes();
    const ScreenPoint beside = Pixel(OrthoView::Top, {150, 0, 80});
    Press(OrthoView::Top, 1, beside);
    Move(OrthoView::Top, Pixel(OrthoView::Top, {140, 0, 70}));
    Release(OrthoView::Top, beside);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(DragState, 0);
    for (int r = 0; r <= 7; ++r) ExpectPoint(Col(r), before[r]);
  }
}

// The smooth step on row 0 of a column of several rows has no window
// either: its own message, and the caller's knot column raised to 1.
TEST_F(BezierDragTest, TheSmoothColumnStepOnRow0SaysT002) {
  MakeSolid();
  const Point3 before = Col(1);
  drv::ClearBoxes();
  int32_t row = 0, knot = 0;
  EXPECT_FALSE(DragBezierColumnPoint(row, knot, 2));
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"処理スキップ Err=T002"});
  EXPECT_EQ(knot, 1);
  ExpectPoint(Col(1), before);
}

}  // namespace
}  // namespace selkirn::testbezier
