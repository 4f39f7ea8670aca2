#include "render/shaded_fills.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/state.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/lighting.h"
#include "render/pixel_ray.h"
#include "render/render_tables.h"
#include "render/render_target.h"
#include "render/scanline.h"

namespace selkirn {

namespace {

// What sets the three members apart.
struct ShadedMember {
  int planeA, planeB, planeC;  // CameraCorners of the plane
  bool rejectByExtent;         // drop polygons wholly off the render area
  bool zeroRayTakenAsOne;      // s == 0 becomes 1 (else the band test skips it)
  bool skipGrazingRays;        // skip -0.005 < s < 0.005
  bool nearTestOnT;            // the depth test asks t > 10 too
  bool negatedNormal;          // ShadeColorNegatedNormal instead of ShadeColor
};
constexpr ShadedMember kShaded{2, 3, 0, true, true, true, true, false};
constexpr ShadedMember kPhong{2, 3, 0, true, true, false, true, false};
constexpr ShadedMember kShadedNegated{0, 1, 2, false, false, true, false, true};

constexpr double kGrazing = 0.005;
constexpr double kNearest = 10;  // nearer than this (t or depth) is never drawn

template <const ShadedMember& M>
void FillShaded(double r, double g, double b, int n) {
  RenderTarget target(/*copyPen=*/false);
  if (n < 0 || n > kCornerTableLast) return;
  const CameraPlane plane = PlaneThrough(CameraCorners(M.planeA), CameraCorners(M.planeB), CameraCorners(M.planeC));
  if (plane.D == 0) return;  // the plane passes through the eye

  double xmin = ProjectedCorners(0).X, xmax = xmin, ymin = ProjectedCorners(0).Y, ymax = ymin;
  for (int i = 1; i <= n; ++i) {
    xmin = std::min<double>(xmin, ProjectedCorners(i).X), xmax = std::max<double>(xmax, ProjectedCorners(i).X);
    ymin = std::min<double>(ymin, ProjectedCorners(i).Y), ymax = std::max<double>(ymax, ProjectedCorners(i).Y);
  }
  const double W = RenderWidth, H = RenderHeight;
  if (M.rejectByExtent && (ymax < 1 || ymin > H || xmax < 1 || xmin > W)) return;

  const PixelRays rays{PerspCentreX, PerspCentreY, ProjectionZoom, ProjectionDistance};
  const bool depthTest = DepthTestOn == 1;
  ShadedCrossing crossings[kShadedCrossingLast + 1];
  ShadedEdges edges;
  ShadedEdgesOf(n, edges);

  // Only points inside (lowX, highX) by (lowY, highY) can change a pixel:
  // with the depth test those the test lets through, without it those that
  // land on the picture (yi > 0). A quad cut at depth 1 can project far
  // beyond the picture, so the walk starts and ends there; only the last
  // distance shown may differ, taken from the last point inside.
  const double lowX = depthTest ? 1 : -1, highX = depthTest ? W : Form4.Picture1.ScaleWidth() + 1;
  const double lowY = depthTest ? 1 : 0, highY = depthTest ? H : Form4.Picture1.ScaleHeight() + 1;
  double y = FirstScanRow(ymin);
  if (y <= lowY) y += std::floor(lowY - y) + 1;
  for (; y < ymax && y < highY; y += 1) {
    const int k = ShadedCrossings(edges, y, crossings);
    for (int c = 0; c + 1 < k; c += 2) {
      const ShadedCrossing& a = crossings[c];
      const ShadedCrossing& e = crossings[c + 1];
      const double xa = a.x, xb = e.x;
      const double xbSpan = xa == xb ? xb + 0.1 : xb;  // a span of one point still divides
      const double perSpan = 1 / (xbSpan - xa);
      double x = FirstSpanColumn(xa);
      if (x <= lowX) x += std::floor(lowX - x) + 1;  // the first column past lowX
      // The rays and depths of a run of points are worked out first, with no
      // branch between them, so their divisions and roots overlap; the
      // points are then tested and drawn in order as before.
      while (x < xb && x < highX) {
        constexpr int kRun = 32;
        double runX[kRun], runT[kRun], runUz[kRun];
        bool runSkip[kRun];
        int m = 0;
        for (; m < kRun && x < xb && x < highX; ++m, x += 1) {
          double ux, uy, uz;
          rays.Through(x, y, ux, uy, uz);
          double s = plane.A * ux + plane.B * uy + plane.C * uz;
          if (M.zeroRayTakenAsOne && s == 0) s = 1;
          runSkip[m] = M.skipGrazingRays && -kGrazing < s && s < kGrazing;
          runX[m] = x, runT[m] = -plane.D / s, runUz[m] = uz;
        }
        for (int q = 0; q < m; ++q) {
          if (runSkip[q]) continue;
          const double x = runX[q], t = runT[q];
          target.ShowDistance(t);
          const float depth = float(t * runUz[q]);
          if (y <= 0) continue;

          float* cell = nullptr;
          if (depthTest) {
            cell = &DepthCell(int(std::clamp(x, 1.0, double(kDepthBufferLastX))), DepthRow(y));
            const bool drawn = *cell >= depth && 1 < x && x < W && 1 < y && y < H && (!M.nearTestOnT || t > kNearest) &&
                               depth > kNearest;
            if (!drawn) continue;
            *cell = depth;
            target.ShowDepth(depth);
          }
          // The colour: the surface lit with the normal and eye vector at x.
          const double wa = xbSpan - x, wb = x - xa;
          Vec3d nrm = BlendScaled(a.normal, wa, e.normal, wb, perSpan);
          const Vec3d eye = BlendScaled(a.eye, wa, e.eye, wb, perSpan);
          double lx = LightDirX, ly = LightDirY, lz = LightDirZ;
          double rr = r, gg = g, bb = b;
          if constexpr (M.negatedNormal)
            ShadeColorNegatedNormal(nrm.x, nrm.y, nrm.z, eye.x, eye.y, eye.z, lx, ly, lz, rr, gg, bb);
          else
            ShadeColor(nrm.x, nrm.y, nrm.z, eye.x, eye.y, eye.z, lx, ly, lz, rr, gg, bb);
          target.SetPoint(x, y, RoundChannel(rr), RoundChannel(gg), RoundChannel(bb));
          target.HandBack();
        }
      }
    }
  }
}

}  // namespace

void FillPolygonShaded(double r, double g, double b, int n) { FillShaded<kShaded>(r, g, b, n); }
void FillPolygonPhong(double r, double g, double b, int n) { FillShaded<kPhong>(r, g, b, n); }
void FillPolygonShadedNegated(double r, double g, double b, int n) { FillShaded<kShadedNegated>(r, g, b, n); }

}  // namespace selkirn
