// The camera symbol (view cone) in the orthographic views, as the main
// window's scroll and fit commands use it.
//
// Stand-ins until the camera subsystem is built (view_cone_stub.cpp): the
// drawers draw nothing, so a pair of calls still leaves the views as they
// were; the bounds are taken from the stored cone points.
#pragma once

namespace selkirn {

// The bounding box of the camera symbol (ComputeViewConeBounds).
extern float ConeExtentMaxX, ConeExtentMaxY, ConeExtentMaxZ;
extern float ConeExtentMinX, ConeExtentMinY, ConeExtentMinZ;

// Draws the symbol with the XOR pen into all three views, keeping the eye
// (EyeFixed) or the look-at point (TargetFixed) where it is; the named view first.
void DrawViewConeEyeFixedTop();
void DrawViewConeEyeFixedFront();
void DrawViewConeEyeFixedSide();
void DrawViewConeTargetFixedTop();
void DrawViewConeTargetFixedFront();
void DrawViewConeTargetFixedSide();

// ConeExtent* from the symbol's points: point 1 as stored, widened by the
// eye plus each of points 2 to 7.
void ComputeViewConeBounds();

}  // namespace selkirn
