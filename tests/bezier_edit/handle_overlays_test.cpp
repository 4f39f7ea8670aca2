// The handle overlays of the dragged point, called as the drags call them:
// with the XOR pen, once to show and once more to take off.
#include <functional>

#include "bezier_drag_fixture.h"
#include "bezier_edit/handle_overlays.h"

namespace selkirn::testbezier {
namespace {

struct Family {
  const char* name;
  // Draws the overlay in view v; returns the index the overlay was about
  // (the caller's variable, where the family writes it back).
  std::function<int32_t(int32_t memberRow, int32_t gridRow, const ViewDescriptor&, int32_t)> draw;
  bool alongColumn;
};

using View = const ViewDescriptor&;
const Family kFamilies[] = {
    {"point", [](int32_t m, int32_t, View v, int32_t i) { DrawPointHandles(v, m, i); return i; }, false},
    {"anchor row", [](int32_t m, int32_t, View v, int32_t i) { DrawAnchorRowHandles(v, m, i); return i; }, false},
    {"grid row", [](int32_t, int32_t g, View v, int32_t i) { DrawGridRowHandles(v, g, i); return i; }, false},
    {"column drag", [](int32_t, int32_t, View v, int32_t i) { int32_t k = 3; DrawColumnDragHandles(v, i, k); return i; }, true},
    {"row", [](int32_t, int32_t, View v, int32_t i) { int32_t k = 3; DrawRowHandles(v, i, k); return i; }, true},
};

// Every family, at every index of its row or column, in every view: a call
// draws and leaves the focus point's stored coordinates in CursorModel and
// its pixel in the view's LineFrom pair; a second call restores the picture.
TEST_F(BezierDragTest, EachOverlayDrawsOnceAndTakesItselfOff) {
  for (int kind : {int(KindClosedPolygon), int(KindOpenLine)}) {
    MakeSolid(kind);
    for (const Family& f : kFamilies) {
      const int last = f.alongColumn ? 7 : (kind == KindClosedPolygon ? columns - 1 : columns);
      for (int i = 1; i <= last; ++i) {
        for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
          SCOPED_TRACE(testing::Message() << f.name << " kind " << kind << " index " << i << " view " << int(v->id));
          platform::PictureBox& pic = v->Picture();
          pic.Cls();
          pic.DrawMode = platform::DrawXorPen;
          const auto clear = pic.Pixels();
          EXPECT_EQ(f.draw(head + 2, KnotRow(), *v, i), i);
          EXPECT_NE(pic.Pixels(), clear);
          const Point3& focus = f.alongColumn ? Col(i) : Row(i);
          ExpectPoint({CursorModelX, CursorModelY, CursorModelZ}, focus);
          const ScreenPoint s = Pixel(v->id, focus);
          EXPECT_FLOAT_EQ(v->fromX, s.X);
          EXPECT_FLOAT_EQ(v->fromY, s.Y);
          f.draw(head + 2, KnotRow(), *v, i);
          EXPECT_EQ(pic.Pixels(), clear);
        }
      }
    }
  }
}

// The closing knot of a closed row is knot 1: the point overlay hands 1
// back; the column overlays take a knot column of 0 or less as 1.
TEST_F(BezierDragTest, OverlaysWriteBackTheIndexTheyUse) {
  MakeSolid();
  int32_t k = columns;
  DrawPointHandles(TopView(), head + 2, k);
  EXPECT_EQ(k, 1);
  for (auto draw : {&DrawColumnDragHandles, &DrawRowHandles}) {
    int32_t knot = -2;
    draw(FrontView(), 4, knot);
    EXPECT_EQ(knot, 1);
    EXPECT_EQ(CurrentControlColumn, 1);
  }
}

// Knot 1 of a closed row is shown with its two handles, 2 and the one
// before the repeat in the last column, in the free-handle overlays too;
// the repeat itself is drawn as knot 1.
TEST_F(BezierDragTest, TheAnchorOverlayOfKnot1ShowsTheHandleBeforeTheRepeat) {
  MakeSolid();
  platform::PictureBox& pic = TopView().Picture();
  for (int32_t c : {1, 13}) {
    SCOPED_TRACE(c);
    pic.Cls();
    pic.DrawMode = platform::DrawXorPen;
    const uint32_t white = pic.Pixels()[0];
    DrawAnchorRowHandles(TopView(), head + 2, c);
    for (int j : {12, 2}) {
      const ScreenPoint s = Pixel(OrthoView::Top, Row(j));
      EXPECT_NE(pic.Point(s.X + 3, s.Y + 3), platform::FromPixel(white)) << "box at " << j;
    }
    ExpectPoint({CursorModelX, CursorModelY, CursorModelZ}, Row(1));
  }
}

// An index outside the row or column, or a row outside the solid's net,
// draws nothing.
TEST_F(BezierDragTest, AnOverlayOutsideTheNetDrawsNothing) {
  MakeSolid(KindOpenLine);
  platform::PictureBox& pic = TopView().Picture();
  pic.Cls();
  pic.DrawMode = platform::DrawXorPen;
  const auto clear = pic.Pixels();
  for (int32_t i : {0, -1, columns + 1, 300}) {
    int32_t k = i;
    DrawPointHandles(TopView(), head + 2, k);
    DrawAnchorRowHandles(TopView(), head + 2, i);
    DrawGridRowHandles(TopView(), KnotRow(), i);
    DrawGridRowHandles(TopView(), first - 1, 1);
    int32_t knot = 3;
    DrawRowHandles(TopView(), i <= 0 ? i : 8, knot);
    knot = 101;  // column 301
    DrawColumnDragHandles(TopView(), 4, knot);
  }
  int32_t k = 4;
  DrawPointHandles(TopView(), head + 9, k);  // past the last member
  EXPECT_EQ(pic.Pixels(), clear);
}

}  // namespace
}  // namespace selkirn::testbezier
