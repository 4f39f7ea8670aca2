#include "geometry/angles.h"

#include <cmath>

#include "geometry/angle_constants.h"
#include "platform/dialogs.h"
#include "platform/frontend.h"

namespace selkirn {
namespace {

// A ratio whose denominator is a root that underflowed to 0 reads as 0.
double Ratio(double num, double den) { return den > 0 ? num / den : 0.0; }

enum class VerticalRays { Silent, Announce };

// The polar angle: pi/2 or -pi/2 without x extent, otherwise the arcsine of
// y / r in its half plane.
template <class T>
double Polar(T x, T y, VerticalRays rays) {
  if (x == 0) {
    if (rays == VerticalRays::Announce) {
      platform::MsgBox(y >= 0 ? "Ｘ＝0 の場合は９０度です" : "Ｘ＝0 の場合は -90 度です ");
    }
    return y >= 0 ? kHalfPi : -kHalfPi;
  }
  const T square = y * y + x * x;
  const double a = ArcSine(Ratio(y, std::sqrt(static_cast<double>(square))));
  return x > 0 ? a : kPi - a;
}

double DragRotationAngle(const PivotDrag& drag, float pivotX, float pivotY, VerticalRays rays) {
  const double a1 = Polar(drag.ReferenceX - pivotX, pivotY - drag.ReferenceY, rays);
  const double a2 = Polar(drag.TargetX - pivotX, pivotY - drag.TargetY, rays);
  return (a2 - a1) / kDegreeFactor;
}

double Degrees(double radians) { return (radians * 180) / kPi; }

// With a, b the negated first two view angles (radians), the model's +Y
// turned about X by -a and Y by -b leans by (sin a sin b, cos a) in the
// picture: the Z turn by this angle takes the lean out, up.
double UprightRoll(double a, double b) { return std::atan2(std::sin(a) * std::sin(b), std::cos(a)); }

}  // namespace

double ArcSine(double s) {
  if (s >= 1) return kHalfPi;
  if (s <= -1) return -kHalfPi;
  return std::atan(s / std::sqrt(1 - s * s));
}

void EvalDragRotationAngleTop(const PivotDrag& drag, float pivotX, float pivotY, double& angle) {
  platform::DoEvents();
  angle = DragRotationAngle(drag, pivotX, pivotY, VerticalRays::Silent);
}

void EvalDragRotationAngleFront(const PivotDrag& drag, float pivotX, float pivotY, double& angle) {
  angle = DragRotationAngle(drag, pivotX, pivotY, VerticalRays::Announce);
}

void EvalDragRotationAngleSide(const PivotDrag& drag, float pivotX, float pivotY, double& angle) {
  platform::DoEvents();
  angle = DragRotationAngle(drag, pivotX, pivotY, VerticalRays::Silent);
}

void EvalDirectionAngles(float x1, float y1, float z1, float x2, float y2, float z2,
                         double& heading, double& inclination) {
  platform::DoEvents();
  const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;

  // Heading about the vertical axis, from +Z towards +X; r is the length in
  // the horizontal plane.
  const double r = std::sqrt(static_cast<double>(dx * dx + dz * dz));
  const double a = ArcSine(Ratio(dx, r));
  double h = 0;
  if (dz > 0 && dx >= 0) {
    h = a;
  } else if (dz == 0 && dx > 0) {
    h = kHalfPi;
  } else if (dz < 0) {
    h = kPi - a;
  } else if (dz == 0 && dx < 0) {
    h = kThreeHalfPi;
  } else if (dz > 0 && dx < 0) {
    h = kThreeHalfPi + (kHalfPi + a);
  }

  // Inclination from +Y.
  const double q = std::sqrt(r * r + static_cast<double>(dy * dy));
  const double b = ArcSine(Ratio(r, q));
  double i = 0;
  if (dy > 0) {
    i = b;
  } else if (dy == 0 && r > 0) {
    i = kHalfPi;
  } else if (dy < 0) {
    i = kPi - b;
  }

  heading = Degrees(h);
  inclination = Degrees(i);
}

bool EvalLookAtViewAngles(double x1, double y1, double z1, double x2, double y2, double z2, double& viewX,
                          double& viewY, double& viewZ) {
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return false;
  if (dx == 0 && dy == 0 && dz == 0) return false;
  // With a, b, c the negated view angles the view looks along
  // (-sin b, sin a cos b, -cos a cos b) in the model; a comes from the
  // direction's y-z part (cos a >= 0), b from x against that part's length.
  double a = 0;
  if (dz != 0) {
    a = std::atan(dy / -dz);
  } else if (dy != 0) {
    a = dy > 0 ? kHalfPi : -kHalfPi;
  }
  const double sa = std::sin(a), ca = std::cos(a);
  const double b = std::atan2(-dx, sa * dy - ca * dz);
  // Straight up or down the lean is (0, 0): atan2 gives 0.
  const double c = UprightRoll(a, b);
  viewX = 0.0 - Degrees(a);  // 0 - v: no negative zero
  viewY = 0.0 - Degrees(b);
  viewZ = 0.0 - Degrees(c);
  return true;
}

bool EvalUprightViewRoll(double viewX, double viewY, double& viewZ) {
  if (!std::isfinite(viewX) || !std::isfinite(viewY)) return false;
  const double a = -viewX * kDegreeFactor, b = -viewY * kDegreeFactor;
  // The lean's length is the axis's horizontal part: below this the view
  // looks straight up or down but for the rounding of the angles' sines.
  if (std::hypot(std::sin(a) * std::sin(b), std::cos(a)) < 1e-9) return false;
  viewZ = 0.0 - Degrees(UprightRoll(a, b));  // 0 - v: no negative zero
  return true;
}

void EvalPolarAngle(float x, float y, double& angle) {
  platform::DoEvents();
  angle = Polar(x, y, VerticalRays::Silent);
}

void EvalPolarAngle(double x, double y, double& angle) {
  platform::DoEvents();
  angle = Polar(x, y, VerticalRays::Silent);
}

}  // namespace selkirn
