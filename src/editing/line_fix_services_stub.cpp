// Stand-in until the rest of the line fix tools are built: the column
// overlay at the start of the column fix (the same drawing its last
// drawing takes off), the split and join markers, and the copy of joined
// points. Every drawer stays an XOR pair.
#include <algorithm>

#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
#include "editing/line_overlay_steps.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/element_drawing.h"
#include "views/point_markers.h"
#include "views/view_colours.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

// The pen and centre are set first, because the overlay and the cross both rely on XOR to cancel
// when the same call is repeated. The cross is toggled even where the overlay finds no column to
// draw, so a drawing and its erasure stay paired.
void VerticalLineHandles(const ViewDescriptor& v, double row, double k, bool setControlRow) {
  PrepareOverlayView(v);
  const OverlaySolid s = DrawColumnOverlay(v, ToIndex(row), ToIndex(k));
  // The row is taken as a member row here: three rows below CurrentRow gives control row 7.
  if (setControlRow && s.type == TypeBezierSolid) CurrentControlRow = float(KnotRowOfMember(row));
  ToggleSmallCursorCross(v, kCyan);
}

bool IsSlot(int32_t k) { return k >= 1 && k <= kLastPointSlot; }

}  // namespace

void DrawVerticalLineHandlesTop(double row, double k) { VerticalLineHandles(TopView(), row, k, false); }
void DrawVerticalLineHandlesFront(double row, double k) { VerticalLineHandles(FrontView(), row, k, true); }
void DrawVerticalLineHandlesSide(double row, double k) { VerticalLineHandles(SideView(), row, k, true); }

void DrawSegmentAllViews(double row, double k) {
  const int32_t r = ToIndex(row), i = ToIndex(k);
  for (int n = 0; n < 3; ++n) {
    const ViewDescriptor& v = *AllViews()[n];
    v.Picture().DrawMode = platform::DrawXorPen;
    // The pen is set before this test, so a view that draws nothing is still left in XOR. Slot 80
    // is refused as a start because its segment would end at 81.
    if (!PrepareRowInView(v, r) || !IsSlot(i) || !IsSlot(i + 1)) continue;
    DrawMappedSegment(v, PointTable(r, i), PointTable(r, i + 1), HandleColour(), v.Hidden(kHiddenStored));
  }
}

void MarkThreePointsAllViews(double row, double k) {
  const int32_t r = ToIndex(row), first = ToIndex(k);
  if (!IsTableRow(r)) return;
  const int32_t count = PointSlotsOf(r);
  const bool closed = ToIndex(MemberKindOf(r)) == KindClosedPolygon;
  for (int n = 0; n < 3; ++n) {
    const ViewDescriptor& v = *AllViews()[n];
    v.Picture().DrawMode = platform::DrawXorPen;
    if (!PrepareRowInView(v, r)) continue;
    for (int32_t i = first; i <= first + 2; ++i) {
      // On a closed row of 5 points, a start at 4 marks 4, 5 and 1. On an open row the 6 stays as
      // it is and the count test below drops it.
      const int32_t j = i > count && closed ? i - count : i;
      if (IsSlot(j) && j <= count)
        DrawMarkerSquare(v, MapPoint(v, PointTable(r, j), v.Hidden(kHiddenStored)), HandleColour(), false);
    }
  }
}

// Only the rows counted as children of the head are searched, and a negative child count is taken
// as none. A stored range of 0 to 99 is held to slots 1 to 80, which keeps the row's header slot
// from being overwritten.
void SyncJoinedPoints(int32_t head, int32_t edited, int32_t, float group) {
  if (CurrentRowIsBezier()) return;
  if (!IsModelRow(head) || !IsTableRow(edited)) return;
  const ElementRecord& source = ElementTable(edited);
  const int32_t from = std::max(ToIndex(source.JoinFirstPoint), 1);
  const int32_t to = std::min(ToIndex(source.JoinLastPoint), kLastPointSlot);
  const int32_t members = std::max(ToIndex(ChildCountOf(head)), 0);
  for (int32_t i = head + 1; i <= head + members && IsTableRow(i); ++i) {
    if (i == edited || ElementTable(i).JoinGroup != group) continue;
    for (int32_t k = from; k <= to; ++k) PointTable(i, k) = PointTable(edited, k);
  }
}

}  // namespace selkirn
