// Picking and dragging the points of the selected line (mode 6) and of the
// selected column (mode 17) in the top view.
#include "model/solids.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class LinePointsTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    // A square polygon placed at (5, 0, 5); its points lie relative to that.
    row = AddPolygon({{0, 1, 0}, {20, 2, 0}, {20, 3, 20}, {0, 4, 20}}, {5, 0, 5});
    CurrentRow = 0;
    SelectedRow = row;
    SelectedPoint = 1;
    EditMode = ModeEditLinePoints;
    RedrawTopView();
  }
  // The picked point dragged in two steps to the model point (40, 30).
  void DragToFortyThirty() {
    Move(Cx + 40, Cy + 31);
    Move(Cx + 45, Cy + 35);
    Release(Cx + 45, Cy + 35);
  }
  // The pixel of point k of the row.
  float X(int k) const { return PixelX(5 + PointTable(row, k).X); }
  float Y(int k) const { return PixelY(5 + PointTable(row, k).Z); }
  int32_t row = 0;
};

TEST_F(LinePointsTest, APressPicksAPointAndADragMovesIt) {
  Press(1, X(3), Y(3));
  EXPECT_EQ(SelectedPoint, 3);
  EXPECT_EQ(Form1.Text9.Text(), std::to_string(row));
  EXPECT_EQ(Form1.Text10.Text(), "3");
  DragToFortyThirty();
  // Relative to the row's position; Y stays.
  EXPECT_FLOAT_EQ(PointTable(row, 3).X, 40);
  EXPECT_FLOAT_EQ(PointTable(row, 3).Z, 30);
  EXPECT_FLOAT_EQ(PointTable(row, 3).Y, 3);
  EXPECT_EQ(EditMode, ModeEditLinePoints);  // the release keeps the mode
  Click(2, Cx, Cy);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(InputState, 0);
  // The commit shows the model as it now is: nothing of the mode is left.
  const std::vector<uint32_t> shown = PixelsOf(Top());
  RedrawFourViews();
  EXPECT_EQ(shown, PixelsOf(Top()));
}

// Point sets and Bezier outlines draw no preview, but their points move
// like a polygon's: relative to the row's position, Y kept.
TEST_F(LinePointsTest, APointOfAnyOtherKindMovesLikeAPolygonsPoint) {
  for (float kind : {float(KindPointSet), float(KindBezierOutline)}) {
    SCOPED_TRACE(kind);
    MemberKindOf(row) = kind;
    PointTable(row, 3) = {20, 3, 20};
    RedrawTopView();
    Press(1, X(3), Y(3));
    DragToFortyThirty();
    EXPECT_FLOAT_EQ(PointTable(row, 3).X, 40);
    EXPECT_FLOAT_EQ(PointTable(row, 3).Z, 30);
    EXPECT_FLOAT_EQ(PointTable(row, 3).Y, 3);
  }
}

TEST_F(LinePointsTest, APressBesideThePointsPlacesTheSelectedOne) {
  Click(1, Cx + 60, Cy - 40);
  EXPECT_EQ(SelectedPoint, 1);
  EXPECT_FLOAT_EQ(PointTable(row, 1).X, 55);  // the mouse less the row's position
  EXPECT_FLOAT_EQ(PointTable(row, 1).Z, -45);
  EXPECT_FLOAT_EQ(PointTable(row, 1).Y, 1);
}

TEST_F(TopViewTest, TheCommitCopiesAJoinedRangeToTheGroup) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 3;
  const int32_t a = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  const int32_t b = AddRow(TypeMember, KindOpenLine, {{0, 5, 0}, {10, 5, 0}, {20, 5, 0}});
  const int32_t c = AddRow(TypeMember, KindOpenLine, {{0, 9, 0}, {10, 9, 0}, {20, 9, 0}});
  for (int32_t r : {a, b}) {
    ElementTable(r).JoinGroup = 1;
    ElementTable(r).JoinFirstPoint = 2;
    ElementTable(r).JoinLastPoint = 3;
  }
  CurrentRow = solid;
  SelectedRow = a;
  SelectedPoint = 2;
  EditMode = ModeEditLinePoints;
  DragTo(PixelX(10), PixelY(0), PixelX(12), PixelY(7));
  Click(2, Cx, Cy);
  EXPECT_FLOAT_EQ(PointTable(b, 2).X, 12);
  EXPECT_FLOAT_EQ(PointTable(b, 2).Z, 7);
  EXPECT_FLOAT_EQ(PointTable(b, 2).Y, 0);  // the range is copied whole
  EXPECT_FLOAT_EQ(PointTable(b, 1).Y, 5);  // outside the range
  EXPECT_FLOAT_EQ(PointTable(c, 2).X, 10);  // another group
}

TEST_F(TopViewTest, AColumnDragMovesThePointOfThePickedRing) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 2;
  const int32_t a = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  const int32_t b = AddRow(TypeMember, KindOpenLine, {{0, 0, 30}, {10, 0, 30}});
  CurrentRow = solid;
  SelectedRow = a;
  SelectedPoint = 2;
  EditMode = ModeEditColumn;
  Press(1, PixelX(10), PixelY(30));  // the column's point on the second ring
  EXPECT_EQ(SelectedRow, b);
  Move(PixelX(14), PixelY(33));
  Release(PixelX(14), PixelY(33));
  EXPECT_FLOAT_EQ(PointTable(b, 2).X, 14);
  EXPECT_FLOAT_EQ(PointTable(b, 2).Z, 33);
  EXPECT_FLOAT_EQ(PointTable(a, 2).X, 10);
  Click(2, Cx, Cy);
  EXPECT_EQ(EditMode, 0);
}

// A Bezier solid's column names control rows: the dragged point is taken
// relative to the solid's position, not to a table row of that number.
TEST_F(TopViewTest, ABezierColumnDragIsRelativeToTheSolidsPosition) {
  const int32_t head = AddBezierSolid();
  ElementTable(head).Position = {5, 0, 5};
  CurrentRow = head;
  SelectedRow = ToIndex(SolidTable(ToIndex(SolidNumberOf(head))).FirstGridRow) + 2;
  ElementTable(ToIndex(SelectedRow)).Position = {70, 0, 70};  // the table row of that number
  SelectedPoint = 1;
  EditMode = ModeEditColumn;
  Press(1, PixelX(40), PixelY(30));  // beside the column
  Move(PixelX(45), PixelY(35));
  EXPECT_FLOAT_EQ(DragPoint(1, 1).X, 40);
  EXPECT_FLOAT_EQ(DragPoint(1, 1).Z, 30);
}

}  // namespace
}  // namespace selkirn::testtopview
