/*
 * Runs BuildTangentLine once per line of anchor knots. The lambdas fix the line's own index, so
 * the two passes differ only in the index they walk and the arrays they fill.
 */
#include "geometry/net_passes.h"

#include "geometry/net_access.h"
#include "platform/runtime.h"

namespace selkirn {

bool BuildRowPassLines(int lines, int n, HandleFactors f) {
  // Tested before the extents, so a line of two knots returns false even when the line count is
  // too large.
  if (n < 3 || lines < 1) return false;
  if (!NetFitsRowPass(lines, n)) platform::Raise(platform::ErrSubscript);
  for (int c = 1; c <= lines; ++c) {
    BuildTangentLine(
        n, f, [c](int j) { return NetAnchorPoint(j, c); },
        [c](int s, const Point3& p) { SetNetRowPassPoint(s, c, p); });
  }
  return true;
}

bool BuildFullNetRows(int n, int rows, HandleFactors f) {
  if (n < 3 || rows < 1) return false;
  if (!NetFitsFullNet(n, rows)) platform::Raise(platform::ErrSubscript);
  for (int r = 1; r <= rows; ++r) {
    BuildTangentLine(
        n, f, [r](int j) { return NetAnchorPoint(r, j); },
        [r](int s, const Point3& p) { SetNetFullPoint(r, s, p); });
  }
  return true;
}

}  // namespace selkirn
