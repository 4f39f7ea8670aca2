// Stand-in: the perspective Bezier curves of the control-point drags draw
// nothing yet; they leave the shared state as the drawers will.
#include "views/persp_bezier_rows.h"

#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

void LeaveDrawerState(int32_t row) {
  if (!IsTableRow(row) || row >= kLastRow) return;
  const Point3& p = ElementTable(row).Position;
  RowOffsetX = WorldScale * p.X;
  RowOffsetY = WorldScale * p.Y;
  RowOffsetZ = WorldScale * p.Z;
  CurrentPointCount = PointCountOf(row + 1);
}

}  // namespace

void DrawBezierRowPersp(float, float, float, int32_t row, int32_t) { LeaveDrawerState(row); }

void DrawBezierRowColoredPersp(int16_t, int16_t, int16_t, float, float, float, int32_t row, int32_t) {
  LeaveDrawerState(row);
}

void DrawBezierColumnXorPersp(int16_t, int16_t, int16_t, float, float, float, int32_t, int32_t& k) {
  Form1.Picture4.DrawMode = platform::DrawXorPen;
  if (k <= 0) k = 1;
  CurrentControlColumn = float(3 * k - 2);
  LeaveDrawerState(ToIndex(CurrentRow));
}

}  // namespace selkirn
