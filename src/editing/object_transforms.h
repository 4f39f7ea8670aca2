// The object and node transforms of the click edits: scale, rotate, place,
// copy and move of an element, a grid solid or a Bezier solid, and the
// translated copy of one row of a subtree.
//
// Stand-ins until the object operations are built (object_transforms_stub.cpp):
// the changes to the rows; the numeric dialog's centre boxes are not read.
#pragma once
#include <cstdint>

namespace selkirn {

// Operation codes of TransformObject.
enum ObjectOperation : int16_t { OpScale = 1, OpRotate = 2, OpPlace = 3, OpCopy = 4, OpMove = 5 };

// The target is `row` while EditMode is 41 to 48 (the node edits), else
// CurrentNode; row 1 is refused with "指定位置不適切(選定ノードの変更必要)".
// Scale and rotate work about (NodeCentreX, NodeCentreY, NodeCentreZ); a
// scale factor of 0 leaves its axis unchanged. Arguments an operation does
// not use are 0. While EditMode is 40 or lower a transform that ran hides
// Form13 and repaints the four views.
void TransformObject(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy,
                     double dz, double angleX, double angleY, double angleZ, double row);
// Appends after the last row a copy of the row moved by the offset: a group
// node as it is, an element, or a solid head with its members (a Bezier
// solid with a new solid record and its control rows); member rows and
// other types add nothing. Refused with a message when it does not fit.
void CopyRowTranslated(double row, double dx, double dy, double dz);
// Whether `times` translated copies of the `count` rows from `node` on fit: the
// rows, and the solid numbers and control rows of the Bezier solids among
// them; false after the message.
bool SubtreeCopyFits(int32_t node, int32_t count, int32_t times = 1);

}  // namespace selkirn
