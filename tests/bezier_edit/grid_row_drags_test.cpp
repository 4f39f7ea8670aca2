// Dragging any point of any control row of a Bezier solid, with the
// intermediate control lines editable, in the top, front and side views.
#include "bezier_drag_fixture.h"

namespace selkirn::testbezier {
namespace {

constexpr OrthoView kViews[] = {OrthoView::Top, OrthoView::Front, OrthoView::Side};

class GridRowDragTest : public BezierDragTest {
 protected:
  // A solid whose rows are closed (repeating knot 1 in column 13, or of
  // 12 columns without the repeat) or open, with grid row 2, a handle row
  // between the first two knot rows, spread apart in every view.
  void MakeNet(int kind, int cols) {
    MakeSolid(kind);
    Solid().Columns = float(cols);
    columns = cols;
    for (int j = 1; j <= columns; ++j) Line(j) = {float(10 * j), float(4 * j + 1), float(-6 * j)};
    if (kind == KindClosedPolygon && cols % 3 == 1) Line(columns) = Line(1);
    ControlLineDisplay = 1;
  }
  int32_t LineRow() const { return first + 1; }
  Point3& Line(int j) { return ControlGrid(LineRow(), j); }
  void EditLinePoint(int c) {
    EditMode = ModeEditLinePoints;
    SelectedRow = LineRow();
    SelectedPoint = c;
  }
  std::vector<Point3> Rows(int32_t g) {
    std::vector<Point3> row;
    for (int j = 0; j <= columns + 1; ++j) row.push_back(ControlGrid(g, j));
    return row;
  }
  static void ExpectRows(const std::vector<Point3>& got, const std::vector<Point3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t j = 0; j < got.size(); ++j) ExpectPoint(got[j], want[j]);
  }
};

// A knot carries the handles its row gives it, a handle moves alone, the
// axis the view does not show stays on every point, and no other grid row
// moves: for closed rows with and without the repeat of knot 1 and for
// open rows.
TEST_F(GridRowDragTest, TheDraggedPointCarriesWhatItsRowGivesIt) {
  struct Case {
    int kind, cols, c;
    std::vector<int> moved;
  };
  const Case cases[] = {
      {KindClosedPolygon, 13, 1, {1, 2, 12, 13}},  // the closing tangent stays
      {KindClosedPolygon, 13, 7, {6, 7, 8}},
      {KindClosedPolygon, 13, 5, {5}},
      {KindClosedPolygon, 13, 12, {12}},
      {KindClosedPolygon, 12, 1, {1, 2, 12}},
      {KindClosedPolygon, 12, 10, {9, 10, 11}},
      {KindClosedPolygon, 12, 11, {11}},
      {KindClosedPolygon, 12, 12, {12}},
      {KindOpenLine, 13, 1, {1, 2}},
      {KindOpenLine, 13, 13, {12, 13}},
      {KindOpenLine, 13, 4, {3, 4, 5}},
      {KindOpenLine, 13, 2, {2}},
  };
  for (const Case& k : cases) {
    for (OrthoView v : kViews) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " columns " << k.cols << " c " << k.c << " view "
                                      << int(v));
      MakeNet(k.kind, k.cols);
      const auto before = Rows(LineRow()), above = Rows(LineRow() - 1), below = Rows(LineRow() + 1);
      EditLinePoint(k.c);
      const Point3 d = Shown(v, 5, -3);
      DragBy(v, Line(k.c), d);
      for (int j = 1; j <= columns; ++j) {
        const bool moves = std::find(k.moved.begin(), k.moved.end(), j) != k.moved.end();
        ExpectPoint(Line(j), moves ? Plus(before[j], d) : before[j]);
      }
      ExpectRows(Rows(LineRow() - 1), above);
      ExpectRows(Rows(LineRow() + 1), below);
    }
  }
}

// A press beside the points brings the selected one there, under the mouse
// of a positioned solid; the side member leaves CurrentPointCount to its
// overlays, the others keep the column count in it.
TEST_F(GridRowDragTest, APressBesideThePointsBringsTheSelectedOne) {
  for (OrthoView v : kViews) {
    SCOPED_TRACE(int(v));
    MakeNet(KindOpenLine, 13);
    ElementTable(head).Position = {7, -3, 11};
    EditLinePoint(8);
    const Point3 old = Line(8), want = Plus(old, Shown(v, 3, 30));
    const ScreenPoint at = Pixel(v, want, Position());
    Press(v, 1, at);
    Release(v, at);
    ExpectPoint(Line(8), want);
    EXPECT_EQ(SelectedPoint, 8);
    EXPECT_EQ(CurrentPointCount, v == OrthoView::Side ? PointCountOf(head + 1) : float(columns));
  }
}

// Two steps to the same place leave the views as the first left them, also
// with a step that does not divide 1; the commit draws the views afresh.
TEST_F(GridRowDragTest, TheXorPassesBalanceAndTheCommitRedraws) {
  for (int cols : {13, 12}) {
    for (float step : {0.2f, 0.3f}) {
      for (OrthoView v : kViews) {
        for (int c : {1, 4, 6}) {
          SCOPED_TRACE(testing::Message() << "columns " << cols << " step " << step << " view " << int(v) << " c "
                                          << c);
          MakeNet(KindClosedPolygon, cols);
          ElementTable(head).Position = {6, 4, -5};
          BezierStep = step;
          ViewZoom = 2;
          EditLinePoint(c);
          RedrawFourViews();
          const auto still = ViewPixels();
          const ScreenPoint to = Pixel(v, Plus(Line(c), Shown(v, 4, 3)), Position());
          EXPECT_NE(DragTwiceTo(v, Line(c), to), still);
          ExpectCommitAsRedrawn(v, to);
          EXPECT_EQ(EditMode, ModeIdle);
        }
      }
    }
  }
}

// A grid row or column outside the solid, a closed row of one knot, or a
// row kind that is neither open nor closed: nothing moves, nothing is drawn.
TEST_F(GridRowDragTest, AStepOutsideTheNetDoesNothing) {
  struct Case {
    int kind, cols;
    int32_t rowShift;
    int c;
  };
  for (const Case& k : {Case{KindClosedPolygon, 13, 0, 0}, Case{KindClosedPolygon, 13, 0, 14},
                        Case{KindClosedPolygon, 13, 7, 4}, Case{KindClosedPolygon, 4, 0, 1},
                        Case{KindClosedPolygon, 13, -2, 4}, Case{5, 13, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << " columns " << k.cols << " c " << k.c);
    MakeNet(k.kind, k.cols);
    std::vector<std::vector<Point3>> grid;
    for (int g = std::max(first - 2, 0); g <= first + 8; ++g) grid.push_back(Rows(g));
    RedrawFourViews();
    const auto still = ViewPixels();
    EditLinePoint(k.c);
    SelectedRow = LineRow() + k.rowShift;
    Press(OrthoView::Front, 1, Pixel(OrthoView::Front, {200, 20, 0}));
    Move(OrthoView::Front, Pixel(OrthoView::Front, {190, 25, 0}));
    Release(OrthoView::Front, Pixel(OrthoView::Front, {190, 25, 0}));
    EXPECT_EQ(ViewPixels(), still);
    size_t i = 0;
    for (int g = std::max(first - 2, 0); g <= first + 8; ++g) ExpectRows(Rows(g), grid[i++]);
  }
}

}  // namespace
}  // namespace selkirn::testbezier
