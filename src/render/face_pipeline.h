// The steps the face renderers of the render window share: the frame of
// one object (picture centre, eye, matrices, light), one lit colour per
// face, the camera transform, projection and screen reject of a polygon.
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

struct ElementRecord;

// PerspCentreX/Y, ScaledEye := Eye, the object rotation matrix and its
// inverse, the camera matrix and its inverse, and the light direction.
void PrepareObjectFrame();

// Newell's normal of the loop q1 -> q2 -> q3 -> q4 -> q1, unit (0 stays 0).
Point3 NewellQuadNormal(const Point3& q1, const Point3& q2, const Point3& q3, const Point3& q4);

// (r, g, b) lit for the face of normal n seen from ScaledEye at centre c.
void ShadeFace(const Point3& n, const Point3& c, double& r, double& g, double& b);

// The camera-space point of world point w (depth axis flipped), times scale.
Point3 CameraPointOf(const Point3& w, float scale);
// The same scaled by RenderScale before the turn, in floats, as the patch,
// quad-grid and box renderers form their corners.
Point3 ScaledCameraPointOf(const Point3& w);
// A camera-space point in the plain perspective (x F / z), zoomed about the
// picture centre by ProjectionZoom; its depth kept. The point lies in front
// of the near plane (the caller has clipped or cut to it).
Point3 ZoomedProjectionOf(const Point3& p);

// CameraCorners(1..n) clipped to the depth range and projected into
// QuadCorners(1..m); returns m.
int ClipAndProject(int n);

// True when every corner of QuadCorners(2..m) shares an outside bit of the
// box (xmin, ymin)-(RenderWidth, RenderHeight) with corner 1 (a single
// corner counts as rejected; a first corner inside never is).
bool RejectedOffScreen(int m, float xmin, float ymin);

// p turned about the row's RotationCentre by its Rotation, plus its Placement.
Point3 PosedByAnimation(const ElementRecord& e, const Point3& p);

// The row's Rotation and Placement advance one step.
void StepAnimation(int32_t row);

}  // namespace selkirn
