// The face renderers of the render window: closed Bezier outlines (plain
// and textured) and straight-edged map faces.
#pragma once
#include <cstdint>

namespace selkirn {

// The closed Bezier outline of row (MemberKind 5) sampled at
// BezierCurveCoefficient, placed about its Position, lit once and filled
// flat. Outlines of fewer than three samples draw nothing; outlines so long
// that their samples would overrun the clip lists are sampled more coarsely.
void RenderBezierOutlinePolygon(int32_t row);
// A map face node whose next row is its Bezier outline: the outline placed
// by the node's Position and filled with the node's map picture (the axial
// fill, its plane through samples 1, 4 and 7). Outlines of fewer than seven
// samples draw nothing.
void RenderTexturedBezierPolygon(int32_t row);
// A map face node whose next row is a straight polygon: the polygon placed
// by the node's Position (and its animation pose when animated) and filled
// with the node's map picture; an animated node then steps on once.
void RenderTexturedPolygon(int32_t row);

}  // namespace selkirn
