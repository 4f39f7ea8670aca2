// The orthographic redraw: the view mapping, element rows, the cursor cross
// and clone instances.
#include "views/ortho_redraw.h"

#include <cmath>

#include "views/element_drawing.h"
#include "views/form1.h"
#include "views/view_colours.h"
#include "view_fixture.h"
#include "views/view_mapping.h"

namespace selkirn::testviews {
namespace {

using platform::PictureBox;

class RedrawTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ParkCursors();
  }
};

struct MappingCase {
  float zoom;
  Point3 pan, position, point;
  int top[2], front[2], side[2];  // expected pixels
};

// Picture1 and Picture2 are 344 pixels wide, Picture3 361; Picture1 is 257
// high and the others 249, so the centres are (172, 128.5), (172, 124.5)
// and (180.5, 124.5), and a half pixel rounds up.
TEST_F(RedrawTest, EachViewMapsAPointAboutItsFractionalCentre) {
  const MappingCase cases[] = {
      {1, {0, 0, 0}, {0, 0, 0}, {10, 20, 30}, {182, 159}, {182, 105}, {151, 105}},
      {2, {0, 0, 0}, {10, 0, 5}, {1, 2, 3}, {194, 145}, {194, 121}, {165, 121}},
      {1, {5, -7, 3}, {0, 0, 0}, {0, 0, 0}, {177, 132}, {177, 132}, {178, 132}},
  };
  for (const MappingCase& c : cases) {
    RowCount = 1;
    ViewZoom = c.zoom;
    ViewPanX = c.pan.X, ViewPanY = c.pan.Y, ViewPanZ = c.pan.Z;
    AddElement(KindPointSet, {c.point}, c.position);
    RedrawAll();
    const std::pair<PictureBox*, const int*> views[] = {
        {&Form1.Picture1, c.top}, {&Form1.Picture2, c.front}, {&Form1.Picture3, c.side}};
    for (auto [picture, xy] : views) {
      SCOPED_TRACE(picture->Name());
      EXPECT_EQ(CountNonWhite(*picture), 1);
      EXPECT_EQ(At(*picture, xy[0], xy[1]), kShownLineColour);
    }
  }
}

TEST_F(RedrawTest, ARedrawLeavesTheCentreTheCrossAndTheXorPen) {
  CursorXTop = 50, CursorYTop = 60;
  RedrawOrthoView(TopView());
  EXPECT_FLOAT_EQ(ViewCentreXTop, 172);
  EXPECT_FLOAT_EQ(ViewCentreYTop, 128.5f);
  EXPECT_FLOAT_EQ(RedrawCrossXTop, 50);
  EXPECT_FLOAT_EQ(RedrawCrossYTop, 60);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
  // Two XOR lines of 24 pixels (end pixels excluded) that cancel where they cross.
  EXPECT_EQ(CountColour(Form1.Picture1, platform::RGB(255, 0, 255)), 46);
  EXPECT_EQ(At(Form1.Picture1, 50, 60), platform::kWhite);

  const auto first = PixelsOf(Form1.Picture1);
  RedrawOrthoView(TopView());
  EXPECT_EQ(PixelsOf(Form1.Picture1), first);
}

TEST_F(RedrawTest, TheCentreFollowsAResizedPicture) {
  AddElement(KindPointSet, {{0, 0, 0}});
  Form1.Picture1.Move(0, 0, 100 * 15, 51 * 15);
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 50, 26), kShownLineColour);  // centre (50, 25.5)
}

struct ElementCase {
  const char* what;
  float kind;
  std::initializer_list<Point3> points;
  int16_t state;
  platform::Color colour;
  int pixels;  // in the top view
};

TEST_F(RedrawTest, ElementKindsAndStates) {
  const ElementCase cases[] = {
      {"open line", KindOpenLine, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, DisplayShown, kShownLineColour, 20},
      {"open line in state 2", KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, DisplayReference, kReferenceColour, 10},
      {"hidden open line", KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, DisplayHidden, kShownLineColour, 0},
      {"open line of one point", KindOpenLine, {{3, 0, 3}}, DisplayShown, kShownLineColour, 0},
      {"closed polygon", KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}},
       DisplayShown, kShownLineColour, 40},
      {"closed polygon of one point", KindClosedPolygon, {{3, 0, 3}}, DisplayShown, kShownLineColour, 1},
      {"closed polygon of two points", KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}}, DisplayShown,
       kShownLineColour, 11},
      {"point set", KindPointSet, {{0, 0, 0}, {5, 0, 5}, {-5, 0, 5}}, DisplayShown, kShownLineColour, 3},
      {"point set in state 2", KindPointSet, {{0, 0, 0}, {5, 0, 5}}, DisplayReference, kShownLineColour, 2},
      {"unknown kind", 7, {{0, 0, 0}, {10, 0, 0}}, DisplayShown, kShownLineColour, 0},
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(c.what);
    RowCount = 1;
    AddElement(c.kind, c.points, {}, c.state);
    RedrawOrthoView(TopView());
    EXPECT_EQ(CountNonWhite(Form1.Picture1), c.pixels);
    EXPECT_EQ(CountColour(Form1.Picture1, c.colour), c.pixels);
  }
}

TEST_F(RedrawTest, ARowRedrawnLooksAsItsHighlightInTheSameColour) {
  // A dense ring: many of its segments lie within one pixel. The redraw and
  // the per-segment highlight must set exactly the same pixels.
  std::vector<Point3> ring;
  for (int k = 0; k < 80; ++k)
    ring.push_back({float(11.3 * std::cos(k * 0.0785)), 0, float(7.7 * std::sin(k * 0.0785))});
  const int32_t r = AddElement(KindClosedPolygon, {}, {0.37f, 0, -0.21f});
  for (int k = 0; k < 80; ++k) PointTable(r, k + 1) = ring[size_t(k)];
  PointCountOf(r) = 80;
  ViewZoom = 1.7f;
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
    RedrawOrthoView(*v);
    const auto redrawn = PixelsOf(v->Picture());
    v->Picture().Cls();
    DrawElementInView(*v, kShownLineColour, r);
    EXPECT_EQ(PixelsOf(v->Picture()), redrawn);
  }
}

TEST_F(RedrawTest, OnlyTheRootRowGivesABlankPicture) {
  CursorXTop = 172, CursorYTop = 128.5f;
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 46);  // the cross alone
}

// A model with a clone master and an instance, and the same model with the
// instance replaced by a plain copy of the master at the instance's place.
class CloneRedrawTest : public RedrawTest {
 protected:
  static void MakeMaster(int32_t row, int32_t clone) {
    ElementTable(row).CloneMark = kCloneMaster;
    ElementTable(row).CloneNumber = float(clone);
    CloneLinkTable(clone) = row;
  }
  static int32_t AddInstance(int32_t clone, Point3 position, int16_t state = DisplayShown) {
    const int32_t r = AddElement(KindPointSet, {}, position, state);
    ElementTable(r).CloneMark = kCloneInstance;
    ElementTable(r).CloneNumber = float(clone);
    return r;
  }
  static std::vector<uint32_t> Drawn(const PictureBox& p) {
    RedrawAll();
    return PixelsOf(p);
  }
};

TEST_F(CloneRedrawTest, AnInstanceIsDrawnAsItsMasterAtItsOwnPlace) {
  const int32_t m = AddElement(KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}, {10, 5, 10}}, {-40, 0, 0});
  MakeMaster(m, 1);
  AddInstance(1, {30, 10, 20});
  CurrentClone = 7;
  const auto top = Drawn(Form1.Picture1), front = Drawn(Form1.Picture2), side = Drawn(Form1.Picture3);
  EXPECT_EQ(CurrentClone, 7);  // drawing never changes the user's clone choice
  EXPECT_FLOAT_EQ(ElementTable(m).Position.X, -40);
  EXPECT_EQ(ElementTable(m).DisplayState, DisplayShown);

  RowCount = 1;
  AddElement(KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}, {10, 5, 10}}, {-40, 0, 0});
  AddElement(KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}, {10, 5, 10}}, {30, 10, 20});
  EXPECT_EQ(Drawn(Form1.Picture1), top);
  EXPECT_EQ(Drawn(Form1.Picture2), front);
  EXPECT_EQ(Drawn(Form1.Picture3), side);
}

TEST_F(CloneRedrawTest, TheInstanceStateDecidesWhetherAndHowTheMasterShows) {
  const int32_t m = AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {-40, 0, 0}, DisplayHidden);
  MakeMaster(m, 1);
  const int32_t i = AddInstance(1, {20, 0, 0}, DisplayReference);
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountColour(Form1.Picture1, kReferenceColour), 10);
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 10);
  EXPECT_EQ(ElementTable(m).DisplayState, DisplayHidden);

  ElementTable(i).DisplayState = DisplayHidden;
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 0);
}

TEST_F(CloneRedrawTest, AGroupInstanceShowsExactlyTheMastersSubtree) {
  // Row 2 is a group with two children; row 5 is a sibling of the group;
  // row 6 an instance of the group. The subtree is drawn at the instance,
  // every row as if its Position were the instance's.
  const int32_t group = AddElement(KindPointSet, {}, {-50, 0, 0});
  ElementTable(group).ElementType = TypeGroup;
  const int32_t a = AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {5, 0, 0});
  const int32_t b = AddElement(KindOpenLine, {{0, 0, 5}, {10, 0, 5}}, {-5, 0, 0});
  ElementTable(a).TreeLevel = ElementTable(b).TreeLevel = 3;
  const int32_t sibling = AddElement(KindOpenLine, {{0, 0, 40}, {4, 0, 40}});
  MakeMaster(group, 2);
  AddInstance(2, {60, 0, 0});
  const auto withInstance = Drawn(Form1.Picture1);
  EXPECT_FLOAT_EQ(ElementTable(a).Position.X, 5);
  EXPECT_FLOAT_EQ(ElementTable(b).Position.X, -5);

  // The same picture drawn from plain rows.
  RowCount = 1;
  AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {5, 0, 0});
  AddElement(KindOpenLine, {{0, 0, 5}, {10, 0, 5}}, {-5, 0, 0});
  AddElement(KindOpenLine, {{0, 0, 40}, {4, 0, 40}});
  AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {60, 0, 0});
  AddElement(KindOpenLine, {{0, 0, 5}, {10, 0, 5}}, {60, 0, 0});
  EXPECT_EQ(Drawn(Form1.Picture1), withInstance);
  (void)sibling;
}

TEST_F(CloneRedrawTest, ASubtreeWalkEndsAtAShallowerRowAndTheLoopGoesOn) {
  // The group (level 3) is followed by a row of level 2: the walk stops there
  // instead of drawing the rest of the model at the instance.
  const int32_t group = AddElement(KindPointSet, {}, {});
  ElementTable(group).ElementType = TypeGroup;
  ElementTable(group).TreeLevel = 3;
  const int32_t child = AddElement(KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  ElementTable(child).TreeLevel = 4;
  const int32_t uncle = AddElement(KindOpenLine, {{0, 0, 30}, {10, 0, 30}});  // level 2
  MakeMaster(group, 1);
  AddInstance(1, {50, 0, 0});
  AddElement(KindOpenLine, {{0, 0, -30}, {10, 0, -30}});  // after the instance: still drawn
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 4 * 10);
  (void)uncle;
}

TEST_F(CloneRedrawTest, AnInstanceWithoutAValidMasterDrawsNothing) {
  AddInstance(0, {});
  AddInstance(101, {});
  AddInstance(3, {});  // no master recorded for clone 3
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 0);
}

}  // namespace
}  // namespace selkirn::testviews
