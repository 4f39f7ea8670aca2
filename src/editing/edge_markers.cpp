// The markers of the edge split and join: XOR boxes at three points of the
// changed row, or its new edge, in the top, front and side views.
#include "editing/line_fix_drawing.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_colours.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The slot that stands for point i of the row: past its last point a
// closed polygon goes on at point 1; any other row has no such point (-1),
// so no marker lands on what an unused slot happens to hold.
int32_t MarkedSlot(int32_t row, int32_t i) {
  const int32_t n = PointSlotsOf(row);
  if (i > n && ToIndex(MemberKindOf(row)) == KindClosedPolygon) i -= n;
  return i >= 1 && i <= n ? i : -1;
}

void PrepareMarkerView(const ViewDescriptor& v, int32_t row) {
  SetViewCentre(v);
  SetRowOffsetOf(row);
  v.Picture().DrawMode = platform::DrawXorPen;
}

}  // namespace

void MarkThreePointsAllViews(double row, double k) {
  const int32_t r = ToIndex(row), first = ToIndex(k);
  if (!IsTableRow(r)) return;
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
    PrepareMarkerView(*v, r);
    const float h = HandleHalfSize;
    for (int32_t i = first; i <= first + 2; ++i) {
      const int32_t j = MarkedSlot(r, i);
      if (j < 0) continue;
      const ScreenPoint at = MapPoint(*v, PointTable(r, j), v->Hidden(kHiddenStored));
      v->Picture().Box(at.X - h, at.Y - h, at.X + h, at.Y + h, HandleColour(), false);
      v->fromX = at.X;
      v->fromY = at.Y;
    }
  }
}

void DrawSegmentAllViews(double row, double k) {
  const int32_t r = ToIndex(row), i = ToIndex(k);
  if (!IsTableRow(r)) return;
  const int32_t a = MarkedSlot(r, i), b = MarkedSlot(r, i + 1);
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
    PrepareMarkerView(*v, r);
    if (a >= 0 && b >= 0) DrawMappedSegment(*v, PointTable(r, a), PointTable(r, b), HandleColour(), v->Hidden(kHiddenStored));
  }
}

}  // namespace selkirn
