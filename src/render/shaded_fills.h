// The shaded scan-line fills: one projected polygon, every pixel lit from a
// normal and an eye vector interpolated from its corners (first along the
// edges, then along the span), every pixel with its own depth on the plane
// of the polygon's camera-space corners.
//
// The caller fills, for corners 0..n: ProjectedCorners (screen x, y),
// CornerNormals, CornerEyeVectors, and the plane corners of CameraCorners;
// and sets LightDirX/Y/Z. R, G, B are the surface colour; n the index of
// the last corner. After every drawn pixel the fill hands control back to
// the event loop.
//
//   FillPolygonShaded         lit by ShadeColor; plane corners 2, 3, 0
//   FillPolygonPhong          the same without the skip of grazing rays
//   FillPolygonShadedNegated  lit by ShadeColorNegatedNormal; plane corners
//                             0, 1, 2; no extent reject, no t > 10 test
#pragma once

namespace selkirn {

void FillPolygonShaded(double r, double g, double b, int n);
void FillPolygonPhong(double r, double g, double b, int n);
void FillPolygonShadedNegated(double r, double g, double b, int n);

}  // namespace selkirn
