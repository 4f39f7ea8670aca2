// A model made with the creation commands, saved and read back equal.
#include <cmath>

#include "creation_fixture.h"
#include "files/model_reader.h"
#include "files/model_writer.h"

namespace selkirn::testcreation {
namespace {

// Draws four shapes with simulated mouse input, copies their rows out of the tables, saves, resets
// the counts, loads and compares row by row. The copies must be taken before the reset, because
// the load writes to the same tables. Names and codes must match exactly, coordinates only within
// the file's precision.
class CreatedModelFileTest : public CreationTest {};

// The file holds singles with 7 significant digits: values come back to
// within that precision.
void ExpectNearPoint(const Point3& got, const Point3& want, const std::string& where) {
  // The relative part grows with the value and the fixed part covers values near 0: for 50 the
  // allowance is 0.00006, for 0 it is 0.00001.
  for (auto [g, w] : {std::pair{got.X, want.X}, {got.Y, want.Y}, {got.Z, want.Z}}) {
    EXPECT_NEAR(g, w, 1e-5 + 1e-6 * std::abs(w)) << where;
  }
}

void ExpectSameRecord(const ElementRecord& a, const ElementRecord& b, const std::string& where) {
  EXPECT_EQ(a.Name.str(), b.Name.str()) << where;
  EXPECT_EQ(a.KindCode.str(), b.KindCode.str()) << where;
  EXPECT_EQ(a.ElementType, b.ElementType) << where;
  EXPECT_EQ(a.TreeLevel, b.TreeLevel) << where;
  EXPECT_EQ(a.BezierFlag, b.BezierFlag) << where;
  ExpectNearPoint(a.Position, b.Position, where + " position");
  ExpectNearPoint(a.BoundsMax, b.BoundsMax, where + " max");
  ExpectNearPoint(a.BoundsMin, b.BoundsMin, where + " min");
}

TEST_F(CreatedModelFileTest, PolygonSquareCircleAndSphereSurviveSaveAndLoad) {
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(-50), ScreenY(-40));
  PlacePointTop(ScreenX(10), ScreenY(-40));
  PlacePointTop(ScreenX(10), ScreenY(30));
  driver::Click(Form1.Command43);
  driver::Click(Form1.Command45);
  DragTop(ScreenX(0), ScreenY(0), ScreenX(40), ScreenY(20));
  // The right press finishes the shape; its position is a raw pixel, not a model point.
  PressTop(2, 0, 0);
  driver::Click(Form1.Command44);
  DragTop(ScreenX(0), ScreenY(0), ScreenX(-25), ScreenY(35));
  PressTop(2, 0, 0);
  driver::Click(Form1.Command47);
  PressTop(1, ScreenX(60), ScreenY(0));
  ReleaseTop();
  PressTop(2, 0, 0);

  const int32_t last = Rows();
  // The root, one row each for polygon, square and circle, and eight for the sphere.
  ASSERT_EQ(last, 1 + 3 + 8);
  std::vector<ElementRecord> records;
  std::vector<std::vector<Point3>> points;
  for (int32_t r = 2; r <= last; ++r) {
    records.push_back(ElementTable(r));
    std::vector<Point3> row;
    // Slot 0 is the row's header, with the kind in X and the point count in Z; the points start at
    // slot 1, hence the inclusive end.
    for (int32_t k = 0; k <= PointSlotsOf(r); ++k) row.push_back(PointTable(r, k));
    points.push_back(row);
  }
  ASSERT_TRUE(SaveModelFile("C:\\created.txt"));

  // A fresh document: the load appends after the root.
  RowCount = 1;
  RowCountVar = 1;
  SolidCounter = SolidCounterCopy = 0;
  LastUsedGridRow = 0;
  ASSERT_TRUE(LoadModelFile("C:\\created.txt"));
  ASSERT_EQ(Rows(), last);
  for (int32_t r = 2; r <= last; ++r) {
    const std::string where = "row " + std::to_string(r);
    ExpectSameRecord(ElementTable(r), records[r - 2], where);
    const auto& row = points[r - 2];
    EXPECT_EQ(MemberKindOf(r), row[0].X) << where;  // the solid number is given anew by the load
    EXPECT_EQ(PointCountOf(r), row[0].Z) << where;
    for (size_t k = 1; k < row.size(); ++k) {
      ExpectNearPoint(PointTable(r, int32_t(k)), row[k], where + " point " + std::to_string(k));
    }
  }
}

}  // namespace
}  // namespace selkirn::testcreation
