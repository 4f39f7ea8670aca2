// The element edits of the orthographic views' click protocols: copy, move,
// scale and rotate of one row within the plane of the view they are made in.
//
// Stand-ins until the element edits are built (element_view_edits_stub.cpp):
// the changes to the rows and the view's result drawing; the previous
// outline is taken from the newest undo slot. One procedure per edit takes
// the view; offsets are pixels divided by ViewZoom, across and down the
// picture, and move the points along the view's axes with their signs.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

bool CopyElementInView(OrthoView view, float across, float down, int32_t row);
void MoveElementInView(OrthoView view, float across, float down, int32_t row);
void ScaleElementInView(OrthoView view, int32_t row);
void RotateElementInView(OrthoView view, float a, float b, float c, int32_t row);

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

// The front view's: X across, Y up the picture (a downward offset lowers Y).
bool CopyElementFront(float dX, float dY, int32_t row);
void MoveElementFront(float dX, float dY, int32_t row);
void ScaleElementFront(int32_t row);
void RotateElementFront(float a, float b, float c, int32_t row);

}  // namespace selkirn
