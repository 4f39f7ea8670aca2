// Sweep bodies: between two right presses in the top view, and along a
// picked line.
#include <cmath>

#include "bezier_edit/bezier_primitives.h"
#include "creation_fixture.h"
#include "model/messages.h"
#include "model/tree_mirror.h"

namespace selkirn::testcreation {
namespace {

using testing_support::AppendTestRow;

class SweepTest : public CreationTest {
 protected:
  // A closed square of half size 10 at height y (4 points), as row r.
  static int32_t AddSquare(int16_t level, float y = 0) {
    const int32_t r = AppendTestRow("sq", level, TypeElement, KindClosedPolygon,
                                    {{-10, y, -10}, {10, y, -10}, {10, y, 10}, {-10, y, 10}});
    ElementTable(r).KindCode = "PL";
    return r;
  }
  // The group node "Node" with the square profile as its only child.
  static int32_t AddGroupWithProfile() {
    const int32_t g = AppendTestRow("Node", 2, TypeGroup, 0, 13);
    ChildCountOf(g) = 1;
    AddSquare(3, 4);
    RebuildNodeTree();
    return g;
  }
  static void TwoRightPresses(float x1, float y1, float x2, float y2) {
    PressTop(2, x1, y1);
    ReleaseTop();
    PressTop(2, x2, y2);
    ReleaseTop();
  }
};

TEST_F(SweepTest, SweepBodyBetweenTwoClicksMakesEndCopyAndSolid) {
  const int32_t g = AddGroupWithProfile(), p = g + 1;
  const int32_t before = Rows();
  CurrentNode = float(p);
  ViewZoom = 2;
  ArmSweepBody();
  EXPECT_EQ(EditMode, 49);
  TwoRightPresses(100, 100, 200, 100);  // 100 pixels at zoom 2: 50 in X

  ASSERT_EQ(Rows(), before + 5);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(ChildCountOf(g), 2);
  EXPECT_FLOAT_EQ(PointTable(p + 1, 1).X, 40);  // the end copy, moved by d
  EXPECT_FLOAT_EQ(PointTable(p + 1, 1).Y, 4);
  EXPECT_EQ(ElementTable(p + 2).ElementType, TypeSolid);
  EXPECT_EQ(ChildCountOf(p + 2), 3);
  const float xs[] = {-10, 15, 40};  // the members at the start, d/2 and d
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(ElementTable(p + 2 + i).ElementType, TypeMember);
    EXPECT_FLOAT_EQ(PointTable(p + 2 + i, 1).X, xs[i - 1]);
    EXPECT_FLOAT_EQ(PointTable(p + 2 + i, 1).Z, -10);
  }
  EXPECT_EQ(TreeList(p + 1).Level, 3);  // the end copy is the group's second child
  EXPECT_EQ(TreeList(p + 2).Level, 2);  // the solid is the group's sibling
}

// The solid stands where its rings are drawn: the three copies of a profile
// placed away from the origin make a solid at the profile's place, the
// start copy over the profile.
TEST_F(SweepTest, SweepBodyOfAPlacedProfileStandsAtTheProfilesPlace) {
  const int32_t g = AddGroupWithProfile(), p = g + 1;
  ElementTable(p).Position = {25, 0, -5};
  CurrentNode = float(p);
  ArmSweepBody();
  TwoRightPresses(100, 100, 200, 100);
  const int32_t solid = p + 2;
  ASSERT_EQ(ElementTable(solid).ElementType, TypeSolid);
  EXPECT_TRUE(SamePoint(ElementTable(solid).Position, ElementTable(p).Position));
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(SamePoint(PointTable(solid + 1, k), PointTable(p, k))) << k;
}

TEST_F(SweepTest, SweepBodyRefusedOutsideAGroupUntilRetriedUnderOne) {
  const int32_t loose = AddSquare(2);
  const int32_t g = AddGroupWithProfile();
  const int32_t before = Rows();
  CurrentNode = float(loose);  // row above is the root, not a group
  ArmSweepBody();
  TwoRightPresses(100, 100, 120, 100);
  EXPECT_EQ(driver::Messages().back(), "掃引体にはできません（Nodeの子で実行のこと）");
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(EditMode, 49);
  EXPECT_EQ(EditModeStep, 3);
  // A further press retries from the same start point.
  CurrentNode = float(g + 1);
  PressTop(2, 140, 100);
  EXPECT_EQ(Rows(), before + 5);
  EXPECT_FLOAT_EQ(PointTable(g + 2, 1).X, -10 + 40);
}

TEST_F(SweepTest, BezierProfileGivesItsEndCopyANetAndTheNodeABezierSolid) {
  const int32_t g = AddGroupWithProfile(), p = g + 1;
  MakeBezierSurfaceFromPolygon(p);
  ASSERT_EQ(ElementTable(p).BezierFlag, kBezierNetMark);
  const int32_t s = ToIndex(SolidNumberOf(p));
  const int32_t first = ToIndex(SolidTable(s).FirstGridRow);
  const int32_t columns = ToIndex(SolidTable(s).Columns);
  CurrentNode = float(p);
  ArmSweepBody();
  TwoRightPresses(100, 100, 130, 90);  // d = (30, 0, -10)

  const int32_t copy = p + 1, copySolid = ToIndex(SolidNumberOf(copy));
  EXPECT_NE(copySolid, s);
  const int32_t a = ToIndex(SolidTable(copySolid).FirstGridRow);
  EXPECT_NE(a, first);
  for (int c = 1; c <= columns; ++c) {
    EXPECT_FLOAT_EQ(ControlGrid(a, c).X, ControlGrid(first, c).X + 30) << c;
    EXPECT_FLOAT_EQ(ControlGrid(a, c).Z, ControlGrid(first, c).Z - 10) << c;
  }
  EXPECT_EQ(ElementTable(p + 2).ElementType, TypeBezierSolid);
  // The profile's outline ends on its first point: its copies, the rings,
  // take no second closing point.
  for (int32_t r = p + 3; r <= p + 5; ++r) EXPECT_EQ(PointCountOf(r), PointCountOf(p)) << r;
  EXPECT_EQ(SolidTable(ToIndex(SolidNumberOf(p + 2))).Columns, columns);
}

TEST_F(SweepTest, SweepBodyTheSolidMakerWouldRefuseChangesNothing) {
  struct Case {
    const char* what;
    int profilePoints;  // made a Bezier surface when above 4
    float solidsUsed;   // 0: as the document has it
    const char* message;
  } const cases[] = {
      {"grid profile, no solid number left", 4, float(kLastSolid), msg::kSolidsFull},
      {"Bezier profile whose rings pass the net's size", 68, 0, msg::kNetSizeUnfit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t g = AppendTestRow("Node", 2, TypeGroup, 0, 13), p = g + 1;
    ChildCountOf(g) = 1;
    AppendTestRow("ring", 3, TypeElement, KindClosedPolygon, c.profilePoints);
    for (int k = 1; k <= c.profilePoints; ++k) {
      const double t = k * 6.283185307179586 / c.profilePoints;
      PointTable(p, k) = {float(10 * std::cos(t)), 0, float(10 * std::sin(t))};
    }
    RebuildNodeTree();
    if (c.profilePoints > 4) {
      PointCountOf(p) = 3;
      MakeBezierSurfaceFromPolygon(p);  // closed by a copy of its first point
      ASSERT_EQ(ElementTable(p).BezierFlag, kBezierNetMark);
      // Its outline as a file may hold it, wider than a net takes, still
      // ending on its first point (the maker adds no copy).
      PointCountOf(p) = float(c.profilePoints);
      PointTable(p, c.profilePoints) = PointTable(p, 1);
    }
    if (c.solidsUsed > 0) SolidCounterCopy = c.solidsUsed;
    const float solids = SolidCounterCopy, gridRows = LastUsedGridRow;
    const int32_t before = Rows();
    driver::ClearBoxes();
    CurrentNode = float(p);
    ArmSweepBody();
    TwoRightPresses(100, 100, 130, 100);
    EXPECT_EQ(driver::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(ChildCountOf(g), 1);
    EXPECT_EQ(SolidCounterCopy, solids);
    EXPECT_EQ(LastUsedGridRow, gridRows);
    EXPECT_EQ(EditMode, 49);  // a further press may retry
  }
}

TEST_F(SweepTest, SweepAlongALineTurnsEachRingByThePathsChangeOfDirection) {
  const int32_t profile = AddSquare(2, 7);
  // Along +X, then along +Z.
  const int32_t path = AppendTestRow("path", 2, TypeElement, KindOpenLine, 3);
  PointTable(path, 1) = {100, 0, 0};
  PointTable(path, 2) = {200, 0, 0};
  PointTable(path, 3) = {200, 0, 100};
  RebuildNodeTree();
  CurrentNode = float(profile);
  SelectedRow = path;
  const int32_t before = Rows();
  driver::Click(Form1.Command99);  // "掃引"

  const int32_t g = before + 1;
  ASSERT_EQ(Rows(), before + 4);
  EXPECT_EQ(NameOf(g), "Node        ");
  EXPECT_EQ(ElementTable(g).ElementType, TypeGroup);
  EXPECT_EQ(ChildCountOf(g), 3);
  EXPECT_EQ(TreeList(g).Text, "Node");
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(NameOf(g + j), NameOf(profile));
    EXPECT_EQ(MemberKindOf(g + j), KindClosedPolygon);
    EXPECT_EQ(PointCountOf(g + j), 4);
    EXPECT_EQ(ElementTable(g + j).TreeLevel, 3);
    EXPECT_EQ(ElementTable(g + j).RowPosition, g + j);
    EXPECT_EQ(TreeList(g + j).KindCode, "PL");
  }
  // Ring 1 unturned at the first point, centred on the profile's centroid.
  EXPECT_FLOAT_EQ(PointTable(g + 1, 1).X, 90);
  EXPECT_FLOAT_EQ(PointTable(g + 1, 1).Y, 0);
  EXPECT_FLOAT_EQ(PointTable(g + 1, 1).Z, -10);
  // Rings 2 and 3 turned by -90 degrees about Y: (-10, -10) becomes (10, -10).
  for (int j = 2; j <= 3; ++j) {
    const Point3 at = PointTable(path, j), q = PointTable(g + j, 1);
    EXPECT_NEAR(q.X - at.X, 10, 1e-4) << j;
    EXPECT_NEAR(q.Z - at.Z, -10, 1e-4) << j;
  }
  // Each ring and the node carry their box.
  EXPECT_NEAR(ElementTable(g + 2).BoundsMax.X, 210, 1e-4);
  EXPECT_NEAR(ElementTable(g + 2).BoundsMin.X, 190, 1e-4);
  EXPECT_NEAR(ElementTable(g).BoundsMin.X, 90, 1e-4);
  EXPECT_NEAR(ElementTable(g).BoundsMax.Z, 110, 1e-4);
}

TEST_F(SweepTest, SweepAlongALinePlacesTheRingsWhereThePathStands) {
  const int32_t profile = AddSquare(2, 7);
  ElementTable(profile).Position = {500, 0, 500};  // the profile's own place plays no part
  const int32_t path = AppendTestRow("path", 2, TypeElement, KindOpenLine, 2);
  PointTable(path, 1) = {0, 0, 0};
  PointTable(path, 2) = {100, 0, 0};
  ElementTable(path).Position = {40, 0, 20};
  RebuildNodeTree();
  CurrentNode = float(profile);
  SelectedRow = path;
  const int32_t g = Rows() + 1;
  driver::Click(Form1.Command99);  // "掃引"

  ASSERT_EQ(Rows(), g + 2);
  for (int j = 1; j <= 2; ++j) {
    const Point3 at = PointTable(path, j);
    EXPECT_FLOAT_EQ(PointTable(g + j, 1).X, at.X + 40 - 10) << j;
    EXPECT_FLOAT_EQ(PointTable(g + j, 1).Z, at.Z + 20 - 10) << j;
    EXPECT_FLOAT_EQ(ElementTable(g + j).Position.X, 0) << j;
  }
  EXPECT_FLOAT_EQ(ElementTable(g).BoundsMin.X, 30);
  EXPECT_FLOAT_EQ(ElementTable(g).BoundsMax.X, 150);
}

TEST_F(SweepTest, SweepAlongALineRefusesEmptyProfilesAndShortPaths) {
  const int32_t empty = AppendTestRow("e", 2, TypeElement, KindClosedPolygon, 0);
  const int32_t square = AddSquare(2);
  const int32_t dot = AppendTestRow("dot", 2, TypeElement, KindOpenLine, 1);
  const int32_t line = AppendTestRow("ln", 2, TypeElement, KindOpenLine, 2);
  PointTable(line, 2) = {10, 0, 0};
  for (auto [profile, path] : {std::pair{empty, line}, std::pair{square, dot}}) {
    const int32_t before = Rows();
    driver::ClearBoxes();
    CurrentNode = float(profile);
    SelectedRow = path;
    driver::Click(Form1.Command99);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(driver::Messages().size(), 1u);
  }
}

}  // namespace
}  // namespace selkirn::testcreation
