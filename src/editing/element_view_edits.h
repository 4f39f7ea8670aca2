// The element edits of the orthographic views' click protocols: copy, move,
// scale and rotate of one row within the view plane of the top view.
//
// Stand-ins until the element edits are built (element_view_edits_stub.cpp):
// the changes to the rows and the top view's result drawing; the previous
// outline is taken from the newest undo slot.
#pragma once
#include <cstdint>

namespace selkirn {

// Inserts a copy of the row directly after it, moved by (dX, dZ) model
// units; a member row raises its solid's child count. Refuses members of a
// Bezier solid and a full table (with messages, copying nothing): false.
// On success draws the copy in red and erases the base marker and the
// rubber box of the top view.
bool CopyElementTop(float dX, float dZ, int32_t row);
// Adds (dX, dZ) to X and Z of the row's points; draws the old outline in
// light grey and the new one in red, erases the base marker and the box.
void MoveElementTop(float dX, float dZ, int32_t row);
// Scales X and Z of the row's points about the top view's pivot by
// PivotScaleFactor; old outline grey, new red.
void ScaleElementTop(int32_t row);
// Turns the row's points about the pivot by RotatePointZXY(a, b, c) of
// their screen offsets; old outline grey, new red.
void RotateElementTop(float a, float b, float c, int32_t row);

}  // namespace selkirn
