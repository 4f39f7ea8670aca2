// The winding test of a ring: in which sense its first two points run,
// seen from the ring's centroid in the coordinate plane it spreads most in.
// The writers list the vertices of their faces in the order it gives.
#pragma once
#include <cstdint>

namespace selkirn {

// 1 when point 2 of the row follows point 1 within a half-turn in the
// positive sense of the plane (from its first axis to its second), else 2.
// Uses points 1..n of the row as stored; a ring of fewer than two points
// gives 1.
int16_t ComputeRingWinding(int32_t row, int32_t n);
// 1 when the direction (a2, b2) lies on the closed half-turn from (a1, b1)
// onwards in the positive sense, else 2.
int16_t EvalPlaneAngle(float a1, float b1, float a2, float b2);
// The angle of a direction in degrees, 0 up to 360, from the first axis
// towards the second; the zero direction gives 90.
double PlaneAngle(float a, float b);

}  // namespace selkirn
