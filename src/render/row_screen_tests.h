// Two services on whole rows: the off-screen test of a Bezier solid before
// it is tessellated, and the placement of a group's rows by the animation
// values of the node being rendered.
#pragma once
#include <cstdint>

namespace selkirn {

// flag := 1 when both stored corners of the row's bounding box lie at or
// behind depth 1, or both at or beyond the same edge of the render area
// (x <= 1, x >= RenderWidth, y <= 1, y >= RenderHeight); else 0. Needs
// PerspCentreX/Y set.
void IsObjectOffScreen(int16_t& flag, int32_t row);

// RenderWorkPoints(1..rowsDone, 1..pointCount) := the points of rows
// firstRow..lastRow placed by the Rotation, Placement and RotationCentre
// of the row in CurrentRow. Calls beyond RenderWorkPoints (over 200 rows
// or 80 points) or rows outside the point table transform nothing.
void TransformGroupRowsForRender(int32_t firstRow, int32_t lastRow, int32_t& rowsDone, int32_t pointCount);

// The shared walk: the points of rows first..last placed by keyRow's
// animation values. False (nothing written) beyond the work table.
bool PlaceRowsByAnimation(int32_t keyRow, int32_t first, int32_t last, int32_t pointCount, int32_t& rowsDone);

}  // namespace selkirn
