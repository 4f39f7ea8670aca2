// The textured fills: each pixel's depth on the polygon's camera-space
// plane, its point carried back into the object's model coordinates, and
// its colour a texel of the map picture chosen by the row's paste method
// and paste view (render/map_values.h). The texture position and colour
// start at 0 in every call and carry from pixel to pixel.
//
//   FillQuadTexturedBezier      one quad of a textured Bezier patch, corners
//                               0..n as the shaded fills take them; the texel
//                               lit by ShadeColorSpecular16
//   FillPolygonTexturedWrapped  a screen polygon (corners 1..n) of a textured
//                               grid solid or straight map face: plane
//                               paste, second plane paste, box wrap
//   FillPolygonTexturedAxial    a screen polygon of a Bezier-outlined map
//                               face, its plane through corners 1, 4, 7
#pragma once

#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// a, b, c are accepted and not read; n is the last corner (3).
void FillQuadTexturedBezier(double a, double b, double c, int n);
// The colour is accepted and not read; corners(1..n) are screen x, y.
void FillPolygonTexturedWrapped(double red, double green, double blue, const Point3* corners, int n);
void FillPolygonTexturedAxial(double red, double green, double blue, const Point3* corners, int n);

// angle := the direction from (x1, y1) to (x2, y2) in radians, 0 <= angle <
// 2 pi, measured from -y turning towards -x; degenerate := 1 (angle kept)
// for a zero vector, else 0. Hands control back to the event loop first.
void EvalVectorAngle2D(double x1, double y1, double x2, double y2, double& angle, int16_t& degenerate);

}  // namespace selkirn
