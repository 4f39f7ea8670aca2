#include "render/flat_fill.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "render/clipping.h"
#include "render/depth_buffer.h"
#include "render/pixel_ray.h"
#include "render/render_tables.h"
#include "render/render_target.h"
#include "render/scanline.h"

namespace selkirn {

namespace {

// Rays closer than this to the plane (|n.u|, n not normalised) leave their pixel alone.
constexpr double kGrazing = 0.005;

}  // namespace

void ClipAndFillFlatPolygon(double& r, double& g, double& b, Point3* points, int& count, int lastIndex) {
  r = std::min(r, 255.0), g = std::min(g, 255.0), b = std::min(b, 255.0);
  const float xmax = RenderWidth, ymax = RenderHeight;
  if (count < 2) return;
  // Dropped only when every vertex lies beyond one same edge: a polygon
  // whose corners lie off different edges can still cover the area.
  int16_t common = 0xF;
  for (int i = 1; i <= count && common; ++i) {
    int16_t code;
    ComputeScreenOutcode(points[i].X, points[i].Y, 2, 2, xmax, ymax, code);
    common &= code;
  }
  if (common) return;
  ClipPolygonToScreen(2, 2, xmax, ymax, count, points, lastIndex);
  FillPolygonFlat(r, g, b, points, count);
}

void FillPolygonFlat(double r, double g, double b, const Point3* points, int count) {
  RenderTarget target(/*copyPen=*/true);
  if (count < 1) return;
  float ymin = points[1].Y, ymax = points[1].Y;
  for (int i = 2; i <= count; ++i) ymin = std::min(ymin, points[i].Y), ymax = std::max(ymax, points[i].Y);
  const CameraPlane plane = PlaneThrough(CameraCorners(1), CameraCorners(2), CameraCorners(3));
  if (plane.D == 0) return;  // the plane passes through the eye
  const PixelRays rays{PerspCentreX, PerspCentreY, ProjectionZoom, ProjectionDistance};
  const int red = RoundChannel(r), green = RoundChannel(g), blue = RoundChannel(b);
  float* x = &CrossingX(0);

  for (double y = FirstScanRow(ymin); y < ymax; y += 1) {
    const int n = PolygonCrossings(points, count, y);
    SortPolygonCrossings(n);
    const int iy = DepthRow(y);
    for (int i = 0; i + 1 < n; i += 2) {
      for (double px = FirstSpanColumn(x[i]); px < x[i + 1]; px += 1) {
        double ux, uy, uz;
        rays.Through(px, y, ux, uy, uz);
        const double nu = plane.A * ux + plane.B * uy + plane.C * uz;
        if (-kGrazing < nu && nu < kGrazing) continue;
        const double t = -plane.D / nu;
        target.ShowDistance(t);
        const float depth = float(t * uz);
        float& cell = DepthCell(DepthColumn(px), iy);
        if (depth > 0 && cell >= depth) {
          target.SetPoint(px, y, red, green, blue);
          cell = depth;
          target.ShowDepth(depth);
        }
      }
    }
  }
}

}  // namespace selkirn
