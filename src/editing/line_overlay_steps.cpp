/*
 * Draws one column of the solid at CurrentRow as boxes, with handle lines for a Bezier solid, in a
 * way that a second identical pass removes. The solid is read once into an OverlaySolid, whose
 * tests then decide which member points, net rows and columns may be indexed. PrepareOverlayView
 * must run before DrawColumnOverlay, since the drawing steps take the pen as they find it. Along
 * the way the shared Current values are overwritten with those of the solid.
 */
#include "editing/line_overlay_steps.h"

#include <algorithm>

#include "geometry/nets.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/point_markers.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kOverlayCyan = platform::RGB(0, 255, 255);

}  // namespace

// Both limits are needed: the record's range keeps out a neighbouring solid's net, and the table's
// range guards against a record that reaches past the grid.
bool OverlaySolid::OwnsGridRow(int32_t g) const {
  return hasRecord && g >= firstGridRow && g <= lastGridRow && g >= 0 && g <= kLastGridRow;
}

// Turns a control row counted from 1 into a grid row, or -1 where there is none to draw. With a
// first grid row of 10, control row 4 is grid row 13.
int32_t OverlaySolid::GridRowOf(int32_t r) const {
  const int32_t g = firstGridRow + r - 1;
  return r >= 1 && r <= rows && OwnsGridRow(g) ? g : -1;
}

bool OverlaySolid::HasColumn(int32_t c) const { return c >= 1 && c <= columns && c <= kLastGridColumn; }

bool OverlaySolid::HasMemberPoint(int32_t row, int32_t k) const {
  return row > head && row <= head + members && k >= 1 && k <= kLastPointSlot;
}

OverlaySolid ReadOverlaySolid() {
  OverlaySolid s;
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head)) return s;
  s.head = head;
  s.type = ElementTable(head).ElementType;
  // The kind is read from the first member row, which does not exist below the table's last row.
  if (head < kLastRow) s.kind = ToIndex(MemberKindOf(head + 1));
  s.members = MembersOf(head);
  const int32_t n = ToIndex(SolidNumberOf(head));
  if (SolidTable.InRange(n)) {
    const SolidRecord& r = SolidTable(n);
    s.hasRecord = true;
    s.firstGridRow = ToIndex(r.FirstGridRow);
    s.lastGridRow = ToIndex(r.LastGridRow);
    s.columns = ToIndex(r.Columns);
    s.rows = ToIndex(r.Rows);
  }
  return s;
}

void PrepareOverlayView(const ViewDescriptor& v) {
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
}

void SetSolidRowOffset(const OverlaySolid& s) {
  SetRowOffset(s.head >= 0 ? DrawnPositionOf(s.head) : Point3{});
}

// hasRecord vouches for the solid number, so the table is indexed here without a second range
// test.
void CopySolidRecordFields(const OverlaySolid& s, bool rows) {
  if (!s.hasRecord) return;
  const SolidRecord& r = SolidTable(ToIndex(SolidNumberOf(s.head)));
  CurrentFirstGridRow = r.FirstGridRow;
  CurrentLastGridRow = r.LastGridRow;
  CurrentSolidColumns = r.Columns;
  if (rows) CurrentSolidRows = r.Rows;
}

ScreenPoint PlaceOverlayPoint(const ViewDescriptor& v, const Point3& p, bool throughCursor) {
  if (throughCursor) return MapPoint(v, p, HiddenAxis::Offset);
  return ViewMapper(v)(p);
}

void DrawOverlayBox(const ViewDescriptor& v, const ScreenPoint& at, bool filled) {
  const float h = HandleHalfSize;
  v.Picture().Box(at.X - h, at.Y - h, at.X + h, at.Y + h, kOverlayCyan, filled);
  v.fromX = at.X;
  v.fromY = at.Y;
}

// Under the XOR pen the two shapes together turn a filled box into an outline and an outline into
// a filled box.
void ToggleOverlayBox(const ViewDescriptor& v, const ScreenPoint& at) {
  DrawOverlayBox(v, at, true);
  DrawOverlayBox(v, at, false);
}

void DrawOverlayLine(const ViewDescriptor& v, const ScreenPoint& a, const ScreenPoint& b) {
  DrawOverlaySegment(v.Picture(), a, b, kOverlayCyan);
  v.fromX = a.X;
  v.fromY = a.Y;
  v.toX = b.X;
  v.toY = b.Y;
}

// A row at or above CurrentRow counts as the first member and gives 1.
int32_t KnotRowOfMember(double row) {
  double e = row - CurrentRow;
  if (e <= 0) e = 1;
  return ToIndex(KnotControlIndex(e));
}

OverlaySolid DrawColumnOverlay(const ViewDescriptor& v, int32_t row, int32_t k) {
  const OverlaySolid s = ReadOverlaySolid();
  SetSolidRowOffset(s);
  const int32_t column = std::max(k, 1);
  if (s.type == TypeSolid) {
    if (s.head < kLastRow) CurrentSolidColumns = PointCountOf(s.head + 1);
    CurrentSolidRows = float(s.members);
    for (int32_t i = 1; i <= s.members; ++i)
      if (s.HasMemberPoint(s.head + i, column))
        DrawOverlayBox(v, PlaceOverlayPoint(v, PointTable(s.head + i, column), true), row == s.head + i);
  } else if (s.type == TypeBezierSolid) {
    if (s.head < kLastRow) CurrentPointCount = PointCountOf(s.head + 1);
    CopySolidRecordFields(s, true);
    const int32_t c = KnotControlIndex(column);
    CurrentControlColumn = float(c);
    // The shared values above are already set when a column outside the net ends the drawing here.
    if (!s.HasColumn(c)) return s;
    auto place = [&](int32_t i) { return PlaceOverlayPoint(v, ControlGrid(s.GridRowOf(i), c), false); };
    // The filled box is chosen by control row here, whereas the grid solid above compares table
    // rows.
    for (int32_t i = 1; i <= s.rows; ++i)
      if (s.GridRowOf(i) >= 0) DrawOverlayBox(v, place(i), row == i);
    // Each pass covers one span from knot to knot: with 7 rows it joins 1-2 and 3-4, then 4-5 and
    // 6-7. Testing only the span's last row is enough while the first grid row is not negative, as
    // the rows before it are lower.
    for (int32_t i = 1; i <= s.rows - 3; i += 3) {
      if (s.GridRowOf(i + 3) < 0) break;  // the net ends inside its record's rows
      DrawOverlayLine(v, place(i), place(i + 1));
      DrawOverlayLine(v, place(i + 2), place(i + 3));
    }
  }
  return s;
}

}  // namespace selkirn
