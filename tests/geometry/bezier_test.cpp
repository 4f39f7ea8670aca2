// Cubic Bezier weights, segments and the sampling loop's counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/bezier.h"

namespace selkirn {
namespace {

struct Sample {
  double x, y, z;
};

// Fills CurveCtrl 1..n with distinct points (control i at (i, i*i, -i)).
void FillCurve(int n) {
  for (int i = 1; i <= n; ++i) {
    CurveCtrlX(i) = i;
    CurveCtrlY(i) = i * i;
    CurveCtrlZ(i) = -i;
  }
}

std::vector<Sample> Sampled(int n, CurveShape shape, double step) {
  std::vector<Sample> out;
  SampleBezierCurve(n, shape, step, [&](double x, double y, double z) { out.push_back({x, y, z}); });
  return out;
}

TEST(CubicBernstein, WeightsAtTheEndsAndTheMiddle) {
  double b0, b1, b2, b3;
  EvalCubicBernstein(0, b0, b1, b2, b3);
  EXPECT_EQ(b0, 1); EXPECT_EQ(b1, 0); EXPECT_EQ(b2, 0); EXPECT_EQ(b3, 0);
  EvalCubicBernstein(0.5, b0, b1, b2, b3);
  EXPECT_EQ(b0, 0.125); EXPECT_EQ(b1, 0.375); EXPECT_EQ(b2, 0.375); EXPECT_EQ(b3, 0.125);
  EvalCubicBernstein(1, b0, b1, b2, b3);
  EXPECT_EQ(b0, 0); EXPECT_EQ(b1, 0); EXPECT_EQ(b2, 0); EXPECT_EQ(b3, 1);
}

TEST(BezierSegment, EndsExactlyAtItsKnots) {
  FillCurve(9);
  double b0, b1, b2, b3, x, y, z;
  EvalCubicBernstein(0, b0, b1, b2, b3);
  EvalBezierSegment(b0, b1, b2, b3, x, y, z, 4);
  EXPECT_EQ(x, 4); EXPECT_EQ(y, 16); EXPECT_EQ(z, -4);
  EvalCubicBernstein(1, b0, b1, b2, b3);
  EvalBezierSegment(b0, b1, b2, b3, x, y, z, 4);
  EXPECT_EQ(x, 7); EXPECT_EQ(y, 49); EXPECT_EQ(z, -7);
  EvalClosingBezierSegment(b0, b1, b2, b3, x, y, z, 7);  // controls 7, 8, 9 and 1
  EXPECT_EQ(x, 1); EXPECT_EQ(y, 1); EXPECT_EQ(z, -1);
  EvalCubicBernstein(0.5, b0, b1, b2, b3);
  EvalClosingBezierSegment(b0, b1, b2, b3, x, y, z, 7);
  EXPECT_EQ(x, 0.125 * 7 + 0.375 * 8 + 0.375 * 9 + 0.125 * 1);
}

// The parameter values per segment hinge on the 32-bit step widened to a
// double and summed against 1.05.
TEST(BezierSampling, CountsAndLastParameterPerStep) {
  struct Case {
    float step;
    int samples;
    double lastT;
  };
  const Case cases[] = {
      {0.1f, 11, 1.0000000149011612}, {0.2f, 6, 1.0000000149011612}, {0.25f, 5, 1},
      {0.3f, 4, 0.9000000357627869},  {0.35f, 4, 1.0499999821186066}, {0.4f, 3, 0.800000011920929},
      {0.5f, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    std::vector<double> ts;
    ForEachBezierParameter(c.step, [&](double t) { ts.push_back(t); });
    ASSERT_EQ(static_cast<int>(ts.size()), c.samples);
    EXPECT_EQ(ts.front(), 0);
    EXPECT_EQ(ts.back(), c.lastT);
    EXPECT_EQ(BezierSamplesPerSegment(c.step), c.samples);
  }
}

// Summed in single precision the same steps can end elsewhere: 0.15 reaches
// 1.05 (as a float) in seven steps, where the double sum stops at 0.9.
TEST(BezierSampling, AParameterSummedInSinglePrecision) {
  struct Case {
    float step;
    int samples;
    double lastT;
  };
  const Case cases[] = {{0.2f, 6, 1}, {0.15f, 8, 1.0499999523162842}, {0.3f, 4, 0.9000000357627869}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    std::vector<double> ts;
    ForEachBezierParameter<float>(c.step, [&](double t) { ts.push_back(t); });
    ASSERT_EQ(static_cast<int>(ts.size()), c.samples);
    EXPECT_EQ(ts.back(), c.lastT);
  }
  EXPECT_EQ(BezierSamplesPerSegment(0.15f), 7);
  FillCurve(7);
  int samples = 0;
  SampleBezierCurve<float>(7, CurveShape::Open, 0.15f, [&](double, double, double) { ++samples; });
  EXPECT_EQ(samples, 16);
}

TEST(BezierSampling, OpenAndClosedCurvesAtTheDefaultStep) {
  FillCurve(10);
  EXPECT_EQ(Sampled(10, CurveShape::Open, 0.2f).size(), 18u);  // 4 knots: 6 (m - 1)
  const auto closed = Sampled(9, CurveShape::Closed, 0.2f);     // 3 knots: 6 m
  ASSERT_EQ(closed.size(), 18u);
  EXPECT_EQ(closed[12].x, 7);                                   // the closing segment starts at 7
  EXPECT_NEAR(closed.back().x, 1, 1e-6);                        // and returns to control 1
  // A ring that repeats its first knot (3m - 2 controls) has no closing case.
  EXPECT_EQ(Sampled(7, CurveShape::Closed, 0.2f).size(), 12u);
  // Consecutive segments share their knot.
  const auto open = Sampled(10, CurveShape::Open, 0.2f);
  EXPECT_NEAR(open[5].x, open[6].x, 1e-6);
}

TEST(BezierSampling, AStepOf035SamplesBeyondTheEndKnot) {
  FillCurve(4);
  const auto s = Sampled(4, CurveShape::Open, 0.35f);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_GT(s.back().x, 4);  // x(t) = 1 + 3t, past t = 1
  EXPECT_NEAR(s.back().x, 1 + 3 * 1.0499999821186066, 1e-12);
}

TEST(BezierSampling, ControlIndexZeroIsNeverRead) {
  FillCurve(9);
  CurveCtrlX(0) = CurveCtrlY(0) = CurveCtrlZ(0) = std::numeric_limits<double>::quiet_NaN();
  for (const Sample& s : Sampled(9, CurveShape::Closed, 0.2f)) EXPECT_FALSE(std::isnan(s.x + s.y + s.z));
}

TEST(BezierSampling, AStepThatWouldNeverEndOrOverflowTheGridsIsHeldAtTheFinestStep) {
  const int finest = BezierSamplesPerSegment(kMinBezierStep);
  EXPECT_LE(finest, 200);
  for (double step : {0.0, -0.2, 1e-9, 0.001, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(BezierSamplesPerSegment(step), finest) << step;
  }
  EXPECT_EQ(BezierSamplesPerSegment(std::numeric_limits<double>::infinity()), 1);
}

}  // namespace
}  // namespace selkirn
