#include "geometry/patch.h"

#include "geometry/bezier.h"
#include "platform/state_reset.h"

namespace selkirn {

platform::Table2<Point3, kPatchGridLast + 1, kPatchGridLast + 1> PatchControlGrid;
platform::Table2<Point3, kPatchGridLast + 1, kPatchGridLast + 1> PatchSampleGrid;
SELKIRN_STATE(PatchControlGrid, PatchSampleGrid);

namespace {

struct Weights {
  double w[4];
};

Weights WeightsAt(double t) {
  Weights b;
  EvalCubicBernstein(t, b.w[0], b.w[1], b.w[2], b.w[3]);
  return b;
}

// One coordinate of a sample: the four column curves along u, then v across
// them, each sum added left to right in doubles.
float SampleCoordinate(const double (&p)[4][4], const Weights& u, const Weights& v) {
  double curve[4];
  for (int l = 0; l < 4; ++l) {
    curve[l] = ((p[0][l] * u.w[0] + p[1][l] * u.w[1]) + p[2][l] * u.w[2]) + p[3][l] * u.w[3];
  }
  return static_cast<float>(((v.w[0] * curve[0] + v.w[1] * curve[1]) + v.w[2] * curve[2]) +
                            v.w[3] * curve[3]);
}

}  // namespace

int EvalBezierPatchAtStep(double step, int r0, int r1, int r2, int r3, int c0, int c1, int c2,
                          int c3) {
  // The 16 control points, read once (and checked before anything is written).
  const int rows[4] = {r0, r1, r2, r3};
  const int cols[4] = {c0, c1, c2, c3};
  double px[4][4], py[4][4], pz[4][4];
  for (int k = 0; k < 4; ++k) {
    for (int l = 0; l < 4; ++l) {
      const Point3& q = PatchControlGrid(rows[k], cols[l]);
      px[k][l] = q.X, py[k][l] = q.Y, pz[k][l] = q.Z;
    }
  }
  int m = 0, samples = 0;
  ForEachBezierParameter(step, [&](double u) {
    ++m;
    const Weights wu = WeightsAt(u);
    int n = 0;
    ForEachBezierParameter(step, [&](double v) {
      ++n;
      const Weights wv = WeightsAt(v);
      PatchSampleGrid(m, n) = Point3{SampleCoordinate(px, wu, wv), SampleCoordinate(py, wu, wv),
                                     SampleCoordinate(pz, wu, wv)};
    });
    samples = n;
  });
  return samples;
}

}  // namespace selkirn
