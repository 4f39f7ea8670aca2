// A Bezier net wider than 200 columns (only a file can hold one; the makers
// stop below) gets its patch interiors rebuilt at the end of an edit like
// any other.
#include "bezier_drag_fixture.h"

namespace selkirn::testbezier {
namespace {

TEST_F(BezierDragTest, AWideNetIsRebuiltWhenTheEditEnds) {
  MakeSolid();
  // The net as a file can hold it: 205 columns in each of its 7 rows.
  columns = 205;
  Solid().Columns = float(columns);
  for (int r = 1; r <= 7; ++r)
    for (int j = 1; j <= columns; ++j) ControlGrid(first + r - 1, j) = {float(j), float(2 * r), float(j % 5)};
  // An edge handle of the last whole block moved on its own, as a column
  // drag leaves it: the block's interior must follow at the commit.
  const int c = 199;  // a knot column, 3 * 67 - 2
  ASSERT_LE(c + 3, columns);
  Point3& handle = ControlGrid(first, c + 1);
  handle = {handle.X + 7, handle.Y - 3, handle.Z + 5};
  EditColumnPoint(1);
  Press(OrthoView::Top, 2, Pixel(OrthoView::Top, {0, 0, 0}));
  EXPECT_EQ(EditMode, ModeIdle);
  auto at = [&](int r, int j) { return ControlGrid(first + r - 1, j); };
  const Point3 want{at(2, c).X + at(1, c + 1).X - at(1, c).X, at(2, c).Y + at(1, c + 1).Y - at(1, c).Y,
                    at(2, c).Z + at(1, c + 1).Z - at(1, c).Z};
  ExpectPoint(at(2, c + 1), want);
}

}  // namespace
}  // namespace selkirn::testbezier
