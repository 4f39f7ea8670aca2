// The square and circle templates: an XOR outline with three handles that
// left presses place and pick and drags move or resize; a right press turns
// it into a closed polygon row ("squue" SQ, "circle" CR) where the template
// stands.
//
// The families have one member per view; the press and drag blocks of the
// top view are given here, the front and side handlers use the same
// machinery through their family members.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"  // OrthoView

namespace selkirn {

// ---- square family (draw only while TemplateActive is 1) ----
void BuildSquareTemplateTop(float halfSize);    // writes offsets 1..8, draws all
void BuildSquareTemplateFront(float halfSize);
void BuildSquareTemplateSide(float halfSize);
void DrawSquareHandlesTop(float halfSize);      // the three boxes only
void DrawSquareHandlesFront(float halfSize);
void DrawSquareHandlesSide(float halfSize);
// handle := 0 centre, 3, 5, or 9; picks within 3.2 pixels inclusive.
void PickSquareHandleTop(float x, float ignored, float y, int16_t& handle);
void PickSquareHandleFront(float x, float y, float ignored, int16_t& handle);
void PickSquareHandleSide(float ignored, float y, float x, int16_t& handle);

// ---- circle family (draw only while TemplateActive is the view's code) ----
void BuildCircleTemplateTop(float radius);      // writes offsets 1..12, draws all
void BuildCircleTemplateFront(float radius);
void BuildCircleTemplateSide(float radius);
void DrawCircleHandlesFront(float radius);
void DrawCircleHandlesSide(float radius);
// handle := 0 centre, 4, 7, or 9.
void PickCircleHandleTop(float x, float ignored, float y, int16_t& handle);
void PickCircleHandleFront(float x, float ignored, float y, int16_t& handle);
void PickCircleHandleSide(float ignored, float y, float x, int16_t& handle);

// Writes the row's point count n and points 1..n: a circle of radius r in the
// plane Y = 0, point 1 at (-r, 0, 0). Does nothing unless mode is 1 or n is
// outside 1..80. Leaves ObjectRotationX/Y/Z alone.
void GenerateCircleRow(int16_t mode, float radius, int16_t n, int32_t row);

// ---- top-view blocks (X, Y: the press position in pixels) ----
void SquarePressTop(int16_t button, float x, float y);  // mode 14, any button
void SquareDragTop();                                    // mode 14 move with DragState 4
void CirclePressTop(int16_t button, float x, float y);  // mode 4
void CircleDragTop();

// The same blocks for any orthographic view, for the front and side handlers
// (which set CursorModelX/Y/Z for their own two axes first).
void SquarePress(OrthoView view, int16_t button, float x, float y);
void SquareDrag(OrthoView view);
void CirclePress(OrthoView view, int16_t button, float x, float y);
void CircleDrag(OrthoView view);

}  // namespace selkirn
