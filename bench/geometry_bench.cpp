// Evaluating the nets and patches of a large Bezier solid.
//
// The evaluated net has 259 by 259 control points (87 by 87 knots: 3 * 87 - 2,
// the largest net of whole segments within 260 control points per line):
//   BM_SampleNetCurves  every control row and column as a curve at step 0.2,
//                       as the orthographic views draw them
//   BM_EvalNetPatches   every one of its 86 by 86 patches at step 0.2, each
//                       copied into the patch grid as a renderer does
// Building goes through the anchor arrays, which hold 200 control rows, so
// the largest net the makers build is 67 by 67 knots (199 by 199 controls):
//   BM_BuildSolidNet    both handle passes, the copies between them and the
//                       patch interior points
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/handles.h"
#include "geometry/net_arrays.h"
#include "geometry/patch.h"
#include "geometry/patch_interior.h"
#include "geometry/point3.h"
#include "model/net_settings.h"
#include "model/tables.h"

namespace selkirn {
namespace {

// A wavy sheet.
Point3 Surface(float u, float v) {
  return {u * 2.0f, 10.0f * std::sin(0.3f * u) * std::cos(0.2f * v), v * 2.0f};
}

// ---- evaluation of a 259 by 259 net -------------------------------------------

constexpr int kControls = 259;

struct Net {
  std::vector<Point3> points = std::vector<Point3>(kControls * kControls);
  Point3& operator()(int r, int c) { return points[(r - 1) * kControls + (c - 1)]; }
};

// Control points on the sheet, a third of a knot step apart.
Net MakeNet() {
  Net net;
  for (int r = 1; r <= kControls; ++r)
    for (int c = 1; c <= kControls; ++c)
      net(r, c) = Surface(static_cast<float>(c + 2) / 3, static_cast<float>(r + 2) / 3);
  return net;
}

void BM_SampleNetCurves(benchmark::State& state) {
  Net net = MakeNet();
  const double step = 0.2f;
  double sum = 0;
  for (auto _ : state) {
    for (int line = 1; line <= kControls; ++line) {
      for (bool alongRow : {true, false}) {
        for (int i = 1; i <= kControls; ++i) {
          const Point3& p = alongRow ? net(line, i) : net(i, line);
          CurveCtrlX(i) = p.X, CurveCtrlY(i) = p.Y, CurveCtrlZ(i) = p.Z;
        }
        SampleBezierCurve(kControls, CurveShape::Open, step,
                          [&](double x, double y, double z) { sum += x + y + z; });
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kControls * (kControls / 3) * 6);  // samples
}
BENCHMARK(BM_SampleNetCurves)->Unit(benchmark::kMillisecond);

void BM_EvalNetPatches(benchmark::State& state) {
  Net net = MakeNet();
  const double step = 0.2f;
  for (auto _ : state) {
    for (int r = 1; r <= kControls - 3; r += 3) {
      for (int c = 1; c <= kControls - 3; c += 3) {
        for (int k = 0; k < 4; ++k)
          for (int l = 0; l < 4; ++l) PatchControlGrid(k + 1, l + 1) = net(r + k, c + l);
        EvalBezierPatchAtStep(step, 1, 2, 3, 4, 1, 2, 3, 4);
      }
    }
    benchmark::DoNotOptimize(PatchSampleGrid(6, 6));
  }
  state.SetItemsProcessed(state.iterations() * (kControls / 3) * (kControls / 3));  // patches
}
BENCHMARK(BM_EvalNetPatches)->Unit(benchmark::kMillisecond);

// ---- building the largest net ---------------------------------------------------

constexpr int kBuildKnots = 67;

void BM_BuildSolidNet(benchmark::State& state) {
  HandleFactorAfter = 1.25f;
  HandleFactorBefore = 0.8f;
  for (auto _ : state) {
    for (int r = 1; r <= kBuildKnots; ++r) {
      for (int p = 1; p <= kBuildKnots; ++p) {
        const Point3 q = Surface(static_cast<float>(p), static_cast<float>(r));
        NetAnchorX(r, p) = q.X, NetAnchorY(r, p) = q.Y, NetAnchorZ(r, p) = q.Z;
      }
    }
    int rows = 0, columns = 0;
    BuildBezierHandlesAlongRows(kBuildKnots, kBuildKnots, rows);
    CopyRowPassToAnchors(rows, kBuildKnots);
    BuildBezierHandlesAcrossRows(kBuildKnots, rows, columns);
    CopyFullNetToAnchors(rows, columns);
    BuildPatchInteriorPoints(columns, rows, kBuildKnots);
    benchmark::DoNotOptimize(NetAnchorX(rows, columns));
  }
}
BENCHMARK(BM_BuildSolidNet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selkirn
