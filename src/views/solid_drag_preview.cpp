#include "views/solid_drag_preview.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/persp.h"
#include "views/point_markers.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

float& Coordinate(Point3& p, int8_t axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
float CoordinateOf(const Point3& p, int8_t axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// Screen position of a point relative to the solid, without touching the shared point.
ScreenPoint ScreenPointOf(const ViewDescriptor& v, const Point3& p) { return ScreenOf(v, ViewOffsets(p)); }

}  // namespace

void PreviewSolidPointDragFrom(const ViewDescriptor& source, int32_t r, int32_t k) {
  for (int i = 0; i < 3; ++i) {
    SetViewCentre(*AllViews()[i]);
    AllViews()[i]->Picture().DrawMode = platform::DrawXorPen;
  }
  const int32_t node = ToIndex(CurrentRow);
  if (!IsTableRow(node) || node >= kLastRow) return;
  int32_t m = r - node;
  if (m <= 0) m = 1;
  CurrentControlRow = float(3 * m - 2);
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
  Coordinate(target, source.axisX) -= CoordinateOf(nodePosition, source.axisX);
  Coordinate(target, source.axisY) -= CoordinateOf(nodePosition, source.axisY);
  Coordinate(target, source.hiddenAxis) = CoordinateOf(stored, source.hiddenAxis);

  const bool hasPrevious = r > node + 1, hasNext = r < node + members;
  const platform::Color cyan = platform::RGB(0, 255, 255);
  for (int i = 0; i < 3; ++i) {
    const ViewDescriptor& v = *AllViews()[i];
    platform::PictureBox& picture = v.Picture();
    const ScreenPoint o = ScreenPointOf(v, stored);
    const ScreenPoint n = ScreenPointOf(v, target);
    DrawMarkerSquare(v, o, cyan, true);
    DrawMarkerSquare(v, n, cyan, true);
    // Every segment runs from the neighbour to the dragged point, so that the
    // next step draws exactly the same pixels again and erases them.
    for (int32_t neighbour : {r - 1, r + 1}) {
      if ((neighbour < r && !hasPrevious) || (neighbour > r && !hasNext)) continue;
      const ScreenPoint a = ScreenPointOf(v, PointTable(neighbour, k));
      picture.Line(a.X, a.Y, o.X, o.Y, cyan);
      picture.Line(a.X, a.Y, n.X, n.Y, cyan);
    }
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
