// The steps the overlays of the line and column fixes share: the solid of
// CurrentRow as they load it, where a control or member point lands on
// screen, and the two marks they draw (a box toggled between filled and
// outlined, a handle line). Each overlay is drawn with the XOR pen, so the
// same call again takes it away; a point outside the tables, or outside the
// solid's own net, is never drawn, so that every pair stays balanced.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "views/view_mapping.h"

namespace selkirn {

// CurrentRow's solid as an overlay reads it.
struct OverlaySolid {
  int32_t head = -1;          // CurrentRow, or -1 outside the table
  int16_t type = 0;           // ElementType of the head
  int kind = -1;              // MemberKind of the first member row (head + 1)
  int32_t members = 0;        // ChildCount of the head, held inside the table
  bool hasRecord = false;     // the head's solid number names a SolidRecord
  int32_t firstGridRow = 0;   // the record's FirstGridRow, LastGridRow,
  int32_t lastGridRow = -1;   //   Columns and Rows
  int32_t columns = 0;
  int32_t rows = 0;

  bool OpenOrClosed() const { return kind == 1 || kind == 2; }
  // A row of ControlGrid that belongs to this solid's net.
  bool OwnsGridRow(int32_t g) const;
  // Control row r (1..Rows) of the net, as a ControlGrid row, or -1.
  int32_t GridRowOf(int32_t r) const;
  // Column c (1..Columns) of the net inside ControlGrid.
  bool HasColumn(int32_t c) const;
  // Member row `row` (head + 1 .. head + ChildCount) with point slot k.
  bool HasMemberPoint(int32_t row, int32_t k) const;
};

// Reads CurrentRow's solid; writes nothing.
OverlaySolid ReadOverlaySolid();
// The view's centre from its picture and the XOR pen.
void PrepareOverlayView(const ViewDescriptor& v);
// RowOffsetX/Y/Z := ViewZoom x CurrentRow's Position (every point of a
// solid, member rows included, is placed by its head).
void SetSolidRowOffset(const OverlaySolid& s);
// CurrentFirstGridRow, CurrentLastGridRow, CurrentSolidColumns (and with
// rows also CurrentSolidRows) from the solid's record.
void CopySolidRecordFields(const OverlaySolid& s, bool rows);

// The screen point of p with the current row offset. With throughCursor
// its offsets w pass through CursorModelX/Y/Z as the overlay's working
// values; otherwise nothing shared is written.
ScreenPoint PlaceOverlayPoint(const ViewDescriptor& v, const Point3& p, bool throughCursor);
// A box of HandleHalfSize about the point in cyan, filled or outlined; its
// centre is left in the view's LineFrom pair.
void DrawOverlayBox(const ViewDescriptor& v, const ScreenPoint& at, bool filled);
// A filled box and then an outline over the same corners: the inside turns
// between filled and empty, the border stays.
void ToggleOverlayBox(const ViewDescriptor& v, const ScreenPoint& at);
// A cyan line; its ends are left in the view's LineFrom and LineTo pairs.
void DrawOverlayLine(const ViewDescriptor& v, const ScreenPoint& a, const ScreenPoint& b);

// The column overlay of the column fix in one view: a box at every point of
// column k of the current solid, filled at `row`, and for a Bezier solid
// the lines from each knot to the handle after it and from the handle
// before the next knot to it. A grid solid's rows are its member rows
// (absolute row numbers), a Bezier solid's its control rows 1..Rows; k of 0
// or less is column 1. Sets the row offset and the solid's current fields
// (CurrentSolidColumns, CurrentSolidRows; for a Bezier solid also
// CurrentPointCount, CurrentFirstGridRow, CurrentLastGridRow and
// CurrentControlColumn). Returns the solid it drew.
OverlaySolid DrawColumnOverlay(const ViewDescriptor& v, int32_t row, int32_t k);

// The knot row 3e - 2 of member row `row` of CurrentRow (e = row -
// CurrentRow, at least 1), as CurrentControlRow holds it.
int32_t KnotRowOfMember(double row);

}  // namespace selkirn
