// The mirror copy: the current node with its subtree reflected in the
// axis-parallel plane through the first point of the picked line that runs
// along the line as the view of the pick shows it.
#pragma once
#include <cstdint>

namespace selkirn {

// The plane of a mirror: 1 Z = z0, 2 X = x0, 3 Y = y0.
extern int16_t MirrorAxis;

// The plane from the line row's points 1 and 2 in the view (1 top, 2 front,
// 3 side), then the copy of the node's subtree, then the four views
// redrawn; any other view is refused with "ピクチャ画面が指定されてません。
// 終了します。" and nothing is done. The callers rebuild the tree.
void MirrorCopyBySelectedLine(double node, double lineRow, double view);
// Appends the mirror copy of each row of the node's subtree; a member row
// as the node is refused with two messages before any copy.
void MirrorCopySubtree(double node, int16_t axis, float x0, float y0, float z0);
// Appends the mirror image of one row: a group node, an element (level 2,
// placed at the origin), or a solid head with its members (and, for a
// Bezier solid, a new solid record and control rows); other rows add
// nothing. Points are mirrored where they stand in the model, their row's
// (or their solid's) Position added, so the copy lies where the mirror of
// the drawing is. Refused with a message when it does not fit.
void CopyRowMirrored(double row, int16_t axis, float x0, float y0, float z0);

}  // namespace selkirn
