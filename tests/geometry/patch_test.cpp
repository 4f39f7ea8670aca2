// Bicubic patch sampling into the patch sample grid.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/bezier.h"
#include "geometry/patch.h"
#include "model/net_settings.h"
#include "model/tables.h"

namespace selkirn {
namespace {

// A curved net: control (i, j) at (j, sin-like bump, i).
Point3 NetPoint(int i, int j) {
  return {static_cast<float>(j) * 1.5f, static_cast<float>((i * 7 + j * 3) % 5) * 0.37f,
          static_cast<float>(i) - 0.25f * static_cast<float>(j)};
}

void FillNet(int rows, int columns) {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) PatchControlGrid(i, j) = NetPoint(i, j);
}

void ExpectSame(const Point3& a, const Point3& b) {
  EXPECT_EQ(a.X, b.X); EXPECT_EQ(a.Y, b.Y); EXPECT_EQ(a.Z, b.Z);
}

TEST(BezierPatch, SamplesSixBySixAtTheDefaultStepFromCornerToCorner) {
  FillNet(4, 4);
  EXPECT_EQ(EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 1, 2, 3, 4), 6);
  ExpectSame(PatchSampleGrid(1, 1), PatchControlGrid(1, 1));
  const Point3 end = PatchSampleGrid(6, 6), corner = PatchControlGrid(4, 4);
  EXPECT_NEAR(end.X, corner.X, 1e-5); EXPECT_NEAR(end.Y, corner.Y, 1e-5); EXPECT_NEAR(end.Z, corner.Z, 1e-5);
}

TEST(BezierPatch, TheFirstSampleRowAndColumnAreTheEdgeCurves) {
  FillNet(4, 4);
  EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 1, 2, 3, 4);
  auto edge = [](auto point) {  // the curve through four net points, sampled at 0.2
    for (int k = 0; k < 4; ++k) {
      const Point3 p = point(k);
      CurveCtrlX(k + 1) = p.X, CurveCtrlY(k + 1) = p.Y, CurveCtrlZ(k + 1) = p.Z;
    }
    std::vector<Point3> out;
    SampleBezierCurve(4, CurveShape::Open, 0.2f, [&](double x, double y, double z) {
      out.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    });
    return out;
  };
  const auto row = edge([](int k) { return PatchControlGrid(1, k + 1); });
  const auto column = edge([](int k) { return PatchControlGrid(k + 1, 1); });
  for (int n = 1; n <= 6; ++n) {
    ExpectSame(PatchSampleGrid(1, n), row[n - 1]);
    ExpectSame(PatchSampleGrid(n, 1), column[n - 1]);
  }
}

TEST(BezierPatch, SampleCountFollowsTheStepAndEntriesBeyondItAreKept) {
  FillNet(4, 4);
  const Point3 marker{9, 9, 9};
  PatchSampleGrid(0, 0) = PatchSampleGrid(4, 1) = PatchSampleGrid(1, 4) = marker;
  EXPECT_EQ(EvalBezierPatchAtStep(0.5f, 1, 2, 3, 4, 1, 2, 3, 4), 3);
  ExpectSame(PatchSampleGrid(0, 0), marker);
  ExpectSame(PatchSampleGrid(4, 1), marker);
  ExpectSame(PatchSampleGrid(1, 4), marker);
  EXPECT_EQ(EvalBezierPatchAtStep(0.25f, 1, 2, 3, 4, 1, 2, 3, 4), 5);
  EXPECT_EQ(EvalBezierPatchAtStep(0.1f, 1, 2, 3, 4, 1, 2, 3, 4), 11);
}

TEST(BezierPatch, ReadsBezierStepOncePerCall) {
  FillNet(4, 4);
  BezierStep = 0.5f;
  EXPECT_EQ(EvalBezierPatch(1, 2, 3, 4, 1, 2, 3, 4), 3);
  BezierStep = 0.2f;
  EXPECT_EQ(EvalBezierPatch(1, 2, 3, 4, 1, 2, 3, 4), 6);
}

TEST(BezierPatch, AFlatPatchGivesItsPointEverywhere) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) PatchControlGrid(i, j) = {2.5f, -1, 0.75f};
  EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 1, 2, 3, 4);
  for (int m = 1; m <= 6; ++m)
    for (int n = 1; n <= 6; ++n) {
      EXPECT_FLOAT_EQ(PatchSampleGrid(m, n).X, 2.5f);
      EXPECT_FLOAT_EQ(PatchSampleGrid(m, n).Y, -1);
      EXPECT_FLOAT_EQ(PatchSampleGrid(m, n).Z, 0.75f);
    }
}

TEST(BezierPatch, NeighboursMeetOnTheirSharedKnotColumnAndARingClosesOnColumnOne) {
  FillNet(4, 7);
  EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 1, 2, 3, 4);
  std::vector<Point3> lastColumn;
  for (int m = 1; m <= 6; ++m) lastColumn.push_back(PatchSampleGrid(m, 6));
  EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 4, 5, 6, 7);
  for (int m = 1; m <= 6; ++m) {
    EXPECT_NEAR(PatchSampleGrid(m, 1).X, lastColumn[m - 1].X, 1e-5);
    EXPECT_NEAR(PatchSampleGrid(m, 1).Y, lastColumn[m - 1].Y, 1e-5);
    EXPECT_NEAR(PatchSampleGrid(m, 1).Z, lastColumn[m - 1].Z, 1e-5);
  }
  EvalBezierPatchAtStep(0.2f, 1, 2, 3, 4, 5, 6, 7, 1);  // the closing patch ends on column 1
  EXPECT_NEAR(PatchSampleGrid(1, 6).X, PatchControlGrid(1, 1).X, 1e-5);
}

}  // namespace
}  // namespace selkirn
