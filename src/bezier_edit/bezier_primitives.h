// Bezier primitives the tree window makes from a selected row.
//
// MakeBezierSolidFromSubtree turns a node and the rows of its subtree, in
// place, into the Bezier solid "ベジェ立体" through the members' points
// (the tree window remakes a solid so after its members changed).
// MakeBezierSurfaceFromPolygon turns a closed polygon row, in place, into
// the Bezier surface "polygonB" (kind "PB"): one closed control row under a
// new solid number. MakeRevolvedSolid turns every point of a profile row
// about the Y axis into a closed ring and appends a Bezier solid "回転体" of
// those rings after the model; the profile stays. Each refuses, with a
// message and before any change, a row it cannot work on (the root is
// passed over silently by the revolution), and refreshes the tree and
// redraws the views when done.
#pragma once

namespace selkirn {

void MakeBezierSolidFromSubtree(double node);
void MakeBezierSurfaceFromPolygon(double row);
void MakeRevolvedSolid(double profileRow);

}  // namespace selkirn
