// The XOR preview of a dragged point: what it draws about the stored and
// the new place, that a drag erases each intermediate figure, and the
// hand-back of the new place through the cursor point.
#include "interaction/point_drag_preview.h"
#include "pick_fixture.h"
#include "views/point_pick.h"

namespace selkirn::testpick {
namespace {

const platform::Color kCyanOnWhite = platform::RGB(255, 0, 0);  // white XOR cyan

class PreviewTest : public DrawingTest {
 protected:
  // One drag step as the view handlers make it: the new place, the three
  // previews, the store of the cursor point as point k.
  static void DragStep(int32_t row, int32_t k, Point3 to) {
    DragPoint(1, 1) = to;
    PreviewElementPointDragTop(row, k);
    PreviewElementPointDragFront(row, k);
    PreviewElementPointDragSide(row, k);
    StoreCursorPoint(row, k);
  }
  static std::vector<std::vector<uint32_t>> AllPixels() {
    return {PixelsOf(Form1.Picture1), PixelsOf(Form1.Picture2), PixelsOf(Form1.Picture3)};
  }
};

TEST_F(PreviewTest, ADragErasesEachIntermediateFigure) {
  const int32_t row = AddRow(TypeElement, KindClosedPolygon, {{-40, -30, -20}, {40, -30, 0}, {0, 40, 30}});
  DragStep(row, 2, {50, 10, 10});
  DragStep(row, 2, {60, 20, 20});
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 60);
  EXPECT_FLOAT_EQ(PointTable(row, 2).Z, 20);
  const auto afterDrag = AllPixels();

  // The same pictures: the figure where the drag began and the one at the end.
  Form1.Picture1.Cls(), Form1.Picture2.Cls(), Form1.Picture3.Cls();
  PointTable(row, 2) = {40, -30, 0};
  DragPoint(1, 1) = {60, 20, 20};
  PreviewElementPointDragTop(row, 2);
  PreviewElementPointDragFront(row, 2);
  PreviewElementPointDragSide(row, 2);
  EXPECT_EQ(AllPixels(), afterDrag);
  EXPECT_GT(CountColour(Form1.Picture1, kCyanOnWhite), 0);

  // Drawn twice, a preview leaves the picture as it was.
  PreviewElementPointDragTop(row, 2);
  EXPECT_EQ(CountColour(Form1.Picture1, kCyanOnWhite), 0);
}

TEST_F(PreviewTest, TheSquaresStandWhereTheViewsDrawThePoint) {
  // The mapping of the redraw: zoom 2, Position (10, 0, 5), point (1, 2, 3)
  // is drawn at (194, 145) in the top view, (194, 121) front, (165, 121) side.
  ViewZoom = 2;
  const int32_t row = AddRow(TypeElement, KindOpenLine, {{1, 2, 3}, {-60, -50, -40}}, {10, 0, 5});
  DragPoint(1, 1) = {-60, 50, 40};  // far from point 1 in every view
  struct Case {
    void (*preview)(int32_t, int32_t);
    platform::PictureBox* picture;
    int x, y;
  };
  const Case cases[] = {{PreviewElementPointDragTop, &Form1.Picture1, 194, 145},
                        {PreviewElementPointDragFront, &Form1.Picture2, 194, 121},
                        {PreviewElementPointDragSide, &Form1.Picture3, 165, 121}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture->Name());
    c.preview(row, 1);
    // A filled square of half size 3 about the point (the rubber line to
    // point 2 stops short of the point's own pixel).
    EXPECT_EQ(At(*c.picture, c.x, c.y), kCyanOnWhite);
    EXPECT_EQ(At(*c.picture, c.x - 4, c.y), platform::kWhite);
    EXPECT_EQ(At(*c.picture, c.x, c.y + 4), platform::kWhite);
    EXPECT_EQ(c.picture->DrawMode, platform::DrawXorPen);
  }
  EXPECT_FLOAT_EQ(CursorModelY, 50);  // the new place handed back
}

TEST_F(PreviewTest, TheEndPointsOfAPolygonJoinAcrossTheClosingEdgeButThoseOfALineDoNot) {
  // Point 1 at (0, 0); point 3, its predecessor in the polygon, at (-60, 0)
  // in the top view. The pixel half-way between them is on the rubber line
  // of the polygon only.
  const std::initializer_list<Point3> points = {{0, 0, 0}, {0, 0, 60}, {-60, 0, 0}};
  const int32_t polygon = AddRow(TypeElement, KindClosedPolygon, points);
  const int32_t line = AddRow(TypeElement, KindOpenLine, points);
  DragPoint(1, 1) = {0, 0, -60};
  const int midX = 172 - 30, midY = 129;
  PreviewElementPointDragTop(line, 1);
  EXPECT_EQ(At(Form1.Picture1, midX, midY), platform::kWhite);
  PreviewElementPointDragTop(line, 1);
  PreviewElementPointDragTop(polygon, 1);
  EXPECT_EQ(At(Form1.Picture1, midX, midY), kCyanOnWhite);
}

// Both edges of a two-point polygon run from point 2 to the dragged point,
// one over the other: each rubber line still shows, once.
TEST_F(PreviewTest, InATwoPointPolygonTheRubberLinesOverOneAnotherStillShow) {
  const int32_t row = AddRow(TypeElement, KindClosedPolygon, {{0, 0, 0}, {60, 0, 0}});
  DragPoint(1, 1) = {0, 0, 60};
  PreviewElementPointDragTop(row, 1);
  EXPECT_EQ(At(Form1.Picture1, 172 + 30, 129), kCyanOnWhite);       // to the stored place
  EXPECT_EQ(At(Form1.Picture1, 172 + 30, 129 + 30), kCyanOnWhite);  // to the new place
  PreviewElementPointDragTop(row, 1);
  EXPECT_EQ(CountColour(Form1.Picture1, kCyanOnWhite), 0);
}

TEST_F(PreviewTest, OtherKindsDrawNothingAndLeaveThePenAndTheCursorPoint) {
  for (float kind : {float(KindPointSet), float(KindBezierOutline)}) {
    const int32_t row = AddRow(TypeElement, kind, {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {1, 1, 1});
    Form1.Picture1.DrawMode = platform::DrawCopyPen;
    CursorModelX = 123;
    CurrentPointCount = 0;
    DragPoint(1, 1) = {30, 30, 30};
    PreviewElementPointDragTop(row, 2);
    EXPECT_EQ(CountColour(Form1.Picture1, kCyanOnWhite), 0);
    EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawCopyPen);
    EXPECT_FLOAT_EQ(CursorModelX, 123);
    EXPECT_FLOAT_EQ(CurrentPointCount, 3);
    EXPECT_FLOAT_EQ(RowOffsetX, 1);
  }
}

TEST_F(PreviewTest, AOnePointRowDrawsNothingBeyondItsPoint) {
  const int32_t row = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}});
  PointTable(row, 2) = {80, 0, 80};  // stale slot beyond the row's point
  DragPoint(1, 1) = {0, 0, -60};
  PreviewElementPointDragTop(row, 1);
  EXPECT_EQ(At(Form1.Picture1, 172 + 40, 129 + 40), platform::kWhite);
  EXPECT_EQ(CountColour(Form1.Picture1, kCyanOnWhite), 2 * 7 * 7);
}

}  // namespace
}  // namespace selkirn::testpick
