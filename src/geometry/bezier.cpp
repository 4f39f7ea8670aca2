/*
 * Evaluates cubic Bezier segments over control points held in three shared coordinate tables,
 * which must be filled first. EvalCubicBernstein turns a parameter into four weights, and the
 * segment functions apply that one set to x, y and z alike.
 */
#include "geometry/bezier.h"

#include "platform/state_reset.h"

namespace selkirn {

platform::Table<double, kCurveCtrlLast + 1> CurveCtrlX;
platform::Table<double, kCurveCtrlLast + 1> CurveCtrlY;
platform::Table<double, kCurveCtrlLast + 1> CurveCtrlZ;
SELKIRN_STATE(CurveCtrlX, CurveCtrlY, CurveCtrlZ);

// The weights sum to 1 up to rounding: t = 0.5 gives 0.125, 0.375, 0.375, 0.125.
void EvalCubicBernstein(double t, double& b0, double& b1, double& b2, double& b3) {
  const double u = 1 - t;
  b0 = u * u * u;
  b1 = 3 * t * (u * u);
  b2 = 3 * (t * t) * u;
  b3 = t * t * t;
}

namespace {

// ((B0 P0 + B1 P1) + B2 P2) + B3 P3, added left to right.
double Combine(double b0, double b1, double b2, double b3, double p0, double p1, double p2,
               double p3) {
  return ((b0 * p0 + b1 * p1) + b2 * p2) + b3 * p3;
}

}  // namespace

void EvalBezierSegment(double b0, double b1, double b2, double b3, double& x, double& y,
                       double& z, int k) {
  x = Combine(b0, b1, b2, b3, CurveCtrlX(k), CurveCtrlX(k + 1), CurveCtrlX(k + 2), CurveCtrlX(k + 3));
  y = Combine(b0, b1, b2, b3, CurveCtrlY(k), CurveCtrlY(k + 1), CurveCtrlY(k + 2), CurveCtrlY(k + 3));
  z = Combine(b0, b1, b2, b3, CurveCtrlZ(k), CurveCtrlZ(k + 1), CurveCtrlZ(k + 2), CurveCtrlZ(k + 3));
}

// Slot 1 serves as the fourth point, so the curve ends exactly on the first point: k = 4 reads
// slots 4, 5, 6 and 1.
void EvalClosingBezierSegment(double b0, double b1, double b2, double b3, double& x, double& y,
                              double& z, int k) {
  x = Combine(b0, b1, b2, b3, CurveCtrlX(k), CurveCtrlX(k + 1), CurveCtrlX(k + 2), CurveCtrlX(1));
  y = Combine(b0, b1, b2, b3, CurveCtrlY(k), CurveCtrlY(k + 1), CurveCtrlY(k + 2), CurveCtrlY(1));
  z = Combine(b0, b1, b2, b3, CurveCtrlZ(k), CurveCtrlZ(k + 1), CurveCtrlZ(k + 2), CurveCtrlZ(1));
}

double GuardedBezierStep(double step) {
  return step >= kMinBezierStep ? step : kMinBezierStep;  // also catches NaN
}

int BezierSamplesPerSegment(double step) {
  int count = 0;
  // Counting the walk itself, not dividing by the step, keeps the count equal to the parameters it
  // visits.
  ForEachBezierParameter(step, [&](double) { ++count; });
  return count;
}

}  // namespace selkirn
