// The renderer's hot path on the render picture (917 by 517): each fill
// kind (flat, the three shaded, the three textured) over the whole picture
// and over a picture tiled with 8-pixel quads (items are pixels drawn), and
// one frame of a reference scene of polygon rows and Bezier solids (items
// are pixels drawn in the frame), and runs of the render window (実行) over
// the textured reference scene of the tests, one frame and two frames saved
// with their depth files (items are frames).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "program/startup.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "render/depth_buffer.h"
#include "render/flat_fill.h"
#include "render/form4.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "render/shaded_fills.h"
#include "render/textured_fills.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "geometry/matrix.h"
#include "render/inverse_camera_matrix.h"
#include "views/view_state.h"
#include "views/persp_rotation.h"
#include "render/frame_settings.h"
#include "render/render_run.h"
#include "tree/form43.h"
#include "../tests/support/render_scene.h"

namespace {

using namespace selkirn;

void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  const auto home = std::filesystem::temp_directory_path() / "selkirn-render-bench";
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  EyeX = EyeY = EyeZ = 0;
  ViewAngleX = ViewAngleY = ViewAngleZ = 0;
  ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
  ProjectionDistance = 300, ProjectionZoom = 1, RenderScale = 1, WorldScale = 1, DepthTestOn = 1;
  LightSettings(1) = 200.0, LightSettings(2) = 500.0, LightSettings(3) = 1000.0;
  LightSettings(7) = 5.0, LightSettings(8) = 0.0, LightSettings(9) = 0.0;
  SetPerspCentreFromRenderPicture();
  PrepareLightDirection();
}

void ClearFrame() {
  Form4.Picture1.Cls();
  for (int x = 1; x <= 917; ++x)
    for (int y = 1; y <= 517; ++y) DepthBuffer(x, y) = kDepthFar;
}

int64_t LitPixels() {
  int64_t n = 0;
  for (uint32_t p : Form4.Picture1.Pixels()) n += p != 0;
  return n;
}

// One screen quad on the camera plane z = 100 (normals slightly tilted so
// the lighting is not uniform), as the shaded fills take it.
void SetShadedQuad(float x0, float y0, float x1, float y1) {
  const Point3 screen[4] = {{x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100}};
  for (int k = 0; k < 4; ++k) {
    ProjectedCorners(k) = screen[k];
    CameraCorners(k) = {float(k == 1 || k == 2) * 10, float(k >= 2) * 10, 100};
    CornerNormals(k) = UnitVector(0.1 * k, -0.1 * k, 1);
    CornerEyeVectors(k) = {0, 0, 1};
  }
}

// Tiles of side `side` pixels over the picture, or one quad over it all (side 0).
template <class Fill>
void FillPicture(int side, Fill fill) {
  if (side == 0) return fill(1.5f, 1.5f, 916.5f, 516.5f);
  for (int y = 2; y + side <= 516; y += side)
    for (int x = 2; x + side <= 916; x += side) fill(float(x), float(y), float(x + side), float(y + side));
}

void BM_FlatFill(benchmark::State& state) {
  StartOnce();
  const int side = int(state.range(0));
  CameraCorners(1) = {0, 0, 100}, CameraCorners(2) = {10, 0, 100}, CameraCorners(3) = {0, 10, 100};
  const auto fill = [](float x0, float y0, float x1, float y1) {
    Point3 points[8] = {{}, {x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100}};
    int count = 4;
    double r = 200, g = 150, b = 100;
    ClipAndFillFlatPolygon(r, g, b, points, count, 7);
  };
  ClearFrame();
  FillPicture(side, fill);
  const int64_t perFrame = LitPixels();
  for (auto _ : state) FillPicture(side, fill);  // equal depths: every pixel is drawn again
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_FlatFill)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

template <void (*kFill)(double, double, double, int)>
void BM_ShadedFill(benchmark::State& state) {
  StartOnce();
  const int side = int(state.range(0));
  const auto fill = [](float x0, float y0, float x1, float y1) {
    SetShadedQuad(x0, y0, x1, y1);
    kFill(200, 150, 100, 3);
  };
  ClearFrame();
  FillPicture(side, fill);
  const int64_t perFrame = LitPixels();
  for (auto _ : state) FillPicture(side, fill);
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_ShadedFill<FillPolygonShaded>)->Name("BM_FillPolygonShaded")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedFill<FillPolygonPhong>)->Name("BM_FillPolygonPhong")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedFill<FillPolygonShadedNegated>)->Name("BM_FillPolygonShadedNegated")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// A 256 by 256 texture over the front paste range of the quads below, and
// the identity matrices of a camera looking down -Z.
void SetUpTexture() {
  MapWidth = MapHeight = 256;
  MapWidthInt = MapHeightInt = 256;
  MapPixels.assign(257 * 257, platform::kBlack);
  for (int r = 1; r <= 256; ++r)
    for (int c = 1; c <= 256; ++c) MapPixels[size_t(r) * 257 + size_t(c)] = platform::RGB(c, r, (c ^ r) & 255);
  MapPixelsWork = MapPixels;
  ActiveView = 2;
  MapKindCur = 1;
  MapBoxCentreX = MapBoxCentreY = 128;
  MapScaleH = MapScaleV = 0.8f;
  PasteCentreX = PasteCentreY = PasteCentreZ = 0;
  BuildInverseObjectRotationMatrix(0, 0, 0);
  BuildInverseCameraMatrix(0, 0, 0);
  RowOffsetX = RowOffsetY = RowOffsetZ = 0;
  CurrentRow = 1;
}

void BM_FillQuadTexturedBezier(benchmark::State& state) {
  StartOnce();
  SetUpTexture();
  const int side = int(state.range(0));
  const auto fill = [](float x0, float y0, float x1, float y1) {
    SetShadedQuad(x0, y0, x1, y1);
    FillQuadTexturedBezier(220, 220, 10, 3);
  };
  ClearFrame();
  FillPicture(side, fill);
  const int64_t perFrame = LitPixels();
  for (auto _ : state) FillPicture(side, fill);
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_FillQuadTexturedBezier)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

template <void (*kFill)(double, double, double, const Point3*, int)>
void BM_TexturedPolygon(benchmark::State& state) {
  StartOnce();
  SetUpTexture();
  const int side = int(state.range(0));
  CameraCorners(1) = {0, 0, 100}, CameraCorners(2) = CameraCorners(4) = {10, 0, 100};
  CameraCorners(3) = CameraCorners(7) = {0, 10, 100};
  const auto fill = [](float x0, float y0, float x1, float y1) {
    const Point3 points[5] = {{}, {x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100}};
    kFill(200, 150, 100, points, 4);
  };
  ClearFrame();
  FillPicture(side, fill);
  const int64_t perFrame = LitPixels();
  for (auto _ : state) FillPicture(side, fill);
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_TexturedPolygon<FillPolygonTexturedWrapped>)->Name("BM_FillPolygonTexturedWrapped")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexturedPolygon<FillPolygonTexturedAxial>)->Name("BM_FillPolygonTexturedAxial")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

// The reference scene: 300 polygon rows (hexagons at several depths, some
// overlapping) and 12 Bezier solids of 2 by 3 patches, wavy, by rows,
// columns and whole, in front of the eye.
void BuildScene() {
  int32_t row = 1;
  for (int i = 0; i < 300; ++i) {
    ++row;
    ElementRecord& e = ElementTable(row);
    e = ElementRecord{};
    e.ElementType = TypeElement;
    e.Colour = {float(50 + i % 200), 120, float(200 - i % 150)};
    e.Position = {float((i % 20) * 60 - 570), float((i / 20) * 40 - 300), float(-700 - (i % 7) * 40)};
    MemberKindOf(row) = KindClosedPolygon;
    PointCountOf(row) = 6;
    for (int k = 1; k <= 6; ++k) {
      const double a = k * 3.14159265358979 / 3;
      PointTable(row, k) = {float(40 * std::cos(a)), float(30 * std::sin(a)), float(5 * std::sin(2 * a))};
    }
  }
  for (int s = 1; s <= 12; ++s) {
    ++row;
    ElementRecord& e = ElementTable(row);
    e = ElementRecord{};
    e.ElementType = TypeBezierSolid;
    e.Colour = {180, float(60 + 10 * s), 90};
    e.Position = {float((s % 4) * 260 - 390), float((s / 4) * 200 - 200), -900};
    MemberKindOf(row) = KindBezierSolidNode;
    SolidNumberOf(row) = float(s);
    SolidRecord& r = SolidTable(s);
    r = SolidRecord{};
    r.Columns = 10, r.Rows = 7, r.FirstGridRow = float(7 * (s - 1) + 1), r.LastGridRow = float(7 * s), r.ShadeFactor = 1;
    for (int k = 1; k <= 7; ++k)
      for (int c = 1; c <= 10; ++c)
        ControlGrid(7 * (s - 1) + k, c) = {float(c * 22 - 120), float(k * 25 - 100), float(30 * std::sin(c * 0.7 + k))};
  }
  RowCount = float(row);
}

void RenderScene() {
  const int32_t last = int32_t(RowCount);
  for (int32_t row = 2; row <= last; ++row) {
    if (ElementTable(row).ElementType == TypeElement) {
      RenderPolygonRow(row);
      continue;
    }
    const int32_t solid = int32_t(SolidNumberOf(row));
    switch (solid % 3) {
      case 0: RenderBezierSolidByRows(row, solid); break;
      case 1: RenderBezierSolidByColumns(row, solid); break;
      default: RenderBezierSolidWhole(row, solid); break;
    }
  }
}

void BM_ReferenceFrame(benchmark::State& state) {
  StartOnce();
  BuildScene();
  ClearFrame();
  RenderScene();
  const int64_t perFrame = LitPixels();
  for (auto _ : state) {
    ClearFrame();
    RenderScene();
  }
  state.SetItemsProcessed(state.iterations() * perFrame);
  state.counters["pixels"] = double(perFrame);
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond);

// The textured scene of the tests, built afresh (its makers take new solid
// numbers and grid rows from the start).
void BuildTexturedScene() {
  RowCount = 1, RowCountVar = 1;
  SolidCounter = SolidCounterCopy = 0;
  LastUsedGridRow = 0;
  testing_support::BuildRenderScene();
}

// 実行 over the scene: arg 0 one frame, 1 two frames of an animation saved
// as pictures with their depth files.
void BM_RenderRun(benchmark::State& state) {
  StartOnce();
  BuildTexturedScene();
  const bool saved = state.range(0) == 1;
  AnimationOn = saved ? 1.0f : 0.0f;
  AnimationFrames = 2;
  FrameBaseName = "bench";
  DepthSaveOn = saved ? 1 : 0;
  DepthSaveWidth = 917, DepthSaveHeight = 517;
  for (auto _ : state) {
    ClearFrame();
    Form4.Command1.Click();
  }
  AnimationOn = 0;
  DepthSaveOn = 0;
  state.SetItemsProcessed(state.iterations() * (saved ? 2 : 1));
}
BENCHMARK(BM_RenderRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
