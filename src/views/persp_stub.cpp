// Stand-ins: the perspective previews and the rotation display belong to
// the perspective view's issue; the repaint is in persp_wireframe.cpp.
#include "model/tables.h"
#include "platform/control.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/view_state.h"

namespace selkirn {

float PerspDragAngleX = 0, PerspDragAngleY = 0, PerspDragAngleZ = 0;

void RedrawPerspViewIfRotating() {
  if (EditMode == ModeRotatePerspective) {
    InputState = 7;
    RedrawPerspView();
  }
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
}

int16_t PerspRangeFirst = 0, PerspRangeLast = 0;
SELKIRN_STATE(PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ, PerspRangeFirst, PerspRangeLast);

// Keeps the pen and the shared state the column edit relies on; the
// projected column itself is left to the perspective view.
void DrawPolylineXorPersp(int16_t, int16_t, int16_t, float, float, float, int32_t, int32_t) {
  Form1.Picture4.DrawMode = platform::DrawXorPen;
  const double node = CurrentRow;
  const int32_t row = ToIndex(node);
  if (!IsTableRow(row) || row >= kLastRow) return;
  RowOffsetX = WorldScale * ElementTable(row).Position.X;
  RowOffsetY = WorldScale * ElementTable(row).Position.Y;
  RowOffsetZ = WorldScale * ElementTable(row).Position.Z;
  CurrentSolidColumns = PointCountOf(row + 1);
  CurrentSolidRows = ChildCountOf(row);
}

}  // namespace selkirn
