/*
 * Draws one row's points at another row's place in an orthographic view. The Top, Front and Side
 * functions turn colour parts and row numbers given as doubles into one shared call, which
 * prepares centre and pen before the points are drawn and toggles the cross last.
 */
#include "interaction/node_member_draw.h"

#include "model/tables.h"
#include "platform/controls.h"

namespace selkirn {

void DrawRowPointsAt(const ViewDescriptor& v, platform::Color colour, int32_t positionRow, int32_t drawnRow,
                     ClosedKinds closed) {
  if (!IsTableRow(positionRow) || !IsTableRow(drawnRow)) return;
  // The place comes from positionRow, while count, kind and points all come from drawnRow.
  SetRowOffset(ElementTable(positionRow).Position);
  CurrentPointCount = PointCountOf(drawnRow);
  const int32_t n = PointSlotsOf(drawnRow);
  const int kind = ToIndex(MemberKindOf(drawnRow));
  // With PolygonOnly a Bezier outline row still sets the offset and count but draws no points.
  const bool asPolygon =
      kind == KindClosedPolygon || (kind == KindBezierOutline && closed == ClosedKinds::PolygonAndBezierOutline);
  if (kind == KindPointSet) {
    for (int32_t i = 1; i <= n; ++i) PlotMappedPoint(v, PointTable(drawnRow, i), colour, HiddenAxis::Stored);
  } else if (kind == KindOpenLine) {
    for (int32_t i = 1; i < n; ++i) {
      DrawMappedSegment(v, PointTable(drawnRow, i), PointTable(drawnRow, i + 1), colour, HiddenAxis::Stored);
    }
  } else if (asPolygon) {
    // Point n joins back to point 1; a row of one point draws one pixel.
    for (int32_t i = 1; i <= n; ++i) {
      // For n = 4 the segments are 1-2, 2-3, 3-4 and 4-1.
      const int32_t j = i == n ? 1 : i + 1;
      DrawMappedSegment(v, PointTable(drawnRow, i), PointTable(drawnRow, j), colour, HiddenAxis::Stored);
    }
  }
}

void DrawNodeMemberInView(const ViewDescriptor& v, platform::Color colour, int32_t positionRow,
                          int32_t drawnRow) {
  SetViewCentre(v);
  // Set here because DrawRowPointsAt leaves the pen alone, and needed on every call because the
  // cross leaves the XOR pen behind.
  v.Picture().DrawMode = platform::DrawCopyPen;
  DrawRowPointsAt(v, colour, positionRow, drawnRow, ClosedKinds::PolygonAndBezierOutline);
  // Runs even when a row is outside the table and no points were drawn.
  ToggleSmallCursorCross(v, colour);
}

namespace {
void DrawNodeMember(OrthoView view, int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMemberInView(ViewOf(view), platform::RGB(red, green, blue), ToIndex(nodeRow), ToIndex(row));
}
}  // namespace

void DrawNodeMemberTop(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember(OrthoView::Top, red, green, blue, nodeRow, row);
}
void DrawNodeMemberFront(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember(OrthoView::Front, red, green, blue, nodeRow, row);
}
void DrawNodeMemberSide(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember(OrthoView::Side, red, green, blue, nodeRow, row);
}

}  // namespace selkirn
