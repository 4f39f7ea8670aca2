#include "views/solid_drag_preview.h"

#include "geometry/nets.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/persp.h"
#include "views/point_markers.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_state.h"

namespace selkirn {

void PreviewSolidPointDragFrom(const ViewDescriptor& source, int32_t r, int32_t k) {
  for (int i = 0; i < 3; ++i) {
    SetViewCentre(*AllViews()[i]);
    AllViews()[i]->Picture().DrawMode = platform::DrawXorPen;
  }
  const int32_t node = ToIndex(CurrentRow);
  if (!IsTableRow(node) || node >= kLastRow) return;
  int32_t m = r - node;
  if (m <= 0) m = 1;
  CurrentControlRow = float(KnotControlIndex(m));
  const Point3 nodePosition = ElementTable(node).Position;
  SetRowOffset(nodePosition);
  const int32_t members = SolidMemberCount(node);
  PerspRangeFirst = int16_t(node + 1);
  PerspRangeLast = int16_t(node + members);
  if (ElementTable(node).ElementType != TypeSolid) return;
  if (r < node + 1 || r > node + members || k < 1 || k > PointSlotsOf(node + 1)) return;

  // The new point, relative to the node: the source view's two axes from the
  // drag, the third as stored.
  Point3& target = DragPoint(1, 1);
  const Point3 stored = PointTable(r, k);
  AxisOf(target, source.axisX) -= AxisOf(nodePosition, source.axisX);
  AxisOf(target, source.axisY) -= AxisOf(nodePosition, source.axisY);
  AxisOf(target, source.hiddenAxis) = AxisOf(stored, source.hiddenAxis);

  const bool hasPrevious = r > node + 1, hasNext = r < node + members;
  const platform::Color cyan = platform::RGB(0, 255, 255);
  for (int i = 0; i < 3; ++i) {
    const ViewDescriptor& v = *AllViews()[i];
    platform::PictureBox& picture = v.Picture();
    // Points relative to the solid, mapped without touching the shared point.
    const ViewMapper map(v);
    const ScreenPoint o = map(stored);
    const ScreenPoint n = map(target);
    DrawMarkerSquare(v, o, cyan, true);
    DrawMarkerSquare(v, n, cyan, true);
    // Every segment runs from the neighbour to the dragged point, so that the
    // next step draws exactly the same pixels again and erases them; the
    // segments to each place are one figure, so that a column seen edge-on
    // still shows both.
    ScreenPoint ends[2];
    int count = 0;
    if (hasPrevious) ends[count++] = map(PointTable(r - 1, k));
    if (hasNext) ends[count++] = map(PointTable(r + 1, k));
    DrawSpokesAsOneFigure(picture, ends, count, o, cyan);
    DrawSpokesAsOneFigure(picture, ends, count, n, cyan);
    v.fromX = n.X;
    v.fromY = n.Y;
  }
  DrawPolylineXorPersp(0, 255, 255, 0, 0, 0, r, k);
  PointTable(r, k) = target;
  DrawPolylineXorPersp(0, 255, 255, 0, 0, 0, r, k);
  CursorModelX = target.X, CursorModelY = target.Y, CursorModelZ = target.Z;
}

void PreviewSolidPointDragTop(int32_t r, int32_t k) { PreviewSolidPointDragFrom(TopView(), r, k); }
void PreviewSolidPointDragFront(int32_t r, int32_t k) { PreviewSolidPointDragFrom(FrontView(), r, k); }
void PreviewSolidPointDragSide(int32_t r, int32_t k) { PreviewSolidPointDragFrom(SideView(), r, k); }

}  // namespace selkirn
