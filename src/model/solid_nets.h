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
// The whole net of a Bezier solid through the closed rings node + 1 ..
// node + members of `points` points each (the closing copy counted), in
// the anchor arrays, as Be立体化 makes it; returns its rows, columns in
// `columns` (NewSolidColumns too).
int BuildNetThroughMembers(int32_t node, int32_t members, int32_t points, int& columns);

}  // namespace selkirn
