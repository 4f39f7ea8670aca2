// Bezier primitives the tree window makes from a selected row.
//
// MakeRevolvedSolid turns every point of a profile row about the Y axis
// into a closed ring and appends a Bezier solid "回転体" of those rings
// after the model, with a control net through them. The profile stays.
// MakeBezierSurfaceFromPolygon turns a closed polygon row, in place, into
// the Bezier surface "polygonB" (kind "PB"): one closed control row under
// a new solid number. Both refuse, with a message and no change, a row they
// cannot work on, and refresh the tree and redraw the views when done.
#pragma once

namespace selkirn {

void MakeRevolvedSolid(double profileRow);
void MakeBezierSurfaceFromPolygon(double row);

}  // namespace selkirn
