// Stand-in until the camera subsystem is built: the symbol's edit state and
// the toggle of its edit mode.
#include "camera/view_cone_edit.h"

#include "camera/view_cone.h"
#include "model/state.h"
#include "platform/state_reset.h"
#include "render/form4.h"
#include "views/form1.h"
#include "views/persp.h"

namespace selkirn {

platform::Table<ScreenPoint, 4> ConeScreenTop, ConeScreenFront, ConeScreenSide;
int16_t ConeEditState3 = 3, ConeEditState4 = 3, ConeEditState5 = 3, ConeEditState6 = 3;
int16_t ConeShown = 0;
SELKIRN_STATE(ConeScreenTop, ConeScreenFront, ConeScreenSide, ConeEditState3, ConeEditState4, ConeEditState5,
              ConeEditState6, ConeShown);

namespace {

// The drawer of the form the symbol was last drawn in from a view.
void DrawConeAsLastDrawn(int16_t stateOfView) {
  const bool targetFixed = stateOfView == 1;
  switch (ConeView) {
    case 2: targetFixed ? DrawViewConeTargetFixedFront() : DrawViewConeEyeFixedFront(); break;
    case 3: targetFixed ? DrawViewConeTargetFixedSide() : DrawViewConeEyeFixedSide(); break;
    default: targetFixed ? DrawViewConeTargetFixedTop() : DrawViewConeEyeFixedTop(); break;
  }
}

}  // namespace

void ToggleViewConeMode(int16_t) {
  ShowStatus("カメラ位置表示変更（視野コーン）");
  EditMode = ModeEditCamera;
  ConeSymbolScale = ViewZoom;
  ConeShown = int16_t((ConeShown + 1) % 2);
  const int16_t first = ConeView == 2 ? ConeEditState3 : ConeView == 3 ? ConeEditState5 : ConeEditState1;
  const int16_t second = ConeView == 2 ? ConeEditState4 : ConeView == 3 ? ConeEditState6 : ConeEditState2;
  if (ConeShown == 1) {
    DrawConeAsLastDrawn(first);
    return;
  }
  DrawConeAsLastDrawn(second);
  ViewAngleX = -CameraAngle1;
  ViewAngleY = -CameraAngle2;
  ViewAngleZ = CameraAngle3;
  EditMode = ModeIdle;
  if (ConeHeight != 0) {
    ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
    RenderScale = float(Form4.Picture1.ScaleHeight() / ConeHeight);
  }
  RedrawPerspView();
}

}  // namespace selkirn
