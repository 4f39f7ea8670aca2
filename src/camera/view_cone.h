// The camera symbol (view cone) in the orthographic views: its drawers, and
// its bounds as the main window's scroll and fit commands use them.
#pragma once

namespace selkirn {

// The bounding box of the camera symbol (ComputeViewConeBounds).
extern float ConeExtentMaxX, ConeExtentMaxY, ConeExtentMaxZ;
extern float ConeExtentMinX, ConeExtentMinY, ConeExtentMinZ;

// Draws the symbol with the XOR pen into all three views, the named view
// first, and keeps the pixels of the eye, the middle and the target in
// records 1 to 3 of ConeScreen<View>. EyeFixed: the look-at point follows
// from the eye and the camera angles, the symbol stands around the eye.
// TargetFixed: the eye follows from the look-at point and the copied
// angles, the symbol stands around the look-at point. Each hands the angles
// on between the two sets after the first view; called again with the same
// values it erases the drawing.
void DrawViewConeEyeFixedTop();
void DrawViewConeEyeFixedFront();
void DrawViewConeEyeFixedSide();
void DrawViewConeTargetFixedTop();
void DrawViewConeTargetFixedFront();
void DrawViewConeTargetFixedSide();

// ConeExtent* from the symbol's points as the last drawing turned and
// scaled them: point 1 as it is, widened by the eye plus each of points 2 to 7.
void ComputeViewConeBounds();

}  // namespace selkirn
