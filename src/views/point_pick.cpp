/*
 * Finds which point of a row lies near a position in one view, and writes the model cursor into a
 * point slot.
 */
#include "views/point_pick.h"

#include "model/tables.h"

namespace selkirn {
// Unless the row is refused, a and b come back to the caller relative to the row's drawn position.
void PickElementPointInView(const ViewDescriptor& v, float& a, float& b, int32_t row, int32_t& k) {
  k = 0;
  if (!IsTableRow(row)) return;
  float t = 2 / ViewZoom;  // two pixels in model units
  // A zoom of 4 gives 0.5; a zoom of 50 gives 0.04, raised to 0.1.
  if (!(t >= 0.1f)) t = 0.1f;
  const Point3 position = DrawnPositionOf(row);
  a -= AxisOf(position, v.axisX);
  b -= AxisOf(position, v.axisY);
  const int32_t n = PointSlotsOf(row);
  for (int32_t i = 1; i <= n; ++i) {
    const float pa = AxisOf(PointTable(row, i), v.axisX);
    const float pb = AxisOf(PointTable(row, i), v.axisY);
    // Edges count as hits, and of overlapping points the lowest index wins.
    if (pa - t <= a && a <= pa + t && pb - t <= b && b <= pb + t) {
      k = i;
      return;
    }
  }
}

void PickElementPointTop(float& x, float& z, int32_t row, int32_t& k) {
  PickElementPointInView(TopView(), x, z, row, k);
}
void PickElementPointFront(float& x, float& y, int32_t row, int32_t& k) {
  PickElementPointInView(FrontView(), x, y, row, k);
}
void PickElementPointSide(float& z, float& y, int32_t row, int32_t& k) {
  PickElementPointInView(SideView(), z, y, row, k);
}

void StoreCursorPoint(int32_t row, int32_t k) {
  // The slot may lie beyond the row's present points; their count is not changed here.
  if (!IsTableRow(row) || k < 1 || k > kLastPointSlot) return;
  PointTable(row, k) = {CursorModelX, CursorModelY, CursorModelZ};
}

}  // namespace selkirn
