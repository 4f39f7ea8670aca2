// The camera symbol's drag step (erase and draw in the three views) and the
// fly path's sampling of a long line with its drawing.
#include <benchmark/benchmark.h>

#include "bench_model.h"
#include "camera/fly_path.h"
#include "camera/view_cone.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/document_defaults.h"

namespace selkirn::bench {
namespace {

void BM_ViewConeDragStep(benchmark::State& state) {
  BuildBenchModel("camera", KindOpenLine);
  InitDocumentDefaults();
  for (auto _ : state) {
    DrawViewConeEyeFixedTop();  // erase
    CameraAngle2 = CameraAngle2 + 1;
    ViewAngleY = -CameraAngle2;
    DrawViewConeEyeFixedTop();  // draw
  }
}
BENCHMARK(BM_ViewConeDragStep);

// A line of 40 points: 13 segments of 60 samples, 780 in all.
void BM_BuildFlyPath(benchmark::State& state) {
  BuildBenchModel("camera", KindOpenLine);
  const int32_t row = 2;
  PointCountOf(row) = 40;
  for (auto _ : state) benchmark::DoNotOptimize(BuildFlyPathFromLine(row, 1.0 / 60));
  state.counters["samples"] = FlyPath(0).Z;
}
BENCHMARK(BM_BuildFlyPath);

}  // namespace
}  // namespace selkirn::bench
