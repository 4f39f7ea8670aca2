// The column fix's overlay after it is shown: the row marker that follows
// the picked point of the column, and the last drawing of the overlay that
// takes it off the three views.
#include <algorithm>

#include "editing/line_fix_handles.h"
#include "editing/line_overlay_steps.h"
#include "geometry/nets.h"
#include "model/tables.h"
#include "views/persp.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

// Toggles the box of the column's point in row `row`: a member row of a
// grid solid, a control row of a Bezier solid. A row outside the solid has
// no box on screen and is left alone.
void ToggleColumnPoint(const ViewDescriptor& v, const OverlaySolid& s, int32_t row, int32_t k) {
  if (s.type == TypeSolid) {
    if (s.HasMemberPoint(row, k)) ToggleOverlayBox(v, PlaceOverlayPoint(v, PointTable(row, k), false));
  } else if (s.type == TypeBezierSolid) {
    const int32_t g = s.GridRowOf(row), c = KnotControlIndex(k);
    if (g >= 0 && s.HasColumn(c)) ToggleOverlayBox(v, PlaceOverlayPoint(v, ControlGrid(g, c), true));
  }
}

void MoveRowMarker(const ViewDescriptor& v, int32_t k, int32_t oldRow, int32_t newRow) {
  PrepareOverlayView(v);
  k = std::max(k, 1);
  CurrentControlColumn = float(KnotControlIndex(k));
  const OverlaySolid s = ReadOverlaySolid();
  SetSolidRowOffset(s);
  CopySolidRecordFields(s, false);
  for (int32_t row : {oldRow, newRow}) ToggleColumnPoint(v, s, row, k);
}

}  // namespace

void MoveRowMarkerTop(int32_t column, int32_t oldRow, int32_t newRow) {
  MoveRowMarker(TopView(), column, oldRow, newRow);
}
void MoveRowMarkerFront(int32_t column, int32_t oldRow, int32_t newRow) {
  MoveRowMarker(FrontView(), column, oldRow, newRow);
}
void MoveRowMarkerSide(int32_t column, int32_t oldRow, int32_t newRow) {
  MoveRowMarker(SideView(), column, oldRow, newRow);
}

void SwitchControlLineOverlay(int32_t row, int32_t column) {
  for (OrthoView id : {OrthoView::Side, OrthoView::Front, OrthoView::Top}) {
    const ViewDescriptor& v = ViewOf(id);
    PrepareOverlayView(v);
    CurrentControlRow = float(KnotRowOfMember(row));
    const OverlaySolid s = DrawColumnOverlay(v, row, column);
    PerspRangeFirst = int16_t(std::clamp(s.head + 1, 0, int32_t{kLastRow}));
    PerspRangeLast = int16_t(std::max(s.head, 0) + s.members);
    // The cursor crosses the start drew for a grid solid stay on screen.
    if (s.type == TypeBezierSolid) ToggleSmallCursorCross(v, kCyan);
  }
}

}  // namespace selkirn
