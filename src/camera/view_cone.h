// The camera symbol (view cone) in the orthographic views: its drawers, and
// its bounds as the view dialog's fit uses them.
#pragma once

#include "geometry/point3.h"
#include "model/tables.h"
#include "platform/table.h"

namespace selkirn {

enum class OrthoView : int16_t;

// The symbol's points 1..7 as the last drawing scaled and turned them,
// relative to the point it was drawn around (eye or look-at point).
extern platform::Table<Point3, kLastViewConePoint + 1> ViewConeWorld;

// The bounding box of the camera symbol (ComputeViewConeBounds).
extern float ConeExtentMaxX, ConeExtentMaxY, ConeExtentMaxZ;
extern float ConeExtentMinX, ConeExtentMinY, ConeExtentMinZ;

// Each draws the symbol with the XOR pen into all three views, the named
// view first (the others in the order top, front, side), and keeps the
// pixels of the eye, the axis point and the base centre in entries 1 to 3
// of ConeScreen<View>; called again with the same state it erases it.
// The symbol is turned as the view's own turn undoes (Z, Y, X by the
// angles), so the perspective view looks along its axis, from the eye to
// the look-at point.
// EyeFixed (ViewCone in the eye layout): the look-at point follows from the
// eye and the camera angles; after the first view the camera angles go to
// the copies (the third negated by the top and side members) and come back
// from the projection angles. TargetFixed (look-at layout): the eye follows
// from the look-at point and the copy angles, the third with the sign the
// member hands on; after the first view the copies become the camera
// angles (the third negated by the top and side members) and the
// projection angles.
void DrawViewConeEyeFixedTop();
void DrawViewConeEyeFixedFront();
void DrawViewConeEyeFixedSide();
void DrawViewConeTargetFixedTop();
void DrawViewConeTargetFixedFront();
void DrawViewConeTargetFixedSide();
// The member of a view by family.
void DrawViewConeOf(OrthoView view, bool targetFixed);

// The camera's roll: ViewAngleZ and CameraAngle3 := roll, and its copy as
// the given view's member hands it on (negated by the top and side
// members), so the symbol drawn next from that view turns by it too.
void SetCameraRoll(OrthoView member, float roll);

// True while some view still holds a drawing of the symbol: drawn there an
// odd number of times since that view was last cleared.
bool ViewConeOnViews();

// ConeExtent* over the eye plus each of ViewConeWorld 1 to 7.
void ComputeViewConeBounds();

}  // namespace selkirn
