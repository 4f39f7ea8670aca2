/*
 * Builds a solid's Bezier net in the shared anchor arrays, which serve both as input and as
 * result. Member points are loaded first, the pass along the members widens them to control rows,
 * the pass across widens those to columns, and the interior points come last. Each pass is copied
 * back before the next step reads it, so the order is fixed.
 */
#include "model/solid_nets.h"

#include "geometry/handles.h"
#include "geometry/net_arrays.h"
#include "geometry/patch_interior.h"
#include "model/net_settings.h"
#include "model/tables.h"
#include "model/window_hooks.h"

namespace selkirn {

void RedrawAllViews() {
  if (RedrawViewsHook) RedrawViewsHook();
}

void LoadNetAnchors(int32_t node, int32_t members, int32_t points) {
  for (int32_t k = 1; k <= members; ++k) {
    NetAnchorX(k, 0) = NetAnchorY(k, 0) = NetAnchorZ(k, 0) = 0;
    for (int32_t p = 1; p <= points; ++p) {
      const Point3& pt = PointTable(node + k, p);
      NetAnchorX(k, p) = pt.X;
      NetAnchorY(k, p) = pt.Y;
      NetAnchorZ(k, p) = pt.Z;
    }
  }
}

int BuildAlongMembers(int32_t points, int32_t members) {
  int rows = 0;
  BuildBezierHandlesAlongRows(points, members, rows);
  NewSolidRows = static_cast<float>(rows);
  CopyRowPassToAnchors(rows, points);
  return rows;
}

int BuildNetThroughMembers(int32_t node, int32_t members, int32_t points, int& columns, JoinMarkers markers) {
  LoadNetAnchors(node, members, points);
  // Must follow LoadNetAnchors, which zeroes slot 0 and would wipe the markers. With Cleared the
  // loop ends at its first test and the zeros stay.
  for (int32_t k = 1; k <= members && markers == JoinMarkers::FromMembers; ++k) {
    const ElementRecord& e = ElementTable(node + k);
    NetAnchorX(k, 0) = e.JoinGroup;
    NetAnchorY(k, 0) = e.JoinFirstPoint;
    NetAnchorZ(k, 0) = e.JoinLastPoint;
  }
  const int rows = BuildAlongMembers(points, members);
  columns = 0;
  // Runs over the control rows of the first pass, not over the members: 4 members of 7 points give
  // 10 rows, then 19 columns.
  BuildBezierHandlesAcrossRows(points, rows, columns);
  NewSolidColumns = static_cast<float>(columns);
  CopyFullNetToAnchors(rows, columns);
  BuildPatchInteriorPoints(columns, rows, members);
  return rows;
}

}  // namespace selkirn
