// Point rotation and translation in degrees.
//
// Six rotations of one point in place by three angles a, b, c (degrees; a
// always turns about X, b about Y, c about Z, whatever the order of the
// steps), and a translation. The axis rotations are right-handed.
//
// Precision is part of the result, because stored models and renders depend
// on it: sines, cosines, products and sums are 64-bit; in each axis step of
// all but RotatePointZXYNegated the first new coordinate (y for X, x for Y
// and Z) is rounded to a float before it is stored, the second is stored as
// computed. The point's own type then decides what is kept: a float point
// ends rounded, a double point keeps the unrounded coordinates.
// RotatePointZXYNegated works in doubles throughout and writes back at the end.
#pragma once
#include <concepts>

namespace selkirn {

// X by +a, then Y by +b, then Z by +c.
template <std::floating_point T>
void RotatePointXYZ(T& x, T& y, T& z, double a, double b, double c);
// X by -a, then Y by -b, then Z by -c (world into camera; not the inverse).
template <std::floating_point T>
void RotatePointXYZNegated(T& x, T& y, T& z, double a, double b, double c);
// Z by +c, then Y by +b, then X by +a: undoes RotatePointXYZNegated with the
// same angles (camera into world: the camera symbol and its look-at point).
template <std::floating_point T>
void RotatePointZYX(T& x, T& y, T& z, double a, double b, double c);
// Z by +c, then X by +a, then Y by +b.
template <std::floating_point T>
void RotatePointZXY(T& x, T& y, T& z, double a, double b, double c);
// Y by -b, then X by -a, then Z by -c: undoes RotatePointZXY with the same angles.
template <std::floating_point T>
void RotatePointZXYInverse(T& x, T& y, T& z, double a, double b, double c);
// Z by -c, then X by -a, then Y by -b, without intermediate rounding.
template <std::floating_point T>
void RotatePointZXYNegated(T& x, T& y, T& z, double a, double b, double c);

// x += dx, y += dy, z += dz, in the precision of the values passed.
template <class T, class D>
void TranslatePoint(T& x, T& y, T& z, D dx, D dy, D dz) {
  x = x + dx;
  y = y + dy;
  z = z + dz;
}

}  // namespace selkirn
