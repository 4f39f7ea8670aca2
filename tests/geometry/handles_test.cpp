// Tangent handle builders with the handle factors, and the join pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/handles.h"
#include "geometry/nets.h"
#include "model/net_settings.h"
#include "model/tables.h"
#include "net_fixture.h"

namespace selkirn {
namespace {

using namespace testing_nets;

class HandleBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    HandleFactorBefore = 0.8f;
    HandleFactorAfter = 1.25f;
    for (int r = 0; r <= 10; ++r) SetAnchor(r, 0, {0, 0, 0});  // no join markers
  }
  static std::vector<Point3> Across(const std::vector<Point3>& knots) {
    return BuiltRow(BuildBezierHandlesAcrossRows, knots);
  }
  static std::vector<Point3> Along(const std::vector<Point3>& knots) {
    return BuiltColumn(BuildBezierHandlesAlongRows, knots);
  }
};

TEST_F(HandleBuilders, EvenlySpacedKnotsWithTheStartFactors) {
  const std::vector<Point3> knots = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  const float b = 0.8f / 3, a = 1.25f / 3;
  const std::vector<float> want = {1, (1 + (2 - b)) / 2, 2 - b, 2, 2 + a, 3 - b, 3, 3 + a,
                                   ((3 + a) + 4) / 2, 4};
  for (const auto& net : {Across(knots), Along(knots)}) {
    ASSERT_EQ(net.size(), 10u);
    for (size_t i = 0; i < net.size(); ++i) {
      EXPECT_FLOAT_EQ(net[i].X, want[i]) << i + 1;
      EXPECT_EQ(net[i].Y, 0);
      EXPECT_EQ(net[i].Z, 0);
    }
  }
}

TEST_F(HandleBuilders, ThreeKnotsGiveSevenPointsAndFewerWriteNothing) {
  const auto net = Across({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}});
  ASSERT_EQ(net.size(), 7u);
  ExpectPoint(net[0], {0, 0, 0});
  ExpectPoint(net[3], {3, 3, 0});
  ExpectPoint(net[6], {6, 0, 0});
  int result = 99;
  FillAll(-7);
  BuildBezierHandlesAcrossRows(2, 1, result);
  BuildBezierHandlesAlongRows(1, 2, result);
  EXPECT_EQ(result, 99);
  EXPECT_EQ(NetFullX(1, 1), -7);
  EXPECT_EQ(NetRowPassX(1, 1), -7);
}

TEST_F(HandleBuilders, ShortChordsMakeStraightKnotsAndStraightEnds) {
  // Chord (0.4, 0.3, 0): 0.16 at most 0.2, straight; both ends sit on their points.
  auto net = Across({{0, 0, 0}, {0.2f, 0.15f, 0}, {0.4f, 0.3f, 0}});
  ExpectPoint(net[1], net[0]);  // S2 = P1
  ExpectPoint(net[2], net[3]);
  ExpectPoint(net[4], net[3]);
  ExpectPoint(net[5], net[6]);  // S(3n - 3) = Pn
  // Chord (0.45, 0, 0): handles.
  net = Across({{0, 0, 0}, {0.2f, 0.1f, 0}, {0.45f, 0, 0}});
  EXPECT_NE(net[2].X, net[3].X);
}

TEST_F(HandleBuilders, TiesKeepTheEarlierAxis) {
  // Chord (1, -1, 0.5): x; with y the handle before would stay on the knot (no y step).
  auto net = Across({{0, 0, 0}, {0.5f, 0, 0}, {1, -1, 0.5f}});
  EXPECT_FLOAT_EQ(net[2].X, 0.5f - 0.8f * 0.5f / 3);
  // Chord (1, -2, 2): y; with z the handle before would stay on the knot.
  net = Across({{0, 0, 0}, {0, -1, 0}, {1, -2, 2}});
  EXPECT_FLOAT_EQ(net[2].Y, -1 + 0.8f / 3);
}

TEST_F(HandleBuilders, FactorsOfOneGiveTheNetsOfFixedThirds) {
  HandleFactorBefore = HandleFactorAfter = 1;
  const std::vector<Point3> knots = {{0, 0, 0}, {1, 2, 0}, {3, 2.5f, 1}, {4, 0, -1}, {6, 1, 0}};
  const auto built = Across(knots);
  LoadAnchorRow(2, knots);
  int count = 0;
  BuildBezierRowsOpen(5, 2, count);
  ASSERT_EQ(count, 13);
  for (int s = 1; s <= 13; ++s) ExpectPoint(built[s - 1], FullAt(2, s));
}

TEST_F(HandleBuilders, KnotsOnALineGiveANetOnThatLine) {
  const auto net = Across({{0, 0, 0}, {2, 1, 0}, {3, 1.5f, 0}, {6, 3, 0}});
  for (const Point3& p : net) EXPECT_NEAR(p.Y, p.X / 2, 1e-6);
  EXPECT_FLOAT_EQ(net[2].X, 2 - 1.6f / 3);
  EXPECT_FLOAT_EQ(net[1].X, net[2].X / 2);
}

// Join runs: rows 3 and 4 joined (group 1, points 2..4), row 5 closes the run.
class JoinPass : public HandleBuilders {
 protected:
  void SetUp() override {
    HandleBuilders::SetUp();
    for (int r = 1; r <= 6; ++r)
      for (int p = 1; p <= 5; ++p)
        SetAnchor(r, p, {static_cast<float>(p), static_cast<float>(r * r) * 0.5f,
                         static_cast<float>(r + p % 2)});
  }
  void MarkRun(int first, int last, float firstPoint, float lastPoint) {
    for (int r = first; r <= last; ++r) SetAnchor(r, 0, {1, firstPoint, lastPoint});
  }
  // The slots of line p after a pass, against a pass without markers.
  struct Lines {
    std::vector<Point3> plain, joined;
  };
  Lines Build(int p) {
    Lines l;
    int result = 0;
    std::vector<Point3> markers;
    for (int r = 1; r <= 6; ++r) markers.push_back(AnchorAt(r, 0));
    for (int r = 1; r <= 6; ++r) SetAnchor(r, 0, {0, 0, 0});
    BuildBezierHandlesAlongRows(5, 6, result);
    for (int s = 1; s <= result; ++s) l.plain.push_back(RowPassAt(s, p));
    for (int r = 1; r <= 6; ++r) SetAnchor(r, 0, markers[r - 1]);
    BuildBezierHandlesAlongRows(5, 6, result);
    for (int s = 1; s <= result; ++s) l.joined.push_back(RowPassAt(s, p));
    return l;
  }
  // The handles of row 3's knot from the chord between rows 2 and 5.
  struct Handles {
    Point3 before, after;
  };
  static Handles RunHandles(int p) {
    const Point3 a = AnchorAt(2, p), k = AnchorAt(3, p), e = AnchorAt(5, p);
    const float dy = e.Y - a.Y;  // y dominates: rows grow by r^2 / 2
    const float tb = 0.8f * (k.Y - a.Y) / 3, ta = 1.25f * (e.Y - k.Y) / 3;
    return {{k.X - tb * (e.X - a.X) / dy, k.Y - tb * dy / dy, k.Z - tb * (e.Z - a.Z) / dy},
            {k.X + ta * (e.X - a.X) / dy, k.Y + ta * dy / dy, k.Z + ta * (e.Z - a.Z) / dy}};
  }
  static void ExpectChanged(const Lines& l, std::vector<int> slots) {
    for (int s = 1; s <= static_cast<int>(l.plain.size()); ++s) {
      const bool changed = std::find(slots.begin(), slots.end(), s) != slots.end();
      const Point3 a = l.plain[s - 1], b = l.joined[s - 1];
      EXPECT_EQ(changed, a.X != b.X || a.Y != b.Y || a.Z != b.Z) << "slot " << s;
    }
  }
};

// Rows 3 and 4 joined for points 2..4. The slots are those of line p that
// change; all others stay as the first pass built them.
TEST_F(JoinPass, EachLineTakesTheRunsHandlesWhereItsPointLiesInTheRange) {
  struct Case {
    int p;
    std::vector<int> before, after;
    const char* where;
  };
  const Case cases[] = {
      {2, {6}, {11}, "first point: row 3 before, the last row (4) after; 8 and 9 stay"},
      {4, {6}, {11}, "last point: likewise"},
      {3, {6, 9}, {8, 11}, "inside the range: every row of the run, both handles"},
      {5, {6}, {8}, "outside the range: only the first row's handles"},
  };
  MarkRun(3, 4, 2, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Lines l = Build(c.p);
    const Handles h = RunHandles(c.p);
    for (int s : c.before) ExpectPoint(l.joined[s - 1], h.before, 1e-5f);
    for (int s : c.after) ExpectPoint(l.joined[s - 1], h.after, 1e-5f);
    std::vector<int> changed = c.before;
    changed.insert(changed.end(), c.after.begin(), c.after.end());
    ExpectChanged(l, changed);
  }
}

TEST_F(JoinPass, RunsWithoutARowBeforeOrAfterThemStayAsBuilt) {
  MarkRun(1, 2, 1, 5);  // starts at row 1: no previous knot
  MarkRun(5, 6, 1, 5);  // never closed
  for (int p = 1; p <= 5; ++p) ExpectChanged(Build(p), {});
}

TEST_F(JoinPass, AChordOfNoLengthPutsBothHandlesOnTheKnot) {
  MarkRun(3, 4, 1, 1);
  for (int p = 1; p <= 5; ++p) SetAnchor(5, p, AnchorAt(2, p));
  const Lines l = Build(1);
  const Point3 knot = AnchorAt(3, 1);
  ExpectPoint(l.joined[6 - 1], knot);
  ExpectPoint(l.joined[11 - 1], knot);
}

}  // namespace
}  // namespace selkirn
