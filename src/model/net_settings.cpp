/*
 * Binds the geometry's net steps to the program's settings. The handle factors and the curve step
 * are read at each call and nothing is cached, so a changed setting counts from the next call.
 */
#include "model/net_settings.h"

#include "model/tables.h"

namespace selkirn {

namespace {

HandleFactors CurrentFactors() { return {HandleFactorBefore, HandleFactorAfter}; }

}  // namespace

void BuildBezierHandlesAlongRows(int pointsPerRow, int rows, int& result) {
  BuildBezierHandlesAlongRows(pointsPerRow, rows, result, CurrentFactors());
}

void BuildBezierHandlesAcrossRows(int pointsPerRow, int rows, int& result) {
  BuildBezierHandlesAcrossRows(pointsPerRow, rows, result, CurrentFactors());
}

int EvalBezierPatch(int r0, int r1, int r2, int r3, int c0, int c1, int c2, int c3) {
  return EvalBezierPatchAtStep(BezierStep, r0, r1, r2, r3, c0, c1, c2, c3);
}

}  // namespace selkirn
