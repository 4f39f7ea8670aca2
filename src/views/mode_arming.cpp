#include "views/mode_arming.h"

#include "camera/view_cone_edit.h"
#include "model/state.h"
#include "views/redraw.h"

namespace selkirn {

bool ModeShowsMarks(int16_t mode) {
  switch (mode) {
    case ModeEditLinePoints:  // the markers or handles of the fix
    case ModeEditColumn:
    case ModeMapRectangle:  // the paste rectangle
    case ModeMoveClone:     // the master's box where the clone stands
    case ModeCreateSweepBody: // the start mark
      return true;
    case ModeCreateCircle:  // a template shown and not yet made
    case ModeCreateSquare:
    case ModeCreateSphere:
    case ModeCreateCylinder:
      return PrimitiveInProgress == 1;
    default:
      // The boxes of the element, object and node edits.
      return (mode >= ModeRotateElement && mode <= ModeCopyElement) ||
             (mode >= ModeRotateObject && mode <= ModeCopyObject) || mode == ModeMoveObject ||
             (mode >= ModeMoveNodeNumeric && mode <= ModeScaleNodeNumeric);
  }
}

bool EndArmedCameraMode() {
  if (EditMode != ModeEditCamera || ConeShown != 1) return false;
  EndViewConeMode();
  return true;
}

void ClearArmedModeMarks() {
  if (EndArmedCameraMode()) return;  // every view drawn afresh already
  if (ModeShowsMarks(EditMode)) RedrawOrthoViews();
}

}  // namespace selkirn
