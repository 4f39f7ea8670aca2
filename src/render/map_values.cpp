/*
 * Holds the map values shared while a textured row is drawn, reads one texel's colour from a
 * picture table by position, and turns a camera-space point back into a model point.
 */
#include "render/map_values.h"

#include "geometry/matrix.h"
#include "model/state.h"
#include "platform/state_reset.h"
#include "render/map_picture.h"
#include "views/view_state.h"

namespace selkirn {

float MapKindCur = 0;
float MapBoxCentreX = 0, MapBoxCentreY = 0;
float MapWrapRadius = 0;
int16_t MapBlueKeyOn = 0;
SELKIRN_STATE(MapKindCur, MapBoxCentreX, MapBoxCentreY, MapWrapRadius, MapBlueKeyOn);

bool TexelWalk::Take(const std::vector<platform::Color>& table) {
  if (tx > MapWidthInt || ty > MapHeightInt) return false;
  if (tx <= 0) tx = 1;
  if (ty <= 0) ty = 1;
  // A refused or never loaded picture holds no such texel.
  const size_t at = size_t(ty) * (size_t(MapWidthInt) + 1) + size_t(tx);
  // Picture rows lie MapWidthInt + 1 entries apart: with a width of 4, tx 2 and ty 3 give 3 * 5 +
  // 2 = 17.
  if (at >= table.size()) return false;
  const platform::Color c = table[at];
  r = float(platform::RedOf(c)), g = float(platform::GreenOf(c)), b = float(platform::BlueOf(c));
  return true;
}

Point3 ModelPointOfCameraPoint(double px, double py, double pz, bool unscale, bool rowOffset) {
  // The scales are 1 in every render; dividing by 1 is skipped, not approximated.
  const double s = unscale ? RenderScale : 1;
  if (s != 1) px /= s, py /= s, pz /= s;
  double u, v, w;
  ApplyInverseCameraMatrix(px, py, pz, u, v, w);
  const double ws = WorldScale;
  // Camera space measures z as eye z minus point z, so w is subtracted here where u and v are
  // added.
  const double x = u + ws * EyeX, y = v + ws * EyeY, z = ws * EyeZ - w;
  double mx, my, mz;
  ApplyInverseObjectRotationMatrix(x, y, z, mx, my, mz);
  // The offset comes off before the division because it is stored already multiplied by
  // WorldScale.
  if (rowOffset) mx -= RowOffsetX, my -= RowOffsetY, mz -= RowOffsetZ;
  if (ws != 1) mx /= ws, my /= ws, mz /= ws;
  return {float(mx), float(my), float(mz)};
}

}  // namespace selkirn
