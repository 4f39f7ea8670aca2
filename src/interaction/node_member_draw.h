// Drawing one row of a node into an orthographic view, for the subtree
// highlight, and the plain-row drawing the curve highlight falls back on.
//
// The drawn row's points 1..PointCount are placed at the position row's
// Position and drawn with the copy pen in RGB(red, green, blue) by the drawn
// row's MemberKind: 0 single pixels, 1 an open polyline, 2 and 5 a closed
// polygon through the stored points; other kinds draw no points. Then the
// small cross of half length 4 in the same colour is toggled with the XOR
// pen at the view's cursor position (the redraw cross moves there), so two
// calls leave the cross as it was. Each call recentres the view, sets
// CurrentPointCount and the row offset, and leaves the XOR pen.
#pragma once
#include <cstdint>

#include "platform/color.h"
#include "views/view_mapping.h"

namespace selkirn {

void DrawNodeMemberTop(int red, int green, int blue, double nodeRow, double row);
void DrawNodeMemberFront(int red, int green, int blue, double nodeRow, double row);
void DrawNodeMemberSide(int red, int green, int blue, double nodeRow, double row);
void DrawNodeMemberInView(const ViewDescriptor& v, platform::Color colour, int32_t positionRow,
                          int32_t drawnRow);

// Which kinds are drawn as closed polygons.
enum class ClosedKinds { PolygonAndBezierOutline, PolygonOnly };
// The points of drawnRow at positionRow's place with the pen the picture has:
// sets the row offset and CurrentPointCount, nothing else of the view.
// Rows outside the table draw nothing.
void DrawRowPointsAt(const ViewDescriptor& v, platform::Color colour, int32_t positionRow, int32_t drawnRow,
                     ClosedKinds closed);

}  // namespace selkirn
