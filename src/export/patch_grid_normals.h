// Vertex normals of one sampled Bezier patch, for the mesh export and the
// per-face renderer.
//
// Call right after EvalBezierPatch sampled the patch of PatchControlGrid
// rows r..r+3 and columns c..c+3 at the step 0.2, so that PatchSampleGrid
// (1..6, 1..6) holds its 6 x 6 samples. The normal of sample (k, l) goes to
// FaceNormalGrid(k, l): Tu x Tv made unit length, Tu along growing rows,
// Tv along growing columns, so all 36 share one side. The corners take
// their tangents from the control net, the edges their cross-edge tangent
// from the net and the other from the samples, the inner samples both from
// the samples; an exactly zero cross product stays the zero vector.
#pragma once
#include <cstdint>

namespace selkirn {

inline constexpr int kPatchSamples = 6;  // samples per side at the step 0.2

void ComputePatchGridNormals(int32_t r, int32_t c);

}  // namespace selkirn
