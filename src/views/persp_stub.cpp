// Stand-ins: the perspective drawing belongs to the perspective view's issue.
#include "model/state.h"
#include "platform/control.h"
#include "views/form1.h"
#include "views/persp.h"

namespace selkirn {

float PerspDragAngleX = 0, PerspDragAngleY = 0, PerspDragAngleZ = 0;

void RedrawPerspView() { Form1.Picture4.Cls(); }

void RedrawPerspViewIfRotating() {
  if (EditMode == ModeRotatePerspective) {
    InputState = 7;
    RedrawPerspView();
  }
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
}

void HighlightElementPersp(double /*row*/) {}

}  // namespace selkirn
