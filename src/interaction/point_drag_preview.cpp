#include "interaction/point_drag_preview.h"

#include "model/tables.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "views/point_markers.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The neighbours of point k in a row of n points; 0 where there is none.
// Neighbours are kept within the row's points, so a row of one point joins
// nothing beyond it.
struct Neighbours {
  int32_t before = 0, after = 0;
};

Neighbours NeighboursOf(int32_t k, int32_t n, bool closed) {
  Neighbours nb;
  if (k == 1) {
    nb.before = closed ? n : 0;
    nb.after = 2;
  } else if (k == n) {
    nb.before = n - 1;
    nb.after = closed ? 1 : 0;
  } else {
    nb.before = k - 1;
    nb.after = k + 1;
  }
  if (nb.before > n) nb.before = 0;
  if (nb.after > n) nb.after = 0;
  return nb;
}

}  // namespace

void PreviewElementPointDragInView(const ViewDescriptor& v, int32_t row, int32_t k) {
  SetViewCentre(v);
  if (!IsTableRow(row)) return;
  CurrentPointCount = PointCountOf(row);
  const int kind = ToIndex(MemberKindOf(row));
  SetRowOffsetOf(row);
  if (kind != KindOpenLine && kind != KindClosedPolygon) return;
  const int32_t n = PointSlotsOf(row);
  if (k < 1 || k > n) return;
  const Neighbours nb = NeighboursOf(k, n, kind == KindClosedPolygon);

  platform::PictureBox& pic = v.Picture();
  pic.DrawMode = platform::DrawXorPen;
  const ViewMapper map(v);
  const Point3& drag = DragPoint(1, 1);
  const ScreenPoint at = map(PointTable(row, k)), to = map(drag);
  const platform::Color cyan = platform::RGB(0, 255, 255);
  DrawMarkerSquare(v, at, cyan, true);
  DrawMarkerSquare(v, to, cyan, true);
  ScreenPoint ends[2];
  int count = 0;
  for (int32_t j : {nb.before, nb.after})
    if (j) ends[count++] = map(PointTable(row, j));
  // The edges to each place are one figure: the two edges of a corner seen
  // edge-on lie over one another and must not take each other off.
  DrawSpokesAsOneFigure(pic, ends, count, at, cyan);
  DrawSpokesAsOneFigure(pic, ends, count, to, cyan);
  // The hand-back: the caller stores the cursor point as point k.
  CursorModelX = drag.X;
  CursorModelY = drag.Y;
  CursorModelZ = drag.Z;
}

void PreviewElementPointDragTop(int32_t row, int32_t k) { PreviewElementPointDragInView(TopView(), row, k); }
void PreviewElementPointDragFront(int32_t row, int32_t k) { PreviewElementPointDragInView(FrontView(), row, k); }
void PreviewElementPointDragSide(int32_t row, int32_t k) { PreviewElementPointDragInView(SideView(), row, k); }

}  // namespace selkirn
