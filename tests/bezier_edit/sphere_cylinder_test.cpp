// The Bezier sphere and cylinder makers: the rows they append, the nets
// they store and the refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/testing.h"
#include "views/persp_rotation.h"

namespace selkirn {
namespace {

namespace driver = platform::testing;

// Fixture for the makers' tests. SetUp starts the program for each test, and the helpers read the
// solid that SolidCounter points at, so anything wanted from an earlier solid must be saved before
// the next is made.
class MakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("sphere_cylinder");
    // Three different non-zero angles, so that a rotation left cleared or with its axes swapped
    // fails ExpectRotationKept.
    ObjectRotationX = 1, ObjectRotationY = 2, ObjectRotationZ = 3;
  }
  // Point (row, column) of the net of the solid made last.
  static Point3 Net(int row, int column) {
    // Rows and columns count from 1: row 1 is FirstGridRow itself, hence the - 1.
    return ControlGrid(ToIndex(SolidTable(ToIndex(SolidCounter)).FirstGridRow) + row - 1, column);
  }
  static const SolidRecord& Made() { return SolidTable(ToIndex(SolidCounter)); }
  // The default tolerance covers expected values written to two decimals, such as 86.60 for
  // 86.6025.
  static void ExpectNear(const Point3& p, double x, double y, double z, double tolerance = 0.005) {
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
    EXPECT_NEAR(p.Z, z, tolerance);
  }
  static void ExpectRotationKept() {
    EXPECT_EQ(ObjectRotationX, 1);
    EXPECT_EQ(ObjectRotationY, 2);
    EXPECT_EQ(ObjectRotationZ, 3);
  }
  // Builds the template before the net, because the appended rows are expected to hold the
  // template's rings. View 1 is the top, 2 the front and any other number the side. A failed
  // ASSERT_TRUE leaves this helper only; the calling test runs on.
  static void MakeSphere(int16_t view, float r) {
    TemplateRadius = r;
    PrimitiveTemplate(0, 0) = {40, 0, 40};
    BuildSphereTemplate(view == 1 ? OrthoView::Top : view == 2 ? OrthoView::Front : OrthoView::Side, r);
    ASSERT_TRUE(MakeBezierSphereArcs(view));
  }
};

TEST_F(MakerTest, SphereOfTheTopViewFromArcs) {
  const int32_t node = ToIndex(RowCount) + 1;
  const float grid = LastUsedGridRow;
  MakeSphere(1, 100);
  // Eight rows in all: the node and its seven rings.
  ASSERT_EQ(RowCount, node + 7);
  EXPECT_EQ(platform::RTrim(ElementTable(node).Name.str()), "ベジェ球体");
  EXPECT_EQ(MemberKindOf(node), KindBezierSphereNode);
  EXPECT_EQ(ElementTable(node).Colour.R, 180);
  EXPECT_EQ(ElementTable(node).Position.X, 0);
  EXPECT_EQ(TreeList(node).Text, "ベジェ球体");
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(platform::RTrim(ElementTable(node + k).Name.str()), "*kyuu");
    EXPECT_EQ(ElementTable(node + k).BezierFlag, k == 7 ? kBezierNetMark : 0);
    EXPECT_EQ(PointCountOf(node + k), 13);
    EXPECT_EQ(PointTable(node + k, 5).X, PrimitiveTemplate(k, 5).X);  // the template's rings
  }
  // With n divisions a sphere has 3n/2 + 1 rows from pole to pole and 3n + 1 columns round; 19 and
  // 37 are those of n = 12.
  EXPECT_EQ(Made().Rows, 19);
  EXPECT_EQ(Made().Columns, 37);
  EXPECT_EQ(Made().FirstGridRow, grid + 1);
  EXPECT_EQ(Made().DivisionsU, 5);
  EXPECT_EQ(Made().DivisionsV, 5);
  // Knots stand 30 degrees apart, and a handle is the tangent of a third of that step: 100 *
  // tan(10) = 17.63 at the pole. On the ring of row 4, whose radius is 50, it is 50 * tan(10) =
  // 8.82.
  ExpectNear(Net(2, 1), -17.63, 100, 0);
  ExpectNear(Net(3, 1), -34.73, 95.42, 0);
  ExpectNear(Net(4, 1), -50, 86.60, 0);
  ExpectNear(Net(4, 2), -50, 86.60, 8.82);
  ExpectNear(Net(4, 3), -47.71, 86.60, 17.36);
  ExpectNear(Net(4, 4), -43.30, 86.60, 25);
  ExpectNear(Net(4, 36), -50, 86.60, -8.82);
  ExpectNear(Net(10, 1), -100, 0, 0);
  ExpectNear(Net(18, 1), -17.63, -100, 0);
  // The first and last rows shrink to the poles, so each column holds the same point there.
  for (int c = 1; c <= 37; ++c) {
    ExpectNear(Net(1, c), 0, 100, 0);
    ExpectNear(Net(19, c), 0, -100, 0);
  }
  // Column 37 closes the ring by repeating column 1 exactly. Just the knots, at rows and columns
  // 1, 4, 7 and so on, lie on the sphere; handles are tangents and stand outside it, so the inner
  // loop runs for knot rows alone.
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(Net(i, 37).X, Net(i, 1).X);
    EXPECT_EQ(Net(i, 37).Z, Net(i, 1).Z);
    for (int c = 1; i % 3 == 1 && c <= 37; c += 3) {
      const Point3 k = Net(i, c);
      EXPECT_NEAR(std::sqrt(double(k.X) * k.X + double(k.Y) * k.Y + double(k.Z) * k.Z), 100, 1e-3) << i << "," << c;
    }
  }
  ExpectRotationKept();
}

TEST_F(MakerTest, SpherePolesLieOnTheDepthAxisOfTheView) {
  MakeSphere(2, 100);
  ExpectNear(Net(1, 5), 0, 0, 100);
  ExpectNear(Net(4, 1), -50, 0, 86.60);
  ExpectNear(Net(4, 4), -43.30, -25, 86.60);  // rings from -X towards -Y
  ExpectNear(Net(19, 1), 0, 0, -100);
  MakeSphere(5, 100);  // any other view: the side
  ExpectNear(Net(1, 5), 100, 0, 0);
  ExpectNear(Net(4, 1), 86.60, 0, 50);
  ExpectNear(Net(4, 4), 86.60, -25, 43.30);  // rings from +Z towards -Y
  ExpectNear(Net(2, 1), 100, 0, 17.63);
  ExpectRotationKept();
}

TEST_F(MakerTest, SphereSizeFollowsTheDivisions) {
  struct Case {
    int16_t divisions;
    // 48 divisions give 3 * 24 + 1 = 73 rows and 3 * 48 + 1 = 145 columns; 5 is made as 6, giving
    // 10 and 19, while the setting stays 5.
    float rows, columns;
    int16_t after;
  };
  // Fewer than 4 are raised to 4 for good; an odd count is made with one more.
  const Case cases[] = {{4, 7, 13, 4}, {48, 73, 145, 48}, {2, 7, 13, 4}, {5, 10, 19, 5}};
  for (const Case& c : cases) {
    PrimitiveDivisions = c.divisions;
    MakeSphere(1, 30);
    EXPECT_EQ(Made().Rows, c.rows) << c.divisions;
    EXPECT_EQ(Made().Columns, c.columns) << c.divisions;
    EXPECT_EQ(PrimitiveDivisions, c.after);
    ExpectNear(Net(ToIndex(c.rows), 1), 0, -30, 0, 1e-4);  // the meridian reaches the second pole
  }
  // A negative radius: the same sphere with its poles exchanged.
  PrimitiveDivisions = 12;
  // Row 10 is the equator at 12 divisions; at the 5 left by the last case it would be the far
  // pole.
  MakeSphere(1, -100);
  ExpectNear(Net(1, 1), 0, -100, 0);
  ExpectNear(Net(10, 1), 100, 0, 0);
}

TEST_F(MakerTest, TwoSolidsTakeConsecutiveNumbersAndGridRows) {
  MakeSphere(1, 50);
  // Taken before the second sphere, since Made() then moves on to that one.
  const float first = SolidCounter, last = Made().LastGridRow;
  MakeSphere(1, 50);
  EXPECT_EQ(SolidCounter, first + 1);
  EXPECT_EQ(SolidCounterCopy, SolidCounter);
  EXPECT_EQ(Made().FirstGridRow, last + 1);
  EXPECT_EQ(Made().LastGridRow, last + 19);
  EXPECT_EQ(CurrentSolidRows, 19);
  EXPECT_EQ(CurrentSolidColumns, 37);
}

TEST_F(MakerTest, CylinderNetOfTheDefaults) {
  TemplateRadius = 100;
  PrimitiveTemplate(0, 0) = {25, 0, -5};
  BuildCylinderTemplateCoarseTop(100, CylinderHeight);
  const int32_t node = ToIndex(RowCount) + 1;
  ASSERT_TRUE(MakeBezierCylinder(1));
  EXPECT_EQ(platform::RTrim(ElementTable(node).Name.str()), "ベジェ円柱");
  EXPECT_EQ(MemberKindOf(node), KindBezierCylinderNode);
  EXPECT_EQ(ElementTable(node).Position.X, 0);
  EXPECT_EQ(platform::RTrim(ElementTable(node + 1).Name.str()), "*entyu");
  EXPECT_EQ(ElementTable(node + 7).BezierFlag, kBezierNetMark);
  EXPECT_FLOAT_EQ(PointTable(node + 7, 4).Y, 60);  // the template's rings, whatever the divisions
  EXPECT_EQ(Made().Rows, 13);
  EXPECT_EQ(Made().Columns, 37);
  // The cylinder's handle is 0.98 of the tangent length that the sphere uses.
  const double handle = 0.98 * 100 * std::tan(10 * 3.14159265358979 / 180);  // 17.28
  // The side is straight, so knots and handles are evenly spaced: 12 steps of 5 lead from 60 at
  // row 1 down to 0 at row 13.
  for (int i = 1; i <= 13; ++i) {
    const double y = 60 - 5.0 * (i - 1);
    ExpectNear(Net(i, 1), -100, y, 0);
    ExpectNear(Net(i, 2), -100, y, handle);
    ExpectNear(Net(i, 36), -100, y, -handle);
    ExpectNear(Net(i, 37), -100, y, 0);
    ExpectNear(Net(i, 4), -100 * std::cos(3.14159265358979 / 6), y, 50);  // the knot at 30 degrees
  }
  ExpectRotationKept();
}

TEST_F(MakerTest, CylinderAxisIsNormalToTheView) {
  TemplateRadius = 10;
  PrimitiveDivisions = 4;
  CylinderHeight = 30;
  CylinderHeightDivisions = 2;
  // Four divisions make a step of 90 degrees, a third of which is 30. No template is built in this
  // test; the expected net follows from the radius, the height and the two division counts.
  const double handle = 0.98 * 10 * std::tan(3.14159265358979 / 6);
  ASSERT_TRUE(MakeBezierCylinder(2));
  EXPECT_EQ(Made().Columns, 13);
  EXPECT_EQ(Made().Rows, 7);
  ExpectNear(Net(1, 1), -10, 0, 30);
  ExpectNear(Net(1, 2), -10, -handle, 30);
  ExpectNear(Net(4, 4), 0, -10, 15);  // a quarter turn on, half way down
  ExpectNear(Net(7, 13), -10, 0, 0);
  ASSERT_TRUE(MakeBezierCylinder(3));
  ExpectNear(Net(1, 1), 30, 0, 10);
  ExpectNear(Net(1, 2), 30, -handle, 10);
  ExpectNear(Net(7, 7), 0, 0, -10);
  // A radius dragged across the centre: the first knot on the other side.
  TemplateRadius = -10;
  ASSERT_TRUE(MakeBezierCylinder(1));
  ExpectNear(Net(1, 1), 10, 30, 0);
  ExpectNear(Net(1, 4), 0, 30, -10);
  ExpectRotationKept();
}

TEST_F(MakerTest, NoRoomInTheGridChangesNothing) {
  LastUsedGridRow = float(kLastGridRow - 12);  // a default cylinder needs 13 rows
  // Saved before the refused call, to show that it appends no row and uses up no solid number.
  const float rows = RowCount, solids = SolidCounterCopy;
  TemplateRadius = 10;
  EXPECT_FALSE(MakeBezierCylinder(1));
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{msg::kGridFull});
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(SolidCounterCopy, solids);
  EXPECT_EQ(LastUsedGridRow, kLastGridRow - 12);
  // Exactly 13 free rows are enough: the net may end on kLastGridRow itself.
  LastUsedGridRow = float(kLastGridRow - 13);
  EXPECT_TRUE(MakeBezierCylinder(1));
  EXPECT_EQ(LastUsedGridRow, kLastGridRow);
}

}  // namespace
}  // namespace selkirn
