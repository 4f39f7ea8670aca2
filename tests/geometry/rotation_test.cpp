// Point rotations: step order, angle signs and the exact rounding points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/angle_constants.h"
#include "geometry/rotation.h"

namespace selkirn {
namespace {

struct Vec {
  double x, y, z;
};

bool IsFloatValue(double v) { return static_cast<double>(static_cast<float>(v)) == v; }

// The axis steps as the rotation formulas state them, each rounding its first
// new coordinate (y about X, x about Y and Z) through a float when asked.
struct Step {
  char axis;
  double degrees;
};

Vec Reference(Vec p, const std::vector<Step>& steps, bool roundFirst) {
  auto first = [roundFirst](double v) { return roundFirst ? double{static_cast<float>(v)} : v; };
  for (const Step& s : steps) {
    const double t = s.degrees * 0.017453292519943278;
    const double sn = std::sin(t), cs = std::cos(t);
    const Vec o = p;
    if (s.axis == 'X') p.y = first(o.y * cs - o.z * sn), p.z = o.y * sn + o.z * cs;
    if (s.axis == 'Y') p.x = first(o.x * cs + o.z * sn), p.z = -o.x * sn + o.z * cs;
    if (s.axis == 'Z') p.x = first(o.x * cs - o.y * sn), p.y = o.x * sn + o.y * cs;
  }
  return p;
}

TEST(PointRotation, EachMemberStepsInItsOrderAndRoundsOnlyTheFirstNewCoordinate) {
  const double a = 17.5, b = -33.25, c = 71.125;
  using Fn = void (*)(double&, double&, double&, double, double, double);
  struct Case {
    const char* name;
    Fn fn;
    std::vector<Step> steps;
    bool rounds;
  };
  const std::vector<Case> cases = {
      {"XYZ", RotatePointXYZ<double>, {{'X', a}, {'Y', b}, {'Z', c}}, true},
      {"XYZNegated", RotatePointXYZNegated<double>, {{'X', -a}, {'Y', -b}, {'Z', -c}}, true},
      {"ZYX", RotatePointZYX<double>, {{'Z', c}, {'Y', b}, {'X', a}}, true},
      {"ZXY", RotatePointZXY<double>, {{'Z', c}, {'X', a}, {'Y', b}}, true},
      {"ZXYInverse", RotatePointZXYInverse<double>, {{'Y', -b}, {'X', -a}, {'Z', -c}}, true},
      {"ZXYNegated", RotatePointZXYNegated<double>, {{'Z', -c}, {'X', -a}, {'Y', -b}}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    double x = 1.1, y = -2.3, z = 3.7;
    k.fn(x, y, z, a, b, c);
    const Vec want = Reference({1.1, -2.3, 3.7}, k.steps, k.rounds);
    EXPECT_EQ(x, want.x);
    EXPECT_EQ(y, want.y);
    EXPECT_EQ(z, want.z);
  }
}

TEST(PointRotation, TheSecondNewCoordinateStaysInDoublesForADoublePoint) {
  // One turn about X: y is rounded, z is not.
  double x = 0.1, y = 0.7, z = 0.3;
  RotatePointXYZ(x, y, z, 33.0, 0.0, 0.0);
  EXPECT_TRUE(IsFloatValue(y));
  EXPECT_FALSE(IsFloatValue(z));
  EXPECT_EQ(x, double{0.1f});  // rounded by the Y and Z steps at angle 0

  // A float point keeps the second coordinate rounded as well.
  float fx = 0.1f, fy = 0.7f, fz = 0.3f;
  RotatePointXYZ(fx, fy, fz, 33.0, 0.0, 0.0);
  const double t = 33.0 * kDegreeFactor;
  EXPECT_EQ(fz, static_cast<float>(double{0.7f} * std::sin(t) + double{0.3f} * std::cos(t)));
}

TEST(PointRotation, ZeroAngles) {
  double x = 0.1, y = 0.2, z = 0.3;
  RotatePointXYZ(x, y, z, 0.0, 0.0, 0.0);
  EXPECT_EQ(x, double{0.1f});
  EXPECT_EQ(y, double{0.2f});
  EXPECT_EQ(z, 0.3);

  x = 0.1, y = 0.2, z = 0.3;
  RotatePointZXYNegated(x, y, z, 0.0, 0.0, 0.0);
  EXPECT_EQ(x, 0.1);
  EXPECT_EQ(y, 0.2);
  EXPECT_EQ(z, 0.3);
}

TEST(PointRotation, AQuarterTurnLeavesTheCosineOfTheProgramsPi) {
  double x = 1, y = 0, z = 0;
  RotatePointZXY(x, y, z, 0.0, 0.0, 90.0);
  EXPECT_EQ(x, double{static_cast<float>(std::cos(90 * kDegreeFactor))});
  EXPECT_NEAR(x, 1.6e-15, 0.1e-15);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 0.0);

  x = 0, y = 1, z = 0;  // +Y goes to +Z about X
  RotatePointXYZ(x, y, z, 90.0, 0.0, 0.0);
  EXPECT_NEAR(x, 0, 1e-14);
  EXPECT_NEAR(y, 0, 1e-14);
  EXPECT_NEAR(z, 1, 1e-14);
}

TEST(PointRotation, InverseAndNegatedPairs) {
  const double a = 25, b = -40, c = 130;
  double x = 3, y = -4, z = 5;
  RotatePointZXY(x, y, z, a, b, c);
  RotatePointZXYInverse(x, y, z, a, b, c);
  EXPECT_NEAR(x, 3, 1e-5);
  EXPECT_NEAR(y, -4, 1e-5);
  EXPECT_NEAR(z, 5, 1e-5);

  // The negated twin keeps the order, so it is no inverse with two angles.
  x = 3, y = -4, z = 5;
  RotatePointXYZ(x, y, z, a, b, 0.0);
  RotatePointXYZNegated(x, y, z, a, b, 0.0);
  EXPECT_GT(std::abs(x - 3) + std::abs(y + 4) + std::abs(z - 5), 0.1);

  // Z, Y, X by the angles themselves undoes it, roll included.
  x = 3, y = -4, z = 5;
  RotatePointXYZNegated(x, y, z, a, b, c);
  RotatePointZYX(x, y, z, a, b, c);
  EXPECT_NEAR(x, 3, 1e-5);
  EXPECT_NEAR(y, -4, 1e-5);
  EXPECT_NEAR(z, 5, 1e-5);
}

TEST(PointRotation, AnglesAreNotReduced) {
  double x1 = 1, y1 = 2, z1 = 3, x2 = 1, y2 = 2, z2 = 3;
  RotatePointZXY(x1, y1, z1, 0.0, 0.0, 450.0);
  RotatePointZXY(x2, y2, z2, 0.0, 0.0, 90.0);
  EXPECT_NEAR(x1, x2, 1e-6);
  EXPECT_NEAR(y1, y2, 1e-6);
  EXPECT_EQ(z1, z2);
}

TEST(PointTranslation, AddsInThePrecisionOfTheValuesPassed) {
  float x = 1, y = 2, z = 3;
  TranslatePoint(x, y, z, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
  double dx = 1, dy = 2, dz = 3;
  TranslatePoint(dx, dy, dz, 1e-12, -0.5, 0.25);
  EXPECT_EQ(dx, 1 + 1e-12);
  EXPECT_EQ(dy, 1.5);
  EXPECT_EQ(dz, 3.25);
}

}  // namespace
}  // namespace selkirn
