/*
 * Holds the storage the fills and drivers share, and computes the values they read for the current
 * object: the projection centre, the unit light direction and the eye. Each setter copies from its
 * source (Form4, LightSettings, the Eye globals) when called, so a later change there reaches the
 * drawing only once the setter runs again. Tables are declared with one entry more than their last
 * index, so that index itself is usable.
 */
#include "render/render_tables.h"

#include <cmath>

#include "geometry/rotation.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "render/form4.h"

namespace selkirn {

platform::Table2<Point3, kStripGridLast + 1, kStripGridLast + 1> StripGrid;
platform::Table2<Point3, kNormalGridLast + 1, kNormalGridLast + 1> VertexNormalGrid;
platform::Table2<Point3, kNormalGridLast + 1, kNormalGridLast + 1> FaceNormalGrid;
platform::Table2<Point3, kRenderWorkRowLast + 1, kRenderWorkSlotLast + 1> RenderWorkPoints;

platform::Table<Point3, kClipListLast + 1> QuadCorners;
platform::Table<Point3, kCornerTableLast + 1> CornerNormals;
platform::Table<Point3, kCornerTableLast + 1> CornerEyeVectors;
platform::Table<Point3, kCameraCornersLast + 1> CameraCorners;
platform::Table<Point3, kProjectedCornersLast + 1> ProjectedCorners;
platform::Table<Point3, kPolygonWorkLast + 1> PolygonWork;
platform::Table<Point3, kClipListLast + 1> ScreenClipCorners;
int16_t FillCornerCount = 0;

platform::Table<float, kCrossingLast + 1> CrossingX;
platform::Table<float, kShadedCrossingLast + 1> ShadedCrossingX;
platform::Table<Point3, kShadedCrossingLast + 1> ShadedCrossingNormals;
platform::Table<Point3, kShadedCrossingLast + 1> ShadedCrossingEyeVectors;

float LightDirX = 0, LightDirY = 0, LightDirZ = 0;
float ScaledEyeX = 0, ScaledEyeY = 0, ScaledEyeZ = 0;
SELKIRN_STATE(StripGrid, VertexNormalGrid, FaceNormalGrid, RenderWorkPoints, QuadCorners, CornerNormals,
              CornerEyeVectors, CameraCorners, ProjectedCorners, PolygonWork, ScreenClipCorners,
              FillCornerCount, CrossingX, ShadedCrossingX, ShadedCrossingNormals, ShadedCrossingEyeVectors,
              LightDirX, LightDirY, LightDirZ, ScaledEyeX, ScaledEyeY, ScaledEyeZ);

void SetPerspCentreFromRenderPicture() {
  PerspCentreY = Form4.Picture1.ScaleHeight() / 2;
  PerspCentreX = Form4.Picture1.ScaleWidth() / 2;
}

Point3 UnitVector(double x, double y, double z) {
  double length = std::sqrt(x * x + y * y + z * z);
  // Dividing by 1 leaves a zero vector at zero. Otherwise (3, 0, 4) has length 5 and gives (0.6,
  // 0, 0.8).
  if (length == 0) length = 1;
  return {float(x / length), float(y / length), float(z / length)};
}

void PrepareLightDirection() {
  double x = LightSettings(1).ToDouble(), y = LightSettings(2).ToDouble(), z = LightSettings(3).ToDouble();
  // Turns the local x, y, z in place; the stored settings keep the unturned direction, so repeated
  // calls don't add up rotations. Normalising follows the turn, and the values narrow to float
  // only at the end.
  RotatePointZXYNegated(x, y, z, LightSettings(7).ToDouble(), LightSettings(8).ToDouble(),
                        LightSettings(9).ToDouble());
  const Point3 unit = UnitVector(x, y, z);
  LightDirX = unit.X;
  LightDirY = unit.Y;
  LightDirZ = unit.Z;
}

void SetScaledEyeFromEye() {
  ScaledEyeX = EyeX;
  ScaledEyeY = EyeY;
  ScaledEyeZ = EyeZ;
}

}  // namespace selkirn
