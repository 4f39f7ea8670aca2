// Stand-in of the fly-through camera until the camera subsystem places it:
// the eye and the view angles only, the camera symbol is not redrawn.
#include <cmath>

#include "camera/fly_camera.h"
#include "geometry/angle_constants.h"
#include "geometry/rotation.h"
#include "model/tables.h"

namespace selkirn {

namespace {

// The camera-space direction of target seen from the eye with the view angles.
void SeenDirection(const Point3& eye, const Point3& target, double a, double b, double& x, double& y, double& z) {
  x = double(target.X) - eye.X, y = double(target.Y) - eye.Y, z = double(eye.Z) - target.Z;
  RotatePointXYZNegated(x, y, z, a, b, 0.0);
}

}  // namespace

void SetCameraFromFlyPath(double frame) {
  const int32_t i = ToIndex(frame);
  if (i < 1 || i + 2 > kLastFlyPathPoint) return;
  const Point3 eye = FlyPath(i), target = FlyPath(i + 2);
  const double dx = double(target.X) - eye.X, dy = double(target.Y) - eye.Y, dz = double(eye.Z) - target.Z;
  if (dx == 0 && dy == 0 && dz == 0) return;
  // Pitch about X brings the direction into the XZ plane, yaw about Y onto
  // the depth axis; the rotation's signs decide which pair does it.
  const double r = std::sqrt(dy * dy + dz * dz);
  const double pitch = std::atan2(dy, dz) / kDegreeFactor, yaw = std::atan2(dx, r) / kDegreeFactor;
  double best = -1e300, bestA = 0, bestB = 0;
  for (double sa : {1.0, -1.0})
    for (double sb : {1.0, -1.0}) {
      double x, y, z;
      SeenDirection(eye, target, sa * pitch, sb * yaw, x, y, z);
      const double score = z - std::fabs(x) - std::fabs(y);
      if (score > best) best = score, bestA = sa * pitch, bestB = sb * yaw;
    }
  EyeX = eye.X, EyeY = eye.Y, EyeZ = eye.Z;
  ViewAngleX = float(bestA), ViewAngleY = float(bestB), ViewAngleZ = 0;
  CameraAngle1 = -ViewAngleX, CameraAngle2 = -ViewAngleY, CameraAngle3 = ViewAngleZ;
  CameraAngleCopy1 = CameraAngle1, CameraAngleCopy2 = CameraAngle2, CameraAngleCopy3 = CameraAngle3;
}

}  // namespace selkirn
