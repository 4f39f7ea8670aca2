// Grid solids, Bezier solids and closed Bezier outlines in the redraw.
#include "views/ortho_redraw.h"
#include "views/view_colours.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

class SolidRedrawTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ParkCursors();
  }

  // A grid solid of three rings: ring m is the rectangle from (-a, z) to
  // (a, z + 6), a = 10 + 10m, z = 30m, so that the column lines run
  // diagonally between the rings' corners.
  static int32_t AddGridSolid(float kind, int16_t state = DisplayShown, Point3 position = {}) {
    const int32_t solid = AddElement(KindSolidNode, {}, position, state);
    ElementTable(solid).ElementType = TypeSolid;
    ChildCountOf(solid) = 3;
    for (int m = 0; m < 3; ++m) {
      const float a = 10.0f + 10.0f * float(m), z = 30.0f * float(m);
      const int32_t r = AddElement(kind, {{-a, 0, z}, {a, 0, z}, {a, 0, z + 6}, {-a, 0, z + 6}}, {99, 99, 99});
      ElementTable(r).ElementType = TypeMember;
      ElementTable(r).TreeLevel = 3;
    }
    return solid;
  }

  // A Bezier solid whose control net is a flat 4 by 4 grid, 30 apart in X
  // and Z, at grid rows first .. first + 3.
  static int32_t AddBezierSolid(float memberKind, int first = 14, int16_t state = DisplayShown, int columns = 4) {
    const int32_t node = AddElement(KindBezierSolidNode, {}, {}, state);
    ElementTable(node).ElementType = TypeBezierSolid;
    ChildCountOf(node) = 1;
    SolidNumberOf(node) = 5;
    const int32_t member = AddElement(memberKind, {{0, 0, 0}});
    ElementTable(member).ElementType = TypeMember;
    SolidRecord& s = SolidTable(5);
    s.Columns = float(columns);
    s.Rows = 4;
    s.FirstGridRow = float(first);
    s.LastGridRow = float(first + 3);
    for (int g = 0; g < 4; ++g)
      for (int j = 1; j <= columns; ++j) ControlGrid(first + g, j) = {30.0f * float(j - 1), 0, 30.0f * float(g)};
    return node;
  }
};

struct GridSolidCase {
  const char* what;
  float kind;
  int16_t state;
  platform::Color closingEdge, columnLine;
};

TEST_F(SolidRedrawTest, GridSolidRingsAndColumnLines) {
  constexpr platform::Color white = platform::kWhite;
  const GridSolidCase cases[] = {
      {"closed", KindClosedPolygon, DisplayShown, kGridRingColour, kShownLineColour},
      {"open", KindOpenLine, DisplayShown, white, kShownLineColour},
      {"reference", KindClosedPolygon, DisplayReference, kReferenceColour, kReferenceColour},
      {"hidden", KindClosedPolygon, DisplayHidden, white, white},
      {"point-set members", KindPointSet, DisplayShown, white, white},
  };
  for (const GridSolidCase& c : cases) {
    SCOPED_TRACE(c.what);
    RowCount = 1;
    AddGridSolid(c.kind, c.state);
    RedrawOrthoView(TopView());
    EXPECT_EQ(At(Form1.Picture1, 162, 132), c.closingEdge);  // middle of ring 1's closing edge
    EXPECT_EQ(At(Form1.Picture1, 187, 144), c.columnLine);   // middle of column 2, rings 1 to 2
  }
}

TEST_F(SolidRedrawTest, TheMembersAreSkippedAndTheLoopGoesOnAfterThem) {
  const int32_t solid = AddGridSolid(KindClosedPolygon);
  const int32_t after = AddElement(KindPointSet, {{-60, 0, -60}});
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 112, 69), kShownLineColour);
  EXPECT_FLOAT_EQ(CurrentPointCount, 1);  // the last row drawn was the point set
  // With ChildCount 0 the rows that would be members are drawn as themselves
  // (members draw nothing, the point set still shows).
  ChildCountOf(solid) = 0;
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 162, 132), platform::kWhite);
  EXPECT_EQ(At(Form1.Picture1, 112, 69), kShownLineColour);
  (void)after;
}

TEST_F(SolidRedrawTest, TheSolidRowsPositionMovesTheMeshAndAnInstanceShowsIt) {
  AddGridSolid(KindClosedPolygon, DisplayShown, {50, 0, 0});
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 212, 132), kGridRingColour);
  EXPECT_FLOAT_EQ(RowOffsetX, 50);

  // A clone instance of the solid at (-50, 0, 0) adds the same mesh there.
  const auto moved = PixelsOf(Form1.Picture1);
  RowCount = 1;
  const int32_t solid = AddGridSolid(KindClosedPolygon, DisplayShown, {50, 0, 0});
  ElementTable(solid).CloneMark = kCloneMaster;
  ElementTable(solid).CloneNumber = 1;
  CloneLinkTable(1) = solid;
  const int32_t instance = AddElement(KindPointSet, {}, {-50, 0, 0});
  ElementTable(instance).CloneMark = kCloneInstance;
  ElementTable(instance).CloneNumber = 1;
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 112, 132), kGridRingColour);
  EXPECT_EQ(At(Form1.Picture1, 212, 132), kGridRingColour);
  EXPECT_FLOAT_EQ(ElementTable(solid).Position.X, 50);
  (void)moved;
}

struct BezierCase {
  const char* what;
  float memberKind;
  int16_t state;
  int16_t controlLines;
  platform::Color knotRow, intermediateRow, knotColumn;
};

TEST_F(SolidRedrawTest, BezierSolidKnotAndIntermediateLines) {
  constexpr platform::Color white = platform::kWhite;
  const BezierCase cases[] = {
      {"control lines hidden", KindOpenLine, DisplayShown, 0, kShownLineColour, white, kShownLineColour},
      {"control lines shown", KindOpenLine, DisplayShown, 2, kShownLineColour, kReferenceColour, kShownLineColour},
      {"control lines editable", KindOpenLine, DisplayShown, 1, kShownLineColour, kReferenceColour,
       kShownLineColour},
      {"reference", KindOpenLine, DisplayReference, 0, kReferenceColour, white, kReferenceColour},
      {"hidden", KindOpenLine, DisplayHidden, 2, white, white, white},
      {"members of kind 0", KindPointSet, DisplayShown, 2, white, white, white},
  };
  for (const BezierCase& c : cases) {
    SCOPED_TRACE(c.what);
    RowCount = 1;
    ControlLineDisplay = c.controlLines;
    AddBezierSolid(c.memberKind, 14, c.state);
    RedrawOrthoView(TopView());
    EXPECT_EQ(At(Form1.Picture1, 217, 129), c.knotRow);          // (45, 0): knot row F
    EXPECT_EQ(At(Form1.Picture1, 217, 159), c.intermediateRow);  // (45, 30): grid row F + 1
    EXPECT_EQ(At(Form1.Picture1, 262, 174), c.knotColumn);       // (90, 45): knot column 4
  }
}

TEST_F(SolidRedrawTest, WhereTheNetLiesInTheGridChangesNothing) {
  ControlLineDisplay = 2;
  AddBezierSolid(KindOpenLine, 0);
  RedrawOrthoView(TopView());
  const auto atZero = PixelsOf(Form1.Picture1);
  RowCount = 1;
  AddBezierSolid(KindOpenLine, 14);
  RedrawOrthoView(TopView());
  EXPECT_EQ(PixelsOf(Form1.Picture1), atZero);
  EXPECT_FLOAT_EQ(CurrentFirstGridRow, 14);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 4);
}

TEST_F(SolidRedrawTest, ClosedControlRowsCloseBackToTheFirstKnot) {
  // Six columns on a closed member: the second segment (controls 4, 5, 6, 1)
  // ends at control 1; with open members it would not be drawn at all.
  AddBezierSolid(KindClosedPolygon, 14, DisplayShown, 6);
  RedrawOrthoView(TopView());
  const auto closed = PixelsOf(Form1.Picture1);
  RowCount = 1;
  AddBezierSolid(KindOpenLine, 14, DisplayShown, 6);
  RedrawOrthoView(TopView());
  EXPECT_NE(PixelsOf(Form1.Picture1), closed);
  // Too few columns for an open row: no row curve, the columns still drawn.
  RowCount = 1;
  AddBezierSolid(KindOpenLine, 14, DisplayShown, 3);
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 187, 129), platform::kWhite);    // (15, 0) on knot row F
  EXPECT_EQ(At(Form1.Picture1, 172, 174), kShownLineColour);   // (0, 45) on knot column 1
}

TEST_F(SolidRedrawTest, ClosedBezierOutlineRowsOfAnElement) {
  // An element of kind 5 whose net has a knot row (z = 0) and a handle row
  // (z = 40), each closed, of six collinear controls so that every curve is
  // a straight line.
  const int32_t r = AddElement(KindBezierOutline, {});
  SolidNumberOf(r) = 7;
  SolidTable(7) = SolidRecord{};
  SolidTable(7).Columns = 6;
  SolidTable(7).Rows = 2;
  SolidTable(7).FirstGridRow = 20;
  SolidTable(7).LastGridRow = 21;
  for (int g = 20; g <= 21; ++g)
    for (int j = 1; j <= 6; ++j) ControlGrid(g, j) = {10.0f * float(j - 1), 0, 40.0f * float(g - 20)};
  ControlLineDisplay = 0;
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 187, 129), kShownLineColour);  // (15, 0) on the knot row
  EXPECT_EQ(At(Form1.Picture1, 187, 169), platform::kWhite);  // the handle row is hidden...
  EXPECT_EQ(At(Form1.Picture1, 172, 169), kShownLineColour);  // ...but for its first point
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 6);
  ControlLineDisplay = 2;
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 187, 169), kReferenceColour);
  // Fewer than 3 columns: nothing at all.
  SolidTable(7).Columns = 2;
  RedrawOrthoView(TopView());
  EXPECT_EQ(CountNonWhite(Form1.Picture1), 0);
}

TEST_F(SolidRedrawTest, DataBeyondTheTablesIsSkippedQuietly) {
  const int32_t solid = AddGridSolid(KindClosedPolygon);
  ChildCountOf(solid) = 5000;   // more members than rows
  PointCountOf(solid + 1) = 500;  // more points than slots
  RedrawOrthoView(TopView());
  EXPECT_FLOAT_EQ(CurrentPointCount, 80);
  ChildCountOf(solid) = 3;
  const int32_t bezier = AddBezierSolid(KindOpenLine);
  SolidTable(5).Columns = 999;
  SolidNumberOf(bezier) = 5;
  RedrawOrthoView(TopView());
  SolidNumberOf(bezier) = 1e9f;
  AddElement(KindPointSet, {{-60, 0, -60}});
  RedrawOrthoView(TopView());
  EXPECT_EQ(At(Form1.Picture1, 112, 69), kShownLineColour);
}

}  // namespace
}  // namespace selkirn::testviews
