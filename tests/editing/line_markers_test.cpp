// The column overlay's start, the split and join markers, and the copy of
// joined points: where they draw, that a second drawing takes them off,
// and which rows a joined range reaches.
#include "line_fix_fixture.h"

#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"

namespace selkirn::testlinefix {
namespace {

platform::Color TopAt(float x, float y) { return Form1.Picture1.Point(x, y); }
platform::Color FrontAt(float x, float y) { return Form1.Picture2.Point(x, y); }

TEST_F(LineFixTest, TheColumnOverlayBoxesTheColumnWithTheHeadsPosition) {
  head = AddRow(TypeSolid, KindSolidNode, {}, {10, 0, 5});
  ChildCountOf(head) = 1;
  AddRow(TypeMember, KindClosedPolygon, {{0, 0, 0}, {1, 2, 3}});
  CurrentRow = head;
  ViewZoom = 2;
  const float cx = ViewCentreXTop, cy = ViewCentreYTop;
  double row = head + 1, point = 2;
  DrawVerticalLineHandlesTop(row, point);
  // Point (1, 2, 3) at 2 x (point + position): the filled box 219..225 across
  // a centre of 200, 163..169 down one of 150.
  EXPECT_EQ(TopAt(cx + 19, cy + 13), kCyanOnWhite);
  EXPECT_EQ(TopAt(cx + 25, cy + 19), kCyanOnWhite);
  EXPECT_EQ(TopAt(cx + 26, cy + 19), platform::kWhite);
  EXPECT_FLOAT_EQ(RedrawCrossXTop, CursorXTop);
}

TEST_F(LineFixTest, ABezierColumnOfZeroIsColumnOneForEveryView) {
  AddBezierSolid(3, 7);
  const Pictures blank = Ortho();
  double row = head + 3, point = 0;
  DrawVerticalLineHandlesTop(row, point);
  EXPECT_DOUBLE_EQ(point, 1);
  EXPECT_FLOAT_EQ(CurrentControlColumn, 1);
  DrawVerticalLineHandlesFront(row, point);
  EXPECT_FLOAT_EQ(CurrentControlRow, 7);
  row = head;
  DrawVerticalLineHandlesSide(row, point);
  EXPECT_FLOAT_EQ(CurrentControlRow, 1);
  row = head + 3;
  DrawVerticalLineHandlesTop(row, point);
  DrawVerticalLineHandlesFront(row, point);
  row = head;
  DrawVerticalLineHandlesSide(row, point);
  EXPECT_EQ(Ortho(), blank);
  EXPECT_DOUBLE_EQ(SelectedPoint, 0);
}

TEST_F(LineFixTest, MarkersLandOnThePointsAndASecondCallTakesThemOff) {
  ViewZoom = 2;
  const int32_t open = AddRow(TypeElement, KindOpenLine, {{10, 0, 5}, {20, 0, 5}, {30, 0, 5}});
  const int32_t ring = AddRow(TypeElement, KindClosedPolygon, {{40, 0, 40}, {50, 0, 40}, {50, 0, 50}});
  const Pictures blank = Ortho();
  const float cx = ViewCentreXTop, cy = ViewCentreYTop;
  MarkThreePointsAllViews(open, 1);
  EXPECT_EQ(TopAt(cx + 17, cy + 7), kCyanOnWhite);  // box 17..23, 7..13 about (20, 10)
  EXPECT_EQ(TopAt(cx + 20, cy + 10), platform::kWhite);
  EXPECT_EQ(FrontAt(ViewCentreXFront + 17, ViewCentreYFront - 3), kCyanOnWhite);
  MarkThreePointsAllViews(open, 1);
  EXPECT_EQ(Ortho(), blank);
  // Past the last point: a closed row goes on at point 1, an open one stops.
  MarkThreePointsAllViews(ring, 2);
  EXPECT_EQ(TopAt(cx + 77, cy + 77), kCyanOnWhite);  // point 1 at (80, 80)
  MarkThreePointsAllViews(open, 2);
  EXPECT_EQ(TopAt(cx - 3, cy - 3), platform::kWhite);  // nothing at the origin
  MarkThreePointsAllViews(open, 2);
  MarkThreePointsAllViews(ring, 2);
  EXPECT_EQ(Ortho(), blank);
  DrawSegmentAllViews(open, 2);
  EXPECT_EQ(TopAt(cx + 50, cy + 10), kCyanOnWhite);
  DrawSegmentAllViews(open, 2);
  DrawSegmentAllViews(open, 3);  // no point 4
  EXPECT_EQ(Ortho(), blank);
}

TEST_F(LineFixTest, AJoinedRangeReachesTheMembersOfItsGroupOnly) {
  head = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(head) = 4;
  int32_t rows[4];
  for (int m = 0; m < 4; ++m) {
    rows[m] = AddRow(TypeMember, KindClosedPolygon, {});
    PointCountOf(rows[m]) = 6;
    for (int k = 1; k <= 6; ++k) PointTable(rows[m], k) = {float(m), float(k), 0};
  }
  const int32_t outside = AddRow(TypeMember, KindClosedPolygon, {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  for (int32_t r : {rows[0], rows[2], rows[3], outside}) ElementTable(r).JoinGroup = 2;
  ElementTable(rows[1]).JoinGroup = 0;
  ElementTable(rows[3]).JoinGroup = 2.5f;
  ElementRecord& edited = ElementTable(rows[2]);
  edited.JoinFirstPoint = 0;  // slot 0 is the header: never copied
  edited.JoinLastPoint = 5;
  ElementTable(rows[0]).JoinFirstPoint = 1;
  ElementTable(rows[0]).JoinLastPoint = 2;  // the receiver's own range plays no part
  const Point3 header = PointTable(rows[0], 0);
  CurrentRow = head;
  SyncJoinedPoints(float(head), float(rows[2]), 3, 2);
  for (int k = 1; k <= 5; ++k) ExpectPoint(PointTable(rows[0], k), {2, float(k), 0});
  ExpectPoint(PointTable(rows[0], 6), {0, 6, 0});
  ExpectPoint(PointTable(rows[0], 0), header);
  ExpectPoint(PointTable(rows[1], 3), {1, 3, 0});
  ExpectPoint(PointTable(rows[3], 3), {3, 3, 0});
  ExpectPoint(PointTable(outside, 1), {9, 9, 9});
  // A range backwards, or a Bezier object, copies nothing.
  PointTable(rows[2], 4) = {7, 7, 7};
  edited.JoinFirstPoint = 5;
  edited.JoinLastPoint = 3;
  SyncJoinedPoints(float(head), float(rows[2]), 3, 2);
  edited.JoinFirstPoint = 1;
  edited.JoinLastPoint = 5;
  ElementTable(head).CurveFlag = 1;
  SyncJoinedPoints(float(head), float(rows[2]), 3, 2);
  ExpectPoint(PointTable(rows[0], 4), {2, 4, 0});
}

}  // namespace
}  // namespace selkirn::testlinefix
