// Drag-rotation, direction, look-at and polar angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/angle_constants.h"
#include "geometry/angles.h"
#include "geometry/rotation.h"
#include "platform/testing.h"

namespace selkirn {
namespace {

const std::string kNinety = "Ｘ＝0 の場合は９０度です";
const std::string kMinusNinety = "Ｘ＝0 の場合は -90 度です ";

// Pivot at (100, 100); reference and target in picture pixels (y downwards).
double DragAngle(void (*member)(const PivotDrag&, float, float, double&), float rx, float ry, float tx,
                 float ty) {
  double angle = 0;
  member({rx, ry, tx, ty}, 100, 100, angle);
  return angle;
}

double Top(float rx, float ry, float tx, float ty) { return DragAngle(EvalDragRotationAngleTop, rx, ry, tx, ty); }
double Front(float rx, float ry, float tx, float ty) { return DragAngle(EvalDragRotationAngleFront, rx, ry, tx, ty); }
double Side(float rx, float ry, float tx, float ty) { return DragAngle(EvalDragRotationAngleSide, rx, ry, tx, ty); }

TEST(DragRotationAngle, CounterclockwiseOnScreenIsPositiveAndNotWrapped) {
  platform::testing::Reset();
  struct Case {
    float rx, ry, tx, ty;
    double angle, tolerance;
  };
  const Case cases[] = {
      {150, 100, 200, 100, 0, 0},          // same ray
      {150, 50, 50, 50, 90, 1e-9},         // 45 to 135 degrees: a quarter turn counterclockwise
      {150, 100, 50, 100, 180, 1e-9},      // right to left
      {99, 200, 101, 200, -360, 1.5},      // across straight down: just left to just right
      {101, 200, 99, 200, 360, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rx << "," << c.ry << " -> " << c.tx << "," << c.ty);
    for (auto member : {Top, Front, Side}) {
      EXPECT_NEAR(member(c.rx, c.ry, c.tx, c.ty), c.angle, c.tolerance);
    }
  }
  EXPECT_TRUE(platform::testing::Messages().empty());
}

TEST(DragRotationAngle, TheFrontMemberAnnouncesRaysWithoutXExtent) {
  platform::testing::Reset();
  // Reference straight above the pivot (90), target to the right (0).
  EXPECT_NEAR(Front(100, 40, 160, 100), -90, 1e-9);
  EXPECT_EQ(platform::testing::Messages(), std::vector<std::string>{kNinety});

  // Reference at the pivot counts as 90; target straight below as -90: two boxes, in order.
  platform::testing::Reset();
  EXPECT_NEAR(Front(100, 100, 100, 130), -180, 1e-9);
  EXPECT_EQ(platform::testing::Messages(), (std::vector<std::string>{kNinety, kMinusNinety}));

  // The top and side members give the same angles silently.
  platform::testing::Reset();
  EXPECT_NEAR(Top(100, 100, 100, 130), -180, 1e-9);
  EXPECT_NEAR(Side(100, 40, 160, 100), -90, 1e-9);
  EXPECT_TRUE(platform::testing::Messages().empty());
}

TEST(DirectionAngles, HeadingFromPlusZTowardsPlusXAndInclinationFromPlusY) {
  struct Case {
    float x, y, z;
    double heading, inclination;
  };
  const Case cases[] = {
      {1, 0, 0, 90, 90},  {0, 0, -1, 180, 90}, {-1, 0, 0, 270, 90}, {0, 0, 1, 0, 90},
      {0, 1, 0, 0, 0},    {0, -1, 0, 0, 180},  {0, 0, 0, 0, 0},     {1, 0, 1, 45, 90},
      {1, 0, -1, 135, 90}, {-1, 0, -1, 225, 90}, {-1, 0, 1, 315, 90}, {0, 1, 1, 0, 45},
      {0, -1, 1, 0, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << "," << c.z);
    double heading = -1, inclination = -1;
    EvalDirectionAngles(2, 3, 4, 2 + c.x, 3 + c.y, 4 + c.z, heading, inclination);
    EXPECT_NEAR(heading, c.heading, 1e-9);
    EXPECT_NEAR(inclination, c.inclination, 1e-9);
  }
}

// The view's own turn of a model offset: depth reversed, then X, Y, Z by
// the negated angles.
struct Turned {
  double x, y, z;
};
Turned ViewTurn(double x, double y, double z, double ax, double ay, double az) {
  z = -z;
  RotatePointXYZNegated(x, y, z, ax, ay, az);
  return {x, y, z};
}

TEST(LookAtViewAngles, TheViewsOwnTurnPutsThePointOnTheAxisUpright) {
  // Headings all round, elevations from straight down to straight up: the
  // axes, behind the default view (+Z) and the poles among them.
  std::vector<Turned> directions;
  for (int h = 0; h < 360; h += 15)
    for (int e = -90; e <= 90; e += 10) {
      const double hr = h * kDegreeFactor, er = (e == 90 ? 89.999 : e == -90 ? -89.999 : e) * kDegreeFactor;
      directions.push_back({std::cos(er) * std::sin(hr), std::sin(er), std::cos(er) * std::cos(hr)});
    }
  for (Turned d : std::vector<Turned>{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
                                      {3, 4, 0}, {0, -4, 3}, {-2, 0, 7}, {1e-7, 1, 0}, {0, -1, 1e-7}})
    directions.push_back(d);
  for (const Turned& d : directions) {
    SCOPED_TRACE(::testing::Message() << d.x << "," << d.y << "," << d.z);
    const double s = 120;  // an offset of the size the fly-throughs use
    double ax = 0, ay = 0, az = 0;
    ASSERT_TRUE(EvalLookAtViewAngles(5, 99.5, -3, 5 + s * d.x, 99.5 + s * d.y, -3 + s * d.z, ax, ay, az));
    EXPECT_LE(std::fabs(ax), 90 + 1e-9);
    const double n = s * std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const Turned p = ViewTurn(s * d.x, s * d.y, s * d.z, ax, ay, az);
    EXPECT_NEAR(p.x / n, 0, 1e-6);
    EXPECT_NEAR(p.y / n, 0, 1e-6);
    EXPECT_NEAR(p.z / n, 1, 1e-6);
    // The model's vertical: no sideways lean, and up unless along the axis.
    const Turned up = ViewTurn(0, 1, 0, ax, ay, az);
    EXPECT_NEAR(up.x, 0, 1e-6);
    const double across = std::sqrt(1 - std::min(1.0, d.y * d.y / (d.x * d.x + d.y * d.y + d.z * d.z)));
    EXPECT_NEAR(up.y, across, 1e-6);
  }
}

TEST(LookAtViewAngles, PlainDirectionsGivePlainAnglesAndNoDirectionNone) {
  struct Case {
    double x, y, z;
    double ax, ay, az;
  } const cases[] = {
      {0, 0, -1, 0, 0, 0},   {1, 0, 0, 0, 90, 0},   {-1, 0, 0, 0, -90, 0}, {0, -1, 0, 90, 0, 0},
      {0, 1, 0, -90, 0, 0},  {0, -std::sin(40 * kDegreeFactor), -std::cos(40 * kDegreeFactor), 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << "," << c.z);
    double ax = -1, ay = -1, az = -1;
    ASSERT_TRUE(EvalLookAtViewAngles(0, 0, 0, c.x, c.y, c.z, ax, ay, az));
    EXPECT_NEAR(ax, c.ax, 1e-9);
    EXPECT_NEAR(ay, c.ay, 1e-9);
    EXPECT_NEAR(az, c.az, 1e-9);
  }
  // Behind the default view: a half turn about Y, no tilt or roll.
  double ax = -1, ay = -1, az = -1;
  ASSERT_TRUE(EvalLookAtViewAngles(0, 0, 0, 0, 0, 1, ax, ay, az));
  EXPECT_NEAR(std::fabs(ay), 180, 1e-9);
  EXPECT_EQ(ax, 0);
  EXPECT_EQ(az, 0);
  // No direction: the angles stay.
  EXPECT_FALSE(EvalLookAtViewAngles(1, 2, 3, 1, 2, 3, ax, ay, az));
  EXPECT_FALSE(EvalLookAtViewAngles(0, 0, 0, NAN, 0, 0, ax, ay, az));
  EXPECT_EQ(ax, 0);
}

// The roll for a view turned as it stands: the vertical drawn vertical, up,
// the picture EvalLookAtViewAngles gives for a point on the view's axis;
// one angle alone gives exactly 0, and
// straight up or down gives none.
TEST(UprightViewRoll, TheViewTurnedAsItStandsIsDrawnUpright) {
  struct Case {
    double ax, ay;
  } const cases[] = {{30, -50}, {-40, 1}, {-25, 120}, {60, -200}, {-80, -45}, {15, -90},
                     {89.99, 30}, {90, 45}, {120, 30}, {-150, -70}, {200, 10}, {120, 0}, {180, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ax << "," << c.ay);
    double az = 1234;
    ASSERT_TRUE(EvalUprightViewRoll(c.ax, c.ay, az));
    const Turned up = ViewTurn(0, 1, 0, c.ax, c.ay, az);
    double x = 0, y = 0, z = 1;  // the axis in the model
    RotatePointZYX(x, y, z, c.ax, c.ay, az);
    const double across = std::sqrt(1 - std::min(1.0, y * y));
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, across, 1e-6);
    // The look-at angles for a point on the axis turn the model the same
    // way (where the X angle lies outside [-90, 90] or Y is a quarter turn
    // they are other numbers for it).
    double lx = 0, ly = 0, lz = 0;
    ASSERT_TRUE(EvalLookAtViewAngles(1, 2, 3, 1 + 50 * x, 2 + 50 * y, 3 - 50 * z, lx, ly, lz));
    for (const Turned& p : {Turned{1, 0, 0}, Turned{0, 1, 0}, Turned{0, 0, 1}}) {
      const Turned kept = ViewTurn(p.x, p.y, p.z, c.ax, c.ay, az), aimed = ViewTurn(p.x, p.y, p.z, lx, ly, lz);
      EXPECT_NEAR(kept.x, aimed.x, 1e-6);
      EXPECT_NEAR(kept.y, aimed.y, 1e-6);
      EXPECT_NEAR(kept.z, aimed.z, 1e-6);
    }
  }
  // Turned about one axis alone: 0 exactly, never -0.
  for (const Case& c : std::vector<Case>{{0, 37}, {-0.0, -200}, {0, 180}, {25, 0}, {-89.5, -0.0}, {0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.ax << "," << c.ay);
    double az = 1234;
    ASSERT_TRUE(EvalUprightViewRoll(c.ax, c.ay, az));
    EXPECT_EQ(az, 0);
    EXPECT_FALSE(std::signbit(az));
  }
  // Straight up or down every roll keeps the vertical on the axis.
  for (const Case& c : std::vector<Case>{{90, 0}, {-90, 0}, {90, 180}, {-90, -180}, {270, 0}, {-90, 360}}) {
    SCOPED_TRACE(::testing::Message() << c.ax << "," << c.ay);
    double az = 1234;
    EXPECT_FALSE(EvalUprightViewRoll(c.ax, c.ay, az));
    EXPECT_EQ(az, 1234);
  }
  double az = 1234;
  EXPECT_FALSE(EvalUprightViewRoll(NAN, 10, az));
  EXPECT_EQ(az, 1234);
}

TEST(PolarAngle, QuadrantsAndTheCut) {
  double angle = 0;
  EvalPolarAngle(0.0f, 5.0f, angle);
  EXPECT_EQ(angle, kHalfPi);
  EvalPolarAngle(0.0f, -5.0f, angle);
  EXPECT_EQ(angle, -kHalfPi);
  EvalPolarAngle(3.0f, 0.0f, angle);
  EXPECT_EQ(angle, 0);
  EvalPolarAngle(-3.0f, 0.0f, angle);
  EXPECT_EQ(angle, kPi);
  EvalPolarAngle(-0.001f, -1.0f, angle);
  EXPECT_LT(angle, kThreeHalfPi);
  EXPECT_GT(angle, kThreeHalfPi - 0.01);
  EvalPolarAngle(-0.001, -1.0, angle);  // doubles too
  EXPECT_NEAR(angle, kThreeHalfPi - 0.001, 1e-6);
}

TEST(PolarAngle, ARatioRoundedPastOneStaysFinite) {
  EXPECT_EQ(ArcSine(1 + 1e-15), kHalfPi);
  EXPECT_EQ(ArcSine(-1 - 1e-15), -kHalfPi);
  EXPECT_EQ(ArcSine(1), kHalfPi);
  // Tiny x beside a y whose float square rounds down: y / r can exceed 1.
  for (float y = 1.0f; y < 1.001f; y = std::nextafter(y, 2.0f)) {
    double angle = 0;
    EvalPolarAngle(1e-6f, y, angle);
    ASSERT_FALSE(std::isnan(angle)) << y;
  }
}

}  // namespace
}  // namespace selkirn
