// Control nets through points with handles of fixed thirds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/nets.h"
#include "net_fixture.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

using namespace testing_nets;

// Checks the builders that turn n knots into 3n - 2 control points, with knot i in slot 3i - 2 and
// its handles in the slots beside it. The fixture loads the knots into the shared anchor arrays,
// runs a builder and reads back the full net for rows or the row-pass net for columns; slot s is
// element s - 1 of the result. A handle runs parallel to the chord between the neighbouring knots,
// for a third of the step along the chord's dominant axis. The last two tests fill the nets with
// -7 to show which entries stay untouched.
std::vector<Point3> OpenRow(const std::vector<Point3>& points) {
  return BuiltRow(BuildBezierRowsOpen, points);
}

void ExpectNet(const std::vector<Point3>& got, const std::vector<Point3>& want, float tol) {
  // The size check has to stop the helper, since the loop indexes both vectors by the size of got.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ExpectPoint(got[i], want[i], tol);
  }
}

TEST(ControlNets, OpenRowThroughThreePoints) {
  // The chord at the middle knot is (6, 0, 0) and the x step 3, so its handles lie at x = 3 - 1
  // and 3 + 1. Each end handle is midway between its end and the nearer handle: (0 + 2) / 2 = 1,
  // (0 + 3) / 2 = 1.5.
  ExpectNet(OpenRow({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}}),
            {{0, 0, 0}, {1, 1.5f, 0}, {2, 3, 0}, {3, 3, 0}, {4, 3, 0}, {5, 1.5f, 0}, {6, 0, 0}}, 0);
}

TEST(ControlNets, AKnotWithAShortChordIsStraight) {
  const Point3 a{0, 0, 0}, p{0.2f, 0.1f, 0}, b{0.4f, 0, 0};  // chord square 0.16
  // The end handles fall on a and b themselves, not midway to p.
  ExpectNet(OpenRow({a, p, b}), {a, a, p, p, p, b, b}, 0);
}

TEST(ControlNets, TheStraightThresholdIsASquareOf02) {
  // The largest chord whose float square is at most 0.2 is straight; the
  // next float up, and 0.45, get handles.
  float x = std::sqrt(0.2f);
  while (double{x * x} > 0.2) x = std::nextafter(x, 0.0f);
  while (double{std::nextafter(x, 1.0f) * std::nextafter(x, 1.0f)} <= 0.2) x = std::nextafter(x, 1.0f);
  // Compares slot 3, the handle before the middle knot, with slot 4, the knot. The knot's height
  // of 1 has no part in the threshold, which looks at the chord between its neighbours.
  auto handleLeavesKnot = [](float chord) {
    const auto net = OpenRow({{0, 0, 0}, {chord / 2, 1, 0}, {chord, 0, 0}});
    return net[2].X != net[3].X;
  };
  EXPECT_FALSE(handleLeavesKnot(x));
  EXPECT_TRUE(handleLeavesKnot(std::nextafter(x, 1.0f)));
  EXPECT_TRUE(handleLeavesKnot(0.45f));
  EXPECT_FALSE(handleLeavesKnot(0.4f));
}

TEST(ControlNets, TheDominantAxisKeepsTheEarlierAxisOnATie) {
  // Chord (1, -1, 0.5): x. The handle before sits a third of the x step before.
  auto net = OpenRow({{0, 0, 0}, {0.25f, 0, 0}, {1, -1, 0.5f}});
  // Choosing y would leave the handle at 0.25, as the y step before the knot is 0.
  EXPECT_NEAR(net[2].X, 0.25f - 0.25f / 3, 1e-6);
  // Chord (1, 1.5, 1.5): y, not z.
  net = OpenRow({{0, 0, 0}, {0, 0.3f, 0.9f}, {1, 1.5f, 1.5f}});
  // By y the handle drops 0.1 to 0.2; by z, with a step of 0.9, it would drop 0.3 to 0.
  EXPECT_NEAR(net[2].Y, 0.3f - 0.3f / 3, 1e-6);
}

TEST(ControlNets, ClosedRowIsSmoothAcrossItsSeam) {
  const auto got =
      BuiltRow(BuildBezierRowsClosed, {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}, {2, 0, 0}});
  // The ring repeats its first knot as its last. The chord at the seam runs from (0, 0, -2) to (0,
  // 0, 2), so slots 2 and 12 lie at z = t and -t, in line with the knot.
  const float t = 2.0f / 3;
  const std::vector<Point3> want = {{2, 0, 0},  {2, 0, t},   {t, 0, 2},   {0, 0, 2},  {-t, 0, 2},
                                    {-2, 0, t}, {-2, 0, 0},  {-2, 0, -t}, {-t, 0, -2}, {0, 0, -2},
                                    {t, 0, -2}, {2, 0, -t},  {2, 0, 0}};
  ExpectNet(got, want, 1e-6f);
}

TEST(ControlNets, ColumnsLevelTheirEndHandles) {
  const std::vector<Point3> points = {{0, 2, 0}, {1, 1, 0}, {1, -1, 0}, {0, -2, 0}};
  // Slots 2 and 9 take the y of their end points, 2 and -2, where the row below keeps 5/3 and
  // -5/3.
  ExpectNet(BuiltColumn(BuildBezierColumnsOpen, points),
            {{0, 2, 0}, {4.f / 9, 2, 0}, {8.f / 9, 4.f / 3, 0}, {1, 1, 0}, {11.f / 9, 1.f / 3, 0},
             {11.f / 9, -1.f / 3, 0}, {1, -1, 0}, {8.f / 9, -4.f / 3, 0}, {4.f / 9, -2, 0},
             {0, -2, 0}},
            1e-6f);
  // As an open row the same points keep the end handles' slope.
  const auto row = OpenRow(points);
  ExpectPoint(row[1], {4.f / 9, 5.f / 3, 0}, 1e-6f);
  ExpectPoint(row[8], {4.f / 9, -5.f / 3, 0}, 1e-6f);
}

TEST(ControlNets, WriteOnlyTheirOwnEntries) {
  FillAll(-7);
  LoadAnchorRow(1, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  LoadAnchorRow(2, {{0, 0, 1}, {1, 2, 1}, {2, 0, 1}});
  int count = 42;
  BuildBezierRowsOpen(2, 2, count);  // two points: nothing
  EXPECT_EQ(count, 42);
  EXPECT_EQ(NetFullX(1, 1), -7);
  BuildBezierRowsOpen(3, 1, count);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(NetFullX(1, 8), -7);  // beyond 3n - 2
  EXPECT_EQ(NetFullX(1, 0), -7);
  EXPECT_EQ(NetFullX(2, 1), -7);  // beyond the given rows
  // Two rows are too few for a column net, so the 7 checked next is the count left by the row
  // build.
  BuildBezierColumnsOpen(3, 2, count);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(NetRowPassY(2, 1), -7);  // no levelling either
}

TEST(ControlNets, ExtentsBeyondTheArraysAreRefusedBeforeAnyWrite) {
  FillAll(-7);
  int count = 5;
  EXPECT_THROW(BuildBezierRowsOpen(101, 1, count), platform::RuntimeError);
  EXPECT_THROW(BuildBezierRowsClosed(3, 201, count), platform::RuntimeError);
  EXPECT_THROW(BuildBezierColumnsOpen(101, 3, count), platform::RuntimeError);
  EXPECT_THROW(BuildBezierColumnsOpen(1, 168, count), platform::RuntimeError);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(NetFullX(1, 1), -7);
  EXPECT_EQ(NetRowPassX(1, 1), -7);
  // The largest extents accepted: 3 * 100 - 2 = 298 slots here and 3 * 167 - 2 = 499 for the
  // columns.
  EXPECT_NO_THROW(BuildBezierRowsOpen(100, 200, count));
  EXPECT_EQ(count, 298);
  EXPECT_NO_THROW(BuildBezierColumnsOpen(100, 167, count));
  EXPECT_EQ(count, 499);
}

}  // namespace
}  // namespace selkirn
