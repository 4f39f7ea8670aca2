// The quad-grid renderers: one grid of world points P(i, j), i = 1..I + 1,
// j = 1..J + 1, drawn as shaded depth-buffered quads. Each gives every grid
// point a normal, then hands each quad (corners P(i, j), P(i, j + 1),
// P(i + 1, j + 1), P(i + 1, j)) to a shaded fill with its corner normals
// and unit eye vectors, j outer and i inner.
//
//   RenderQuadGridSmooth  StripGrid; interior normals average the four
//                         unit face normals; FillPolygonShadedNegated
//   RenderQuadGridFlat    StripGrid; an interior point takes the face
//                         normal of the quad it starts; same fill
//   RenderQuadGrid        PatchSampleGrid (arguments J, I); averaged, then
//                         X and Z of each normal from the point's horizontal
//                         direction; FillPolygonShaded
//
// The shade factor is accepted and not read. Grids beyond the normal
// tables (more than 1199 quads a side, or 199 for the sample grid) are
// refused, drawing nothing.
#pragma once

namespace selkirn {

void RenderQuadGridSmooth(int I, int J, double shade, double red, double green, double blue);
void RenderQuadGridFlat(int I, int J, double shade, double red, double green, double blue);
void RenderQuadGrid(int J, int I, double shade, double red, double green, double blue);
// The textured member: PatchSampleGrid (arguments I, J), interior normals
// from one cross product of the four diagonal neighbours, a sample left
// without a normal (at a pole) taking its nearest one's along the first
// index, corners through the camera matrix (scaled by RenderScale) and the
// plain projection, each quad to FillQuadTexturedBezier; a corner nearer
// than F / 10 ends the patch. The shade factor and colour are not read.
void RenderQuadGridTextured(int I, int J, double shade, double red, double green, double blue);

// One quad of a grid: world corners in QuadCorners(0..3), normals in
// CornerNormals(0..3). Forms the unit eye vectors (a corner on the eye gets
// a zero vector) and the camera corners (scaled by RenderScale), cuts the
// quad where it passes nearer than depth 1, projects what is left in true
// perspective (zoomed about the picture centre) and calls fill with the
// colour; a quad wholly in front keeps its four corners.
void DrawGridQuad(void (*fill)(double, double, double, int), double red, double green, double blue);

}  // namespace selkirn
