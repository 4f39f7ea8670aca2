// The polygon-row driver: one closed polygon row as one flat-lit face.
#include <cmath>

#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/clipping.h"
#include "render/face_pipeline.h"
#include "render/flat_fill.h"
#include "render/inverse_camera_matrix.h"
#include "render/lighting.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "views/persp.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {

// Turns, lights, clips and projects one closed polygon in a single pass, with its own camera and
// projection steps in place of the shared helpers used for outlines.
void RenderPolygonRow(int32_t row) {
  PrepareObjectFrame();
  if (!IsTableRow(row)) return;
  const ElementRecord& e = ElementTable(row);
  double r = e.Colour.R, g = e.Colour.G, b = e.Colour.B;
  if (r == 0 && g == 0 && b == 0 && e.ElementType == TypeElement) r = g = b = 180;
  if (ToIndex(MemberKindOf(row)) != KindClosedPolygon) return;
  const int32_t n = PointSlotsOf(row);
  if (n < 3) return;  // no plane and no normal

  int32_t k = 0;
  const bool animated = e.AnimationFlag == 1;
  if (animated) TransformPolygonRowsForRender(row, row, k, n);
  // One row was asked for, so any count but 1 means there are no posed points to draw.
  if (animated && k != 1) return;
  Point3 world[kLastPointSlot + 1];
  Point3 sum;
  for (int32_t i = 1; i <= n; ++i) {
    const Point3& p = animated ? RenderWorkPoints(k, i) : PointTable(row, i);
    Point3 w;
    ApplyObjectRotationMatrix(p.X, p.Y, p.Z, w.X, w.Y, w.Z);
    // The position is added after the turn, so the polygon turns about its own origin.
    w = {w.X + e.Position.X, w.Y + e.Position.Y, w.Z + e.Position.Z};
    world[i] = w;
    sum = {sum.X + w.X, sum.Y + w.Y, sum.Z + w.Z};
    if (i == 1 && row == PerspRangeFirst) DragState = 0, InputState = 0;
  }
  const Point3 centroid{sum.X / float(n), sum.Y / float(n), sum.Z / float(n)};
  // The centroid serves as the fourth point, so a triangle also fills the four-point normal.
  const Point3 normal = NewellQuadNormal(world[1], world[2], world[3], centroid);
  const Point3 view = UnitVector(double(ScaledEyeX) - centroid.X, double(ScaledEyeY) - centroid.Y,
                                 double(ScaledEyeZ) - centroid.Z);
  // ShadeColor works on double copies of the light direction, and whatever it leaves in them is
  // written back to the shared values.
  double lx = LightDirX, ly = LightDirY, lz = LightDirZ;
  ShadeColor(normal.X, normal.Y, normal.Z, view.X, view.Y, view.Z, lx, ly, lz, r, g, b);
  LightDirX = float(lx), LightDirY = float(ly), LightDirZ = float(lz);

  for (int32_t i = 1; i <= n; ++i) {
    // z is turned round so that depth is positive ahead of the eye: an eye at 10 and a point at 2
    // give 8.
    float x = world[i].X - EyeX, y = world[i].Y - EyeY, z = EyeZ - world[i].Z;
    RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
    CameraCorners(i) = {x * RenderScale, y * RenderScale, z * RenderScale};
  }
  int m = n;
  // Must come before the projection, which divides by depth. It updates m and leaves the clipped
  // corners in PolygonWork, where the loop below reads them.
  ClipPolygonToDepthRange(m, &CameraCorners(0));
  const double cx = PerspCentreX, cy = PerspCentreY, kf = ProjectionZoom * ProjectionDistance;
  for (int i = 1; i <= m; ++i) {
    const Point3& p = PolygonWork(i);
    // Picture y grows downward, hence the minus. With cx 100, kf 200, X 1 and Z 4, x becomes 100 +
    // 200 / 4 = 150.
    QuadCorners(i) = {float(cx + kf * p.X / p.Z), float(cy - kf * p.Y / p.Z), p.Z};
  }
  if (m >= 1) ClipAndFillFlatPolygon(r, g, b, &QuadCorners(0), m, kClipListLast);
}

}  // namespace selkirn
