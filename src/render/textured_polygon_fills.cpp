// The textured polygon fills: wrapped (grid solids and straight map faces)
// and axial (Bezier-outlined map faces). The texel is drawn as it is, not lit.
#include <algorithm>
#include <cmath>

#include "geometry/rotation.h"
#include "model/tables.h"
#include "platform/frontend.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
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

constexpr double kPi = 3.14159265358979;
constexpr double kNearest = 10;  // depths at or below this are never drawn

void ExtentY(const Point3* corners, int n, double& ymin, double& ymax) {
  // Corners count from 1 and slot 0 is not read; both fills return on n < 1 before coming here.
  ymin = ymax = corners[1].Y;
  for (int i = 2; i <= n; ++i) ymin = std::min<double>(ymin, corners[i].Y), ymax = std::max<double>(ymax, corners[i].Y);
}

// The texture position of the plane pastes, by the paste view; side says
// whether the side view sets one.
void PlanePosition(TexelWalk& texel, const Point3& p, bool side) {
  // The paste centre lands on the box centre and the scale carries the distance from it: centre
  // 100, scale 4 and 2.5 units along X give 110 before TexelIndex. Front and side views subtract,
  // so a higher Y takes a smaller ty. Where no branch applies, the texel keeps its last position.
  const float ox = MapBoxCentreX, oy = MapBoxCentreY, sx = MapScaleH, sy = MapScaleV;
  if (ActiveView == 1) {
    texel.tx = TexelIndex(ox + sx * (p.X - PasteCentreX));
    texel.ty = TexelIndex(oy + sy * (p.Z - PasteCentreZ));
  } else if (ActiveView == 2) {
    texel.tx = TexelIndex(ox + sx * (p.X - PasteCentreX));
    texel.ty = TexelIndex(oy - sy * (p.Y - PasteCentreY));
  } else if (ActiveView == 3 && side) {
    texel.tx = TexelIndex(ox + sx * (p.Z - PasteCentreZ));
    texel.ty = TexelIndex(oy - sy * (p.Y - PasteCentreY));
  }
}

bool IsPureBlue(const TexelWalk& t) { return t.r == 0 && t.g == 0 && t.b == 255; }

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Wrapped fill
//-----------------------------------------------------------------------------

void FillPolygonTexturedWrapped(double, double, double, const Point3* corners, int n) {
  // Comes before the rays are built, because they take PerspCentreX/Y.
  SetPerspCentreFromRenderPicture();
  RenderTarget target(/*copyPen=*/true);
  if (n < 1) return;
  const CameraPlane plane = PlaneThrough(CameraCorners(1), CameraCorners(2), CameraCorners(3));
  // A plane through the eye would put every t, and so every depth, at 0.
  if (plane.D == 0) return;
  double ymin, ymax;
  ExtentY(corners, n, ymin, ymax);
  const int kind = ToIndex(MapKindCur);
  const PixelRays rays{PerspCentreX, PerspCentreY, ProjectionZoom, ProjectionDistance};
  const double W = RenderWidth, H = RenderHeight;
  const int32_t row = ToIndex(CurrentRow);
  const ElementRecord none{};
  // For a row outside the table, e refers to a local default record that lives as long as the
  // fill.
  const ElementRecord& e = IsTableRow(row) ? ElementTable(row) : none;
  const bool animated = e.AnimationFlag == 1;
  TexelWalk texel;
  // Starts at 0 so that kind 3 in the top view, which measures no angle, still passes the
  // degenerate test below.
  int16_t degenerate = 0;
  double angle = 0;

  for (double y = FirstScanRow(ymin); y < ymax; y += 1) {
    const int m = PolygonCrossings(corners, n, y);
    SortPolygonCrossings(m);
    // Sorted crossings pair up as entry and exit: 10, 20, 30, 40 fills 10 to 20 and 30 to 40. An
    // odd last crossing has no partner and is left out.
    for (int s = 0; s + 1 < m; s += 2) {
      for (double x = FirstSpanColumn(CrossingX(s)); x < CrossingX(s + 1); x += 1) {
        double ux, uy, uz;
        rays.Through(x, y, ux, uy, uz);
        const double q = plane.A * ux + plane.B * uy + plane.C * uz;
        // A ray nearly parallel to the plane would meet it absurdly far away. The negated form
        // also skips a q that is not a number.
        if (!(q <= -0.00005 || q >= 0.00005)) continue;
        // Solves A x + B y + C z + D = 0 along the ray: D = -100 and q = 0.5 give t = 200.
        const double t = -plane.D / q;
        target.ShowDistance(t);
        const float depth = float(t * uz);
        Point3 p = ModelPointOfCameraPoint(t * ux, t * uy, t * uz, true, true);
        if (animated) {  // undo the row's animation pose
          const Point3 o = e.RotationCentre, pl = e.Placement;
          // The pose turned the point about RotationCentre and then moved it by Placement. Undoing
          // it runs backwards: take off the move and the centre, turn back, then put the centre
          // back.
          p = {p.X - o.X - pl.X, p.Y - o.Y - pl.Y, p.Z - o.Z - pl.Z};
          RotatePointZXYInverse(p.X, p.Y, p.Z, e.Rotation.X, e.Rotation.Y, e.Rotation.Z);
          p = {p.X + o.X, p.Y + o.Y, p.Z + o.Z};
        }
        if (kind == 1 || kind == 5 || kind == 6) {
          PlanePosition(texel, p, kind != 5);
        } else if (kind == 3) {
          if (ActiveView == 1) {
            PlanePosition(texel, p, false);
          } else if (ActiveView == 2) {
            EvalVectorAngle2D(e.ObjectCentre.X, e.ObjectCentre.Z, p.X, p.Z, angle, degenerate);
            // After a W fit MapScaleH times the radius is the box width over 2 pi, so a full turn
            // crosses the box once with pi at its centre; an angle of pi / 2 lies a quarter of the
            // width to the left.
            texel.tx = TexelIndex(MapBoxCentreX + MapScaleH * MapWrapRadius * (angle - kPi));
            texel.ty = TexelIndex(MapBoxCentreY - MapScaleV * (p.Y - PasteCentreY));
          }
        }
        // Tested only after the position is worked out, so a skipped row still moves the texel
        // that later pixels may carry on.
        if (y <= 0) continue;
        const bool plain = kind == 1 || kind == 6;
        // Kind 3 draws only where the angle exists: a point exactly on the axis has no direction
        // to paste by.
        if (!plain && kind != 5 && !(kind == 3 && degenerate == 0)) continue;
        const int col = int(std::clamp(x, 1.0, double(kDepthBufferLastX)));
        const int dbRow = int(std::clamp(y, 1.0, double(kDepthBufferLastY)));
        float& cell = DepthCell(col, dbRow);
        // The smaller depth is nearer. Equal depth passes, so of two faces at the same depth the
        // later one shows.
        if (!(cell >= depth && depth > kNearest)) continue;
        if (plain && !(1 < col && col < W && 1 < y && y < H)) continue;
        texel.Take(plain ? MapPixelsWork : MapPixels);
        // Skipping before the cell is written keeps the old depth, so a surface behind the hole
        // can still be drawn here later.
        if (plain && MapBlueKeyOn == 1 && IsPureBlue(texel)) continue;  // transparent
        // On the depth cell's row and column, as in the flat fill.
        target.SetPoint(plain ? double(col) : x, y, int(texel.r), int(texel.g), int(texel.b));
        target.HandBack();
        cell = depth;
        target.ShowDepth(depth);
      }
    }
  }
}

void EvalVectorAngle2D(double x1, double y1, double x2, double y2, double& angle, int16_t& degenerate) {
  platform::DoEvents();
  degenerate = 0;
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) {
    degenerate = 1;
    return;
  }
  // Directions along an axis are answered directly, because the arcsine below would divide by zero
  // at s = 1.
  if (dx == 0) {
    angle = dy > 0 ? kPi : 0;
    return;
  }
  if (dy == 0) {
    angle = dx > 0 ? 3 * kPi / 2 : kPi / 2;
    return;
  }
  const double length = std::sqrt(dx * dx + dy * dy);
  // Arcsine by way of the arctangent: s = 0.6 gives atan(0.6 / 0.8), about 0.6435.
  const auto asin = [](double s) { return std::atan(s / std::sqrt(1 - s * s)); };
  // Each quadrant adds its own start, so the angle grows without a jump: (-1, -1) gives pi / 4,
  // (-1, 1) 3 pi / 4, (1, 1) 5 pi / 4 and (1, -1) 7 pi / 4.
  if (dx < 0 && dy < 0) angle = asin(-dx / length);
  else if (dx < 0) angle = kPi / 2 + asin(dy / length);
  else if (dy > 0) angle = kPi + asin(dx / length);
  else angle = 3 * kPi / 2 + asin(-dy / length);
}

//-----------------------------------------------------------------------------
// [SECTION] Axial fill
//-----------------------------------------------------------------------------

void FillPolygonTexturedAxial(double, double, double, const Point3* corners, int n) {
  RenderTarget target(/*copyPen=*/true);
  if (n < 1) return;
  // CameraCorners must be filled up to 7 here, whatever n is; n counts the screen corners only.
  const CameraPlane plane = PlaneThrough(CameraCorners(1), CameraCorners(4), CameraCorners(7));
  if (plane.D == 0) return;
  double ymin, ymax;
  ExtentY(corners, n, ymin, ymax);
  const int kind = ToIndex(MapKindCur);
  // Unlike the wrapped fill, this one does not set PerspCentreX/Y itself, so they must be right
  // before the call.
  const PixelRays rays{PerspCentreX, PerspCentreY, ProjectionZoom, ProjectionDistance};
  const double W = RenderWidth, H = RenderHeight;
  TexelWalk texel;

  for (double y = FirstScanRow(ymin); y < ymax; y += 1) {
    const int m = PolygonCrossings(corners, n, y);
    SortPolygonCrossings(m);
    for (int s = 0; s + 1 < m; s += 2) {
      double r = y;  // the depth cell's row, limited below
      for (double x = FirstSpanColumn(CrossingX(s)); x < CrossingX(s + 1); x += 1) {
        double c = x;  // the depth cell's column, limited below
        double ux, uy, uz;
        rays.Through(x, y, ux, uy, uz);
        const double q = plane.A * ux + plane.B * uy + plane.C * uz;
        // This band is a hundred times wider than the wrapped fill's, so grazing rays are dropped
        // sooner.
        if (!(q <= -0.005 || q >= 0.005)) continue;
        const double t = -plane.D / q;
        target.ShowDistance(t);
        const float depth = float(t * uz);
        const Point3 p = ModelPointOfCameraPoint(t * ux, t * uy, t * uz, false, false);
        if (kind == 1 || kind == 6) PlanePosition(texel, p, true);
        if (c <= 0 || r <= 0) {
          Form4.Text2.SetText("マイナス発生");
          if (c <= 0) c = 1;
          if (r <= 0) r = 1;  // for the rest of the span
        }
        if (y > 0) c = std::min(c, double(kDepthBufferLastX)), r = std::min(r, double(kDepthBufferLastY));
        // With y <= 0 the indices are not limited: such a pixel is never
        // drawn, and its cell is not read beyond the buffer.
        if (c > kDepthBufferLastX || r > kDepthBufferLastY) continue;
        float& cell = DepthCell(int(c), int(r));
        // The row test uses y and not the limited r, so a row raised to 1 for its cell still
        // fails. Columns 1 and W and rows 1 and H stay undrawn as well.
        if (!(cell >= depth && depth > kNearest && 1 < c && c < W && 1 < y && y < H)) continue;
        texel.Take(MapPixelsWork);
        target.SetPoint(x, y, int(texel.r), int(texel.g), int(texel.b));  // on its depth cell
        target.HandBack();
        cell = depth;
        target.ShowDepth(depth);
      }
    }
  }
}

}  // namespace selkirn
