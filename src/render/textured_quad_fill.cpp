// The textured Bezier quad fill.
#include <algorithm>
#include <cmath>

#include "model/tables.h"
#include "render/depth_buffer.h"
#include "render/lighting.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render/pixel_ray.h"
#include "render/render_tables.h"
#include "render/render_target.h"
#include "render/scanline.h"
#include "render/textured_fills.h"

namespace selkirn {

namespace {

// The texture position of a model point by the paste view, for the plane
// paste (every view) and the wraps (the front view only).
void PlanePastePosition(TexelWalk& texel, const Point3& p, bool frontOnly) {
  const float ox = MapBoxCentreX, oy = MapBoxCentreY, sx = MapScaleH, sy = MapScaleV;
  switch (ActiveView) {
    case 1:
      if (frontOnly) return;
      texel.tx = TexelIndex(ox + sx * (p.X - PasteCentreX) + 0.5f);
      texel.ty = TexelIndex(oy + sy * (p.Z - PasteCentreZ));
      return;
    case 2:
      texel.tx = TexelIndex(ox + sx * (p.X - PasteCentreX) + 0.5f);
      texel.ty = TexelIndex(oy - sy * (p.Y - PasteCentreY));
      return;
    case 3:
      if (frontOnly) return;
      texel.tx = TexelIndex(ox - sx * (p.Z - PasteCentreZ) + 0.5f);
      texel.ty = TexelIndex(oy - sy * (p.Y - PasteCentreY));
      return;
    default:
      return;
  }
}

double SquaredNormal(const CameraPlane& p) { return p.A * p.A + p.B * p.B + p.C * p.C; }

// The plane of the quad through corners 0, 1 and 2; where 0 and 1 are one
// point (a quad at the pole of a sphere) those three give no plane, and
// 2, 3 and 0 are taken instead, so the pole is not left open.
CameraPlane QuadPlane() {
  const CameraPlane first = PlaneThrough(CameraCorners(0), CameraCorners(1), CameraCorners(2));
  const CameraPlane other = PlaneThrough(CameraCorners(2), CameraCorners(3), CameraCorners(0));
  constexpr double kNoPlane = 1e-6;  // squared ratio of the two triangles' areas
  return SquaredNormal(first) < kNoPlane * SquaredNormal(other) ? other : first;
}

}  // namespace

void FillQuadTexturedBezier(double, double, double, int n) {
  SetPerspCentreFromRenderPicture();
  RenderTarget target(/*copyPen=*/false);
  const int kind = ToIndex(MapKindCur);
  if (n < 0 || n > kCornerTableLast || kind < 1 || kind > 4) return;
  const bool planePaste = kind == 1;
  const CameraPlane plane = QuadPlane();
  if (plane.D == 0) return;  // through the eye: every depth would be 0
  double ymin = ProjectedCorners(0).Y, ymax = ymin;
  for (int i = 1; i <= n; ++i) ymin = std::min<double>(ymin, ProjectedCorners(i).Y), ymax = std::max<double>(ymax, ProjectedCorners(i).Y);

  const PixelRays rays{PerspCentreX, PerspCentreY, ProjectionZoom, ProjectionDistance};
  const double W = RenderWidth, H = RenderHeight;
  const int32_t row = ToIndex(CurrentRow);
  const Colour3 rowColour = IsTableRow(row) ? ElementTable(row).Colour : Colour3{};
  TexelWalk texel;
  ShadedCrossing crossings[kShadedCrossingLast + 1];
  ShadedEdges edges;
  ShadedEdgesOf(n, edges);

  for (double y = FirstScanRow(ymin); y < ymax; y += 1) {
    const int k = ShadedCrossings(edges, y, crossings);
    for (int s = 0; s + 1 < k; s += 2) {
      const ShadedCrossing& l = crossings[s];
      const ShadedCrossing& r = crossings[s + 1];
      const double xl = l.x, xr = r.x;
      const double w = xl == xr ? 0.1 : xr - xl;
      for (double x = FirstSpanColumn(xl); x < xr; x += 1) {
        double ux, uy, uz;
        rays.Through(x, y, ux, uy, uz);
        const double q = plane.A * ux + plane.B * uy + plane.C * uz;
        if (q == 0) break;  // parallel: the rest of the span is left
        const double t = std::fabs(plane.D / q);
        const float depth = float(t * uz);
        const Point3 p = ModelPointOfCameraPoint(t * ux, t * uy, t * uz, true, true);
        PlanePastePosition(texel, p, !planePaste);
        if (y <= 0) continue;

        // Off-picture pixels are skipped: a quad beyond the edge would
        // otherwise be drawn along column 1 or 2600.
        if (planePaste ? (x < 1 || x > W || y > H) : (x < 0 || x > kDepthBufferLastX || y > kDepthBufferLastY))
          continue;
        float& cell = DepthCell(int(x), int(y));
        if (!(cell >= depth)) continue;
        cell = depth;
        if (planePaste) target.ShowDistance(depth);
        if (texel.Take(MapPixels) && planePaste && texel.r == 0 && texel.g == 0 && texel.b == 255)
          texel.r = rowColour.R, texel.g = rowColour.G, texel.b = rowColour.B;  // the key shows the row's colour
        const double wl = xl + w - x, wr = x - xl, inverse = 1 / w;
        const Vec3d nrm = BlendScaled(l.normal, wl, r.normal, wr, inverse);
        const Vec3d eye = BlendScaled(l.eye, wl, r.eye, wr, inverse);
        ShadeColorSpecular16(float(nrm.x), float(nrm.y), float(nrm.z), float(eye.x), float(eye.y), float(eye.z),
                             LightDirX, LightDirY, LightDirZ, texel.r, texel.g, texel.b);
        if (planePaste) texel.r = std::min(texel.r, 255.0f), texel.g = std::min(texel.g, 255.0f), texel.b = std::min(texel.b, 255.0f);
        target.SetPoint(x, y, RoundChannel(texel.r), RoundChannel(texel.g), RoundChannel(texel.b));
        target.HandBack();
      }
    }
  }
}

}  // namespace selkirn
