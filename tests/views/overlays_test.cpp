// The XOR overlays of the views: grid, centre lines, point markers, the
// segment at a point and the element highlights.
#include "views/element_drawing.h"
#include "views/ortho_redraw.h"
#include "views/point_markers.h"
#include "views/view_colours.h"
#include "views/view_grid.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

using platform::PictureBox;

class OverlayTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ParkCursors();
    RedrawAll();
  }
  // A closed hexagon well inside the top view.
  static int32_t AddHexagon() {
    return AddElement(KindClosedPolygon,
                      {{-40, 0, 0}, {-20, 0, -30}, {20, 0, -30}, {40, 0, 0}, {20, 0, 30}, {-20, 0, 30}});
  }
};

TEST_F(OverlayTest, TwoGridClicksRestoreEveryPixelAndTheFlag) {
  AddHexagon();
  RedrawOrthoView(TopView());
  const auto before = AllPixels();
  ToggleViewGrid();
  EXPECT_EQ(GridOn, 1);
  EXPECT_NE(AllPixels(), before);
  ToggleViewGrid();
  EXPECT_EQ(GridOn, 0);
  EXPECT_EQ(AllPixels(), before);
}

TEST_F(OverlayTest, TheGridIsLaidOutAboutEachCentreInItsThreeShades) {
  DrawViewGrid();
  const PictureBox& top = Form1.Picture1;  // 344 x 257, centre (172, 128.5)
  // The horizontal centre line lies on pixel row 129; a fine line toggled
  // once shows 227, one every fifth line 195, the centre 127.
  EXPECT_EQ(At(top, 1, 129), platform::RGB(127, 127, 127));
  EXPECT_EQ(At(top, 1, 131), platform::RGB(227, 227, 227));
  EXPECT_EQ(At(top, 1, 139), platform::RGB(195, 195, 195));
  EXPECT_EQ(At(top, 1, 130), platform::kWhite);
  // Two fine lines crossing cancel: the fine grid shows as dashes.
  EXPECT_EQ(At(top, 174, 131), platform::kWhite);
  // Half height 128.5: the last line is at offset 128 (rows 1 and 257 - 1).
  EXPECT_EQ(At(top, 1, 1), platform::RGB(227, 227, 227));
  EXPECT_EQ(At(top, 1, 0), platform::kWhite);
  // Vertical lines start at y = 1.
  EXPECT_EQ(At(top, 172, 0), platform::kWhite);
  EXPECT_EQ(At(top, 172, 2), platform::RGB(127, 127, 127));
  // The side view (361 wide) has its vertical centre line at 180.5, pixel 181.
  EXPECT_EQ(At(Form1.Picture3, 181, 6), platform::RGB(127, 127, 127));
}

TEST_F(OverlayTest, CentreLinesDrawnTwiceLeaveTheViewsAsTheyWere) {
  const auto before = AllPixels();
  DrawViewCentreLines();
  EXPECT_EQ(At(Form1.Picture2, 3, 125), platform::RGB(175, 175, 175));
  DrawViewCentreLines();
  EXPECT_EQ(AllPixels(), before);
}

TEST_F(OverlayTest, MarkersToggleAndMoveByXor) {
  const int32_t r = AddHexagon();
  RedrawOrthoView(TopView());
  const auto plain = PixelsOf(Form1.Picture1);

  MarkElementPointsTop(r, 2);
  const auto marked = PixelsOf(Form1.Picture1);
  EXPECT_NE(marked, plain);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
  // Point 2 is at (152, 99): filled there, an outline around point 1 (132, 129).
  EXPECT_NE(At(Form1.Picture1, 152, 99), platform::kWhite);
  EXPECT_EQ(At(Form1.Picture1, 132 - 1, 129 - 2), platform::kWhite);
  EXPECT_NE(At(Form1.Picture1, 132 + 3, 129 + 3), platform::kWhite);

  MarkTwoPointsTop(r, 2, 5);  // the filled marker moves to point 5
  EXPECT_EQ(At(Form1.Picture1, 152 + 1, 99 + 1), platform::kWhite);
  MarkTwoPointsTop(r, 5, 2);
  EXPECT_EQ(PixelsOf(Form1.Picture1), marked);
  MarkTwoPointsTop(r, 3, 3);
  EXPECT_EQ(PixelsOf(Form1.Picture1), marked);
  // A point that is not one of the row's (0 = the header) draws nothing.
  MarkTwoPointsTop(r, 0, 9);
  EXPECT_EQ(PixelsOf(Form1.Picture1), marked);

  MarkElementPointsTop(r, 2);
  EXPECT_EQ(PixelsOf(Form1.Picture1), plain);
}

TEST_F(OverlayTest, SelectedPointZeroGivesOutlinesOnlyAndAnEmptyRowNone) {
  const int32_t r = AddHexagon();
  MarkElementPointsTop(r, 0);
  EXPECT_EQ(At(Form1.Picture1, 152, 99), platform::kWhite);
  EXPECT_FLOAT_EQ(CurrentPointCount, 6);
  const int32_t empty = AddElement(KindOpenLine, {});
  const auto before = PixelsOf(Form1.Picture1);
  MarkElementPointsTop(empty, 1);
  EXPECT_EQ(PixelsOf(Form1.Picture1), before);
  EXPECT_FLOAT_EQ(CurrentPointCount, 0);
}

struct SegmentCase {
  const char* what;
  float kind;
  int32_t k;
  int fromX, fromY, toX, toY;  // the segment's end pixels in the top view (to excluded)
};

TEST_F(OverlayTest, TheSegmentAtAPointFollowsTheKind) {
  const SegmentCase cases[] = {
      {"closed at its last point", KindClosedPolygon, 6, 152, 159, 132, 129},
      {"closed at point 2", KindClosedPolygon, 2, 152, 99, 192, 99},
      {"open at its last point", KindOpenLine, 6, 152, 159, 192, 159},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.what);
    RowCount = 1;
    const int32_t r = AddHexagon();
    MemberKindOf(r) = c.kind;
    RedrawOrthoView(TopView());
    DrawSegmentAtPointTop(255, 0, 0, r, c.k);
    EXPECT_EQ(At(Form1.Picture1, c.fromX, c.fromY), kHighlightColour);
    EXPECT_EQ(CountColour(Form1.Picture1, kHighlightColour),
              std::max(std::abs(c.toX - c.fromX), std::abs(c.toY - c.fromY)));
  }
}

TEST_F(OverlayTest, DrawnTwiceTheSegmentStaysAndTheCrossGoes) {
  const int32_t r = AddElement(KindPointSet, {{10, 0, 10}, {20, 0, 20}});
  CursorXTop = 50, CursorYTop = 50;
  RedrawOrthoView(TopView());
  const auto withCross = PixelsOf(Form1.Picture1);
  DrawSegmentAtPointTop(255, 0, 0, r, 2);
  DrawSegmentAtPointTop(255, 0, 0, r, 2);
  EXPECT_EQ(At(Form1.Picture1, 192, 149), kHighlightColour);  // point 2 set in red
  EXPECT_EQ(CountColour(Form1.Picture1, kHighlightColour), 1);
  EXPECT_EQ(Form1.Picture1.Point(46, 50), platform::RGB(255, 0, 255));  // the redraw's cross, once
  EXPECT_FLOAT_EQ(RedrawCrossXTop, 50);
  // A closed Bezier outline draws no segment, only the cross.
  const int32_t outline = AddElement(KindBezierOutline, {{0, 0, 0}, {5, 0, 5}});
  const auto before = PixelsOf(Form1.Picture1);
  DrawSegmentAtPointTop(0, 0, 255, outline, 1);
  EXPECT_NE(PixelsOf(Form1.Picture1), before);
  DrawSegmentAtPointTop(0, 0, 255, outline, 1);
  EXPECT_EQ(PixelsOf(Form1.Picture1), before);
  (void)withCross;
}

TEST_F(OverlayTest, TheElementHighlightMapsAsTheViewsDo) {
  // A 400 by 300 picture, zoom 2, row at (10, 0, 5), point (1, 2, 3).
  for (PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3}) p->Move(0, 0, 400 * 15, 300 * 15);
  ViewZoom = 2;
  const int32_t r = AddElement(KindPointSet, {{1, 2, 3}}, {10, 0, 5});
  DrawElementTop(255, 0, 0, r);
  DrawElementFront(255, 0, 0, r);
  DrawElementSide(255, 0, 0, r);
  EXPECT_EQ(At(Form1.Picture1, 222, 166), kHighlightColour);
  EXPECT_EQ(At(Form1.Picture2, 222, 146), kHighlightColour);
  EXPECT_EQ(At(Form1.Picture3, 184, 146), kHighlightColour);
  // The side view leaves X as stored and Y, Z as offsets.
  EXPECT_FLOAT_EQ(CursorModelX, 1);
  EXPECT_FLOAT_EQ(CursorModelY, 4);
  EXPECT_FLOAT_EQ(CursorModelZ, 16);
  EXPECT_FLOAT_EQ(CurrentPointCount, 1);
  EXPECT_EQ(Form1.Picture3.DrawMode, platform::DrawXorPen);
}

TEST_F(OverlayTest, HighlightTwiceKeepsTheRowAndRemovesTheCross) {
  const int32_t r = AddHexagon();
  CursorXTop = 300, CursorYTop = 30;
  DrawElementTop(255, 0, 0, r);
  const int red = CountColour(Form1.Picture1, kHighlightColour);
  EXPECT_GT(red, 100);
  DrawElementTop(255, 0, 0, r);
  EXPECT_EQ(CountColour(Form1.Picture1, kHighlightColour), red);
  EXPECT_EQ(At(Form1.Picture1, 300 - 3, 30), platform::kWhite);

  // Selected: markers toggled each time, the row blue, the copy pen left.
  DrawSelectedElementTop(r, 1);
  DrawSelectedElementTop(r, 1);
  EXPECT_EQ(CountColour(Form1.Picture1, kSelectedColour), red);
  EXPECT_EQ(CountColour(Form1.Picture1, HandleColour()), 0);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawCopyPen);
}

TEST_F(OverlayTest, TheNewCircleOutlineIsAlwaysClosed) {
  const int32_t r = AddElement(KindOpenLine, {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}});
  Form1.Picture1.DrawMode = platform::DrawCopyPen;
  DrawElementOutlineTop(r);
  // 20 + 20 along the sides, and the closing diagonal back to the start.
  EXPECT_EQ(At(Form1.Picture1, 172 + 10, 129 + 10), kCursorCrossColour);
  EXPECT_EQ(At(Form1.Picture1, 192, 139), kCursorCrossColour);
}

}  // namespace
}  // namespace selkirn::testviews
