// Dragging a control point of a Bezier solid's knot row with the mouse in
// the top, front and side views, with smooth handles and with Shift held.
#include "bezier_drag_fixture.h"

namespace selkirn::testbezier {
namespace {

constexpr OrthoView kViews[] = {OrthoView::Top, OrthoView::Front, OrthoView::Side};

// A knot carries both its handles by its own offset in every view; the axis
// the view does not show stays, on every point.
TEST_F(BezierDragTest, AKnotCarriesItsHandlesInEachView) {
  for (bool shift : {false, true}) {
    for (OrthoView v : kViews) {
      SCOPED_TRACE(testing::Message() << "view " << int(v) << " shift " << shift);
      MakeSolid();
      std::vector<Point3> before;
      for (int j = 0; j <= columns; ++j) before.push_back(Row(j));
      EditRowPoint(7);
      RedrawFourViews();
      if (shift) HoldShift(v);
      const Point3 d = Shown(v, 5, -3);
      DragBy(v, Row(7), d);
      if (shift) LetGoShift(v);
      for (int j = 1; j <= columns; ++j) {
        const bool moves = j >= 6 && j <= 8;
        ExpectPoint(Row(j), moves ? Plus(before[j], d) : before[j]);
      }
      EXPECT_EQ(SelectedPoint, 7);
    }
  }
}

// With smooth handles a dragged handle pushes the opposite handle across
// its knot by the ratio of their lengths; with Shift it moves alone.
TEST_F(BezierDragTest, AHandlePushesItsOppositeUnlessShiftIsHeld) {
  for (OrthoView v : kViews) {
    for (bool shift : {false, true}) {
      SCOPED_TRACE(testing::Message() << "view " << int(v) << " shift " << shift);
      MakeSolid();
      // Handle 5 after knot 4, its opposite 3 twice as long, in line.
      const Point3 knot = Row(4), h = Row(5);
      Row(3) = {knot.X - 2 * (h.X - knot.X), knot.Y - 2 * (h.Y - knot.Y), knot.Z - 2 * (h.Z - knot.Z)};
      const Point3 opposite = Row(3);
      EditRowPoint(5);
      if (shift) HoldShift(v);
      const Point3 d = Shown(v, 4, 2);
      DragBy(v, h, d);
      if (shift) LetGoShift(v);
      ExpectPoint(Row(5), Plus(h, d));
      ExpectPoint(Row(4), knot);
      ExpectPoint(Row(3), shift ? opposite : Plus(opposite, {-2 * d.X, -2 * d.Y, -2 * d.Z}));
    }
  }
}

// Knot 1 of a closed row moves its repeat in the last column with both of
// its handles, also when the repeat itself is the selected point, whose
// number stays; handle 2 pushes handle 12 across knot 1.
TEST_F(BezierDragTest, TheClosedRowWrapsAtKnot1) {
  MakeSolid();
  ASSERT_EQ(columns, 13);
  const Point3 k1 = Row(1), h2 = Row(2), h12 = Row(12);
  EditRowPoint(13);
  const Point3 d = Shown(OrthoView::Front, -6, 7);
  // A press beside the points brings the selected one there.
  const ScreenPoint at = Pixel(OrthoView::Front, Plus(k1, d));
  Press(OrthoView::Front, 1, at);
  Release(OrthoView::Front, at);
  for (int j : {1, 2, 12, 13}) ExpectPoint(Row(j), Plus(j == 2 ? h2 : j == 12 ? h12 : k1, d));
  EXPECT_EQ(SelectedPoint, 13);

  MakeSolid();
  const Point3 knot = Row(1), handle = Row(2), other = Row(12);
  const double ratio = std::sqrt(double(Dist2(other, knot))) / std::sqrt(double(Dist2(handle, knot)));
  EditRowPoint(2);
  const Point3 e = Shown(OrthoView::Side, 3, 5);
  DragBy(OrthoView::Side, handle, e);
  ExpectPoint(Row(2), Plus(handle, e));
  ExpectPoint(Row(1), knot);
  ExpectPoint(Row(13), knot);
  EXPECT_NEAR(Row(12).Y, other.Y - ratio * e.Y, 1e-4);
  EXPECT_NEAR(Row(12).Z, other.Z - ratio * e.Z, 1e-4);
  EXPECT_FLOAT_EQ(Row(12).X, other.X);
}

// On an open row the end knots carry their one handle and the handles next
// to the ends have no opposite.
TEST_F(BezierDragTest, AnOpenRowStopsAtItsEnds) {
  struct Case {
    int k;
    std::vector<int> moving;
  };
  const Case cases[] = {{1, {1, 2}}, {13, {12, 13}}, {2, {2}}, {12, {12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    MakeSolid(KindOpenLine);
    std::vector<Point3> before;
    for (int j = 0; j <= columns; ++j) before.push_back(Row(j));
    EditRowPoint(c.k);
    const Point3 d = Shown(OrthoView::Top, -4, 6);
    DragBy(OrthoView::Top, Row(c.k), d);
    for (int j = 1; j <= columns; ++j) {
      const bool moves = std::find(c.moving.begin(), c.moving.end(), j) != c.moving.end();
      ExpectPoint(Row(j), moves ? Plus(before[j], d) : before[j]);
    }
  }
}

// The mouse places the point relative to the solid's position, on the
// press beside the points as on the moves.
TEST_F(BezierDragTest, APositionedSolidFollowsTheMouse) {
  for (OrthoView v : kViews) {
    SCOPED_TRACE(int(v));
    MakeSolid(KindClosedPolygon, 4, {15, -8, 12});
    EditRowPoint(7);
    const Point3 target = Plus(Row(7), Shown(v, 9, -5));
    Press(v, 1, Pixel(v, target, Position()));  // beside the points
    ExpectPoint(Row(7), target);
    const Point3 next = Plus(target, Shown(v, -3, 4));
    Move(v, Pixel(v, next, Position()));
    Release(v, Pixel(v, next, Position()));
    ExpectPoint(Row(7), next);
  }
}

// Two steps to the same place leave the views as the first left them: each
// step's erase takes off exactly what the step before drew. The commit
// draws the views afresh, leaving no trace of the drag.
TEST_F(BezierDragTest, TheXorPassesBalanceAndTheCommitRedraws) {
  for (float step : {0.2f, 0.3f}) {
    for (OrthoView v : kViews) {
      for (bool shift : {false, true}) {
        SCOPED_TRACE(testing::Message() << "view " << int(v) << " step " << step << " shift " << shift);
        MakeSolid(KindClosedPolygon, 4, {6, 4, -5});
        BezierStep = step;
        ViewZoom = 2;
        EditRowPoint(5);
        RedrawFourViews();
        const auto still = ViewPixels();
        const ScreenPoint to = Pixel(v, Plus(Row(5), Shown(v, 4, 3)), Position());
        EXPECT_NE(DragTwiceTo(v, Row(5), to, shift), still);
        ExpectCommitAsRedrawn(v, to);
        EXPECT_EQ(EditMode, ModeIdle);
      }
    }
  }
}

// A step's curve pass samples t from 0 by the single step widened to double
// while t <= 1.05: 0.15 ends at 0.9 (seven samples), 0.35 just past 1.
TEST_F(BezierDragTest, TheCurvePassStopsWhereTheStepSays) {
  struct Case {
    float step;
    double lastT;
  };
  for (const Case& c : {Case{0.15f, 6 * double(0.15f)}, Case{0.35f, 3 * double(0.35f)}, Case{0.2f, 5 * double(0.2f)}}) {
    SCOPED_TRACE(c.step);
    MakeSolid(KindOpenLine);
    for (int j = 1; j <= 4; ++j) Row(j) = {float(10 * (j - 1)), 0, 0};  // x = 30 t
    BezierStep = c.step;
    EditRowPoint(1);
    const ScreenPoint at = Pixel(OrthoView::Top, Row(1));
    Press(OrthoView::Top, 1, at);
    Move(OrthoView::Top, at);
    EXPECT_NEAR(LineToXTop, at.X + 30 * c.lastT, 1e-4);
    Release(OrthoView::Top, at);
  }
}

// Arguments outside the solid's net change nothing and draw nothing.
TEST_F(BezierDragTest, AStepOutsideTheNetDoesNothing) {
  MakeSolid();
  std::vector<Point3> grid;
  for (int g = first; g <= first + 6; ++g)
    for (int j = 0; j <= columns + 3; ++j) grid.push_back(ControlGrid(g, j));
  RedrawFourViews();
  const auto still = ViewPixels();
  for (double point : {0.0, 14.0, -2.0}) {
    EditRowPoint(int(point));
    Press(OrthoView::Top, 1, Pixel(OrthoView::Top, {200, 0, 100}));
    Move(OrthoView::Top, Pixel(OrthoView::Top, {190, 0, 90}));
    Release(OrthoView::Top, Pixel(OrthoView::Top, {190, 0, 90}));
  }
  EditRowPoint(4);
  SelectedRow = head + 9;  // past the last member
  Press(OrthoView::Front, 1, Pixel(OrthoView::Front, {200, 20, 0}));
  EXPECT_EQ(ViewPixels(), still);
  size_t i = 0;
  for (int g = first; g <= first + 6; ++g)
    for (int j = 0; j <= columns + 3; ++j) ExpectPoint(ControlGrid(g, j), grid[i++]);
}

}  // namespace
}  // namespace selkirn::testbezier
