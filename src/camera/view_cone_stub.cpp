// Stand-ins: the camera symbol belongs to the camera subsystem's issue.
#include <algorithm>

#include "camera/view_cone.h"
#include "model/tables.h"

namespace selkirn {

float ConeExtentMaxX = 0, ConeExtentMaxY = 0, ConeExtentMaxZ = 0;
float ConeExtentMinX = 0, ConeExtentMinY = 0, ConeExtentMinZ = 0;

void DrawViewConeEyeFixedTop() {}
void DrawViewConeEyeFixedFront() {}
void DrawViewConeEyeFixedSide() {}
void DrawViewConeTargetFixedTop() {}
void DrawViewConeTargetFixedFront() {}
void DrawViewConeTargetFixedSide() {}

// The stored cone points stand in for the rotated ones of the last drawing.
void ComputeViewConeBounds() {
  const Point3& first = ViewCone(1);
  ConeExtentMaxX = ConeExtentMinX = first.X;
  ConeExtentMaxY = ConeExtentMinY = first.Y;
  ConeExtentMaxZ = ConeExtentMinZ = first.Z;
  for (int i = 2; i <= 7; ++i) {
    const Point3& p = ViewCone(i);
    const float x = EyeX + p.X, y = EyeY + p.Y, z = EyeZ + p.Z;
    ConeExtentMaxX = std::max(ConeExtentMaxX, x), ConeExtentMinX = std::min(ConeExtentMinX, x);
    ConeExtentMaxY = std::max(ConeExtentMaxY, y), ConeExtentMinY = std::min(ConeExtentMinY, y);
    ConeExtentMaxZ = std::max(ConeExtentMaxZ, z), ConeExtentMinZ = std::min(ConeExtentMinZ, z);
  }
}

}  // namespace selkirn
