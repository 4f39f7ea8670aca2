// Point rotations: one axis step at a time, rounding exactly at the points
// rotation.h names.
#include "geometry/rotation.h"

#include <cmath>

#include "geometry/angle_constants.h"

namespace selkirn {
namespace {

// The first new coordinate of a step goes through a float temporary in the
// rounding rotations; the unrounded rotation stores it as computed.
enum class First { Rounded, Exact };

template <First F, class T>
void StoreFirst(T& target, double v) {
  if constexpr (F == First::Rounded) {
    target = static_cast<T>(static_cast<float>(v));
  } else {
    target = static_cast<T>(v);
  }
}

// About X: y' = y cos - z sin (first), z' = y sin + z cos.
template <First F, class T>
void StepX(T& y, T& z, double degrees) {
  const double t = degrees * kDegreeFactor;
  const double s = std::sin(t), c = std::cos(t);
  const double y0 = y, z0 = z;
  StoreFirst<F>(y, y0 * c - z0 * s);
  z = static_cast<T>(y0 * s + z0 * c);
}

// About Y: x' = x cos + z sin (first), z' = -x sin + z cos.
template <First F, class T>
void StepY(T& x, T& z, double degrees) {
  const double t = degrees * kDegreeFactor;
  const double s = std::sin(t), c = std::cos(t);
  const double x0 = x, z0 = z;
  StoreFirst<F>(x, x0 * c + z0 * s);
  z = static_cast<T>(-x0 * s + z0 * c);
}

// About Z: x' = x cos - y sin (first), y' = x sin + y cos.
template <First F, class T>
void StepZ(T& x, T& y, double degrees) {
  const double t = degrees * kDegreeFactor;
  const double s = std::sin(t), c = std::cos(t);
  const double x0 = x, y0 = y;
  StoreFirst<F>(x, x0 * c - y0 * s);
  y = static_cast<T>(x0 * s + y0 * c);
}

constexpr First R = First::Rounded;

}  // namespace

template <std::floating_point T>
void RotatePointXYZ(T& x, T& y, T& z, double a, double b, double c) {
  StepX<R>(y, z, a);
  StepY<R>(x, z, b);
  StepZ<R>(x, y, c);
}

template <std::floating_point T>
void RotatePointXYZNegated(T& x, T& y, T& z, double a, double b, double c) {
  StepX<R>(y, z, -a);
  StepY<R>(x, z, -b);
  StepZ<R>(x, y, -c);
}

template <std::floating_point T>
void RotatePointZXY(T& x, T& y, T& z, double a, double b, double c) {
  StepZ<R>(x, y, c);
  StepX<R>(y, z, a);
  StepY<R>(x, z, b);
}

template <std::floating_point T>
void RotatePointZXYInverse(T& x, T& y, T& z, double a, double b, double c) {
  StepY<R>(x, z, -b);
  StepX<R>(y, z, -a);
  StepZ<R>(x, y, -c);
}

template <std::floating_point T>
void RotatePointZXYNegated(T& x, T& y, T& z, double a, double b, double c) {
  double px = x, py = y, pz = z;  // 64-bit locals, written back at the end
  StepZ<First::Exact>(px, py, -c);
  StepX<First::Exact>(py, pz, -a);
  StepY<First::Exact>(px, pz, -b);
  x = static_cast<T>(px);
  y = static_cast<T>(py);
  z = static_cast<T>(pz);
}

#define SELKIRN_ROTATIONS_FOR(T)                                                 \
  template void RotatePointXYZ<T>(T&, T&, T&, double, double, double);          \
  template void RotatePointXYZNegated<T>(T&, T&, T&, double, double, double);   \
  template void RotatePointZXY<T>(T&, T&, T&, double, double, double);          \
  template void RotatePointZXYInverse<T>(T&, T&, T&, double, double, double);   \
  template void RotatePointZXYNegated<T>(T&, T&, T&, double, double, double);
SELKIRN_ROTATIONS_FOR(float)
SELKIRN_ROTATIONS_FOR(double)
#undef SELKIRN_ROTATIONS_FOR

}  // namespace selkirn
