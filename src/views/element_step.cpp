// The element step of the redraw (ElementType 0): point sets, open lines,
// closed polygons and closed Bezier outlines.
#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
#include "views/redraw_polyline.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"

namespace selkirn {
namespace {

// A closed Bezier outline: every control row of its net as a closed curve,
// knot rows in the line colour, intermediate rows by ControlLineDisplay.
void DrawBezierOutline(const ViewDescriptor& v, int32_t row, platform::Color colour) {
  const int32_t s = ToIndex(SolidNumberOf(row));
  if (s < 0 || s > kLastSolid) return;
  const SolidRecord& net = SolidTable(s);
  CurrentSolidColumns = net.Columns;
  CurrentSolidRows = net.Rows;
  CurrentFirstGridRow = net.FirstGridRow;
  CurrentLastGridRow = net.LastGridRow;
  const int32_t columns = ToIndex(net.Columns);
  const int32_t first = ToIndex(net.FirstGridRow);
  const int32_t lastRow = ToIndex(net.LastGridRow);
  // A net that does not fit the grid or the curve scratch is not drawn.
  if (columns < 0 || columns > kCurveCtrlLast || first < 0 || lastRow > kLastGridRow) return;
  for (int32_t g = first; g <= lastRow; ++g) {
    for (int32_t j = 1; j <= columns; ++j) {
      const Point3& q = ControlGrid(g, j);
      CurveCtrlX(j) = q.X;
      CurveCtrlY(j) = q.Y;
      CurveCtrlZ(j) = q.Z;
    }
    const bool knotRow = (g - first) % 3 == 0;
    DrawControlLineCurve(v, columns, CurveShape::Closed, colour, knotRow, v.Hidden(kHiddenBezier));
  }
}

}  // namespace

void DrawElementStep(const ViewDescriptor& v, const DrawnRow& d) {
  if (d.displayState != DisplayShown && d.displayState != DisplayReference) return;
  const int32_t r = d.row;
  const int32_t n = PointSlotsOf(r);
  const float kind = MemberKindOf(r);
  CurrentPointCount = float(n);
  SetRowOffset(d.position);
  const platform::Color colour = d.displayState == DisplayReference ? kReferenceColour : kShownLineColour;
  const HiddenAxis hidden = v.Hidden(kHiddenStored);

  if (KindIs(kind, KindPointSet)) {
    // Point sets show in the shown colour in both drawn states, in all views.
    for (int32_t j = 1; j <= n; ++j) PlotMappedPoint(v, PointTable(r, j), kShownLineColour, hidden);
  } else if (KindIs(kind, KindOpenLine) || KindIs(kind, KindClosedPolygon)) {
    const bool closed = KindIs(kind, KindClosedPolygon);
    const Point3* points = PointTable.Row(r);  // slots 0..80; n is at most 80
    DrawMappedPolyline(v, n, closed, colour, hidden, [points](int32_t j) -> const Point3& { return points[j]; });
  } else if (KindIs(kind, KindBezierOutline)) {
    DrawBezierOutline(v, r, colour);
  }
}

}  // namespace selkirn
