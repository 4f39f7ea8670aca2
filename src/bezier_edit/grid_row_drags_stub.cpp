// Stand-in until the drags on the intermediate control lines are built: the
// dragged control point takes the two axes of DragPoint(1, 1) that the view
// shows; nothing is drawn, so the views stay balanced.
#include "bezier_edit/bezier_edit_context.h"
#include "bezier_edit/bezier_point_drags.h"
#include "model/tables.h"
#include "views/view_state.h"

namespace selkirn {

void DragGridRowPoint(OrthoView view, int32_t gridRow, int32_t column) {
  BezierEditContext ctx;
  if (!ReadBezierEditContext(ctx) || !ctx.HasGridRow(gridRow) || !ctx.HasColumn(column)) return;
  const ViewDescriptor& v = ViewOf(view);
  Point3& p = ControlGrid(gridRow, column);
  for (int8_t a : {v.axisX, v.axisY}) AxisOf(p, a) = AxisOf(DragPoint(1, 1), a);
}

void DragGridRowPointTop(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Top, gridRow, column); }
void DragGridRowPointFront(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Front, gridRow, column); }
void DragGridRowPointSide(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Side, gridRow, column); }

}  // namespace selkirn
