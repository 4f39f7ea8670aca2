// The camera symbol's edit state in the orthographic views, the camera
// commands of the main window and its tools menu.
#pragma once
#include <cstdint>

#include "platform/table.h"
#include "views/view_state.h"

namespace selkirn {

// Per view: entries 1, 2, 3 are the pixel positions of the eye, the axis
// point and the base centre as the symbol was last drawn there.
extern platform::Table<ScreenPoint, 4> ConeScreenTop, ConeScreenFront, ConeScreenSide;
// The front (3, 4) and side (5, 6) pairs of the edit state; the top pair
// ConeEditState1, ConeEditState2 is in model/state.h. The first of a pair
// is the handle the view's last press took (1 eye, 2 axis point, 3 base
// centre), the second the form the view last drew in (1 look-at fixed).
extern int16_t ConeEditState3, ConeEditState4, ConeEditState5, ConeEditState6;
// 1 while the symbol is shown.
extern int16_t ConeShown;

// Whether the symbol drawn from view 1..3 takes the look-at form by that
// view's pair: showing, the form of its last press; otherwise the form it
// last drew in (the one a second drawing takes away).
bool ConeViewTargetFixed(int16_t view, bool showing);

// "視初期化" (Command35): the default camera, the side and render pictures'
// sizes behind the projection scales, ViewCone in the eye layout (corner 4
// 0.1 inside). Draws nothing.
void ResetCamera();
// "カメラ" (Command61, the tools menu's "カメラ", a right press in mode 15):
// shows the symbol and sets EditMode 15, or, while the views show it in
// that mode, ends the mode (EndViewConeMode). The view number is not read.
void ToggleViewConeMode(int16_t view);
// Hides the symbol, applies the camera to the projection angles and scales,
// sets EditMode 0 and draws the four views afresh.
void EndViewConeMode();
// The tools menu ("ツール") items 2 to 9 (item 1, the tree window, is the
// main window's "Node").
void ToolMenuItemClick(int16_t index);
// "表面色": the colour chooser's colour into the current node's colour
// (and its solid's surface colour); Cancel changes nothing.
void SetSurfaceColourCommand();
// "Eye&Light" (Command4) and the tools menu's "ライト": the light and eye
// lines in the three views, the light position in Text1..3, then the input
// boxes that change it.
void LightPositionCommand(const char* status);

}  // namespace selkirn
