// Clipping of one polygon: to the depth slab in camera space before the
// projection, and to a rectangle of the render picture after it.
//
// Polygons are lists of points used from index 1 with a vertex count; the
// last vertex joins back to the first. Every list names its last index, and
// a clip that would write past it stops appending there (the polygon then
// loses its last points instead of overwriting other tables).
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// The depth slab: nearer than 1 would divide by almost nothing, farther
// than the cleared depth buffer could never be drawn.
inline constexpr float kDepthNear = 1;
inline constexpr float kDepthFarBound = 3100000;

// code := 1 when z < near, | 2 when z > far (strict, the bounds are inside).
void ComputeDepthOutcode(double z, double nearBound, double farBound, int16_t& code);
// Moves the second (End) or first (Start) point of a segment onto the bound
// that code names, x and y interpolated linearly in z.
void MoveSegmentEndToDepthPlane(float x1, float y1, float z1, float& x2, float& y2, float& z2, double nearBound,
                                double farBound, int16_t code);
void MoveSegmentStartToDepthPlane(float& x1, float& y1, float& z1, float x2, float y2, float z2, double nearBound,
                                  double farBound, int16_t code);
// Clips points(1..count) to 1 <= z <= 3,100,000 into PolygonWork(1..count).
void ClipPolygonToDepthRange(int& count, const Point3* points);

// code := 8 left of xmin, | 4 right of xmax, | 2 above ymin, | 1 below ymax.
void ComputeScreenOutcode(float x, float y, float xmin, float ymin, float xmax, float ymax, int16_t& code);
// Sutherland-Hodgman against the rectangle, x pass into ScreenClipCorners,
// then y pass back into points(1..); the depth (Z) is interpolated along.
// lastIndex is the last index points may take.
void ClipPolygonToScreen(float xmin, float ymin, float xmax, float ymax, int& count, Point3* points, int lastIndex);

}  // namespace selkirn
