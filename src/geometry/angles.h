// Angle helpers: vectors into angles.
//
// - The drag-rotation family measures, in one orthographic view, the angle
//   in degrees from the pivot->reference ray to the pivot->target ray of a
//   pivot edit (the views' states are in interaction/pivot_drag_state.h),
//   counterclockwise on screen positive, not brought into a range (-360..360).
// - EvalDirectionAngles gives the heading (about +Y, from +Z towards +X,
//   0..360) and the inclination (from +Y, 0..180) of the direction from one
//   model point to another, in degrees.
// - EvalLookAtViewAngles gives the view angles (ViewAngleX/Y/Z) that aim
//   the perspective view from one model point at another, upright.
// - EvalUprightViewRoll gives the third view angle that draws the view,
//   turned by its first two, upright.
// - EvalPolarAngle gives the polar angle of a plane vector in radians,
//   -pi/2 <= angle < 3pi/2.
// All but EvalDragRotationAngleFront and the two view angle helpers first hand
// control to the event loop once; the front member instead shows a box for
// each ray with no x extent.
// Differences and squares are formed in the precision of the values passed,
// roots, ratios and arcsines in doubles.
#pragma once

namespace selkirn {

// Reference point (drag start) and target point (current point) of a pivot
// edit, in pixels of the view picture, x to the right, y downwards.
struct PivotDrag {
  float ReferenceX = 0, ReferenceY = 0;
  float TargetX = 0, TargetY = 0;
};

// The pivot (pivotX, pivotY) is in the same pixels.
void EvalDragRotationAngleTop(const PivotDrag& drag, float pivotX, float pivotY, double& angle);
void EvalDragRotationAngleFront(const PivotDrag& drag, float pivotX, float pivotY, double& angle);
void EvalDragRotationAngleSide(const PivotDrag& drag, float pivotX, float pivotY, double& angle);

void EvalDirectionAngles(float x1, float y1, float z1, float x2, float y2, float z2,
                         double& heading, double& inclination);

// The view takes a model offset w from the eye into the camera as
// (w.x, w.y, -w.z) turned by RotatePointXYZNegated with its three angles, and
// looks along the camera's +z with +y up. These angles (degrees) turn the
// offset of (x2, y2, z2) from the eye (x1, y1, z1) onto +z, and a vertical
// line through that point onto the camera's y-z plane, upward: the point is
// drawn in the middle and the vertical through it drawn vertical, up. Of the
// two angle triples that do so the one with the X angle in [-90, 90] is
// taken; looking straight up or down, where every roll keeps the vertical
// on the axis, the third angle is 0. False, with the angles untouched, when
// the points coincide or the offset is not a number.
bool EvalLookAtViewAngles(double x1, double y1, double z1, double x2, double y2, double z2, double& viewX,
                          double& viewY, double& viewZ);

// The third angle (degrees) with which the view, turned by viewX and viewY
// as they stand, draws a vertical line through its axis vertical, up: the
// picture EvalLookAtViewAngles gives for a point on that axis, with the
// first two angles kept (where its X angle is viewX, its roll is this one).
// Turned about Y alone, or less than a quarter turn about X alone, the
// view gets exactly 0. False, with viewZ untouched, when the view looks
// straight up or down or an angle is not a number.
bool EvalUprightViewRoll(double viewX, double viewY, double& viewZ);

void EvalPolarAngle(float x, float y, double& angle);
void EvalPolarAngle(double x, double y, double& angle);

// The arcsine as the program takes it, atan(s / sqrt(1 - s^2)), with s
// brought into [-1, 1] first (a ratio of rounded values can pass 1 by a hair).
double ArcSine(double s);

}  // namespace selkirn
