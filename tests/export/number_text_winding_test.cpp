// The number texts of the mesh files and the winding test of a ring.
#include <cmath>

#include "export/ring_winding.h"
#include "export/x_number_text.h"
#include "export_fixture.h"

namespace selkirn::testexport {
namespace {

// The first character is the sign's place, a blank or "-". Bare text has no zero before the point,
// repaired text puts it back (" .5" to " 0.5"), and pointed text also adds ".00000" where there is
// neither point nor exponent. At most seven significant digits stay, and -0 loses its sign.
TEST(XNumberText, BareRepairedAndPointedForms) {
  const struct {
    float v;
    const char *bare, *repaired, *pointed;
  } cases[] = {
      {3, " 3", " 3", " 3.00000"},
      {0.5f, " .5", " 0.5", " 0.5"},
      {-0.25f, "-.25", "-0.25", "-0.25"},
      {1.8f, " 1.8", " 1.8", " 1.8"},
      {1234.5678f, " 1234.568", " 1234.568", " 1234.568"},
      {0.00001f, " 1E-05", " 1E-05", " 1E-05"},  // no ".00000" after an exponent
      {12345678, " 1.234568E+07", " 1.234568E+07", " 1.234568E+07"},
      {0, " 0", " 0", " 0.00000"},
      {-0.0f, " 0", " 0", " 0.00000"},
      {-1, "-1", "-1", "-1.00000"},
      {0.0001f, " .0001", " 0.0001", " 0.0001"},
      {0.70710678f, " .7071068", " 0.7071068", " 0.7071068"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bare);
    EXPECT_EQ(BareNumberText(c.v), c.bare);
    EXPECT_EQ(RepairedNumberText(c.v), c.repaired);
    EXPECT_EQ(PointedNumberText(c.v), c.pointed);
  }
}

// Shorter numbers are filled with zeros on the left and longer ones lose their front, so 1000000
// reads "000000" and numbers a million apart share one text.
TEST(XNumberText, FileAndFrameNumbersKeepTheirLastSixCharacters) {
  const struct {
    float counter;
    const char* digits;
  } files[] = {{1, "000001"}, {42, "000042"}, {999999, "999999"}, {1000000, "000000"}, {1234567, "234567"}};
  for (const auto& c : files) EXPECT_EQ(XFileDigits(c.counter), c.digits) << c.counter;
  // The point takes one of the six places (2.5 gives "0002.5"), and a minus sign is dropped.
  const struct {
    double v;
    const char* text;
  } frames[] = {{1, "000001"}, {123, "000123"}, {1234567, "234567"}, {-3, "000003"}, {2.5, "0002.5"}, {0.5, "0000.5"}};
  for (const auto& c : frames) EXPECT_EQ(JoinerNumberText(c.v), c.text) << c.v;
}

// Angles run from 0 up to, but not including, 360. A first component of 1e-9 must count as zero:
// its true angle is about 6e-8 degrees short of 90, outside the tolerance of 1e-9.
TEST(RingWinding, AnglesOfDirections) {
  const struct {
    float a, b;
    double degrees;
  } cases[] = {{1, 0, 0},       {0, 1, 90},        {-1, 0, 180},       {0, -5, 270},      {0, 0, 90},
               {1e-9f, 1, 90},  {1e-9f, -1, 270},  {-1, 1, 135},       {-1, -1, 225},     {1, -1, 315},
               {3, 4, 53.130102354155978}};
  for (const auto& c : cases) EXPECT_NEAR(PlaneAngle(c.a, c.b), c.degrees, 1e-9) << c.a << ", " << c.b;
}

// Directions given by their angles, on the unit circle.
int16_t FlagOfAngles(double phi1, double phi2) {
  const double k = 3.14159265358979 / 180;
  return EvalPlaneAngle(float(std::cos(phi1 * k)), float(std::sin(phi1 * k)), float(std::cos(phi2 * k)),
                        float(std::sin(phi2 * k)));
}

// Flag 1 means the second angle lies at most 180 degrees on from the first, across the wrap too:
// 300 to 10 is 70 on, 300 to 200 is 260 on. An end at exactly 360 does not take in 0, so 180 then
// 0 gives 2, while 60 then 240 gives 1.
TEST(RingWinding, TheSecondDirectionOnTheHalfTurnAfterTheFirst) {
  EXPECT_EQ(EvalPlaneAngle(1, 0, 0, 1), 1);
  EXPECT_EQ(EvalPlaneAngle(1, 0, 0, -1), 2);
  EXPECT_EQ(EvalPlaneAngle(-1, 0, 1, 0), 2);     // 180 then 0: e is 360
  EXPECT_EQ(EvalPlaneAngle(-1, 0, 1, -0.01f), 1);  // 180 then about 359
  const struct {
    double phi1, phi2;
    int16_t flag;
  } cases[] = {{100, 270, 1}, {300, 10, 1}, {300, 200, 2}, {30, 30, 1}, {45, 120, 1}, {45, 300, 2}};
  for (const auto& c : cases) EXPECT_EQ(FlagOfAngles(c.phi1, c.phi2), c.flag) << c.phi1 << " " << c.phi2;
  EXPECT_EQ(EvalPlaneAngle(0.5f, 0.8660254f, -0.5f, -0.8660254f), 1);  // exactly opposite
}

class RingPlanes : public ExportTest {};

// Flag 1 is the turn from +X to +Z, from +X to +Y, and in the YZ plane from +Z to +Y.
TEST_F(RingPlanes, ThePlaneLeavesOutTheAxisOfLeastExtent) {
  const struct {
    std::vector<Point3> ring;
    int16_t flag;
  } cases[] = {
      // XZ: the square once forward, once backward from (1, 0, 0).
      {{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, 1},
      {{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}}, 2},
      // XY (every Z equal), YZ (every X equal): the same turn in each plane.
      {{{1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, {0, -1, 5}}, 1},
      {{{7, 0, 1}, {7, 1, 0}, {7, 0, -1}, {7, -1, 0}}, 1},
      {{{7, 0, 1}, {7, -1, 0}, {7, 0, -1}, {7, 1, 0}}, 2},
      // Every point at the origin: the YZ plane, two zero directions.
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1},
  };
  for (const auto& c : cases) {
    const int32_t r = testing_support::AppendTestRow("ring", 2, TypeElement, KindClosedPolygon, int(c.ring.size()));
    // Points of a row count from 1, the ring's from 0.
    for (size_t k = 0; k < c.ring.size(); ++k) PointTable(r, int32_t(k + 1)) = c.ring[k];
    EXPECT_EQ(ComputeRingWinding(r, int32_t(c.ring.size())), c.flag) << "row " << r;
  }
  EXPECT_EQ(ComputeRingWinding(2, 1), 1);  // too few points for a direction
}

}  // namespace
}  // namespace selkirn::testexport
