// The point picks under the cursor on a row or a column of the current
// solid. Both share the preamble (recentre, XOR pen, CurrentControlRow, row
// offset) and the reach test; they differ in their candidates.
#include "interaction/bezier_point_picks.h"

#include "bezier_edit/drag_window.h"
#include "geometry/nets.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr double kReach = 3.2;  // pixels, on each axis


// The preamble of both picks; the head row of the current solid, or -1 when
// CurrentRow is no row of the table.
int32_t PrepareSolidPick(const ViewDescriptor& v, int32_t row) {
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
  double n = row - CurrentRow;
  if (n <= 0) n = 1;
  CurrentControlRow = float(KnotControlIndex(n));
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head)) return -1;
  SetRowOffsetOf(head);
  return head;
}

// The solid record named by a head row, or nullptr for a number outside
// SolidTable.
const SolidRecord* SolidOf(int32_t head) {
  const int32_t s = ToIndex(SolidNumberOf(head));
  return SolidTable.InRange(s) ? &SolidTable(s) : nullptr;
}

// The drag-window item that receives a control point found in column i of a
// row of `columns` control points.
int DragItemFor(int32_t i, int32_t columns, bool closed) {
  switch (i % 3) {
    case 2: return 2;  // the handle after a knot
    case 0: return 3;  // the handle before a knot
    default:
      if (closed) return 4;
      if (i == 1) return 1;
      return i == columns ? 7 : 4;
  }
}

}  // namespace

bool WithinPickReach(const ScreenPoint& s, float x, float y) {
  return s.X - kReach <= x && x <= s.X + kReach && s.Y - kReach <= y && y <= s.Y + kReach;
}

void PickAnchorRowPointInView(const ViewDescriptor& v, float x, float y, int32_t row, int32_t& column) {
  const int32_t head = PrepareSolidPick(v, row);
  if (head < 0 || head >= kLastRow) return;
  const int kind = ToIndex(MemberKindOf(head + 1));
  const SolidRecord* solid = SolidOf(head);
  if (solid == nullptr) return;
  CurrentFirstGridRow = solid->FirstGridRow;
  CurrentLastGridRow = solid->LastGridRow;
  CurrentSolidColumns = solid->Columns;
  if (kind != KindOpenLine && kind != KindClosedPolygon) return;

  column = 0;
  const int32_t g = ToIndex(CurrentFirstGridRow + CurrentControlRow - 1);
  const int32_t columns = ToIndex(CurrentSolidColumns);
  // A net outside ControlGrid has no point to offer.
  if (g < 0 || g > kLastGridRow || columns > kLastGridColumn) return;
  const ViewMapper map(v);
  for (int32_t i = 1; i <= columns; ++i) {
    const Point3& p = ControlGrid(g, i);
    if (!WithinPickReach(map(p), x, y)) continue;
    column = i;
    const int item = DragItemFor(i, columns, kind == KindClosedPolygon);
    DragCtrlX(item) = p.X;
    DragCtrlY(item) = p.Y;
    if (v.id != OrthoView::Front) DragCtrlZ(item) = p.Z;
    return;
  }
}

void PickBezierColumnPointInView(const ViewDescriptor& v, float x, float y, int32_t& row, int32_t& column) {
  const int32_t head = PrepareSolidPick(v, row);
  if (head < 0) return;
  const SolidRecord* solid = SolidOf(head);
  if (solid != nullptr) CurrentSolidColumns = solid->Columns;
  const ViewMapper map(v);
  const int16_t type = ElementTable(head).ElementType;

  if (type == TypeSolid) {
    const float members = ChildCountOf(head);
    CurrentSolidRows = members;
    const int32_t m = ToIndex(members);
    for (int32_t i = 1; i <= m; ++i) {
      // A column or a member outside PointTable is no candidate, nor the
      // header slot 0, which holds no point.
      if (column < 1 || !PointTable.InRange(head + i, column)) {
        row = 0;
        return;
      }
      if (WithinPickReach(map(PointTable(head + i, column)), x, y)) {
        row = head + i;
        return;
      }
      row = 0;
    }
    return;
  }

  if (type == TypeBezierSolid && solid != nullptr) {
    CurrentSolidRows = solid->Rows;
    CurrentFirstGridRow = solid->FirstGridRow;
    CurrentLastGridRow = solid->LastGridRow;
    if (column <= 0) column = 1;
    CurrentControlColumn = float(KnotControlIndex(column));
    const int32_t rows = ToIndex(CurrentSolidRows), first = ToIndex(CurrentFirstGridRow);
    const int32_t c = ToIndex(CurrentControlColumn);
    for (int32_t i = 1; i <= rows; ++i) {
      if (!ControlGrid.InRange(first + i - 1, c)) {
        row = 0;
        return;
      }
      if (WithinPickReach(map(ControlGrid(first + i - 1, c)), x, y)) {
        row = i;
        return;
      }
      row = 0;
    }
  }
}

void PickAnchorRowPointTop(float x, float y, int32_t row, int32_t& column) {
  PickAnchorRowPointInView(TopView(), x, y, row, column);
}
void PickAnchorRowPointFront(float x, float y, int32_t row, int32_t& column) {
  PickAnchorRowPointInView(FrontView(), x, y, row, column);
}
void PickAnchorRowPointSide(float x, float y, int32_t row, int32_t& column) {
  PickAnchorRowPointInView(SideView(), x, y, row, column);
}

void PickBezierColumnPointTop(float x, float y, int32_t& row, int32_t& column) {
  PickBezierColumnPointInView(TopView(), x, y, row, column);
}
void PickBezierColumnPointFront(float x, float y, int32_t& row, int32_t& column) {
  PickBezierColumnPointInView(FrontView(), x, y, row, column);
}
void PickBezierColumnPointSide(float x, float y, int32_t& row, int32_t& column) {
  PickBezierColumnPointInView(SideView(), x, y, row, column);
}

}  // namespace selkirn
