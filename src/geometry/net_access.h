// Reading and writing Point3 values in the per-coordinate net arrays.
#pragma once

#include "geometry/net_arrays.h"
#include "geometry/point3.h"

namespace selkirn {

inline Point3 NetAnchorPoint(int r, int c) {
  return {NetAnchorX(r, c), NetAnchorY(r, c), NetAnchorZ(r, c)};
}
inline void SetNetRowPassPoint(int s, int c, const Point3& p) {
  NetRowPassX(s, c) = p.X, NetRowPassY(s, c) = p.Y, NetRowPassZ(s, c) = p.Z;
}
inline void SetNetFullPoint(int r, int s, const Point3& p) {
  NetFullX(r, s) = p.X, NetFullY(r, s) = p.Y, NetFullZ(r, s) = p.Z;
}

}  // namespace selkirn
