// The handle overlay of the line fix on a Bezier solid: the boxes of one
// control row with the lines from its knots to their handles, the toggles
// that move its filled box to a newly picked point, and its removal at the
// end of the fix.
//
// Index:
//   [SECTION] The row of the overlay
//   [SECTION] Boxes and handle lines
//   [SECTION] Moving the filled box
//   [SECTION] Entry points
#include <algorithm>

#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
#include "editing/line_overlay_steps.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/view_state.h"

namespace selkirn {

double LineFixEntryColumn = 0;
SELKIRN_STATE(LineFixEntryColumn);

namespace {

//-----------------------------------------------------------------------------
// [SECTION] The row of the overlay
//-----------------------------------------------------------------------------

// A member row of the solid (its knot row is shown, CurrentControlRow set)
// or a ControlGrid row addressed directly.
enum class RowAddress : int8_t { Member, Direct };

// Loads what every member sets before it draws and returns the grid row
// shown, or -1 when the overlay draws nothing (a member kind other than
// open or closed, or a row outside the solid's own net).
int32_t LoadOverlayRow(const ViewDescriptor& v, RowAddress address, double row, OverlaySolid& s) {
  PrepareOverlayView(v);
  if (address == RowAddress::Member) CurrentControlRow = float(KnotRowOfMember(row));
  s = ReadOverlaySolid();
  SetSolidRowOffset(s);
  CopySolidRecordFields(s, false);
  if (!s.OpenOrClosed()) return -1;
  const int32_t g = address == RowAddress::Member ? s.firstGridRow + ToIndex(CurrentControlRow) - 1 : ToIndex(row);
  return s.OwnsGridRow(g) ? g : -1;
}

//-----------------------------------------------------------------------------
// [SECTION] Boxes and handle lines
//-----------------------------------------------------------------------------

void DrawRowHandles(const ViewDescriptor& v, RowAddress address, double row, double column) {
  OverlaySolid s;
  const int32_t g = LoadOverlayRow(v, address, row, s);
  if (g < 0) return;
  const int32_t C = std::min(s.columns, int32_t{kLastGridColumn});
  const int32_t selected = ToIndex(column);
  auto place = [&](int32_t i) { return PlaceOverlayPoint(v, ControlGrid(g, i), false); };
  for (int32_t i = 1; i <= C; ++i) DrawOverlayBox(v, place(i), i == selected);
  if (s.kind == 1) {
    for (int32_t i = 1; i <= C - 3; i += 3) {
      DrawOverlayLine(v, place(i), place(i + 1));
      DrawOverlayLine(v, place(i + 2), place(i + 3));
    }
  } else {
    // A closed row of 3K columns joins its last handle back to knot 1; one
    // of 3K + 1 columns repeats knot 1 in its last column instead.
    for (int32_t i = 1; i <= C - 2; i += 3) {
      const int32_t next = i == C - 2 ? 1 : i + 3;
      DrawOverlayLine(v, place(i), place(i + 1));
      DrawOverlayLine(v, place(i + 2), place(next));
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Moving the filled box
//-----------------------------------------------------------------------------

void ToggleRowBoxes(const ViewDescriptor& v, RowAddress address, int32_t row, int32_t oldColumn,
                    int32_t newColumn) {
  OverlaySolid s;
  const int32_t g = LoadOverlayRow(v, address, row, s);
  if (g < 0) return;
  // Only the columns the overlay shows have a box to toggle.
  for (int32_t c : {oldColumn, newColumn})
    if (s.HasColumn(c)) ToggleOverlayBox(v, PlaceOverlayPoint(v, ControlGrid(g, c), true));
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Entry points
//-----------------------------------------------------------------------------

void DrawHorizontalLineHandlesTop(double row, double point) {
  DrawRowHandles(TopView(), RowAddress::Member, row, point);
}
void DrawHorizontalLineHandlesFront(double row, double point) {
  DrawRowHandles(FrontView(), RowAddress::Member, row, point);
}
void DrawHorizontalLineHandlesSide(double row, double point) {
  DrawRowHandles(SideView(), RowAddress::Member, row, point);
}
void DrawHorizontalLineHandlesDirectTop(double gridRow, double column) {
  DrawRowHandles(TopView(), RowAddress::Direct, gridRow, column);
}
void DrawHorizontalLineHandlesDirectFront(double gridRow, double column) {
  DrawRowHandles(FrontView(), RowAddress::Direct, gridRow, column);
}
void DrawHorizontalLineHandlesDirectSide(double gridRow, double column) {
  DrawRowHandles(SideView(), RowAddress::Direct, gridRow, column);
}

void DrawControlHandlesTop(int32_t row, int32_t oldColumn, int32_t newColumn) {
  ToggleRowBoxes(TopView(), RowAddress::Member, row, oldColumn, newColumn);
}
void DrawControlHandlesFront(int32_t row, int32_t oldColumn, int32_t newColumn) {
  ToggleRowBoxes(FrontView(), RowAddress::Member, row, oldColumn, newColumn);
}
void DrawControlHandlesSide(int32_t row, int32_t oldColumn, int32_t newColumn) {
  ToggleRowBoxes(SideView(), RowAddress::Member, row, oldColumn, newColumn);
}
void DrawControlHandlesDirectTop(int32_t gridRow, int32_t oldColumn, int32_t newColumn) {
  ToggleRowBoxes(TopView(), RowAddress::Direct, gridRow, oldColumn, newColumn);
}
void DrawControlHandlesDirectEmpty(int32_t, int32_t, int32_t) {}

void EraseHorizontalLineHandles(double row, double column, bool direct) {
  if (!direct) {
    DrawHorizontalLineHandlesSide(row, column);
    DrawHorizontalLineHandlesFront(row, column);
    DrawHorizontalLineHandlesTop(row, column);
    return;
  }
  // The direct picks moved the filled box in the top view only: the front
  // and side views still fill the column the fix began with. Moving it
  // there first lets the last drawing take every box off.
  const int32_t entry = ToIndex(LineFixEntryColumn), last = ToIndex(column);
  if (entry != last) {
    ToggleRowBoxes(SideView(), RowAddress::Direct, ToIndex(row), entry, last);
    ToggleRowBoxes(FrontView(), RowAddress::Direct, ToIndex(row), entry, last);
  }
  DrawHorizontalLineHandlesDirectSide(row, column);
  DrawHorizontalLineHandlesDirectFront(row, column);
  DrawHorizontalLineHandlesDirectTop(row, column);
}

}  // namespace selkirn
