// The pick on one control row of the current Bezier solid, when the
// intermediate control lines are editable: the handlers pass the absolute
// ControlGrid row that the control-line pick chose.
#include "bezier_edit/bezier_edit_context.h"
#include "bezier_edit/bezier_point_drags.h"
#include "interaction/bezier_point_picks.h"
#include "model/tables.h"
#include "platform/controls.h"

namespace selkirn {

void PickGridRowPoint(const ViewDescriptor& v, float x, float y, int32_t gridRow, int32_t& column) {
  RefreshViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
  BezierEditContext ctx;
  if (!ReadBezierEditContext(ctx)) return;
  ApplyBezierEditContext(ctx, false, false);
  if (!ctx.Closed() && !ctx.Open()) return;
  column = 0;
  // A row outside ControlGrid holds no point to find.
  if (gridRow < 0 || gridRow > kLastGridRow) return;
  const ViewMapper map(v);
  for (int32_t i = 1; i <= ctx.columns; ++i) {
    if (WithinPickReach(map(ControlGrid(gridRow, i)), x, y)) {
      column = i;
      return;
    }
  }
}

void PickGridRowPointTop(float x, float y, int32_t gridRow, int32_t& column) {
  PickGridRowPoint(TopView(), x, y, gridRow, column);
}
void PickGridRowPointFront(float x, float y, int32_t gridRow, int32_t& column) {
  PickGridRowPoint(FrontView(), x, y, gridRow, column);
}
void PickGridRowPointSide(float x, float y, int32_t gridRow, int32_t& column) {
  PickGridRowPoint(SideView(), x, y, gridRow, column);
}

}  // namespace selkirn
