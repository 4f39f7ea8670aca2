// Drawing speed of a picture the size of the render window's (917 x 517):
// the renderer sets about half a million pixels per frame one PSet at a
// time, and the views draw their wireframes as lines. Items are pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"

namespace selkirn::platform {
namespace {

constexpr int kWidth = 917, kHeight = 517;

Canvas RenderPicture(int16_t drawMode) {
  Canvas c;
  c.Resize(kWidth, kHeight);
  c.DrawMode = drawMode;
  return c;
}

void BM_PSet(benchmark::State& state) {
  Canvas c = RenderPicture(int16_t(state.range(0)));
  int64_t pixels = 0;
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) c.PSet(float(x), float(y), RGB(x, y, x ^ y));
    pixels += int64_t(kWidth) * kHeight;
    benchmark::DoNotOptimize(c.Pixels().data());
  }
  state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_PSet)->Arg(DrawCopyPen)->Arg(DrawXorPen);

// Lines of every direction and length inside the picture, as a wireframe.
void BM_Line(benchmark::State& state) {
  Canvas c = RenderPicture(int16_t(state.range(0)));
  struct Segment {
    float x1, y1, x2, y2;
  };
  std::vector<Segment> lines;
  int64_t perRound = 0;  // pixels: the longer side of each line, its end excluded
  uint32_t seed = 12345;
  const auto next = [&](int range) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(range));
  };
  for (int i = 0; i < 1000; ++i) {
    const int x1 = next(kWidth), y1 = next(kHeight), x2 = next(kWidth), y2 = next(kHeight);
    lines.push_back({float(x1), float(y1), float(x2), float(y2)});
    perRound += std::max({std::abs(x2 - x1), std::abs(y2 - y1), 1});
  }
  int64_t pixels = 0;
  for (auto _ : state) {
    for (const Segment& s : lines) c.Line(s.x1, s.y1, s.x2, s.y2, RGB(0, 255, 0));
    pixels += perRound;
    benchmark::DoNotOptimize(c.Pixels().data());
  }
  state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_Line)->Arg(DrawCopyPen)->Arg(DrawXorPen);

}  // namespace
}  // namespace selkirn::platform
