/*
 * Cuts a grid of world-space samples into quads and passes each on through shared corner tables:
 * normal, eye vector and camera-space point per corner, then depth clip, projection and fill. The
 * projection centre and light direction must be set before the first quad.
 */
#include "render/smooth_polygon.h"

#include "geometry/patch.h"
#include "model/state.h"
#include "render/clipping.h"
#include "render/face_pipeline.h"
#include "render/quad_grids.h"
#include "render/render_tables.h"
#include "render/shaded_fills.h"

namespace selkirn {

void RenderClippedPatchQuads(int divisionsU, int divisionsV, void (*fill)(double, double, double, int), double red,
                             double green, double blue) {
  // Corner indices run to divisions + 1, so a larger grid would leave the tables; it draws
  // nothing.
  if (divisionsU + 1 > kPatchGridLast || divisionsV + 1 > kPatchGridLast) return;
  for (int j = 1; j <= divisionsV; ++j)
    for (int i = 1; i <= divisionsU; ++i) {
      const int si[4] = {i, i, i + 1, i + 1}, sj[4] = {j, j + 1, j + 1, j};
      for (int c = 0; c <= 3; ++c) {
        const Point3& q = QuadCorners(c) = PatchSampleGrid(si[c], sj[c]);
        CornerNormals(c) = FaceNormalGrid(si[c], sj[c]);
        CornerEyeVectors(c) =
            UnitVector(double(ScaledEyeX) - q.X, double(ScaledEyeY) - q.Y, double(ScaledEyeZ) - q.Z);
        CameraCorners(c + 1) = ScaledCameraPointOf(q);
      }
      int n = 4;
      ClipPolygonToDepthRange(n, &CameraCorners(0));
      // The clip leaves its corners in PolygonWork from 1, while the fill counts from 0 and takes
      // the last index: four corners give 3.
      for (int m = 1; m <= n; ++m) ProjectedCorners(m - 1) = ZoomedProjectionOf(PolygonWork(m));
      for (int m = 1; m <= n; ++m) CameraCorners(m - 1) = PolygonWork(m);
      if (n - 1 >= 1) fill(red, green, blue, n - 1);
    }
}

void RenderSmoothPolygon(int divisionsU, int divisionsV, double, double red, double green, double blue) {
  SetPerspCentreFromRenderPicture();
  PrepareLightDirection();
  RenderClippedPatchQuads(divisionsU, divisionsV, FillPolygonShaded, red, green, blue);
}

}  // namespace selkirn
