// A camera as a camera file sets it: the given angles, the eye at
// (30, 80, -20), the default projection distance and cone.
#pragma once
#include <string>

#include "files/camera_block.h"

namespace selkirn::testing_support {

struct CameraAngles {
  float a1, a2, a3;
};

inline std::string Named(const CameraAngles& a) {
  return std::to_string(a.a1) + ", " + std::to_string(a.a2) + ", " + std::to_string(a.a3);
}

inline void ApplyTypedCamera(const CameraAngles& a) {
  CameraBlockValues v;
  v.Angle1 = a.a1, v.Angle2 = a.a2, v.Angle3 = a.a3;
  v.EyeX = 30, v.EyeY = 80, v.EyeZ = -20;
  v.ProjectionDistance = 300, v.ConeWidth = 140, v.ConeHeight = 100;
  v.ViewCone = {Point3{0, 0, 0}, {0, 0, -150}, {0, 0, -300}, {-70, 50, -300}, {70, 50, -300}, {70, -50, -300},
                {-70, -50, -300}};
  ApplyCameraBlock(v);
}

}  // namespace selkirn::testing_support
