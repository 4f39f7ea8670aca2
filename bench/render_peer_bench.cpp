// The renderer against a peer: one scene of 20,160 lit, depth-tested
// triangles (two wavy sheets crossing each other in front of the eye) drawn
// on a 917 by 517 picture through the renderer's shaded fill, and the same
// triangles at the same screen places through Mesa's off-screen software
// OpenGL with the depth test and smooth shading, on one thread.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "program/startup.h"
#include "model/tables.h"
#include "platform/testing.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/render_tables.h"
#include "render/render_target.h"
#include "render/shaded_fills.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace {

using namespace selkirn;

constexpr int kWidth = 917, kHeight = 517;
constexpr double kDistance = 300;  // F, with zoom 1

struct Vertex {
  Point3 camera;  // camera space, z forward
  Point3 normal;  // unit, toward the eye
  float sx = 0, sy = 0;  // on the picture
};

// Two sheets of 72 by 70 cells, two triangles a cell.
std::vector<Vertex> BuildTriangles() {
  std::vector<Vertex> out;
  const auto sheet = [&](int which) {
    const int nx = 72, ny = 70;
    const auto at = [&](int i, int j) {
      const double x = -420 + 840.0 * i / nx, y = -240 + 480.0 * j / ny;
      const double z = which == 0 ? 600 + 60 * std::sin(x / 50) : 620 + 60 * std::cos(y / 40);
      const double dzdx = which == 0 ? 60 * std::cos(x / 50) / 50 : 0;
      const double dzdy = which == 0 ? 0 : -60 * std::sin(y / 40) / 40;
      const double len = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1);
      Vertex v;
      v.camera = {float(x), float(y), float(z)};
      v.normal = {float(dzdx / len), float(dzdy / len), float(-1 / len)};
      v.sx = float(PerspCentreX + kDistance * x / z);
      v.sy = float(PerspCentreY - kDistance * y / z);
      return v;
    };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const Vertex a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
        out.insert(out.end(), {a, b, c, a, c, d});
      }
  };
  sheet(0);
  sheet(1);
  return out;
}

void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  const auto home = std::filesystem::temp_directory_path() / "selkirn-render-peer-bench";
  std::filesystem::create_directories(home);
  ::setenv("SELKIRN_DRIVE_C", home.c_str(), 1);
  platform::testing::Reset();
  StartProgram();
  ProjectionDistance = kDistance, ProjectionZoom = 1, RenderScale = 1, WorldScale = 1, DepthTestOn = 1;
  LightSettings(1) = 200.0, LightSettings(2) = 500.0, LightSettings(3) = -1000.0;
  SetPerspCentreFromRenderPicture();
  PrepareLightDirection();
}

// One frame as a render run draws it: the progress texts held for the run.
void RenderWithSelkirn(const std::vector<Vertex>& triangles) {
  const ProgressTextsHeld run;
  Form4.Picture1.Cls();
  for (int x = 1; x <= kWidth; ++x)
    for (int y = 1; y <= kHeight; ++y) DepthBuffer(x, y) = kDepthFar;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    for (int k = 0; k < 3; ++k) {
      const Vertex& v = triangles[t + size_t(k)];
      ProjectedCorners(k) = {v.sx, v.sy, v.camera.Z};
      CameraCorners(k) = v.camera;
      CornerNormals(k) = v.normal;
      CornerEyeVectors(k) = UnitVector(-v.camera.X, -v.camera.Y, -v.camera.Z);
    }
    CameraCorners(3) = CameraCorners(1);  // the fill takes its plane through corners 2, 3 and 0
    FillPolygonShaded(200, 150, 100, 2);
  }
}

void BM_PeerSceneSelkirn(benchmark::State& state) {
  StartOnce();
  const std::vector<Vertex> triangles = BuildTriangles();
  for (auto _ : state) RenderWithSelkirn(triangles);
  int64_t lit = 0;
  for (uint32_t p : Form4.Picture1.Pixels()) lit += p != 0;
  state.counters["triangles"] = double(triangles.size() / 3);
  state.counters["lit_pixels"] = double(lit);
}
BENCHMARK(BM_PeerSceneSelkirn)->Unit(benchmark::kMillisecond);

void BM_PeerSceneMesa(benchmark::State& state) {
  StartOnce();
  const std::vector<Vertex> triangles = BuildTriangles();
  ::setenv("LP_NUM_THREADS", "0", 1);  // one thread, like the renderer
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
  std::vector<unsigned char> buffer(size_t(kWidth) * kHeight * 4);
  if (!context || !OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) {
    state.SkipWithError("no off-screen GL context");
    return;
  }
  std::vector<float> positions, normals;
  for (const Vertex& v : triangles) {
    positions.insert(positions.end(), {v.sx, v.sy, -v.camera.Z});
    normals.insert(normals.end(), {-v.normal.X, -v.normal.Y, v.normal.Z});
  }
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kWidth, kHeight, 0, 0, 2000);  // picture pixels; depth = distance
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat light[4] = {0.2f, -0.5f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glEnable(GL_COLOR_MATERIAL);
  glColor3ub(200, 150, 100);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, positions.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(triangles.size()));
    glFinish();
  }
  int64_t lit = 0;
  for (size_t i = 0; i < buffer.size(); i += 4) lit += (buffer[i] | buffer[i + 1] | buffer[i + 2]) != 0;
  state.counters["triangles"] = double(triangles.size() / 3);
  state.counters["lit_pixels"] = double(lit);
  OSMesaDestroyContext(context);
}
BENCHMARK(BM_PeerSceneMesa)->Unit(benchmark::kMillisecond);

}  // namespace
