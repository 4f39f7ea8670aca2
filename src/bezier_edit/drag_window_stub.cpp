// Stand-in: the storage of the control-point drag window, until the Bezier
// control-point drags are built and take it over.
#include "bezier_edit/drag_window.h"

#include "platform/state_reset.h"

namespace selkirn {

platform::Table<float, kLastDragCtrl + 1> DragCtrlX;
platform::Table<float, kLastDragCtrl + 1> DragCtrlY;
platform::Table<float, kLastDragCtrl + 1> DragCtrlZ;
SELKIRN_STATE(DragCtrlX, DragCtrlY, DragCtrlZ);

}  // namespace selkirn
