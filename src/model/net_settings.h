// The geometry's net steps at the program's settings: the handle lengths
// HandleFactorBefore and HandleFactorAfter (0.8 and 1.25 at start, set in
// the settings window) and the curve step BezierStep.
#pragma once

#include "geometry/handles.h"
#include "geometry/patch.h"

namespace selkirn {

// The handle builders of geometry/handles.h with the handle lengths as they
// stand.
void BuildBezierHandlesAlongRows(int pointsPerRow, int rows, int& result);
void BuildBezierHandlesAcrossRows(int pointsPerRow, int rows, int& result);

// EvalBezierPatchAtStep (geometry/patch.h) at BezierStep, read once per call.
int EvalBezierPatch(int r0, int r1, int r2, int r3, int c0, int c1, int c2, int c3);

}  // namespace selkirn
