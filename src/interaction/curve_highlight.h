// Highlighting a picked line of the current Bezier solid (CurrentRow) as its
// evaluated curve, drawn over a view's picture in the caller's colour.
//
// The curve is sampled as everywhere in the program (SampleBezierCurve at
// BezierStep) and drawn as one polyline with the copy pen: the first sample
// a line of zero length, then a line from the pen to each sample. The
// solid's control rows are open when its first member row has MemberKind 1,
// closed when 2; any other kind draws nothing. Every call records the
// solid's Columns, FirstGridRow and LastGridRow in the current-solid state.
// A control row of more than 260 columns, which the curve scratch
// (CurveCtrlX/Y/Z) cannot hold, draws nothing. Colours are 0..255.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// The curve through ControlGrid row gridRow (absolute), knot or handle row.
void DrawGridRowCurveTop(int16_t r, int16_t g, int16_t b, int32_t gridRow);
void DrawGridRowCurveFront(int16_t r, int16_t g, int16_t b, int32_t gridRow);
void DrawGridRowCurveSide(int16_t r, int16_t g, int16_t b, int32_t gridRow);
void DrawGridRowCurveInView(const ViewDescriptor& v, int16_t r, int16_t g, int16_t b, int32_t gridRow);

// The curve through the knot row of member `row` of the solid (member
// e = row - CurrentRow, at least 1: control row 3e - 2, kept in
// CurrentControlRow). The side member also toggles the small XOR cursor
// cross in the same colour and leaves the XOR pen; for a CurrentRow without
// CurveFlag 1 it draws the row as a plain element instead of a curve.
void DrawAnchorRowCurveTop(int16_t r, int16_t g, int16_t b, int32_t row);
void DrawAnchorRowCurveFront(int16_t r, int16_t g, int16_t b, int32_t row);
void DrawAnchorRowCurveSide(int16_t r, int16_t g, int16_t b, int32_t row);
void DrawAnchorRowCurveInView(const ViewDescriptor& v, int16_t r, int16_t g, int16_t b, int32_t row);

}  // namespace selkirn
