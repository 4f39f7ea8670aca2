// The camera symbol's edit state in the orthographic views, and the toggle
// that shows it and arms its edit mode.
//
// A stand-in until the camera subsystem is built (view_cone_edit_stub.cpp):
// the state and the toggle; the drawers are in camera/view_cone.h.
#pragma once
#include <cstdint>

#include "platform/table.h"
#include "views/view_state.h"

namespace selkirn {

// Per view: records 1, 2, 3 are the pixel positions of the eye, the middle
// of the axis and the target as the symbol was last drawn there.
extern platform::Table<ScreenPoint, 4> ConeScreenTop, ConeScreenFront, ConeScreenSide;
// The front (3, 4) and side (5, 6) pairs of the edit state; the top pair
// ConeEditState1, ConeEditState2 is in model/state.h.
extern int16_t ConeEditState3, ConeEditState4, ConeEditState5, ConeEditState6;
// 1 while the symbol is shown.
extern int16_t ConeShown;

// "カメラ" (Command61, the tools menu's "カメラ", a right press in mode 15):
// shows the symbol and sets EditMode 15, or hides it, applies the camera to
// the projection angles and scales, sets EditMode 0 and repaints the
// perspective view. The view number is not read.
void ToggleViewConeMode(int16_t view);

}  // namespace selkirn
