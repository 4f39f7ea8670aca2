// The perspective view's part in the picks and edits of the orthographic
// views: the selected column in red, the edited row with the copy pen, and
// the XOR previews of a picked line and of a dragged column of a grid solid.
// Everything stands where the wireframe shows it: a plain element at its own
// Position, a solid's members at the solid's.
#include "views/persp_edit_previews.h"

#include <algorithm>
#include <vector>

#include "model/tables.h"
#include "platform/controls.h"
#include "platform/state_reset.h"
#include "views/persp.h"
#include "views/persp_internal.h"
#include "views/persp_projection.h"
#include "views/view_mapping.h"

namespace selkirn {

float PerspDragAngleX = 0, PerspDragAngleY = 0, PerspDragAngleZ = 0;
SELKIRN_STATE(PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ);

namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kMagenta = platform::RGB(255, 0, 255);
constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

// Members of the solid `head` that lie in the model.
int32_t MembersOf(int32_t head) {
  return std::clamp(ToIndex(ChildCountOf(head)), 0, std::max(0, std::min(ToIndex(RowCount), kLastRow) - head));
}

bool IsPointSlot(int32_t k) { return k >= 1 && k <= kLastPointSlot; }

const std::vector<CameraPoint>& ColumnInCamera(const PerspProjection& projection, int32_t head, int32_t members,
                                               int32_t k, const Point3& offset) {
  static std::vector<CameraPoint> out;
  out.clear();
  for (int32_t r = head + 1; r <= head + members; ++r) out.push_back(projection.ToCamera(PointTable(r, k), offset));
  return out;
}

const std::vector<CameraPoint>& RowInCamera(const PerspProjection& projection, int32_t row, int32_t n,
                                            const Point3& offset) {
  static std::vector<CameraPoint> out;
  out.clear();
  for (int32_t j = 1; j <= n; ++j) out.push_back(projection.ToCamera(PointTable(row, j), offset));
  return out;
}

// A row by its kind: dots, an open or a closed chain; other kinds (a Bezier
// outline, whose wireframe is its curve, among them) nothing.
void DrawRowByKind(const PerspProjection& projection, int32_t row, int kind, int32_t n, const Point3& offset,
                   platform::Color colour) {
  if (kind == KindPointSet) {
    DrawDots(projection, RowInCamera(projection, row, n, offset), colour);
  } else if (kind == KindOpenLine || kind == KindClosedPolygon) {
    DrawChain(projection, RowInCamera(projection, row, n, offset), kind == KindClosedPolygon, colour);
  }
}

}  // namespace

void DrawSelectedColumnPersp(float da, float db, float dc, int32_t head, int32_t column) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  if (!IsModelRow(head) || head >= kLastRow) return;
  const int16_t type = ElementTable(head).ElementType;
  if (type == TypeBezierSolid) {
    DrawNetColumnCurve(projection, head, KnotColumn(column), true, kRed);
    return;
  }
  const int kind = ToIndex(MemberKindOf(head + 1));
  if (type != TypeSolid || (kind != KindOpenLine && kind != KindClosedPolygon) || !IsPointSlot(column)) return;
  // The members stand at the solid's place, as in the wireframe.
  const Point3 offset = PlaceByRow(head);
  DrawChain(projection, ColumnInCamera(projection, head, MembersOf(head), column, offset), false, kRed);
}

void DrawCurrentElementPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  projection.Picture().DrawMode = platform::DrawCopyPen;
  if (!IsTableRow(row)) return;
  const Point3 offset = PlaceByRow(PlacingRowOf(row));
  DrawRowByKind(projection, row, ToIndex(MemberKindOf(row)), PointSlotsOf(row), offset, platform::RGB(r, g, b));
}

void DrawSelectedLineXorPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t row, int32_t) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  projection.Picture().DrawMode = platform::DrawXorPen;
  if (!IsTableRow(row)) return;
  const int32_t head = ToIndex(CurrentRow);
  const bool ring = IsTableRow(head) && head < kLastRow && IsSolidNode(ElementTable(head).ElementType) &&
                    row > head && row <= head + MembersOf(head);
  if (!ring) {  // a line of a plain element: that row as it stands
    DrawRowByKind(projection, row, ToIndex(MemberKindOf(row)), PointSlotsOf(row), PlaceByRow(PlacingRowOf(row)),
                  kMagenta);
    return;
  }
  // A ring of the solid: the first ring's kind and point count hold for all.
  const Point3 offset = PlaceByRow(head);
  CurrentSolidColumns = PointCountOf(head + 1);
  CurrentSolidRows = ChildCountOf(head);
  const int kind = ToIndex(MemberKindOf(head + 1));
  if (kind < 0 || kind > 10) return;
  DrawChain(projection, RowInCamera(projection, row, PointSlotsOf(head + 1), offset), kind == KindClosedPolygon,
            kMagenta);
}

void DrawPolylineXorPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t, int32_t k) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  projection.Picture().DrawMode = platform::DrawXorPen;
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head) || head >= kLastRow) return;
  const Point3 offset = PlaceByRow(head);
  CurrentSolidColumns = PointCountOf(head + 1);
  CurrentSolidRows = ChildCountOf(head);
  const int kind = ToIndex(MemberKindOf(head + 1));
  if (kind < 0 || kind > 10 || !IsPointSlot(k)) return;
  DrawChain(projection, ColumnInCamera(projection, head, MembersOf(head), k, offset), false, kCyan);
}

}  // namespace selkirn
