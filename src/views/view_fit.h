// Setting the shared view transform (ViewZoom and the pans) from the model
// and from typed values, and the red box of the last computed extent.
//
// The commands of the view popup Form2 and of the position window Form3
// call these; every one acts on all three orthographic views at once.
#pragma once
#include <cstdint>

namespace selkirn {

// The zoom limits the zoom commands keep; the fits keep them too.
inline constexpr float kMinViewZoom = 0.0001f;
inline constexpr float kMaxViewZoom = 400.0f;

// "全体表示": bounds of every row and solid node, the model extents, the fit,
// then the three orthographic views redrawn.
void FitWholeModel();
// "視野含部表示": the last extent widened by the camera symbol's box, fitted;
// ConeSymbolScale := the zoom; the four views redrawn and, while the camera
// is edited, the symbol drawn again.
void FitExtentAndCamera();
// "原点中心表示": the pans to 0, the zoom kept, the three views redrawn.
void CentreViewsOnOrigin();
// "視野直立": the camera's roll (in its three copies) to the one that draws
// the view upright, a vertical line drawn vertical, up, the first two
// angles kept and with them the direction the view looks, the eye and the
// look-at point (EvalUprightViewRoll; 0 for a camera turned about Y alone
// or tilted less than a quarter turn about X alone, and looking straight up
// or down). The symbol is taken away and drawn again while the camera is
// edited, and the perspective view redrawn.
void MakeCameraUpright();
// The fit itself: the largest extent spans its picture dimension (front
// width for X, front height for Y, top height for Z), the box's centre at the
// centre of every view. An extent of 0 counts as 1.
void FitViewsToExtent();

// The camera symbol drawn from view 1..3 (others: nothing) in the form that
// view last drew it in (ConeViewTargetFixed): keeping the look-at point in
// the look-at form, the eye otherwise.
void DrawConeOfView(int16_t view);

// "ＯＫ" of Form3: the pans from its three boxes (a box that is not a number
// leaves its pan as it was), then the front, top and side views redrawn.
void ApplyTypedViewPosition();

// The outline of the extent box in red in the view ActiveView names (copy
// pen), after the centres of the three views are recomputed;
// DragState := 0 and InputState := 0.
void RedrawExtentBox();

}  // namespace selkirn
