// The perspective view's Bezier drawers: a solid's net as the curves of its
// knot rows and knot columns, the closed outline of a MemberKind 5 element,
// one control row (the dragged or the picked one) and one knot column (the
// selected one, or its XOR preview during a column drag). Every curve is
// drawn by the one curve rule of views/persp_projection.h.
#include <algorithm>
#include <vector>

#include "geometry/nets.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/persp.h"
#include "views/persp_internal.h"
#include "views/persp_projection.h"
#include "views/redraw_steps.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kCurveGreen = platform::RGB(32, 136, 32);
constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr double kOutlineStep = 0.1;

// The part of a net that lies in ControlGrid: its columns 1..columns and
// grid rows first..last.
struct NetExtent {
  int32_t columns = 0, first = 0, last = -1;
};
NetExtent ExtentOf(const SolidRecord& net) {
  NetExtent e;
  e.columns = std::clamp(ToIndex(net.Columns), 0, int32_t{kLastGridColumn});
  e.first = std::max(ToIndex(net.FirstGridRow), 0);
  e.last = std::min(ToIndex(net.LastGridRow), int32_t{kLastGridRow});
  if (ToIndex(net.FirstGridRow) < 0) e.last = -1;  // a net not in the grid draws nothing
  return e;
}

const std::vector<CameraPoint>& GridRowInCamera(const PerspProjection& projection, int32_t g, int32_t columns,
                                                const Point3& offset) {
  static std::vector<CameraPoint> out;
  out.clear();
  for (int32_t c = 1; c <= columns; ++c) out.push_back(projection.ToCamera(ControlGrid(g, c), offset));
  return out;
}

const std::vector<CameraPoint>& GridColumnInCamera(const PerspProjection& projection, int32_t c, int32_t first,
                                                   int32_t last, const Point3& offset) {
  static std::vector<CameraPoint> out;
  out.clear();
  for (int32_t g = first; g <= last; ++g) out.push_back(projection.ToCamera(ControlGrid(g, c), offset));
  return out;
}

// The rule of a control row of `columns` points: closed rows end with the
// segment back to control point 1 when their count is a multiple of 3.
CurveRule RowRule(int32_t columns, bool closed, double step) {
  return closed ? CurveRule{columns - 2, columns - 2, step} : CurveRule{columns - 3, 0, step};
}

// The node's first member decides whether the rows are open (1) or closed
// (2); any other kind draws nothing (0).
int RowKindOf(int32_t head) {
  const int kind = ToIndex(MemberKindOf(head + 1));
  return kind == KindOpenLine || kind == KindClosedPolygon ? kind : 0;
}

// What every drawer of a solid's net leaves: the first member's point
// count, the row offset and the current-solid values. nullptr for a solid
// number outside SolidTable.
const SolidRecord* TakeSolid(int32_t head, Point3& offset) {
  CurrentPointCount = PointCountOf(head + 1);
  offset = PlaceByRow(head);
  return SelectCurrentNet(head);
}

void DrawNetRow(const PerspProjection& projection, int32_t head, int32_t g, platform::Color colour) {
  if (!IsTableRow(head) || head >= kLastRow) return;
  Point3 offset;
  const SolidRecord* net = TakeSolid(head, offset);
  const int kind = RowKindOf(head);
  if (net == nullptr || kind == 0 || g < 0 || g > kLastGridRow) return;
  const int32_t columns = ExtentOf(*net).columns;
  DrawProjectedCurve(projection, GridRowInCamera(projection, g, columns, offset),
                     RowRule(columns, kind == KindClosedPolygon, BezierStep), colour);
}

}  // namespace

void DrawBezierSolidWith(const PerspProjection& projection, int32_t row, platform::Color colour) {
  if (!IsTableRow(row) || row >= kLastRow || !IsSolidNode(ElementTable(row).ElementType)) return;
  Point3 offset;
  const SolidRecord* net = TakeSolid(row, offset);
  const int kind = RowKindOf(row);
  if (net == nullptr || kind == 0) return;
  const NetExtent e = ExtentOf(*net);
  const bool closed = kind == KindClosedPolygon;
  for (int32_t g = e.first; g <= e.last; g += 3)
    DrawProjectedCurve(projection, GridRowInCamera(projection, g, e.columns, offset),
                       RowRule(e.columns, closed, BezierStep), colour);
  // A closed net's columns run to C - 2: a repeated first knot column is not drawn twice.
  const int32_t n = e.last - e.first + 1;
  for (int32_t c = 1; c <= (closed ? e.columns - 2 : e.columns); c += 3)
    DrawProjectedCurve(projection, GridColumnInCamera(projection, c, e.first, e.last, offset),
                       CurveRule{n - 2, 0, BezierStep}, colour);
}

void DrawBezierOutlineWith(const PerspProjection& projection, int32_t row) {
  if (!IsTableRow(row)) return;
  CurrentPointCount = PointCountOf(row);
  const Point3 offset = PlaceByRow(row);
  const SolidRecord* net = SelectCurrentNet(row);
  if (net == nullptr || ToIndex(MemberKindOf(row)) != KindBezierOutline) return;
  const NetExtent e = ExtentOf(*net);
  for (int32_t g = e.first; g <= e.last; g += 3)
    DrawProjectedCurve(projection, GridRowInCamera(projection, g, e.columns, offset),
                       RowRule(e.columns, true, kOutlineStep), kCurveGreen);
}

void DrawNetColumnCurve(const PerspProjection& projection, int32_t head, int32_t c, bool selectedColumn,
                        platform::Color colour) {
  if (!IsTableRow(head) || head >= kLastRow) return;
  Point3 offset;
  const SolidRecord* net = TakeSolid(head, offset);
  const int kind = RowKindOf(head);
  if (net == nullptr || (selectedColumn && kind == 0)) return;
  const NetExtent e = ExtentOf(*net);
  if (c < 1 || c > e.columns) return;
  const int32_t count = e.last - e.first + 1;
  const int32_t lastStart = selectedColumn && kind == KindClosedPolygon ? count - 2 : count - 3;
  DrawProjectedCurve(projection, GridColumnInCamera(projection, c, e.first, e.last, offset),
                     CurveRule{lastStart, 0, BezierStep}, colour);
}

void DrawBezierSolidPersp(float da, float db, float dc, int32_t row) {
  DrawBezierSolidWith(PerspProjection::TurnedBy(da, db, dc), row, kCurveGreen);
}

void DrawBezierSolidColoredPersp(float da, float db, float dc, int32_t row, int16_t r, int16_t g, int16_t b) {
  DrawBezierSolidWith(PerspProjection::TurnedBy(da, db, dc), row, platform::RGB(r, g, b));
}

void DrawBezierOutlinePersp(float da, float db, float dc, int32_t row) {
  DrawBezierOutlineWith(PerspProjection::TurnedBy(da, db, dc), row);
}

void DrawBezierRowPersp(float da, float db, float dc, int32_t row, int32_t gridRow) {
  DrawNetRow(PerspProjection::TurnedBy(da, db, dc), row, gridRow,
             platform::RGB(PerspLineColourR, PerspLineColourG, PerspLineColourB));
}

void DrawBezierRowColoredPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                               int32_t gridRow) {
  DrawNetRow(PerspProjection::TurnedBy(da, db, dc), row, gridRow, platform::RGB(r, g, b));
}

void DrawSelectedBezierRowPersp(float da, float db, float dc, int32_t row) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  const int32_t head = ToIndex(CurrentRow);
  const int32_t n = std::max(row - head, 1);
  CurrentControlRow = float(KnotControlIndex(n));
  if (!IsTableRow(head) || !IsSolidNode(ElementTable(head).ElementType)) return;
  if (SelectCurrentNet(head) == nullptr) return;
  DrawNetRow(projection, head, ToIndex(CurrentFirstGridRow + CurrentControlRow - 1), kRed);
}

void DrawBezierColumnXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t,
                              int32_t& k) {
  const PerspProjection projection = PerspProjection::TurnedBy(da, db, dc);
  projection.Picture().DrawMode = platform::DrawXorPen;
  if (k <= 0) k = 1;
  CurrentControlColumn = float(KnotControlIndex(double(k)));
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head) || ElementTable(head).ElementType != TypeBezierSolid) return;
  DrawNetColumnCurve(projection, head, KnotColumn(k), false, platform::RGB(r, g, b));
}

}  // namespace selkirn
