// Point rotations: one axis step at a time, rounding exactly at the points
// rotation.h names.
#include "geometry/rotation.h"

#include <cmath>

#include "geometry/angle_constants.h"

namespace selkirn {
namespace {

// The rounding rotations put the first new coordinate of every step through
// a float temporary; the unrounded rotation stores it as computed.
enum class First { Rounded, Exact };
enum class Axis { X, Y, Z };

template <bool ToFloat, class T>
void Store(T& target, double v) {
  if constexpr (ToFloat) {
    target = static_cast<T>(static_cast<float>(v));
  } else {
    target = static_cast<T>(v);
  }
}

// One step about an axis turns the pair that follows the axis in cyclic
// order, (u, v) = (y, z) about X, (z, x) about Y, (x, y) about Z:
//   u' = u cos - v sin,  v' = u sin + v cos.
// The first new coordinate is y about X and x about Y and Z: v about Y.
template <Axis A, First F, class T>
void Step(T& x, T& y, T& z, double degrees) {
  T& u = A == Axis::X ? y : A == Axis::Y ? z : x;
  T& v = A == Axis::X ? z : A == Axis::Y ? x : y;
  const double t = degrees * kDegreeFactor;
  const double s = std::sin(t), c = std::cos(t);
  const double u0 = u, v0 = v;
  constexpr bool rounds = F == First::Rounded;
  Store<rounds && A != Axis::Y>(u, u0 * c - v0 * s);
  Store<rounds && A == Axis::Y>(v, u0 * s + v0 * c);
}

constexpr First R = First::Rounded;
constexpr Axis X = Axis::X, Y = Axis::Y, Z = Axis::Z;

}  // namespace

template <std::floating_point T>
void RotatePointXYZ(T& x, T& y, T& z, double a, double b, double c) {
  Step<X, R>(x, y, z, a);
  Step<Y, R>(x, y, z, b);
  Step<Z, R>(x, y, z, c);
}

template <std::floating_point T>
void RotatePointXYZNegated(T& x, T& y, T& z, double a, double b, double c) {
  Step<X, R>(x, y, z, -a);
  Step<Y, R>(x, y, z, -b);
  Step<Z, R>(x, y, z, -c);
}

template <std::floating_point T>
void RotatePointZYX(T& x, T& y, T& z, double a, double b, double c) {
  Step<Z, R>(x, y, z, c);
  Step<Y, R>(x, y, z, b);
  Step<X, R>(x, y, z, a);
}

template <std::floating_point T>
void RotatePointZXY(T& x, T& y, T& z, double a, double b, double c) {
  Step<Z, R>(x, y, z, c);
  Step<X, R>(x, y, z, a);
  Step<Y, R>(x, y, z, b);
}

template <std::floating_point T>
void RotatePointZXYInverse(T& x, T& y, T& z, double a, double b, double c) {
  Step<Y, R>(x, y, z, -b);
  Step<X, R>(x, y, z, -a);
  Step<Z, R>(x, y, z, -c);
}

template <std::floating_point T>
void RotatePointZXYNegated(T& x, T& y, T& z, double a, double b, double c) {
  double px = x, py = y, pz = z;  // 64-bit locals, written back at the end
  constexpr First E = First::Exact;
  Step<Z, E>(px, py, pz, -c);
  Step<X, E>(px, py, pz, -a);
  Step<Y, E>(px, py, pz, -b);
  x = static_cast<T>(px);
  y = static_cast<T>(py);
  z = static_cast<T>(pz);
}

#define SELKIRN_ROTATIONS_FOR(T)                                                 \
  template void RotatePointXYZ<T>(T&, T&, T&, double, double, double);          \
  template void RotatePointXYZNegated<T>(T&, T&, T&, double, double, double);   \
  template void RotatePointZYX<T>(T&, T&, T&, double, double, double);          \
  template void RotatePointZXY<T>(T&, T&, T&, double, double, double);          \
  template void RotatePointZXYInverse<T>(T&, T&, T&, double, double, double);   \
  template void RotatePointZXYNegated<T>(T&, T&, T&, double, double, double);
SELKIRN_ROTATIONS_FOR(float)
SELKIRN_ROTATIONS_FOR(double)
#undef SELKIRN_ROTATIONS_FOR

}  // namespace selkirn
