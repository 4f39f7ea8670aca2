#include "render/bezier_net.h"

#include <algorithm>

#include "geometry/patch.h"
#include "model/net_settings.h"
#include "model/tables.h"
#include "render/render_tables.h"

namespace selkirn {

// Step 1 and 2 of every member: load the solid, centre, eye.
SolidNet LoadSolid(int32_t row, int32_t solid) {
  SolidNet net;
  SetPerspCentreFromRenderPicture();
  SetScaledEyeFromEye();
  WorldScale = 1;
  if (!IsTableRow(row) || solid < 0 || solid > kLastSolid) return net;
  const SolidRecord& s = SolidTable(solid);
  CurrentSolidColumns = s.Columns;
  CurrentSolidRows = s.Rows;
  CurrentFirstGridRow = s.FirstGridRow;
  CurrentLastGridRow = s.LastGridRow;
  net.columns = ToIndex(s.Columns);
  net.rows = ToIndex(s.LastGridRow) - ToIndex(s.FirstGridRow) + 1;
  net.rows = std::min(net.rows, ToIndex(s.Rows));
  net.firstGridRow = ToIndex(s.FirstGridRow);
  net.lastGridRow = net.firstGridRow + net.rows - 1;
  net.shade = s.ShadeFactor;
  const Colour3& c = ElementTable(row).Colour;
  net.red = c.R, net.green = c.G, net.blue = c.B;
  net.usable = net.columns >= 1 && net.columns <= kPatchGridLast && net.columns <= kLastGridColumn &&
               net.rows >= 1 && net.rows <= kPatchGridLast && net.firstGridRow >= 0 &&
               net.lastGridRow <= kLastGridRow;
  return net;
}

// PatchControlGrid(k, i) := place(ControlGrid(first + k - 1, i)).
void PlaceNet(const SolidNet& net, const std::function<Point3(Point3)>& place) {
  for (int k = 1; k <= net.rows; ++k)
    for (int i = 1; i <= net.columns; ++i) {
      const Point3& g = ControlGrid(net.firstGridRow + k - 1, i);
      PatchControlGrid(k, i) = place(g);
    }
}

// The fourth column of the patch at origin c, or 0 when no whole patch starts there.
int FourthColumn(const SolidNet& net, int c) {
  if (c + 3 <= net.columns) return c + 3;
  if (c + 2 == net.columns) return 1;  // a ring closed through its first column
  return 0;
}

// Evaluates every patch: band (r, its index) outer, patch (c, its index) inner.
void WalkPatchesByRows(const SolidNet& net, const std::function<void(int band, int patch)>& patchDone,
                       const std::function<void(int band, int patches)>& bandDone) {
  int band = 0;
  for (int r = 1; r + 3 <= net.rows; r += 3, ++band) {
    int patch = 0;
    for (int c = 1; c <= net.columns - 1; c += 3) {
      const int c4 = FourthColumn(net, c);
      if (c4 == 0) break;
      EvalBezierPatch(r, r + 1, r + 2, r + 3, c, c + 1, c + 2, c4);
      patchDone(band, patch++);
    }
    if (bandDone) bandDone(band, patch);
  }
}

}  // namespace selkirn
