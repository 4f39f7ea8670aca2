// Angle helpers: vectors into angles.
//
// - The drag-rotation family measures, in one orthographic view, the angle
//   in degrees from the pivot->reference ray to the pivot->target ray of a
//   pivot edit (the views' states are in interaction/pivot_drag_state.h),
//   counterclockwise on screen positive, not brought into a range (-360..360).
// - EvalDirectionAngles gives the heading (about +Y, from +Z towards +X,
//   0..360) and the inclination (from +Y, 0..180) of the direction from one
//   model point to another, in degrees.
// - EvalPolarAngle gives the polar angle of a plane vector in radians,
//   -pi/2 <= angle < 3pi/2.
// All but EvalDragRotationAngleFront first hand control to the event loop
// once; the front member instead shows a box for each ray with no x extent.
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

void EvalPolarAngle(float x, float y, double& angle);
void EvalPolarAngle(double x, double y, double& angle);

// The arcsine as the program takes it, atan(s / sqrt(1 - s^2)), with s
// brought into [-1, 1] first (a ratio of rounded values can pass 1 by a hair).
double ArcSine(double s);

}  // namespace selkirn
