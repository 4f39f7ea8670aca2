/*
 * Carries a face from world coordinates to the screen and gives it its colour. PrepareObjectFrame
 * has to run first, because the projection reads the picture centre and ShadeFace reads the scaled
 * eye and light direction it prepares. Camera-space corners wait in CameraCorners; ClipAndProject
 * cuts them by way of PolygonWork and leaves screen points in QuadCorners, which RejectedOffScreen
 * then tests.
 */
#include "render/face_pipeline.h"

#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/clipping.h"
#include "render/inverse_camera_matrix.h"
#include "render/lighting.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"

namespace selkirn {

void PrepareObjectFrame() {
  SetPerspCentreFromRenderPicture();
  SetScaledEyeFromEye();
  BuildObjectRotationMatrix(ObjectRotationX, ObjectRotationY, ObjectRotationZ);
  BuildInverseObjectRotationMatrix(-ObjectRotationX, -ObjectRotationY, -ObjectRotationZ);
  BuildCameraMatrix(ViewAngleX, ViewAngleY, ViewAngleZ);
  BuildInverseCameraMatrix(-ViewAngleX, -ViewAngleY, -ViewAngleZ);
  PrepareLightDirection();
}

Point3 NewellQuadNormal(const Point3& q1, const Point3& q2, const Point3& q3, const Point3& q4) {
  // Summing over the four edges, instead of crossing two of them, still gives a usable normal when
  // two corners coincide or the quad is not flat. The corners (0,0,0), (1,0,0), (1,1,0), (0,1,0)
  // sum to (0, 0, 2), so this loop faces +Z.
  const Point3 loop[5] = {q1, q2, q3, q4, q1};
  double nx = 0, ny = 0, nz = 0;
  for (int s = 0; s < 4; ++s) {
    const Point3 &a = loop[s], &b = loop[s + 1];
    nx += (double(a.Y) - b.Y) * (double(a.Z) + b.Z);
    ny += (double(a.Z) - b.Z) * (double(a.X) + b.X);
    nz += (double(a.X) - b.X) * (double(a.Y) + b.Y);
  }
  return UnitVector(nx, ny, nz);
}

void ShadeFace(const Point3& n, const Point3& c, double& r, double& g, double& b) {
  const Point3 v = UnitVector(double(ScaledEyeX) - c.X, double(ScaledEyeY) - c.Y, double(ScaledEyeZ) - c.Z);
  double lx = LightDirX, ly = LightDirY, lz = LightDirZ;
  ShadeColor(n.X, n.Y, n.Z, v.X, v.Y, v.Z, lx, ly, lz, r, g, b);
  // What ShadeColor leaves in the doubles is stored back, so the next face is lit with it.
  LightDirX = float(lx), LightDirY = float(ly), LightDirZ = float(lz);
}

Point3 CameraPointOf(const Point3& w, float scale) {
  // Z is subtracted the other way round: at WorldScale 1, an eye at Z 10 and a point at Z 4 give a
  // depth of 6 before the turn.
  float x = w.X - WorldScale * EyeX, y = w.Y - WorldScale * EyeY, z = WorldScale * EyeZ - w.Z;
  RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
  return {x * scale, y * scale, z * scale};
}

Point3 ScaledCameraPointOf(const Point3& w) {
  const double ws = WorldScale, rs = RenderScale;
  float x = float(rs * (w.X - ws * EyeX)), y = float(rs * (w.Y - ws * EyeY)), z = float(rs * (ws * EyeZ - w.Z));
  RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
  return {x, y, z};
}

Point3 ZoomedProjectionOf(const Point3& p) {
  const double f = ProjectionDistance, k = ProjectionZoom, cx = PerspCentreX, cy = PerspCentreY;
  const double sx = f * p.X / p.Z + cx, sy = cy - f * p.Y / p.Z;
  return {float(cx + k * (sx - cx)), float(cy - k * (cy - sy)), p.Z};
}

int ClipAndProject(int n) {
  int m = n;
  ClipPolygonToDepthRange(m, &CameraCorners(0));
  // Zoom and distance fold into one factor, which gives the same screen point as
  // ZoomedProjectionOf. Dividing by p.Z needs no test, since the clip has left z at 1 or more.
  const double cx = PerspCentreX, cy = PerspCentreY, kf = ProjectionZoom * ProjectionDistance;
  for (int j = 1; j <= m; ++j) {
    const Point3& p = PolygonWork(j);
    QuadCorners(j) = {float(cx + kf * p.X / p.Z), float(cy - kf * p.Y / p.Z), p.Z};
  }
  return m;
}

bool RejectedOffScreen(int m, float xmin, float ymin) {
  if (m < 1) return true;
  int16_t first = 0;
  ComputeScreenOutcode(QuadCorners(1).X, QuadCorners(1).Y, xmin, ymin, RenderWidth, RenderHeight, first);
  if (first == 0) return false;
  for (int j = 2; j <= m; ++j) {
    int16_t code = 0;
    ComputeScreenOutcode(QuadCorners(j).X, QuadCorners(j).Y, xmin, ymin, RenderWidth, RenderHeight, code);
    if ((code & first) == 0) return false;
  }
  return true;
}

Point3 PosedByAnimation(const ElementRecord& e, const Point3& p) {
  // Placement is added after the turn, so the rotation does not affect its direction.
  float x = p.X - e.RotationCentre.X, y = p.Y - e.RotationCentre.Y, z = p.Z - e.RotationCentre.Z;
  RotatePointZXY(x, y, z, e.Rotation.X, e.Rotation.Y, e.Rotation.Z);
  return {x + e.RotationCentre.X + e.Placement.X, y + e.RotationCentre.Y + e.Placement.Y,
          z + e.RotationCentre.Z + e.Placement.Z};
}

void StepAnimation(int32_t row) {
  if (!IsTableRow(row)) return;
  ElementRecord& e = ElementTable(row);
  // The angles simply add up, with no wrap at a full turn.
  e.Rotation = {e.Rotation.X + e.RotationStep.X, e.Rotation.Y + e.RotationStep.Y, e.Rotation.Z + e.RotationStep.Z};
  e.Placement = {e.Placement.X + e.PlacementStep.X, e.Placement.Y + e.PlacementStep.Y,
                 e.Placement.Z + e.PlacementStep.Z};
}

}  // namespace selkirn
