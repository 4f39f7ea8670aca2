// The line tools as the user meets them, through the main window's buttons
// and the mouse: a ring of a Bezier sphere picked with "横線調査" and
// dragged after "横線修正", and the line, column, split and join commands on
// a solid of square rings. During a drag the views show the dragged curve
// where it goes, in every view; after the drag no dot of it is left; after
// each commit the views show exactly what a fresh drawing of the model
// shows, and the rows' stored boxes hold their points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/node_numeric_dialogs.h"
#include "files/model_reader.h"
#include "geometry/patch_interior.h"
#include "model/bounds.h"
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
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;
using Pictures = std::vector<std::vector<uint32_t>>;

using testing_support::kWhitePixel;
using testing_support::PixelAt;

std::vector<platform::PictureBox*> Views() {
  return {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
}
Pictures Shown() {
  Pictures p;
  for (platform::PictureBox* v : Views()) p.push_back(v->Pixels());
  return p;
}

// The four views show what drawing the model afresh shows.
void ExpectViewsAsDrawnAfresh(const std::string& step) {
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "") << step;
}

// Marked pixels with no marked neighbour: the dots a drag can leave.
int LoneDots(const platform::PictureBox& p) {
  const int w = p.PixelWidth(), h = p.PixelHeight();
  int dots = 0;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      if (PixelAt(p, x, y) == kWhitePixel) continue;
      bool alone = true;
      for (int dy = -1; dy <= 1 && alone; ++dy)
        for (int dx = -1; dx <= 1 && alone; ++dx)
          if ((dx || dy) && PixelAt(p, x + dx, y + dy) != kWhitePixel) alone = false;
      dots += alone;
    }
  return dots;
}

// A Bezier sphere made with "球体" at the top view's centre, the views at
// the zoom, and the ring crossed by a box above the centre picked with
// "横線調査" (its question answered Yes).
struct SphereRing {
  int32_t head = 0, row = 0, gridRow = 0, columns = 0;
};
SphereRing PickSphereRing(float zoom) {
  testing_support::StartProgramForTest("line-fix-walk");
  platform::PictureBox& top = Form1.Picture1;
  const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
  drv::Click(Form1.Command47);  // 球体
  testing_support::Press(top, platform::LeftButton, cx, cy);
  testing_support::Press(top, platform::RightButton, cx, cy);
  ViewZoom = zoom;
  RedrawFourViews();
  drv::Click(Form1.Command38);  // 横線調査
  drv::AnswerMsgBox(platform::vbYes);
  drv::Drag(top, platform::LeftButton, 0, cx - 5, cy - 55 * zoom, cx + 5, cy - 35 * zoom);
  SphereRing s;
  s.head = ToIndex(CurrentRow);
  s.row = ToIndex(SelectedRow);
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(s.head)));
  s.gridRow = ToIndex(solid.FirstGridRow) + 3 * (s.row - s.head) - 3;
  s.columns = ToIndex(solid.Columns);
  return s;
}

ScreenPoint OnScreen(OrthoView view, const SphereRing& s, int32_t column) {
  return ViewMapper(ViewOf(view), ElementTable(s.head).Position)(ControlGrid(s.gridRow, column));
}

// The knot of the ring that lies farthest in +X.
int32_t RightmostKnot(const SphereRing& s) {
  int32_t best = 1;
  for (int32_t c = 1; c <= s.columns; c += 3)
    if (ControlGrid(s.gridRow, c).X > ControlGrid(s.gridRow, best).X) best = c;
  return best;
}

class SphereRingFix : public ::testing::TestWithParam<int16_t> {};  // the Shift state of the drag

// The knot dragged 20 pixels out in X in the top view: the front view,
// where the ring lies edge-on and turns back at that knot, shows the curve
// over the pixels between the old place and the new knot's box; the release leaves
// no dot in any view; the right click shows the model as it is, its boxes
// holding the moved point.
TEST_P(SphereRingFix, AKnotDraggedInTheTopViewShowsInEveryViewAndLeavesNothing) {
  const int16_t shift = GetParam();
  const SphereRing s = PickSphereRing(2);
  ASSERT_GT(s.row, s.head);
  drv::Click(Form1.Command39);  // 横線修正
  const int32_t knot = RightmostKnot(s);
  platform::PictureBox& top = Form1.Picture1;
  const ScreenPoint k = OnScreen(OrthoView::Top, s, knot);
  const ScreenPoint f = OnScreen(OrthoView::Front, s, knot);
  drv::MouseDown(top, platform::LeftButton, 0, k.X, k.Y);  // picks the knot
  drv::MouseUp(top, platform::LeftButton, 0, k.X, k.Y);
  ASSERT_EQ(ToIndex(SelectedPoint), knot);
  std::vector<int> dots;  // the model's own drawing has some
  for (int i = 0; i < 3; ++i) dots.push_back(LoneDots(*Views()[size_t(i)]));
  if (shift) drv::KeyDown(top, 16, 1);
  drv::MouseDown(top, platform::LeftButton, shift, k.X, k.Y);
  for (int step = 1; step <= 4; ++step) drv::MouseMove(top, platform::LeftButton, shift, k.X + 5 * step, k.Y);
  const int y = int(f.Y + 0.5f);
  // Up to the new knot's filled box, inside which the curve inverts it back.
  const int boxEdge = int(f.X + 0.5f) + 20 - int(HandleHalfSize);
  for (int x = int(f.X + 0.5f); x < boxEdge; ++x)
    EXPECT_NE(PixelAt(Form1.Picture2, x, y), kWhitePixel) << "the front view's curve at x " << x;
  drv::MouseUp(top, platform::LeftButton, shift, k.X + 20, k.Y);
  if (shift) drv::KeyUp(top, 16, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LoneDots(*Views()[size_t(i)]), dots[size_t(i)]) << Views()[size_t(i)]->Name();

  testing_support::Press(top, platform::RightButton, k.X, k.Y);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(Form1.Text13.Text(), "");
  ExpectViewsAsDrawnAfresh("the right click");
  const Point3 moved = PointTable(s.row, (knot + 2) / 3);
  EXPECT_GE(ElementTable(s.row).BoundsMax.X, moved.X);
  EXPECT_GE(ElementTable(s.head).BoundsMax.X, moved.X);
}

INSTANTIATE_TEST_SUITE_P(SmoothAndFreeHandles, SphereRingFix, ::testing::Values(int16_t{0}, int16_t{1}));

std::string SavedModel() { return testing_support::SavedModelBytes("C:\\walk.txt"); }

// A knot drag rebuilds the whole sphere, every ring and the control net:
// one step back gives the file saved before the drag byte for byte, one
// step forward the file after it.
TEST(SphereRingStep, AKnotDragIsUndoneWhole) {
  const SphereRing s = PickSphereRing(2);
  drv::ClearBoxes();
  drv::Click(Form1.Command39);  // 横線修正
  const int32_t knot = RightmostKnot(s);
  platform::PictureBox& top = Form1.Picture1;
  const ScreenPoint k = OnScreen(OrthoView::Top, s, knot);
  testing_support::Press(top, platform::LeftButton, k.X, k.Y);  // picks the knot
  const std::string before = SavedModel();
  drv::MouseDown(top, platform::LeftButton, 0, k.X, k.Y);
  for (int step = 1; step <= 4; ++step) drv::MouseMove(top, platform::LeftButton, 0, k.X + 5 * step, k.Y);
  drv::MouseUp(top, platform::LeftButton, 0, k.X + 20, k.Y);
  testing_support::Press(top, platform::RightButton, k.X, k.Y);
  const std::string after = SavedModel();
  ASSERT_NE(after, before);
  drv::Click(Form1.Command42);
  EXPECT_TRUE(SavedModel() == before);
  ExpectViewsAsDrawnAfresh("the step back");
  drv::Click(Form1.Command41);
  EXPECT_TRUE(SavedModel() == after);
  EXPECT_TRUE(drv::Messages().empty());
}

// Where the sphere's rings and its net disagree: each ring's points are the
// knots of its knot row, and each patch's inner points are those its knots
// and edge handles give. Empty when they agree.
std::string RingsAndNetDisagree(int32_t head) {
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(head)));
  const int32_t first = ToIndex(solid.FirstGridRow), columns = ToIndex(solid.Columns);
  const int32_t rows = ToIndex(solid.LastGridRow) - first + 1;
  for (int32_t e = 1; e <= ToIndex(ChildCountOf(head)); ++e)
    for (int32_t i = 1; i <= PointCountOf(head + e) && 3 * i - 2 <= columns; ++i) {
      const Point3 &ring = PointTable(head + e, i), &knot = ControlGrid(first + 3 * e - 3, 3 * i - 2);
      if (ring.X != knot.X || ring.Y != knot.Y || ring.Z != knot.Z)
        return "ring " + std::to_string(e) + " point " + std::to_string(i);
    }
  std::vector<Point3> net;
  for (int32_t g = first; g < first + rows; ++g)
    for (int32_t c = 1; c <= columns; ++c) net.push_back(ControlGrid(g, c));
  BuildPatchInteriorPointsInGrid(ControlGrid, first, rows, columns);
  std::string unlike;
  size_t at = 0;
  for (int32_t g = first; g < first + rows; ++g)
    for (int32_t c = 1; c <= columns; ++c, ++at) {
      const Point3& p = ControlGrid(g, c);
      if (unlike.empty() && (p.X != net[at].X || p.Y != net[at].Y || p.Z != net[at].Z))
        unlike = "patch point " + std::to_string(g) + ", " + std::to_string(c);
      ControlGrid(g, c) = net[at];
    }
  return unlike;
}

// The knot dragged dx pixels right in the top view from x.
void DragKnot(float x, float y, float dx) {
  platform::PictureBox& top = Form1.Picture1;
  drv::MouseDown(top, platform::LeftButton, 0, x, y);
  for (int step = 1; step <= 4; ++step) drv::MouseMove(top, platform::LeftButton, 0, x + dx * float(step) / 4, y);
  drv::MouseUp(top, platform::LeftButton, 0, x + dx, y);
}

// Two drags of a knot, then the fix left by its right click, by 中止 or by
// another command: each way leaves one solid, its rings on the net's knots
// and its patches rebuilt, the same solid whichever way, in the model and
// in the file saved and opened again. A save between the drags holds one
// solid too, and each step back takes back one whole drag.
TEST(SphereRingStep, EveryEndOfAKnotDragLeavesOneSolid) {
  const struct {
    const char* name;
    void (*end)(ScreenPoint at);
  } ends[] = {
      {"右クリック", [](ScreenPoint at) { testing_support::Press(Form1.Picture1, platform::RightButton, at.X, at.Y); }},
      {"中止", [](ScreenPoint) { drv::Click(Form1.Command49); }},
      {"横線調査", [](ScreenPoint) { drv::Click(Form1.Command38); }},
      {"移動", [](ScreenPoint) { drv::Click(Form1.Command52); }},
  };
  std::string committed;
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    const SphereRing s = PickSphereRing(2);
    drv::ClearBoxes();
    drv::Click(Form1.Command39);  // 横線修正
    const int32_t knot = RightmostKnot(s);
    const ScreenPoint k = OnScreen(OrthoView::Top, s, knot);
    const float x0 = ControlGrid(s.gridRow, knot).X;
    testing_support::Press(Form1.Picture1, platform::LeftButton, k.X, k.Y);  // picks the knot
    const std::string before = SavedModel();
    DragKnot(k.X, k.Y, 10);
    EXPECT_EQ(RingsAndNetDisagree(s.head), "") << "after the first drag";
    const std::string first = SavedModel();
    DragKnot(k.X + 10, k.Y, 10);
    end.end({k.X + 20, k.Y});
    EXPECT_NEAR(ControlGrid(s.gridRow, knot).X, x0 + 10, 1e-3);  // 20 pixels at zoom 2
    EXPECT_EQ(RingsAndNetDisagree(s.head), "");
    const std::string after = SavedModel();
    if (committed.empty()) committed = after;
    EXPECT_TRUE(after == committed) << "not the solid the right click leaves";

    drv::Click(Form1.Command42);  // one step back: the first drag stands
    EXPECT_TRUE(SavedModel() == first);
    EXPECT_EQ(RingsAndNetDisagree(s.head), "");
    drv::Click(Form1.Command42);
    EXPECT_TRUE(SavedModel() == before);
    drv::Click(Form1.Command41);
    drv::Click(Form1.Command41);
    EXPECT_TRUE(SavedModel() == after);

    ASSERT_TRUE(LoadModelFile("C:\\walk.txt"));
    EXPECT_EQ(RingsAndNetDisagree(s.head), "") << "the file opened again";
    EXPECT_NEAR(ControlGrid(ToIndex(SolidTable(ToIndex(SolidNumberOf(s.head))).FirstGridRow) + 3 * (s.row - s.head) - 3,
                            knot).X,
                x0 + 10, 1e-3);
    EXPECT_TRUE(drv::Messages().empty());
  }
}

// "縦線修正" of the sphere's column through its second ring's rightmost
// knot, the knot placed 20 pixels out beside the column and the fix left
// by 中止 or its right click: the ring follows the net.
TEST(SphereRingStep, AColumnDragOfAKnotLeavesOneSolid) {
  for (bool rightClick : {false, true}) {
    SCOPED_TRACE(rightClick ? "右クリック" : "中止");
    SphereRing s = PickSphereRing(2);
    drv::ClearBoxes();
    s.gridRow = ToIndex(SolidTable(ToIndex(SolidNumberOf(s.head))).FirstGridRow) + 3;  // the second ring's knots
    const int32_t knot = RightmostKnot(s);
    SelectedRow = 4;  // what a column pick leaves: the control row and the knot
    SelectedPoint = (knot + 2) / 3;
    drv::Click(Form1.Command25);  // 縦線修正
    const ScreenPoint k = OnScreen(OrthoView::Top, s, knot);
    const float x0 = ControlGrid(s.gridRow, knot).X;
    platform::PictureBox& top = Form1.Picture1;
    drv::MouseDown(top, platform::LeftButton, 0, k.X + 10, k.Y);  // beside the column
    drv::MouseMove(top, platform::LeftButton, 0, k.X + 20, k.Y);
    drv::MouseUp(top, platform::LeftButton, 0, k.X + 20, k.Y);
    if (rightClick) testing_support::Press(top, platform::RightButton, k.X + 20, k.Y);
    else drv::Click(Form1.Command49);
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_NEAR(ControlGrid(s.gridRow, knot).X, x0 + 10, 1e-3);
    EXPECT_EQ(RingsAndNetDisagree(s.head), "");
  }
}

// "指定ノード移動" of a Bezier sphere: the node's box and centre, and its
// rings', stand where the sphere now stands, as a fresh measure finds them.
TEST(SphereRingStep, ANodeMoveOfASphereLeavesItsBoxesWhereItStands) {
  const SphereRing s = PickSphereRing(1);
  drv::ClearBoxes();
  const ElementRecord was = ElementTable(s.head);
  CurrentNode = float(s.head);
  drv::Click(Form1.mnuEditItem(8));
  drv::Type(Form28.Text1, "30");
  drv::Type(Form28.Text2, "66");
  drv::Type(Form28.Text3, "20");
  drv::Click(Form28.Command1);
  const std::string moved = SavedModel();
  const ElementRecord& now = ElementTable(s.head);
  EXPECT_NEAR(now.ObjectCentre.X - was.ObjectCentre.X, 30, 1e-3);
  EXPECT_NEAR(now.BoundsMax.Y - was.BoundsMax.Y, 66, 1e-3);
  EXPECT_NEAR(now.BoundsMin.Z - was.BoundsMin.Z, 20, 1e-3);
  MeasureRowBoxes(2, ToIndex(RowCount));
  EXPECT_TRUE(SavedModel() == moved);
  EXPECT_TRUE(drv::Messages().empty());
}

// Once "横線修正" shows the ring's handles, the ring's curve still shows
// wherever the pick drew it, in the three views.
TEST(SphereRingCurve, TheRingStaysInSightUnderItsHandles) {
  for (float zoom : {1.0f, 2.0f}) {
    SCOPED_TRACE(zoom);
    PickSphereRing(zoom);
    const Pictures picked = Shown();
    drv::Click(Form1.Command39);
    for (size_t i = 0; i < 3; ++i) {
      const std::vector<uint32_t>& now = Views()[i]->Pixels();
      int lost = 0, curve = 0;
      for (size_t at = 0; at < now.size(); ++at) {
        if (picked[i][at] != 0xFF0000) continue;  // the pick's red curve
        ++curve;
        lost += now[at] == kWhitePixel;
      }
      EXPECT_GT(curve, 0) << Views()[i]->Name();
      EXPECT_EQ(lost, 0) << Views()[i]->Name() << " of " << curve;
    }
  }
}

// A polygon drawn with "閉線" about the front view's centre, picked with
// "横線調査" there (the question answered Yes). It lies flat in the top and
// side views, where its edges lie on one line.
void PickFrontPolygon() {
  testing_support::StartProgramForTest("flat-polygon");
  platform::PictureBox& front = Form1.Picture2;
  const float cx = front.ScaleWidth() / 2, cy = front.ScaleHeight() / 2;
  drv::Click(Form1.Command40);  // 閉線
  testing_support::PlacePoint(front, cx - 60, cy - 40);
  testing_support::PlacePoint(front, cx + 10, cy - 40);
  testing_support::PlacePoint(front, cx + 10, cy + 30);
  drv::Click(Form1.Command43);  // Ｏｋ
  RedrawFourViews();
  drv::Click(Form1.Command38);  // 横線調査
  drv::AnswerMsgBox(platform::vbYes);
  drv::Drag(front, platform::LeftButton, 0, cx - 30, cy - 45, cx - 20, cy - 35);
}

// Where the top view draws the polygon's line (x of its centre, y of its
// depth) and the side view's centre with the line's x.
struct FlatPolygonPlaces {
  int topX, topY, sideX, sideY;
};
FlatPolygonPlaces PlacesOf(int32_t row) {
  const float z = PointTable(row, 1).Z;
  const platform::PictureBox &top = Form1.Picture1, &side = Form1.Picture3;
  return {int(top.ScaleWidth() / 2 + 0.5f), int(top.ScaleHeight() / 2 + z + 0.5f),
          int(side.ScaleWidth() / 2 - z + 0.5f), int(side.ScaleHeight() / 2 + 0.5f)};
}

// The corner (10, -30) dragged in the front view to (50, -60): while the
// button is held the top and side views show the edges reaching the new
// corner's marker, though the two edges there lie one over the other; the
// right click leaves the views as a fresh drawing shows them.
TEST(FlatPolygonFix, ACornerDraggedInTheFrontViewShowsItsEdgesInTheOtherViews) {
  PickFrontPolygon();
  platform::PictureBox &top = Form1.Picture1, &front = Form1.Picture2, &side = Form1.Picture3;
  const float cx = front.ScaleWidth() / 2, cy = front.ScaleHeight() / 2;
  const int32_t row = ToIndex(SelectedRow);
  ASSERT_GT(row, 0);
  drv::Click(Form1.Command39);  // 横線修正
  testing_support::Press(front, platform::LeftButton, cx + 10, cy + 30);  // picks the corner
  ASSERT_EQ(ToIndex(SelectedPoint), 3);
  const auto [topX, topY, sideX, sideY] = PlacesOf(row);
  // Before the drag nothing is drawn where the edges will run.
  ASSERT_EQ(PixelAt(top, topX + 30, topY), kWhitePixel);
  ASSERT_EQ(PixelAt(side, sideX, sideY + 45), kWhitePixel);

  drv::MouseDown(front, platform::LeftButton, 0, cx + 10, cy + 30);
  drv::MouseMove(front, platform::LeftButton, 0, cx + 30, cy + 45);
  drv::MouseMove(front, platform::LeftButton, 0, cx + 50, cy + 60);
  for (int x = topX + 14; x <= topX + 46; ++x)
    EXPECT_NE(PixelAt(top, x, topY), kWhitePixel) << "the top view's edge at x " << x;
  for (int y = sideY + 34; y <= sideY + 56; ++y)
    EXPECT_NE(PixelAt(side, sideX, y), kWhitePixel) << "the side view's edge at y " << y;
  drv::MouseUp(front, platform::LeftButton, 0, cx + 50, cy + 60);

  testing_support::Press(front, platform::RightButton, cx - 80, cy);
  EXPECT_EQ(EditMode, 0);
  EXPECT_FLOAT_EQ(PointTable(row, 3).X, 50);
  EXPECT_FLOAT_EQ(PointTable(row, 3).Y, -60);
  ExpectViewsAsDrawnAfresh("横線修正");
}

// The element edits' rubber box, in the top view where the polygon's box
// has no height: its two long sides lie one over the other.
struct RubberCase {
  const char* name;
  platform::CommandButton* command;
  bool threeClicks;   // a reference press before the preview (拡大, 回転)
  int refX, refY;     // the reference, from the base point
  int toX, toY;       // the preview's press, from the base point
  int lineX, lineY;   // a pixel of the box's line in the preview, from the view's centre and the line's depth
};

class FlatPolygonRubberBox : public ::testing::TestWithParam<RubberCase> {};

// The left press moves the box from where the command drew it to the
// preview's place: the old place shows again what it showed before, the new
// place shows the box's line.
TEST_P(FlatPolygonRubberBox, ThePreviewShowsTheBoxAndTakesItOffWhereItWas) {
  const RubberCase& c = GetParam();
  PickFrontPolygon();
  platform::PictureBox& top = Form1.Picture1;
  const auto [topX, topY, sideX, sideY] = PlacesOf(ToIndex(SelectedRow));
  const std::vector<uint32_t> before = top.Pixels();
  drv::Click(*c.command);
  const float bx = topX - 25, by = topY + 20;  // the base point, off the line
  testing_support::Press(top, platform::RightButton, bx, by);
  if (c.threeClicks) {
    testing_support::Press(top, platform::LeftButton, bx + c.refX, by + c.refY);
    testing_support::Press(top, platform::RightButton, bx + c.refX, by + c.refY);
  }
  testing_support::Press(top, platform::LeftButton, bx + c.toX, by + c.toY);
  for (int x : {topX - 50, topX - 10, topX + 5})
    EXPECT_EQ(PixelAt(top, x, topY), before[size_t(topY) * top.PixelWidth() + x]) << "the old place at x " << x;
  int shown = 0;
  for (int dy = -1; dy <= 1; ++dy) shown += PixelAt(top, topX + c.lineX, topY + c.lineY + dy) != kWhitePixel;
  EXPECT_GT(shown, 0) << "the box at its new place";
}

INSTANTIATE_TEST_SUITE_P(
    MoveCopyScaleRotate, FlatPolygonRubberBox,
    ::testing::Values(RubberCase{"move", &Form1.Command52, false, 0, 0, 20, 15, -5, 15},
                      RubberCase{"copy", &Form1.Command54, false, 0, 0, 20, 15, -5, 15},
                      // twice the reference distance about the base point: the line at x -95..45, 20 above
                      RubberCase{"scale", &Form1.Command53, true, 0, 20, 0, 40, 30, -20},
                      // half a turn about the base point: the line 40 below
                      RubberCase{"rotate", &Form1.Command55, true, 20, 0, -20, 0, -5, 40}),
    [](const ::testing::TestParamInfo<RubberCase>& info) { return std::string(info.param.name); });

// A solid of three square rings made with 立体化 from a node.
class RingSolidTools : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("line-tools");
    node = testing_support::AppendRingNode(40, 30);
    ASSERT_TRUE(MakeSolidFromNode(node));
    RebuildNodeTree();
    RedrawFourViews();
    cx = Form1.Picture1.ScaleWidth() / 2;
    cy = Form1.Picture1.ScaleHeight() / 2;
  }
  // A pick with a box from (x1, y1) to (x2, y2) in the view, its question
  // answered Yes.
  static void PickWith(platform::CommandButton& command, platform::PictureBox& view, float x1, float y1, float x2,
                       float y2) {
    drv::Click(command);
    drv::AnswerMsgBox(platform::vbYes);
    drv::Drag(view, platform::LeftButton, 0, x1, y1, x2, y2);
  }
  int32_t node = 0;
  float cx = 0, cy = 0;
};

// "横線修正" on the first ring: point 2 dragged out past the ring's box.
TEST_F(RingSolidTools, ALineFixShowsTheModelAndItsBoxesAfterTheRightClick) {
  PickWith(Form1.Command38, Form1.Picture1, cx + 30, cy - 45, cx + 35, cy - 35);  // 横線調査: the edge z = -40
  const int32_t r = ToIndex(SelectedRow);
  ASSERT_EQ(r, node + 1);
  drv::Click(Form1.Command39);  // 横線修正
  const ScreenPoint p = ViewMapper(TopView())(PointTable(r, 2));
  drv::MouseDown(Form1.Picture1, platform::LeftButton, 0, p.X, p.Y);
  drv::MouseUp(Form1.Picture1, platform::LeftButton, 0, p.X, p.Y);
  drv::Drag(Form1.Picture1, platform::LeftButton, 0, p.X, p.Y, p.X + 26, p.Y - 10);
  EXPECT_FLOAT_EQ(ElementTable(r).BoundsMax.X, 66);  // already while the fix goes on
  testing_support::Press(Form1.Picture1, platform::RightButton, cx, cy);
  EXPECT_FLOAT_EQ(PointTable(r, 2).X, 66);
  EXPECT_FLOAT_EQ(ElementTable(r).BoundsMax.X, 66);
  EXPECT_FLOAT_EQ(ElementTable(r).BoundsMin.Z, -50);
  EXPECT_FLOAT_EQ(ElementTable(node).BoundsMax.X, 66);
  EXPECT_EQ(Form1.Text13.Text(), "");
  ExpectViewsAsDrawnAfresh("横線修正");
}

// "縦線修正" on the column at (40, y, -40), picked in the front view: its
// point on the first ring dragged in the top view.
TEST_F(RingSolidTools, AColumnFixShowsTheModelAfterTheRightClick) {
  platform::PictureBox& front = Form1.Picture2;
  const float fx = front.ScaleWidth() / 2, fy = front.ScaleHeight() / 2;
  PickWith(Form1.Command2, front, fx + 35, fy - 20, fx + 45, fy - 10);  // 縦線調査
  ASSERT_GT(SelectedPoint, 0);
  drv::ClearBoxes();
  drv::Click(Form1.Command25);  // 縦線修正
  EXPECT_EQ(Form1.Text13.Text(), "ポリゴンの選択された縦ラインを修正する");
  const Point3 at = PointTable(ToIndex(SelectedRow), ToIndex(SelectedPoint));
  const ScreenPoint q = ViewMapper(TopView())(at);
  drv::Drag(Form1.Picture1, platform::LeftButton, 0, q.X + 30, q.Y + 30, q.X + 25, q.Y + 20);
  testing_support::Press(Form1.Picture1, platform::RightButton, cx, cy);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(Form1.Text13.Text(), "");
  ExpectViewsAsDrawnAfresh("縦線修正");
}

// "２分割" and then "２結合" of the edge z = 40, picked with "縁調査".
TEST_F(RingSolidTools, ASplitAndAJoinShowTheModelAtOnce) {
  PickWith(Form1.Command66, Form1.Picture1, cx - 5, cy + 35, cx + 5, cy + 45);  // 縁調査
  const int32_t r = ToIndex(SelectedRow);
  ASSERT_GT(r, node);
  RedrawFourViews();  // the pick's own marks aside
  drv::Click(Form1.Command67);  // ２分割
  for (int32_t m = node + 1; m <= node + 3; ++m) EXPECT_EQ(ToIndex(PointCountOf(m)), 5);
  ExpectViewsAsDrawnAfresh("２分割");
  drv::Click(Form1.Command68);  // ２結合
  for (int32_t m = node + 1; m <= node + 3; ++m) EXPECT_EQ(ToIndex(PointCountOf(m)), 4);
  ExpectViewsAsDrawnAfresh("２結合");
}

}  // namespace
}  // namespace selkirn
