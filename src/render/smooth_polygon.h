// The smooth polygon renderer: one tessellated Bezier patch drawn quad by
// quad, each quad depth-clipped, projected and filled with per-pixel
// lighting from the normals at its corners.
//
// The patch is in PatchSampleGrid (i = 1..divisionsU + 1, j = 1..
// divisionsV + 1, world coordinates) and the unit normal of every sample in
// VertexNormalGrid at the same indices: ComputeSampleNormals fills them
// from the samples, so a caller evaluates the patch, calls it, and renders.
#pragma once

namespace selkirn {

// Quads j = 1..divisionsV outer, i = 1..divisionsU inner; FillPolygonShaded
// for every quad with two or more corners left after the depth clip.
// Sets PerspCentreX/Y and LightDirX/Y/Z first. shadeFactor is not read.
void RenderSmoothPolygon(int divisionsU, int divisionsV, double shadeFactor, double red, double green, double blue);

// VertexNormalGrid(1..divisionsU + 1, 1..divisionsV + 1) := the unit normal
// at each sample of PatchSampleGrid, by the averaging rule of the quad
// grids (boundary points from their quads' corners, interior points from
// the four unit face normals around them).
void ComputeSampleNormals(int divisionsU, int divisionsV);

// The quads of PatchSampleGrid with the normals of VertexNormalGrid,
// through the depth clip into fill; shared with the sphere patches.
void RenderClippedPatchQuads(int divisionsU, int divisionsV, void (*fill)(double, double, double, int), double red,
                             double green, double blue);

}  // namespace selkirn
