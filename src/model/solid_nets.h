// Steps shared by the makers and the rebuild of Bezier solids.
#pragma once
#include <cstdint>

namespace selkirn {

// The largest net the anchor arrays take: 3k - 2 <= 200 in both directions.
inline constexpr int32_t kMaxNetKnots = 67;

// Redraws all four views and the tree window's row count after a solid
// maker changed rows (through the views' hook, model/window_hooks.h).
void RedrawAllViews();
// Anchor (k, p) := point p of row node + k, k = 1..members, p = 1..points,
// in the row's own coordinates; the join markers (k, 0) are cleared, since
// only the tree window's "Be立体化" sets them and an earlier build's must
// not bend this net.
void LoadNetAnchors(int32_t node, int32_t members, int32_t points);
// The pass along the members into the row pass, copied back into the
// anchors; returns its control rows (3 members - 2) and sets NewSolidRows.
int BuildAlongMembers(int32_t points, int32_t members);
// Whether a net's pass along the members reads their join markers: only
// the tree window's "Be立体化" takes them from the member rows.
enum class JoinMarkers { Cleared, FromMembers };
// The whole net of a Bezier solid through the closed rings node + 1 ..
// node + members of `points` points each (the closing copy counted), in
// the anchor arrays: the handle passes, then the patches' interior points.
// Every maker that takes existing rings builds it so, and so do the edits
// that make a net again, so that 解除 and Be立体化 give back the net the
// solid had. Returns its rows, columns in `columns` (NewSolidColumns too).
int BuildNetThroughMembers(int32_t node, int32_t members, int32_t points, int& columns,
                           JoinMarkers markers = JoinMarkers::Cleared);

}  // namespace selkirn
