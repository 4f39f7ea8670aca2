// The renderers' grid of normals. The patch normals of a Bezier solid
// (export/patch_grid_normals.h) leave the normal of sample (s, t) of the
// last patch at entry (s, t), s, t = 1..6; other writers overwrite them.
#pragma once

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

inline constexpr int kLastFaceNormalIndex = 1200;
extern platform::Table2<Point3, kLastFaceNormalIndex + 1, kLastFaceNormalIndex + 1> FaceNormalGrid;

}  // namespace selkirn
