#include "editing/numeric_line_fixes.h"

#include <algorithm>
#include <cmath>

#include "editing/point_memory.h"
#include "geometry/nets.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {

int16_t FixAxis = 0;
SELKIRN_STATE(FixAxis);

namespace {

// A typed number as a whole number, halves to even; far values are held
// where no table reaches.
int32_t Whole(double v) {
  if (!std::isfinite(v)) return 0;
  return int32_t(std::nearbyint(std::clamp(v, -1e6, 1e6)));
}

bool IsPoint(int32_t k) { return k >= 1 && k <= kLastPointSlot; }
// A row whose slots hold points: 2..RowCount (row 1 is the root node).
bool IsLineRow(int32_t row) { return row >= 2 && IsModelRow(row); }

// Coordinate 1 X, 2 Y, 3 Z of a point; nullptr for any other axis.
float* Coordinate(Point3& p, int16_t axis) {
  switch (axis) {
    case 1: return &p.X;
    case 2: return &p.Y;
    case 3: return &p.Z;
    default: return nullptr;
  }
}

void SetCoordinate(Point3& p, int16_t axis, float v) {
  if (float* c = Coordinate(p, axis)) *c = v;
}

void CopyCoordinate(Point3& to, Point3 from, int16_t axis) {
  if (float* c = Coordinate(to, axis)) *c = *Coordinate(from, axis);
}

struct Range {
  int32_t first, last;
};

// first..last held to 1..the point count of `row` (none outside the model).
Range LimitRange(double first, double last, int32_t row) {
  const int32_t n = IsLineRow(row) ? PointSlotsOf(row) : 0;
  return {std::max(Whole(first), 1), std::min(Whole(last), n)};
}

// The control row of member t of the Bezier object CurrentRow, inside the
// solid's own net: its ControlGrid row and the net's columns. Sets
// CurrentControlRow. No row (-1) for any other CurrentRow, for a t that is
// not one of its members (another solid's net would change), and for a
// grid row outside the net.
struct KnotRow {
  int32_t gridRow = -1;
  int32_t columns = 0;
};

KnotRow KnotRowOf(int32_t t) {
  KnotRow k;
  if (!CurrentRowIsBezier()) return k;
  const int32_t head = ToIndex(CurrentRow);
  const int32_t members = ToIndex(ChildCountOf(head));
  if (t <= head || t > head + members) return k;
  const int32_t solid = ToIndex(SolidNumberOf(head));
  if (!SolidTable.InRange(solid)) return k;
  const SolidRecord& s = SolidTable(solid);
  CurrentControlRow = float(KnotControlIndex(t - head));
  const int32_t g = ToIndex(s.FirstGridRow + CurrentControlRow - 1);
  if (g < ToIndex(s.FirstGridRow) || g > ToIndex(s.LastGridRow) || g < 0 || g > kLastGridRow) return k;
  k.gridRow = g;
  k.columns = std::clamp(ToIndex(s.Columns), 0, kLastGridColumn);
  return k;
}

// Every knot of points first..last of member t: the knot columns
// 3(first - 1) + 1 (at least 1) up to 3(last - 1) + 1, within the net.
template <typename Change>
void UpdateKnots(int32_t t, const Range& r, Change change) {
  const KnotRow k = KnotRowOf(t);
  if (k.gridRow < 0) return;
  const int32_t to = std::min(KnotControlIndex(r.last), k.columns);
  for (int32_t c = std::max(KnotControlIndex(r.first), 1); c <= to; c += 3) change(ControlGrid(k.gridRow, c), c);
}

// The one knot of point j of member t at column c (1..300).
template <typename Change>
void UpdateKnot(int32_t t, int32_t c, Change change) {
  const KnotRow k = KnotRowOf(t);
  if (k.gridRow >= 0 && c >= 1 && c <= kLastGridColumn) change(ControlGrid(k.gridRow, c));
}

template <typename Change>
void ForPoints(int32_t row, const Range& r, Change change) {
  if (!IsLineRow(row) || r.first > r.last) return;
  for (int32_t i = r.first; i <= r.last; ++i) change(PointTable(row, i), i);
  MeasureRowBoxes(row, row);
}

// A typed change of points r of the row and their knots; none when no
// point of the row is in range.
template <typename Change>
void ChangeLine(int32_t row, const Range& r, Change change) {
  if (IsLineRow(row) && r.first <= r.last) change();
}

void SetJoin(int32_t row, float group, double first, double last) {
  ElementRecord& e = ElementTable(row);
  e.JoinGroup = group;
  e.JoinFirstPoint = float(first);
  e.JoinLastPoint = float(last);
}

void Shift(Point3& p, double dx, double dy, double dz) {
  p = {float(p.X + dx), float(p.Y + dy), float(p.Z + dz)};
}

}  // namespace

void CopyLinePartAndJoin(double first, double last) {
  const int32_t source = ToIndex(CopySourceRow), target = ToIndex(SelectedRow), head = ToIndex(CurrentRow);
  if (!IsLineRow(source) || !IsLineRow(target) || !IsTableRow(head)) return;
  // The join keeps the range as typed; the copy holds it to the line.
  float group = float(Whole(ElementTable(source).JoinGroup));
  if (group == 0) {
    group = float(Whole(ElementTable(head).JoinGroup) + 1);
    ElementTable(head).JoinGroup = group;
    SetJoin(source, group, first, last);
  }
  SetJoin(target, group, first, last);
  const Range r = LimitRange(first, last, target);
  ChangeLine(target, r, [&] {
    ForPoints(target, r, [](Point3& p, int32_t i) { p = PointCopyBuffer(i); });
    UpdateKnots(target, r, [](Point3& knot, int32_t c) { knot = ControlCopyBuffer(c); });
  });
}

void ShiftSelectedLine(double dx, double dy, double dz) {
  const int32_t row = ToIndex(SelectedRow);
  const Range r = LimitRange(1, kLastPointSlot, row);
  ChangeLine(row, r, [&] { ForPoints(row, r, [&](Point3& p, int32_t) { Shift(p, dx, dy, dz); }); });
}

void ShiftSelectedLineRange(double first, double last, double dx, double dy, double dz) {
  if (first > last) std::swap(first, last);
  const int32_t row = ToIndex(SelectedRow);
  const Range r = LimitRange(first, last, row);
  ChangeLine(row, r, [&] { ForPoints(row, r, [&](Point3& p, int32_t) { Shift(p, dx, dy, dz); }); });
}

void SetSelectedPointTo(double row, double point, double x, double y, double z) {
  const int32_t t = Whole(row), j = Whole(point);
  SelectedRow = t;
  SelectedPoint = j;
  ShowSelection();
  if (!IsPoint(j)) return;
  const Point3 value{float(x), float(y), float(z)};
  ChangeLine(t, {j, j}, [&] {
    ForPoints(t, {j, j}, [&](Point3& p, int32_t) { p = value; });
    const KnotRow k = KnotRowOf(t);
    UpdateKnot(t, std::clamp(KnotControlIndex(j), 1, std::max(k.columns, 1)), [&](Point3& knot) { knot = value; });
  });
}

void CopyRememberedCoordinate(double first, double last) {
  if (FixAxis < 1 || FixAxis > 3) return;
  const int32_t t = ToIndex(SelectedRow);
  const Range r = LimitRange(first, last, t);
  ChangeLine(t, r, [&] {
    ForPoints(t, r, [](Point3& p, int32_t i) { CopyCoordinate(p, PointCopyBuffer(i), FixAxis); });
    UpdateKnots(t, r, [](Point3& knot, int32_t c) { CopyCoordinate(knot, ControlCopyBuffer(c), FixAxis); });
  });
}

void SpreadSavedCoordinate(double row, double first, double last) {
  if (FixAxis < 1 || FixAxis > 3) return;
  const int32_t t = Whole(row);
  const Range r = LimitRange(first, last, ToIndex(SelectedRow));
  ChangeLine(t, r, [&] {
    ForPoints(t, r, [](Point3& p, int32_t) { CopyCoordinate(p, SavedPoint, FixAxis); });
    UpdateKnots(t, r, [](Point3& knot, int32_t) { CopyCoordinate(knot, ControlCopyBuffer(1), FixAxis); });
  });
}

void SetPointCoordinate(double row, double point, double value) {
  if (FixAxis < 1 || FixAxis > 3) return;
  const int32_t t = Whole(row), j = Whole(point);
  if (!IsPoint(j)) return;
  const float v = float(value);
  ChangeLine(t, {j, j}, [&] {
    ForPoints(t, {j, j}, [&](Point3& p, int32_t) { SetCoordinate(p, FixAxis, v); });
    UpdateKnot(t, KnotControlIndex(j), [&](Point3& knot) { SetCoordinate(knot, FixAxis, v); });
  });
}

void SetRangeCoordinate(double row, double first, double last, double value) {
  if (FixAxis < 1 || FixAxis > 3) return;
  const int32_t t = Whole(row);
  const Range r = LimitRange(first, last, t);
  const float v = float(value);
  ChangeLine(t, r, [&] {
    ForPoints(t, r, [&](Point3& p, int32_t) { SetCoordinate(p, FixAxis, v); });
    UpdateKnots(t, r, [&](Point3& knot, int32_t) { SetCoordinate(knot, FixAxis, v); });
  });
}

void SetColumnCoordinate(double row, double column, int16_t axis, double value) {
  const int32_t h = Whole(row);
  if (!IsLineRow(h) || h >= kLastRow) return;
  const int16_t type = ElementTable(h).ElementType;
  if (type != TypeSolid && type != TypeBezierSolid) return;
  const float n = PointCountOf(h + 1);
  int32_t c = Whole(column);
  if (c <= 0) c = 1;
  if (c >= Whole(n)) c = Whole(n);
  const float v = float(value);
  const float members = ChildCountOf(h);
  if (type == TypeSolid) {
    CurrentSolidColumns = n;
    CurrentSolidRows = members;
  } else {
    CurrentPointCount = n;
    const int32_t solid = ToIndex(SolidNumberOf(h));
    if (SolidTable.InRange(solid)) {
      const SolidRecord& s = SolidTable(solid);
      CurrentSolidColumns = s.Columns;
      CurrentSolidRows = s.Rows;
      CurrentFirstGridRow = s.FirstGridRow;
      CurrentLastGridRow = s.LastGridRow;
    }
    CurrentControlColumn = float(KnotControlIndex(c));
  }
  if (!IsPoint(c)) return;  // a first member without points has no column
  const int32_t last = std::min(h + Whole(members), ToIndex(RowCount));
  for (int32_t i = h + 1; i <= last; ++i) SetCoordinate(PointTable(i, c), axis, v);
  MeasureRowBoxes(h, h);  // the members and the solid
  if (type != TypeBezierSolid) return;
  const int32_t solid = ToIndex(SolidNumberOf(h));
  if (!SolidTable.InRange(solid)) return;
  // Every knot row of the net, the last one (its last member's) included.
  const int32_t first = ToIndex(SolidTable(solid).FirstGridRow);
  const int32_t lastGrid = std::min(ToIndex(SolidTable(solid).LastGridRow), int32_t{kLastGridRow});
  if (first < 0) return;
  for (int32_t g = first; g <= lastGrid; g += 3)
    SetCoordinate(ControlGrid(g, KnotControlIndex(c)), axis, v);
}

}  // namespace selkirn
