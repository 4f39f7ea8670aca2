// The render drivers of polygon rows and Bezier solids, and the row
// services they share with the render window.
//
// A driver places one row in the world, lights, projects, clips and fills
// it into Form4.Picture1 through the depth buffer; it sets every shared
// value it reads (picture centre, eye, light, render matrices) itself.
#pragma once
#include <cstdint>

namespace selkirn {

//-----------------------------------------------------------------------------
// Polygon rows
//-----------------------------------------------------------------------------

// One closed polygon row (MemberKind 2) as one flat-lit face. Rows with
// fewer than three points draw nothing.
void RenderPolygonRow(int32_t row);

// The animation pose of the rendered row (first) applied to rows
// first..last into RenderWorkPoints(1.., 1..n): each point minus its
// RotationCentre, turned by its Rotation (RotatePointZXY), plus the centre
// and its Placement; count := the rows done. Then that row's Rotation and
// Placement advance one step. Calls beyond RenderWorkPoints (over 200 rows
// or 80 points) do nothing.
void TransformPolygonRowsForRender(int32_t first, int32_t last, int32_t& count, int32_t n);

//-----------------------------------------------------------------------------
// Bezier solids
//-----------------------------------------------------------------------------
// Each member takes the solid's row and its solid number. The row, column
// and whole members serve MemberKind 11 and 1 by render method (4, 2, 3);
// the sphere serves 14, the patch member 12 and 13, the fallback the rest.
// Nets larger than the placed-net table (199 control rows or columns), or
// not built of whole patches, draw their whole patches only.

void RenderBezierSolidByRows(int32_t row, int32_t solid);
void RenderBezierSolidByColumns(int32_t row, int32_t solid);
void RenderBezierSolidWhole(int32_t row, int32_t solid);
void RenderBezierSphere(int32_t row, int32_t solid);
void RenderBezierSolidByPatches(int32_t row, int32_t solid);
void RenderBezierSolidFallback(int32_t row, int32_t solid);

// A Bezier solid with its texture map on: the net placed by the row's
// animation pose (when AnimationFlag is 1) and the object rotation, each
// patch through RenderQuadGridTextured; then an animated row's Rotation
// and Placement step on once. The map values of the row must be set.
void RenderTexturedBezierSolid(int32_t row, int32_t solid);

// The samples of PatchSampleGrid (I by J quads) as shaded quads, each
// sample's normal its direction from the origin; lit by FillPolygonPhong.
void RenderSpherePatchPhong(int I, int J, double shade, double red, double green, double blue);

}  // namespace selkirn
