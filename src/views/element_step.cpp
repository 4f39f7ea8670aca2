// The element step of the redraw (ElementType 0): point sets, open lines,
// closed polygons and closed Bezier outlines.
#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
#include "views/element_drawing.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"

namespace selkirn {
namespace {

// A closed Bezier outline: every control row of its net as a closed curve,
// knot rows in the line colour, intermediate rows by ControlLineDisplay.
void DrawBezierOutline(const ViewDescriptor& v, int32_t row, platform::Color colour) {
  const SolidRecord* net = SelectCurrentNet(row);
  if (net == nullptr) return;
  const int32_t columns = ToIndex(net->Columns);
  const int32_t first = ToIndex(net->FirstGridRow);
  const int32_t lastRow = ToIndex(net->LastGridRow);
  // A net that does not fit the grid or the curve scratch is not drawn.
  if (columns < 0 || columns > kCurveCtrlLast || first < 0 || lastRow > kLastGridRow) return;
  for (int32_t g = first; g <= lastRow; ++g) {
    LoadNetRow(g, columns);
    const bool knotRow = (g - first) % 3 == 0;
    DrawControlLineCurve(v, columns, CurveShape::Closed, colour, knotRow, v.Hidden(kHiddenBezier));
  }
}

}  // namespace

void DrawElementStep(const ViewDescriptor& v, const DrawnRow& d) {
  if (d.displayState != DisplayShown && d.displayState != DisplayReference) return;
  const int32_t r = d.row;
  const float kind = MemberKindOf(r);
  CurrentPointCount = float(PointSlotsOf(r));
  SetRowOffset(d.position);
  const platform::Color colour = d.displayState == DisplayReference ? kReferenceColour : kShownLineColour;
  if (KindIs(kind, KindBezierOutline)) {
    DrawBezierOutline(v, r, colour);
  } else {
    // Point sets show in the shown colour in both drawn states, in all views.
    DrawRowByKind(v, r, KindIs(kind, KindPointSet) ? kShownLineColour : colour);
  }
}

}  // namespace selkirn
