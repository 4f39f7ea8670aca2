// The sphere patch renderer: the patch's samples shaded as quads lit per
// pixel, each sample's normal its direction from the origin.
#include "geometry/patch.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "render/shaded_fills.h"
#include "render/smooth_polygon.h"

namespace selkirn {

void RenderSpherePatchPhong(int I, int J, double, double red, double green, double blue) {
  SetPerspCentreFromRenderPicture();
  PrepareLightDirection();
  if (I + 1 > kPatchGridLast || J + 1 > kPatchGridLast) return;
  for (int i = 1; i <= I + 1; ++i)
    for (int j = 1; j <= J + 1; ++j) {
      const Point3& p = PatchSampleGrid(i, j);
      FaceNormalGrid(i, j) = UnitVector(p.X, p.Y, p.Z);
    }
  RenderClippedPatchQuads(I, J, FillPolygonPhong, red, green, blue);
}

}  // namespace selkirn
