// The column overlay that the column fix starts with: one drawing per view
// over the shared column overlay, with the small cross at the view's cursor.
#include "editing/line_fix_drawing.h"
#include "editing/line_overlay_steps.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

// `point` is the caller's variable: a Bezier solid's column 0 or less is
// column 1, and the caller hands the 1 on to the next view.
void VerticalLineHandles(const ViewDescriptor& v, double& row, double& point, bool setControlRow) {
  PrepareOverlayView(v);
  const OverlaySolid s = ReadOverlaySolid();
  if (s.type == TypeBezierSolid && point <= 0) point = 1;
  DrawColumnOverlay(v, ToIndex(row), ToIndex(point));
  if (setControlRow && s.type == TypeBezierSolid) CurrentControlRow = float(KnotRowOfMember(row));
  v.Picture().DrawMode = platform::DrawXorPen;
  ToggleSmallCursorCross(v, kCyan);
}

}  // namespace

void DrawVerticalLineHandlesTop(double& row, double& point) { VerticalLineHandles(TopView(), row, point, false); }
void DrawVerticalLineHandlesFront(double& row, double& point) { VerticalLineHandles(FrontView(), row, point, true); }
void DrawVerticalLineHandlesSide(double& row, double& point) { VerticalLineHandles(SideView(), row, point, true); }

}  // namespace selkirn
