// The flat depth-buffered fill: one projected polygon in one colour, each
// pixel with its own depth on the polygon's camera-space plane.
#pragma once

#include "geometry/point3.h"

namespace selkirn {

// Clamps each channel above 255 to 255 (written back), drops the polygon
// when all its vertices lie beyond one same edge of the box (2, 2) to
// (RenderWidth, RenderHeight), clips it to that box and fills it.
// points(1..count) are screen x, y (and depth); CameraCorners(1..3) hold
// the polygon's first three corners in camera space. lastIndex is the last
// index points may take.
void ClipAndFillFlatPolygon(double& r, double& g, double& b, Point3* points, int& count, int lastIndex);
// The scan-line fill of an already clipped polygon.
void FillPolygonFlat(double r, double g, double b, const Point3* points, int count);

}  // namespace selkirn
