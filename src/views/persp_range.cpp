// The perspective view's range drawers: rows PerspRangeFirst..PerspRangeLast
// as wireframes. The plain drawer of the redraw, its coloured twin of the
// highlight and the XOR preview of a point drag differ only in the rules of
// RangeRules; the clipped drawer of the rotation display works row by row.
//
// Placement: a plain element stands at its own Position, a solid's members
// at the solid's, in every drawer of a range, so that the highlight and the
// preview lie on the wireframe and the wireframe on the other views.
#include <algorithm>
#include <vector>

#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/persp_internal.h"
#include "views/persp_projection.h"

namespace selkirn {

int16_t PerspRangeFirst = 0, PerspRangeLast = 0;
SELKIRN_STATE(PerspRangeFirst, PerspRangeLast);

namespace {

// The points 1..n of a row through the chain, into a buffer of the caller's.
void RowInCamera(const PerspProjection& projection, int32_t row, int32_t n, const Point3& offset,
                 std::vector<CameraPoint>& out) {
  out.clear();
  if (n < 1) return;
  if (n > kLastPointSlot) {  // the table refuses the first slot past its end
    for (int32_t j = 1; j <= n; ++j) out.push_back(projection.ToCamera(PointTable(row, j), offset));
    return;
  }
  out.resize(size_t(n));
  projection.ToCameraRow(&PointTable(row, 1), size_t(n), offset, out.data());
}

// A solid's members node + 1 .. node + c (held to the range) as rings or
// rows, with the first member's kind and point count for all, and the
// column lines through point j of each member. With `onlyMember`, that one
// member alone, without columns.
void DrawMemberGrid(const PerspProjection& projection, int32_t node, int32_t last, const Point3& offset,
                    platform::Color line, int32_t onlyMember) {
  const int32_t members = std::clamp(ToIndex(ChildCountOf(node)), 0, std::max(0, last - node));
  if (members < 1) return;
  const int kind = ToIndex(MemberKindOf(node + 1));
  if (kind != KindOpenLine && kind != KindClosedPolygon) return;
  const bool closed = kind == KindClosedPolygon;
  const int32_t m = PointSlotsOf(node + 1);
  static std::vector<CameraPoint> row;
  if (onlyMember != 0) {
    if (onlyMember <= node || onlyMember > node + members) return;
    RowInCamera(projection, onlyMember, m, offset, row);
    DrawChain(projection, row, closed, line);
    return;
  }
  static std::vector<CameraPoint> grid;  // member by member, m points each
  grid.clear();
  for (int32_t r = node + 1; r <= node + members; ++r) {
    RowInCamera(projection, r, m, offset, row);
    DrawChain(projection, row, closed, line);
    grid.insert(grid.end(), row.begin(), row.end());
  }
  static std::vector<CameraPoint> column;
  for (int32_t j = 0; j < m; ++j) {
    column.clear();
    for (int32_t i = 0; i < members; ++i) column.push_back(grid[size_t(i * m + j)]);
    DrawChain(projection, column, false, line);
  }
}

}  // namespace

void DrawElementRow(const PerspProjection& projection, int32_t r, const Point3& offset, const RangeRules& rules,
                    platform::Color& line) {
  const int kind = ToIndex(MemberKindOf(r));
  const bool closed = kind == KindClosedPolygon || (kind == KindBezierOutline && rules.bezierOutlineAsChain);
  if (kind != KindPointSet && kind != KindOpenLine && !closed) return;
  thread_local std::vector<CameraPoint> points;  // one row at a time in each thread
  RowInCamera(projection, r, PointSlotsOf(r), offset, points);
  if (kind == KindPointSet) {
    DrawDots(projection, points, RowColour(r));
    if (rules.linesTakeDotColour) line = RowColour(r);
  } else {
    DrawChain(projection, points, closed, line);
  }
}

void DrawRowRange(const PerspProjection& projection, const RangeRules& rules) {
  const int32_t first = std::max<int32_t>(PerspRangeFirst, 1);
  const int32_t last = std::min({int32_t(PerspRangeLast), ToIndex(RowCount), kLastRow});
  platform::Color line = rules.line;
  Point3 offset{RowOffsetX, RowOffsetY, RowOffsetZ};
  for (int32_t r = first; r <= last; ++r) {
    const int16_t type = ElementTable(r).ElementType;
    if (type == TypeElement || IsSolidNode(type) || type == TypeMapFace || type == TypeMapFaceBezier)
      offset = PlaceByRow(r);
    if (type == TypeElement) {
      DrawElementRow(projection, r, offset, rules, line);
    } else if (IsSolidNode(type) || (type == TypeMapFace && rules.mapFaceAsGrid)) {
      DrawMemberGrid(projection, r, last, offset, line, rules.onlyMember);
    }
  }
}

void DrawElementRangePersp(float, float, float, int32_t) {
  DrawRowRange(PerspProjection::TurnedBy(0, 0, 0), RangeRules{});
}

void DrawElementRangeColoredPersp(float da, float db, float dc, int32_t, int16_t r, int16_t g, int16_t b) {
  RangeRules rules;
  rules.line = platform::RGB(r, g, b);
  rules.bezierOutlineAsChain = false;
  rules.mapFaceAsGrid = true;
  DrawRowRange(PerspProjection::TurnedBy(da, db, dc), rules);
}

void PreviewTransformPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row, int32_t) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  projection.Picture().DrawMode = platform::DrawXorPen;
  RangeRules rules;
  rules.line = platform::RGB(r, g, b);
  rules.bezierOutlineAsChain = false;
  rules.linesTakeDotColour = true;
  rules.onlyMember = std::max(row, 1);
  DrawRowRange(projection, rules);
}

void DrawElementRangeClippedPersp(float da, float db, float dc, int32_t) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc).ZoomingCameraPoints();
  const platform::Color blue = platform::RGB(0, 0, 255);
  const int32_t first = std::max<int32_t>(PerspRangeFirst, 1);
  const int32_t last = std::min<int32_t>(PerspRangeLast, kLastRow);
  static std::vector<CameraPoint> points;
  for (int32_t r = first; r <= last; ++r) {
    const Point3 offset = PlaceByRow(r);
    const int kind = ToIndex(MemberKindOf(r));
    if (kind != KindPointSet && kind != KindOpenLine && kind != KindClosedPolygon) continue;
    RowInCamera(projection, r, PointSlotsOf(r), offset, points);
    if (kind == KindPointSet) DrawDots(projection, points, blue);
    else DrawChain(projection, points, kind == KindClosedPolygon, blue);
  }
}

}  // namespace selkirn
