// The object and node transforms: scale, rotate, place, copy and move of an
// element, a grid solid or a Bezier solid, and the translated copy of one
// row, the engine of the node copies.
#pragma once
#include <cstdint>

namespace selkirn {

// Operation codes of TransformObject.
enum ObjectOperation : int16_t { OpScale = 1, OpRotate = 2, OpPlace = 3, OpCopy = 4, OpMove = 5 };

// The target is `row` while EditMode is 41 to 48 (the node edits), else
// CurrentNode; row 1 is refused with "指定位置不適切(選定ノードの変更必要)".
// Scale and rotate work about (NodeCentreX, NodeCentreY, NodeCentreZ),
// taken where the target is drawn (less its Position); a scale factor of 0
// leaves its axis unchanged. ObjectCopyMode 0 changes the stored points,
// any other value an object's placement (see the table in the .cpp).
// Arguments an operation does not use are 0. While EditMode is 40 or lower
// Form13 is hidden and the four views repainted.
void TransformObject(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy,
                     double dz, double angleX, double angleY, double angleZ, double row);
// True when TransformObject with these arguments leaves every point (or the
// Position) it changes a finite Single; false after msg::kNumberOutOfRange.
// TransformObject tries itself first; a command over many rows tries them all.
bool TransformFits(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy, double dz,
                   double angleX, double angleY, double angleZ, double row);
// Appends after the last row a copy of the row moved by the offset: a group
// node as it is, an element (with a Bezier outline's control row), or a
// solid head with its members under a new solid number (a Bezier solid
// with a new solid record and its control rows, divisions 5). Member rows,
// map faces and the root add nothing. Refused with a message when it does
// not fit.
void CopyRowTranslated(double row, double dx, double dy, double dz);
// Whether `times` copies of the `count` rows from `node` on fit: the rows,
// and the solid numbers and control rows of the solids and outlines among
// them; false after the message.
bool SubtreeCopyFits(int32_t node, int32_t count, int32_t times = 1);

}  // namespace selkirn
