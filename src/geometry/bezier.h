// Cubic Bezier evaluation: weights, one point of a segment, and the sampling
// loop every curve of the program goes through.
//
// The current curve lives in CurveCtrlX/Y/Z at indices 1..n (0 unused),
// filled by the caller just before it evaluates. Knots stand at 1, 4, 7, ...
// (3j - 2), two handles between neighbouring knots. An open curve of m knots
// has 3m - 2 control points and segments k = 1, 4, ..., n - 3; a closed one
// has 3m and, in addition, the closing segment k = n - 2, which ends at
// control point 1.
//
// Sampling: within a segment t runs 0, s, 2s, ... (repeated 64-bit addition)
// while t <= 1.05. With the 32-bit default step 0.2 (0.2000000029802322 as a
// double) that is six samples, the last just above 1, so consecutive
// segments share their knot.
#pragma once
#include <cstdint>

#include "platform/table.h"

namespace selkirn {

inline constexpr int kCurveCtrlLast = 260;
extern platform::Table<double, kCurveCtrlLast + 1> CurveCtrlX;
extern platform::Table<double, kCurveCtrlLast + 1> CurveCtrlY;
extern platform::Table<double, kCurveCtrlLast + 1> CurveCtrlZ;

// B0 = (1-t)^3, B1 = 3t(1-t)^2, B2 = 3t^2(1-t), B3 = t^3; t is not clamped.
void EvalCubicBernstein(double t, double& b0, double& b1, double& b2, double& b3);
// The point of the segment starting at control index k (controls k..k+3).
void EvalBezierSegment(double b0, double b1, double b2, double b3, double& x, double& y,
                       double& z, int k);
// The point of the closing segment: controls k, k+1, k+2 and then 1.
void EvalClosingBezierSegment(double b0, double b1, double b2, double b3, double& x, double& y,
                              double& z, int k);

// ---- the sampling loop ------------------------------------------------------
inline constexpr double kBezierEndParameter = 1.05;
// The finest step whose samples (199 per side) still fit PatchSampleGrid.
// A step below it, zero, negative or not a number samples at this step:
// a loop must end and stay inside the grids, whatever the setting says.
inline constexpr double kMinBezierStep = 0.0053;

double GuardedBezierStep(double step);

// Calls visit(t) for t = 0, s, 2s, ... while t <= 1.05, the sum kept in
// Param: double, or float where a drawer sums it in single precision.
// Pass a 32-bit step as it is: it widens exactly.
template <class Param = double, class Visit>
void ForEachBezierParameter(double step, Visit&& visit) {
  const Param s = static_cast<Param>(GuardedBezierStep(step));
  for (Param t = 0; t <= kBezierEndParameter; t += s) visit(double{t});
}

// How many parameter values ForEachBezierParameter gives for this step.
int BezierSamplesPerSegment(double step);

enum class CurveShape { Open, Closed };

// Samples the curve in CurveCtrl 1..n segment by segment, calling
// sink(x, y, z) for each sample in drawing order, the parameter summed in
// Param (ForEachBezierParameter). A closed curve whose net repeats its first
// knot (3m - 2 controls) never reaches the closing case.
template <class Param = double, class Sink>
void SampleBezierCurve(int n, CurveShape shape, double step, Sink&& sink) {
  const int lastStart = shape == CurveShape::Open ? n - 3 : n - 2;
  for (int k = 1; k <= lastStart; k += 3) {
    const bool closing = shape == CurveShape::Closed && k == n - 2;
    ForEachBezierParameter<Param>(step, [&](double t) {
      double b0, b1, b2, b3, x, y, z;
      EvalCubicBernstein(t, b0, b1, b2, b3);
      if (closing) {
        EvalClosingBezierSegment(b0, b1, b2, b3, x, y, z, k);
      } else {
        EvalBezierSegment(b0, b1, b2, b3, x, y, z, k);
      }
      sink(x, y, z);
    });
  }
}

}  // namespace selkirn
