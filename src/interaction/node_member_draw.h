// Drawing one row of a node into an orthographic view, for the subtree
// highlight.
//
// The row's points 1..PointCount are placed at the node row's Position and
// drawn with the copy pen in RGB(red, green, blue) by the row's MemberKind:
// 0 single pixels, 1 an open polyline, 2 and 5 a closed one; other kinds
// draw no points. Then a cross of half-length 4 in the same colour is drawn
// with the XOR pen at the view's last click position, which becomes the
// redraw cross. The view centre is taken from the picture's size.
#pragma once

namespace selkirn {

void DrawNodeMemberTop(int red, int green, int blue, double nodeRow, double row);
void DrawNodeMemberFront(int red, int green, int blue, double nodeRow, double row);
void DrawNodeMemberSide(int red, int green, int blue, double nodeRow, double row);

}  // namespace selkirn
