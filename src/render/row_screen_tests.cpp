/*
 * Tests a row's box against the render area and places rows by a key row's pose. The screen test
 * projects the two stored box corners and compares them edge by edge. Placement reads PointTable
 * and writes only RenderWorkPoints, so the model's points keep their unposed positions and the
 * pose is applied afresh on each call.
 */
#include "render/row_screen_tests.h"

#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/face_pipeline.h"
#include "render/render_tables.h"
#include "views/persp_projection.h"

namespace selkirn {

namespace {

struct ScreenCorner {
  double x, y, depth;
};

ScreenCorner ProjectBoxCorner(const Point3& p) {
  const double k = ProjectionZoom;
  const Point3 camera = ScaledCameraPointOf(p);
  float x = camera.X, y = camera.Y, z = camera.Z;
  // Taken before the projection call, which is handed z as well.
  const double depth = z;
  ProjectPerspectiveClamped(x, y, z);
  // Zooms about the centre: with k 2 and centre 200, x 250 becomes 300 and y 150 becomes 100.
  return {k * (x - PerspCentreX) + PerspCentreX, PerspCentreY - k * (PerspCentreY - y), depth};
}

}  // namespace

void IsObjectOffScreen(int16_t& flag, int32_t row) {
  flag = 0;
  if (!IsTableRow(row)) return;
  const ScreenCorner a = ProjectBoxCorner(ElementTable(row).BoundsMax);
  const ScreenCorner b = ProjectBoxCorner(ElementTable(row).BoundsMin);
  const double w = RenderWidth, h = RenderHeight;
  // Both corners must fail the same test: with w 640, x values 700 and 650 set the flag, 700 and
  // 600 do not.
  if ((a.depth <= 1 && b.depth <= 1) || (a.x <= 1 && b.x <= 1) || (a.x >= w && b.x >= w) ||
      (a.y <= 1 && b.y <= 1) || (a.y >= h && b.y >= h))
    flag = 1;
}

bool PlaceRowsByAnimation(int32_t keyRow, int32_t first, int32_t last, int32_t pointCount, int32_t& rowsDone) {
  rowsDone = 0;
  if (last < first) return true;
  if (!IsTableRow(keyRow) || !IsTableRow(first) || !IsTableRow(last) || last - first + 1 > kRenderWorkRowLast ||
      pointCount > kRenderWorkSlotLast)
    return false;
  const ElementRecord& key = ElementTable(keyRow);
  const Point3 a = key.Rotation, t = key.Placement, o = key.RotationCentre;
  int32_t k = 0;
  for (int32_t i = first; i <= last; ++i) {
    ++k;
    for (int32_t m = 1; m <= pointCount; ++m) {
      const Point3& q = PointTable(i, m);
      float x = q.X - o.X, y = q.Y - o.Y, z = q.Z - o.Z;
      RotatePointZXY(x, y, z, a.X, a.Y, a.Z);
      // Output rows count from 1 whatever first is, so rows 40..42 land in 1..3. With centre 10,
      // shift 5 and no rotation, a point at 13 goes to 18.
      RenderWorkPoints(k, m) = {(o.X + x) + t.X, (o.Y + y) + t.Y, (o.Z + z) + t.Z};
    }
  }
  rowsDone = k;
  return true;
}

void TransformGroupRowsForRender(int32_t firstRow, int32_t lastRow, int32_t& rowsDone, int32_t pointCount) {
  // The result is dropped; a refused call shows as rowsDone 0.
  PlaceRowsByAnimation(ToIndex(CurrentRow), firstRow, lastRow, pointCount, rowsDone);
}

}  // namespace selkirn
