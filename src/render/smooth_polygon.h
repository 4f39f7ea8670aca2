// The smooth polygon renderer: one tessellated Bezier patch drawn quad by
// quad, each quad depth-clipped, projected and filled with per-pixel
// lighting from the normals at its corners.
//
// The patch is in PatchSampleGrid (i = 1..divisionsU + 1, j = 1..
// divisionsV + 1, world coordinates) and the unit normal of every sample in
// FaceNormalGrid at the same indices, as the patch normals of the mesh
// export leave them (ComputePatchGridNormals): the per-face renderer
// evaluates a patch, computes its normals and renders, and the shading is
// smooth across the quads because every quad corner has its own normal.
#pragma once

namespace selkirn {

// Quads j = 1..divisionsV outer, i = 1..divisionsU inner; FillPolygonShaded
// for every quad with two or more corners left after the depth clip.
// Sets PerspCentreX/Y and LightDirX/Y/Z first. shadeFactor is not read.
void RenderSmoothPolygon(int divisionsU, int divisionsV, double shadeFactor, double red, double green, double blue);

// The quads of PatchSampleGrid with the sample normals of FaceNormalGrid,
// through the depth clip into fill; shared with the sphere patches.
void RenderClippedPatchQuads(int divisionsU, int divisionsV, void (*fill)(double, double, double, int), double red,
                             double green, double blue);

}  // namespace selkirn
