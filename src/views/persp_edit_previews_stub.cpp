// The perspective view's part in the picks and edits of the orthographic
// views: the picked line (XOR), the picked Bezier control row and column,
// and the edited row, drawn through the perspective chain. The XOR preview
// of a transform still draws nothing.
#include "views/persp_edit_previews.h"

#include <algorithm>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/nets.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"

namespace selkirn {
namespace {

// The drawers add their angle offsets to the object rotation and draw with it.
PerspProjection TurnedBy(float da, float db, float dc) {
  ObjectRotationX += da;
  ObjectRotationY += db;
  ObjectRotationZ += dc;
  return PerspProjection({ObjectRotationX, ObjectRotationY, ObjectRotationZ});
}

// Turns the row's Position into the offset the drawers hand to ToCamera, scaled by WorldScale. A
// row outside the table gives a zero offset, so its points are drawn unshifted rather than refused
// here.
Point3 PlacementOf(int32_t row) {
  if (!IsTableRow(row)) return {};
  const Point3& p = ElementTable(row).Position;
  return {WorldScale * p.X, WorldScale * p.Y, WorldScale * p.Z};
}

// The cubic Bezier curve through the controls, sampled in the model and
// drawn through the chain as one open line.
void DrawControlCurve(const PerspProjection& projection, const std::vector<Point3>& controls, const Point3& offset,
                      platform::Color colour) {
  // The controls are capped at kCurveCtrlLast because they are copied into the shared CurveCtrl
  // arrays, which count from 1. A cubic needs four controls, so a shorter list draws nothing and
  // leaves those arrays as they were.
  const int n = int(std::min<size_t>(controls.size(), kCurveCtrlLast));
  if (n < 4) return;
  for (int i = 1; i <= n; ++i) {
    const Point3& c = controls[size_t(i - 1)];
    CurveCtrlX(i) = c.X, CurveCtrlY(i) = c.Y, CurveCtrlZ(i) = c.Z;
  }
  std::vector<CameraPoint> curve;
  // The sampler is handed only the count n, so the controls must be in CurveCtrlX/Y/Z before this
  // call. They are stored without the offset, which enters once per sample in ToCamera.
  SampleBezierCurve(n, CurveShape::Open, BezierStep, [&](double x, double y, double z) {
    curve.push_back(projection.ToCamera({float(x), float(y), float(z)}, offset));
  });
  DrawChain(projection, curve, false, colour);
}

// Gives nullptr both for a row outside the table and for a solid number outside 0..kLastSolid; the
// callers take nullptr as nothing to draw.
const SolidRecord* SolidOfHead(int32_t head) {
  if (!IsTableRow(head)) return nullptr;
  const int32_t s = ToIndex(SolidNumberOf(head));
  return s >= 0 && s <= kLastSolid ? &SolidTable(s) : nullptr;
}

}  // namespace

void DrawSelectedLineXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                              int32_t segment) {
  const PerspProjection projection = TurnedBy(da, db, dc);
  if (!IsTableRow(row)) return;
  const int32_t n = PointSlotsOf(row);
  // Segment s joins points s and s + 1. With n = 5, segments 1 to 4 exist for every kind, while
  // segment 5, from point 5 back to point 1, is accepted only for a closed polygon.
  const bool closing = ToIndex(MemberKindOf(row)) == KindClosedPolygon && segment == n;
  if (segment < 1 || (segment >= n && !closing)) return;
  // A member is placed by its solid, any other row by itself.
  const int32_t head = ElementTable(row).ElementType == TypeMember ? NearestSolidHeadAbove(row) : row;
  const Point3 offset = PlacementOf(head);
  // The pen changes only after the row and segment checks, so a refused pick leaves the picture's
  // DrawMode as it was.
  projection.Picture().DrawMode = platform::DrawXorPen;
  DrawChain(projection,
            {projection.ToCamera(PointTable(row, segment), offset),
             projection.ToCamera(PointTable(row, closing ? 1 : segment + 1), offset)},
            false, platform::RGB(r, g, b));
}

void DrawSelectedBezierRowPersp(float da, float db, float dc, int32_t row) {
  const PerspProjection projection = TurnedBy(da, db, dc);
  const int32_t head = ToIndex(CurrentRow);
  const SolidRecord* solid = SolidOfHead(head);
  if (solid == nullptr || row <= head) return;
  // Knot rows lie three grid rows apart. With FirstGridRow 10, the second member (row - head = 2)
  // has control index 4 and so grid row 10 + 4 - 1 = 13.
  const int32_t g = ToIndex(solid->FirstGridRow) + KnotControlIndex(row - head) - 1;
  // The row must lie inside both the solid's own net and the grid table before ControlGrid is
  // read.
  if (g < 0 || g > ToIndex(solid->LastGridRow) || g > kLastGridRow) return;
  std::vector<Point3> controls;
  for (int32_t c = 1; c <= std::min(ToIndex(solid->Columns), int32_t{kLastGridColumn}); ++c)
    controls.push_back(ControlGrid(g, c));
  DrawControlCurve(projection, controls, PlacementOf(head), platform::RGB(255, 0, 0));
}

// A grid solid gives straight lines through the same point of each member, a Bezier solid the
// curve of one knot column; any other element type draws nothing.
void DrawSelectedColumnPersp(float da, float db, float dc, int32_t head, int32_t column) {
  const PerspProjection projection = TurnedBy(da, db, dc);
  if (!IsModelRow(head) || column < 1) return;
  const ElementRecord& e = ElementTable(head);
  const Point3 offset = PlacementOf(head);
  const platform::Color red = platform::RGB(255, 0, 0);
  if (e.ElementType == TypeSolid) {
    // The clamp keeps head + members within kLastRow: with 3 rows left after head and a child
    // count of 5, only 3 members are read.
    const int32_t members = std::clamp(ToIndex(ChildCountOf(head)), 0, kLastRow - head);
    if (column > kLastPointSlot) return;
    std::vector<CameraPoint> line;
    for (int32_t r = head + 1; r <= head + members; ++r) line.push_back(projection.ToCamera(PointTable(r, column), offset));
    DrawChain(projection, line, false, red);
    return;
  }
  // A Bezier solid is drawn only when its CurveFlag is 1; otherwise solid stays null and the next
  // check ends the call.
  const SolidRecord* solid = e.ElementType == TypeBezierSolid && e.CurveFlag == 1 ? SolidOfHead(head) : nullptr;
  if (solid == nullptr) return;
  // Knot column 3 is control column 7. Since column is at least 1 here, only the upper bound needs
  // checking.
  const int32_t c = KnotControlIndex(column);
  if (c > std::min(ToIndex(solid->Columns), int32_t{kLastGridColumn})) return;
  std::vector<Point3> controls;
  // Both ends are clamped to the grid table. A range that leaves fewer than four rows, or none,
  // draws nothing, because DrawControlCurve refuses it.
  const int32_t first = std::max(ToIndex(solid->FirstGridRow), 0);
  const int32_t last = std::min(ToIndex(solid->LastGridRow), int32_t{kLastGridRow});
  for (int32_t g = first; g <= last; ++g) controls.push_back(ControlGrid(g, c));
  DrawControlCurve(projection, controls, offset, red);
}

void DrawCurrentElementPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row) {
  const PerspProjection projection = TurnedBy(da, db, dc);
  // Set before the row check, so the copy pen stays in the picture even when the row is refused.
  projection.Picture().DrawMode = platform::DrawCopyPen;
  if (!IsTableRow(row)) return;
  const int kind = ToIndex(MemberKindOf(row));
  // The place comes from CurrentRow, not from row, so a member row is shown at its solid's place
  // when CurrentRow is that solid.
  const Point3 offset = PlacementOf(ToIndex(CurrentRow));
  const platform::Color colour = platform::RGB(r, g, b);
  std::vector<CameraPoint> points;
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) points.push_back(projection.ToCamera(PointTable(row, k), offset));
  if (kind == KindPointSet) {
    // Dots go straight to PSet, so each point is tested with Visible before it is projected;
    // chains pass their points to DrawChain unfiltered.
    for (const CameraPoint& q : points)
      if (q.Visible()) {
        const ScreenPoint s = projection.Project(q);
        projection.Picture().PSet(s.X, s.Y, colour);
      }
  } else if (kind == KindOpenLine || kind == KindClosedPolygon) {
    DrawChain(projection, points, kind == KindClosedPolygon, colour);
  }
}

void PreviewTransformPersp(int16_t, int16_t, int16_t, float da, float db, float dc, int32_t, int32_t) {
  ObjectRotationX += da;
  ObjectRotationY += db;
  ObjectRotationZ += dc;
}

}  // namespace selkirn
