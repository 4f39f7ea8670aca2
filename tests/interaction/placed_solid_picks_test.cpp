// Solids placed away from the origin, picked as the user sees them: a Bezier
// sphere made with "球体" at a point of the top view and a solid of square
// rings made with 立体化 and moved with "物体配置". The views draw a solid's
// members at the solid's Position; a box over the drawn rings finds them and
// marks them there, a box where they would stand at the origin finds nothing,
// and the line and column fixes pick and move their points where they are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

using testing_support::kWhitePixel;
using testing_support::PixelAt;
constexpr uint32_t kRedPixel = 0xFF0000;
constexpr const char* kNothingFound = "対象線見つかりません！";

platform::PictureBox& PictureOf(OrthoView v) { return ViewOf(v).Picture(); }

// Where a model point, relative to the solid, is drawn in a view.
ScreenPoint Drawn(OrthoView v, int32_t head, const Point3& p) {
  return ViewMapper(ViewOf(v), ElementTable(head).Position)(p);
}
// Where the same point would be drawn if the solid stood at the origin.
ScreenPoint AtOrigin(OrthoView v, const Point3& p) { return ViewMapper(ViewOf(v), Point3{})(p); }

// The two kinds of placed solid, each made by the user's commands.
enum class Placed { BezierSphere, MovedGridSolid };

struct PlacedSolid {
  int32_t head = 0;
};

// "球体" with its left and right press at (83, 70) off the top view's centre:
// the sphere (radius 64) stands away from the origin in every view.
PlacedSolid MakeBezierSphere() {
  platform::PictureBox& top = Form1.Picture1;
  const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
  drv::Click(Form1.Command47);  // 球体
  testing_support::Press(top, platform::LeftButton, cx + 83, cy + 70);
  testing_support::Press(top, platform::RightButton, cx + 83, cy + 70);
  RedrawFourViews();
  PlacedSolid s;
  for (int32_t r = 1; r <= ToIndex(RowCount); ++r)
    if (ElementTable(r).ElementType == TypeBezierSolid) s.head = r;
  return s;
}

// Three square rings at y 0, 30, 60 made a solid with 立体化, then moved by
// (100, 0, 60) with "物体配置": two right presses in the top view.
PlacedSolid MakeMovedGridSolid() {
  const int32_t node = testing_support::AppendRingNode(40, 30);
  EXPECT_TRUE(MakeSolidFromNode(node));
  RebuildNodeTree();
  CurrentNode = float(node);
  platform::PictureBox& top = Form1.Picture1;
  const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
  drv::Click(Form1.mnuEditItem(6));  // 物体配置
  testing_support::Press(top, platform::RightButton, cx, cy);
  testing_support::Press(top, platform::RightButton, cx + 100, cy + 60);
  RedrawFourViews();
  return {node};
}

PlacedSolid Make(Placed kind) {
  testing_support::StartProgramForTest("placed-picks");
  PlacedSolid s = kind == Placed::BezierSphere ? MakeBezierSphere() : MakeMovedGridSolid();
  return s;
}

// A pixel of the model's drawing within 3 pixels of (x, y).
bool NearDrawn(const std::vector<uint32_t>& model, int w, int h, int x, int y) {
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int u = x + dx, v = y + dy;
      if (u >= 0 && v >= 0 && u < w && v < h && model[size_t(v) * w + u] != kWhitePixel) return true;
    }
  return false;
}

// A box of 10 by 10 pixels about a screen point.
void BoxAbout(platform::PictureBox& view, const ScreenPoint& at) {
  drv::Drag(view, platform::LeftButton, 0, at.X - 5, at.Y - 5, at.X + 5, at.Y + 5);
}

struct PickCase {
  const char* name;
  platform::CommandButton* command;
  OrthoView view;
  bool column;  // the box goes over a column line, else over a ring's edge
};

class PlacedSolidPicks : public ::testing::TestWithParam<Placed> {};

// Each pick, in each view, with a box over the middle of an edge of the
// solid's first ring as drawn, and with the same box where that edge would
// stand at the origin.
TEST_P(PlacedSolidPicks, ABoxOverTheDrawnRingFindsItAndMarksItThereAndABoxAtTheOriginFindsNothing) {
  const PlacedSolid s = Make(GetParam());
  ASSERT_GT(s.head, 0);
  const Point3 at = ElementTable(s.head).Position;
  ASSERT_TRUE(at.X != 0 || at.Z != 0) << "the solid stands at the origin";
  // The middle member: the sphere's equator, the solid's second ring.
  const int32_t ring = s.head + (ToIndex(ChildCountOf(s.head)) + 1) / 2;
  const PickCase cases[] = {
      {"横線調査", &Form1.Command38, OrthoView::Top, false},  {"横線調査", &Form1.Command38, OrthoView::Front, false},
      {"横線調査", &Form1.Command38, OrthoView::Side, false}, {"縁調査", &Form1.Command66, OrthoView::Top, false},
      {"縁調査", &Form1.Command66, OrthoView::Front, false},  {"縁調査", &Form1.Command66, OrthoView::Side, false},
      {"縦線調査", &Form1.Command2, OrthoView::Front, true},  {"縦線調査", &Form1.Command2, OrthoView::Side, true},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + PictureOf(c.view).Name());
    platform::PictureBox& view = PictureOf(c.view);
    // The middle of the ring's first edge, or of column 1 from this ring to
    // the next, as the rows hold them.
    const Point3 a = PointTable(ring, 1), b = c.column ? PointTable(ring + 1, 1) : PointTable(ring, 2);
    const Point3 mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};

    RedrawFourViews();
    const std::vector<uint32_t> model = view.Pixels();
    drv::ClearBoxes();
    drv::Click(*c.command);
    drv::AnswerMsgBox(platform::vbYes);
    BoxAbout(view, Drawn(c.view, s.head, mid));
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{""}) << "the question of the find only";
    EXPECT_GT(ToIndex(SelectedRow), s.head);
    EXPECT_LE(ToIndex(SelectedRow), s.head + ToIndex(ChildCountOf(s.head)));
    // The red mark lies on the model as drawn (a Bezier ring's edge is a
    // chord of its curve, within a few pixels of it).
    int red = 0, off = 0;
    const int w = view.PixelWidth(), h = view.PixelHeight();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (view.Pixels()[size_t(y) * w + x] != kRedPixel) continue;
        ++red;
        off += !NearDrawn(model, w, h, x, y);
      }
    EXPECT_GT(red, 0);
    EXPECT_EQ(off, 0) << "of " << red << " red pixels";

    RedrawFourViews();
    drv::ClearBoxes();
    drv::Click(*c.command);
    BoxAbout(view, AtOrigin(c.view, mid));
    // The column pick asks on after each solid it finds nothing in.
    ASSERT_FALSE(drv::Messages().empty());
    EXPECT_EQ(drv::Messages().back(), kNothingFound);
    if (c.column) {
      EXPECT_EQ(ToIndex(SelectedPoint), 0);
    } else {
      EXPECT_EQ(drv::Messages().size(), 1u);
    }
  }
}

// "横線修正" on a ring of the moved solid: the press on point 2 where the top
// view draws it picks that point, the drag takes it to the mouse, and the
// right click leaves it drawn where the mouse let go, the views as drawn afresh.
TEST(MovedGridSolidFix, APointIsPickedAndDraggedWhereItIsDrawn) {
  const PlacedSolid s = Make(Placed::MovedGridSolid);
  platform::PictureBox& top = Form1.Picture1;
  const int32_t ring = s.head + 1;
  drv::Click(Form1.Command38);  // 横線調査
  drv::AnswerMsgBox(platform::vbYes);
  BoxAbout(top, Drawn(OrthoView::Top, s.head, {0, 0, -40}));
  ASSERT_EQ(ToIndex(SelectedRow), ring);
  drv::Click(Form1.Command39);  // 横線修正
  const ScreenPoint p = Drawn(OrthoView::Top, s.head, PointTable(ring, 2));
  testing_support::Press(top, platform::LeftButton, p.X, p.Y);
  EXPECT_EQ(ToIndex(SelectedPoint), 2);
  drv::Drag(top, platform::LeftButton, 0, p.X, p.Y, p.X + 26, p.Y - 10);
  testing_support::Press(top, platform::RightButton, p.X - 60, p.Y);
  const ScreenPoint now = Drawn(OrthoView::Top, s.head, PointTable(ring, 2));
  EXPECT_FLOAT_EQ(now.X, p.X + 26);
  EXPECT_FLOAT_EQ(now.Y, p.Y - 10);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
}

// "横線修正" on the placed sphere's equator: the press on its first knot where
// the top view draws it picks that knot, a drag moves it by the mouse's
// travel, and the right click leaves the views as drawn afresh.
TEST(PlacedSphereFix, AKnotIsPickedAndDraggedWhereItIsDrawn) {
  const PlacedSolid s = Make(Placed::BezierSphere);
  platform::PictureBox& top = Form1.Picture1;
  const int32_t equator = s.head + (ToIndex(ChildCountOf(s.head)) + 1) / 2;
  const Point3 a = PointTable(equator, 1), b = PointTable(equator, 2);
  drv::Click(Form1.Command38);  // 横線調査
  drv::AnswerMsgBox(platform::vbYes);
  BoxAbout(top, Drawn(OrthoView::Top, s.head, {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}));
  ASSERT_EQ(ToIndex(SelectedRow), equator);
  const SolidRecord& net = SolidTable(ToIndex(SolidNumberOf(s.head)));
  const int32_t gridRow = ToIndex(net.FirstGridRow) + 3 * (equator - s.head) - 3;
  const Point3 knot = ControlGrid(gridRow, 1);
  drv::Click(Form1.Command39);  // 横線修正
  const ScreenPoint k = Drawn(OrthoView::Top, s.head, knot);
  testing_support::Press(top, platform::LeftButton, k.X, k.Y);
  EXPECT_EQ(ToIndex(SelectedPoint), 1);
  drv::Drag(top, platform::LeftButton, 0, k.X, k.Y, k.X - 20, k.Y);
  testing_support::Press(top, platform::RightButton, k.X + 60, k.Y);
  EXPECT_FLOAT_EQ(ControlGrid(gridRow, 1).X, knot.X - 20);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
}

// "縦線修正" on a column, picked in the front view where it is drawn between
// the second and third rings: its point on the second ring dragged in the
// top view, where the column is seen end-on. While the button is held the
// top view shows the segments from the column's place to the point (the two
// lie one over the other); the point lands under the mouse.
TEST(MovedGridSolidFix, AColumnPointIsDraggedWhereItIsDrawn) {
  const PlacedSolid s = Make(Placed::MovedGridSolid);
  platform::PictureBox& top = Form1.Picture1;
  drv::Click(Form1.Command2);  // 縦線調査
  drv::AnswerMsgBox(platform::vbYes);
  BoxAbout(Form1.Picture2, Drawn(OrthoView::Front, s.head, {40, 45, -40}));
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  ASSERT_EQ(r, s.head + 2);
  ASSERT_GT(k, 0);
  drv::Click(Form1.Command25);  // 縦線修正
  const ScreenPoint q = Drawn(OrthoView::Top, s.head, PointTable(r, k));
  const int mx = int(q.X + 12.5f + 0.5f), my = int(q.Y + 10 + 0.5f);  // half-way to the new place
  ASSERT_EQ(PixelAt(top, mx, my), kWhitePixel);
  drv::MouseDown(top, platform::LeftButton, 0, q.X + 30, q.Y + 30);
  drv::MouseMove(top, platform::LeftButton, 0, q.X + 25, q.Y + 20);
  int shown = 0;
  for (int dx = -1; dx <= 1; ++dx) shown += PixelAt(top, mx + dx, my) != kWhitePixel;
  EXPECT_GT(shown, 0) << "the segments to the dragged point";
  drv::MouseUp(top, platform::LeftButton, 0, q.X + 25, q.Y + 20);
  testing_support::Press(top, platform::RightButton, q.X - 60, q.Y);
  const ScreenPoint now = Drawn(OrthoView::Top, s.head, PointTable(r, k));
  EXPECT_FLOAT_EQ(now.X, q.X + 25);
  EXPECT_FLOAT_EQ(now.Y, q.Y + 20);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
}

INSTANTIATE_TEST_SUITE_P(BezierSphereAndMovedGridSolid, PlacedSolidPicks,
                         ::testing::Values(Placed::BezierSphere, Placed::MovedGridSolid));

}  // namespace
}  // namespace selkirn
