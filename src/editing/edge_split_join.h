// The edge split and join of the line fix tools (Form1.Command67 "２分割",
// Command68 "２結合", mnuFixItem(4) and (5), Form37.Command23 and 24). Edge k
// of a row of n points runs from point k to k + 1; in a closed polygon edge
// n runs from point n back to point 1. A plain element (type 0) changes
// alone; a member row (type 10) changes with every member of its solid (the
// head at most 100 rows above it) at the same edge, and a Bezier solid is
// rebuilt from them. Every row is checked before the first one changes.
// Either is one undo step, every row it changed included.
#pragma once

namespace selkirn {

// A new point halfway along edge SelectedPoint of SelectedRow, marked in
// the three views. A row holding 80 points, or a member of the solid
// without that edge, is refused with a message and nothing changes.
void SplitSelectedEdge();
// Point SelectedPoint + 1 leaves the row, joining edges k and k + 1 into
// one, drawn in the three views; nothing at the last two edges. A member
// of the solid too short for it refuses the join with a message.
void JoinSelectedEdges();

}  // namespace selkirn
