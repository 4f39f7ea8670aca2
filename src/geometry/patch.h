// Bicubic Bezier patch evaluation.
//
// The render drivers and the mesh export copy a solid's control net into
// PatchControlGrid (control row by control column, knots at 1, 4, 7, ...)
// and tessellate it patch by patch: each call samples one 4 by 4 block into
// PatchSampleGrid (1..N, 1..N), with u along the rows and v along the
// columns stepping as the curves do (N = 6 at the default step 0.2, which
// the consumers rely on). Other entries of the sample grid keep their values.
#pragma once

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

inline constexpr int kPatchGridLast = 200;
extern platform::Table2<Point3, kPatchGridLast + 1, kPatchGridLast + 1> PatchControlGrid;
extern platform::Table2<Point3, kPatchGridLast + 1, kPatchGridLast + 1> PatchSampleGrid;

// Samples the patch of control rows r0..r3 and columns c0..c3 at the step
// (a 32-bit setting passed as it is; EvalBezierPatch, model/net_settings.h,
// passes BezierStep). Returns N, the samples per side. A closed ring of
// columns passes 1 as c3 for its last patch.
int EvalBezierPatchAtStep(double step, int r0, int r1, int r2, int r3, int c0, int c1, int c2,
                          int c3);

}  // namespace selkirn
