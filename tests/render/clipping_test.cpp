// The depth clip and the screen clip, vertex for vertex.
#include <gtest/gtest.h>

#include <vector>

#include "render/clipping.h"
#include "render/render_tables.h"

namespace selkirn::testrender {
namespace {

// A 1-based list as the clips take it.
std::vector<Point3> List(std::initializer_list<Point3> points) {
  // Slot 0 is a filler, so the first vertex lands at index 1. The resize leaves zeroed room up to
  // kClipListLast, because a clip can return more vertices than it was given.
  std::vector<Point3> list(1);
  list.insert(list.end(), points);
  list.resize(kClipListLast + 1);
  return list;
}

// The order counts too: the same polygon starting from another vertex fails. The count is asserted
// first, so a wrong one ends the helper before any vertex is read.
void ExpectPoints(const std::vector<Point3>& got, int count, std::initializer_list<Point3> want) {
  ASSERT_EQ(count, int(want.size()));
  int i = 1;
  for (const Point3& w : want) {
    EXPECT_NEAR(got[i].X, w.X, 1e-3) << "vertex " << i;
    EXPECT_NEAR(got[i].Y, w.Y, 1e-3) << "vertex " << i;
    EXPECT_NEAR(got[i].Z, w.Z, 1e-3) << "vertex " << i;
    ++i;
  }
}

// The depth clip leaves its result in PolygonWork, so this copies entries 1 to count behind a
// filler, the layout ExpectPoints reads.
std::vector<Point3> Work(int count) {
  std::vector<Point3> out(1);
  for (int i = 1; i <= count; ++i) out.push_back(PolygonWork(i));
  return out;
}

// A cut vertex is interpolated along its edge: from (0, 0, -10) to (10, 0, 10), depth 1 lies 11/20
// of the way, giving X = 5.5.
TEST(DepthClip, CutsToTheSlabBetweenOneAndTheFarBound) {
  const struct {
    const char* what;
    std::initializer_list<Point3> in, out;
  } cases[] = {
      {"inside: unchanged", {{0, 0, 5}, {10, 0, 5}, {0, 10, 7}}, {{0, 0, 5}, {10, 0, 5}, {0, 10, 7}}},
      {"one corner behind the eye", {{0, 0, -10}, {10, 0, 10}, {0, 10, 10}},
       {{5.5f, 0, 1}, {10, 0, 10}, {0, 10, 10}, {0, 5.5f, 1}}},
      {"a corner on the near bound", {{0, 0, 1}, {10, 0, 10}, {0, 10, 10}}, {{0, 0, 1}, {10, 0, 10}, {0, 10, 10}}},
      {"an edge through both bounds", {{0, 0, 0.5f}, {0, 0, 4000000}, {10, 0, 0.5f}},
       {{0, 0, 1}, {0, 0, 3100000}, {2.25f, 0, 3100000}, {10, 0, 1}}},
      {"wholly behind", {{0, 0, 0.5f}, {10, 0, -3}, {0, 10, 0}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Point3> in = List(c.in);
    int count = int(c.in.size());
    ClipPolygonToDepthRange(count, in.data());
    ExpectPoints(Work(count), count, c.out);
  }
}

// A corner on the bound counts as inside, and its leaving edge adds the crossing at that same
// point, hence (2, 10) twice. Z is interpolated with X and Y: from X -8 to 12 the bound 2 is
// halfway, so depth 10 to 30 gives 20.
TEST(ScreenClip, CutsToTheRectangleEdgesIncluded) {
  const struct {
    const char* what;
    std::initializer_list<Point3> in, out;
  } cases[] = {
      {"inside: unchanged", {{10, 10, 1}, {50, 10, 2}, {30, 40, 3}}, {{10, 10, 1}, {50, 10, 2}, {30, 40, 3}}},
      {"covering: the rectangle", {{-1000, -1000, 0}, {3000, -1000, 0}, {-1000, 3000, 0}},
       {{100, 2, 0}, {100, 100, 0}, {2, 100, 0}, {2, 2, 0}}},
      {"a corner on the bound, leaving", {{2, 10, 0}, {-10, 20, 0}, {10, 30, 0}},
       {{2, 10, 0}, {2, 10, 0}, {2, 26, 0}, {10, 30, 0}}},
      {"above, within the x range", {{10, -50, 0}, {50, -50, 0}, {30, -10, 0}}, {}},
      {"depth interpolated", {{-8, 50, 10}, {12, 50, 30}, {12, 60, 30}}, {{2, 50, 20}, {12, 50, 30}, {12, 60, 30}, {2, 55, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point3> points = List(c.in);
    int count = int(c.in.size());
    // Unlike the depth clip, this one works in place: points and count are both input and result.
    ClipPolygonToScreen(2, 2, 100, 100, count, points.data(), kClipListLast);
    ExpectPoints(points, count, c.out);
  }
}

TEST(ScreenClip, OutcodesAreStrict) {
  int16_t code;
  ComputeScreenOutcode(2, 2, 2, 2, 100, 100, code);
  EXPECT_EQ(code, 0);
  // Both coordinates are out at once, so each code is the sum of two bits: 8 + 2 here, 4 + 1 past
  // the far corner.
  ComputeScreenOutcode(1, 1, 2, 2, 100, 100, code);
  EXPECT_EQ(code, 10);
  ComputeScreenOutcode(101, 101, 2, 2, 100, 100, code);
  EXPECT_EQ(code, 5);
}

// An 80-point zigzag crosses every edge of the rectangle many times; the
// clipped list stops at its last index instead of running past it.
TEST(ScreenClip, ALongZigzagStaysWithinTheList) {
  std::vector<Point3> points(kClipListLast + 1);
  // Odd vertices lie left of the rectangle and even ones right, so nearly every edge adds two
  // crossings, about 160 in all against the limit of 90.
  for (int i = 1; i <= 80; ++i) points[i] = {i % 2 ? -50.0f : 150.0f, float(i), 0};
  int count = 80;
  ClipPolygonToScreen(2, 2, 100, 100, count, points.data(), 90);
  EXPECT_LE(count, 90);
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace selkirn::testrender
