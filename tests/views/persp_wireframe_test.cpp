// The perspective view's repaint and highlight: rows through the plain
// camera of the fixture.
#include "model/tree_mirror.h"
#include "persp_fixture.h"

namespace selkirn::testviews {
namespace {

TEST_F(PerspTest, LinesAreProjectedAndCutWhereTheyPassBehindThePicture) {
  struct Case {
    const char* what;
    Point3 a, b;
    int16_t state;
    int blueFrom, blueTo;  // pixels of the centre row, relative to cx, expected blue
    int whiteAt;           // and one expected white
  } const cases[] = {
      {"in front: 80 wide at depth 100 gives 60 pixels", {-40, 0, 0}, {40, 0, 0}, DisplayShown, -29, 29, 32},
      {"a reference row is drawn too", {-40, 0, 0}, {40, 0, 0}, DisplayReference, -29, 29, 32},
      {"hidden", {-40, 0, 0}, {40, 0, 0}, DisplayHidden, 0, -1, 0},
      {"behind the camera", {-40, 0, 150}, {40, 0, 150}, DisplayShown, 0, -1, 0},
      {"crossing the picture plane: cut at depth 0", {-60, 0, 0}, {60, 0, 200}, DisplayShown, -44, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowCount = 1;
    AddElement(KindOpenLine, {c.a, c.b}, {}, c.state);
    RedrawPerspView();
    for (int x = c.blueFrom; x <= c.blueTo; ++x) EXPECT_EQ(At4(cx + x, cy), kBlue) << x;
    EXPECT_EQ(At4(cx + c.whiteAt, cy), platform::kWhite);
    if (c.blueFrom > c.blueTo) {
      EXPECT_EQ(CountColour(Form1.Picture4, kBlue), 0);
    }
  }
}

// A line stands at its row's Position, as in the other views.
TEST_F(PerspTest, ALineIsPlacedByItsRowsPosition) {
  AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}}, {0, 40, 0});
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy - 30), kBlue);
  EXPECT_EQ(At4(cx, cy), platform::kWhite);
}

// The model turns about Z (then X, then Y) before the camera turns it.
TEST_F(PerspTest, TheObjectRotationAndTheCameraTurnTheLine) {
  AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}});
  ObjectRotationZ = 90;  // the line now runs up the picture
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy - 20), kBlue);
  EXPECT_EQ(At4(cx + 20, cy), platform::kWhite);
  ObjectRotationZ = 0;
  ViewAngleZ = -90;  // the camera rolls the other way round: the same picture
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy - 20), kBlue);
  EXPECT_EQ(At4(cx + 20, cy), platform::kWhite);
}

TEST_F(PerspTest, DotsTakeTheRowsColourAndTheZoomWorksAboutTheCentre) {
  const int32_t r = AddElement(KindPointSet, {{40, 0, 0}, {0, 40, 0}}, {0, 0, -200});  // depth 300
  ElementTable(r).Colour = {10, 200, 30};
  ProjectionZoom = 2;
  RedrawPerspView();
  EXPECT_EQ(At4(cx + 40, cy), platform::RGB(10, 200, 30));  // 2 x 300 / 600 x 40
  EXPECT_EQ(At4(cx, cy - 40), platform::RGB(10, 200, 30));
  EXPECT_EQ(CountColour(Form1.Picture4, platform::RGB(10, 200, 30)), 2);
}

TEST_F(PerspTest, AGridSolidDrawsItsRingsAndColumns) {
  const int32_t node = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ElementTable(node).Position = {0, 0, 0};
  ChildCountOf(node) = 2;
  for (float y : {0.0f, 40.0f})
    testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon,
                                   {{-40, y, 0}, {40, y, 0}, {40, y, 0.5f}, {-40, y, 0.5f}});
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy), kBlue);        // the first ring
  EXPECT_EQ(At4(cx, cy - 30), kBlue);   // the second, 40 up at depth 100
  EXPECT_EQ(At4(cx - 30, cy - 15), kBlue);  // a column between them
  EXPECT_EQ(At4(cx, cy - 15), platform::kWhite);
}

TEST_F(PerspTest, ACloneIsDrawnAsItsMasterWhereItStands) {
  const int32_t master = AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}});
  ElementTable(master).CloneMark = kCloneMaster;
  ElementTable(master).CloneNumber = 1;
  const int32_t clone = AddElement(KindOpenLine, {}, {0, 40, 0});
  ElementTable(clone).CloneMark = kCloneInstance;
  ElementTable(clone).CloneNumber = 1;
  CloneLinkTable(1) = master;
  CurrentClone = 5;
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy), kBlue);
  EXPECT_EQ(At4(cx, cy - 30), kBlue);
  EXPECT_EQ(ElementTable(master).Position.Y, 0);  // the master keeps its own place
  EXPECT_EQ(CurrentClone, 5);                       // drawing leaves the user's choice alone
}

TEST_F(PerspTest, TheHighlightDrawsTheRowInRedOverThePicture) {
  const int32_t r = AddElement(KindClosedPolygon, {{-40, 0, 0}, {40, 0, 0}, {0, 40, 0}});
  RedrawPerspView();
  ASSERT_EQ(At4(cx, cy), kBlue);
  HighlightElementPersp(r);
  EXPECT_EQ(At4(cx, cy), kRed);
  EXPECT_EQ(CountColour(Form1.Picture4, kBlue), 0);
}

// A solid's members are placed by the solid, in the highlight as well.
TEST_F(PerspTest, TheHighlightOfAPlacedSolidLiesOverIt) {
  const int32_t node = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ElementTable(node).Position = {0, 40, 0};
  ChildCountOf(node) = 1;
  testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon, {{-40, 0, 0}, {40, 0, 0}, {0, 0, 0.5f}});
  RedrawPerspView();
  ASSERT_EQ(At4(cx, cy - 30), kBlue);
  HighlightElementPersp(node);
  EXPECT_EQ(At4(cx, cy - 30), kRed);
  EXPECT_EQ(CountColour(Form1.Picture4, kBlue), 0);  // red over every blue line
}

// The edits' marks in the perspective view: the picked line with the XOR
// pen, whole and in magenta (twice leaves the picture as it was), the edited
// row in its colour where the wireframe shows it, the selected column of a
// grid solid.
TEST_F(PerspTest, PicksAndEditsAreMarkedInThePerspectiveView) {
  const int32_t line = AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}, {40, 40, 0}});
  RedrawPerspView();
  const std::vector<uint32_t> drawn = PixelsOf(Form1.Picture4);
  DrawSelectedLineXorPersp(0, 255, 0, 0, 0, 0, line, 2);
  EXPECT_EQ(At4(cx + 30, cy - 15), kRed);  // magenta XOR blue, whatever the colour given
  EXPECT_EQ(At4(cx, cy), kRed);            // the whole line, not the one segment
  DrawSelectedLineXorPersp(0, 255, 0, 0, 0, 0, line, 2);
  EXPECT_EQ(PixelsOf(Form1.Picture4), drawn);

  Form1.Picture4.Cls();
  CurrentRow = AddElement(KindPointSet, {}, {0, 40, 0});
  DrawCurrentElementPersp(0, 200, 0, 0, 0, 0, line);
  EXPECT_EQ(At4(cx, cy), platform::RGB(0, 200, 0));  // where the line stands, whatever CurrentRow
  EXPECT_EQ(At4(cx, cy - 30), platform::kWhite);

  Form1.Picture4.Cls();
  const int32_t node = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ChildCountOf(node) = 2;
  for (float y : {0.0f, 40.0f})
    testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon, {{-40, y, 0}, {40, y, 0}, {0, y, 0.5f}});
  DrawSelectedColumnPersp(0, 0, 0, node, 2);
  EXPECT_EQ(At4(cx + 30, cy - 15), kRed);
  EXPECT_EQ(At4(cx - 30, cy - 15), platform::kWhite);

  // A member stands where its solid stands.
  Form1.Picture4.Cls();
  ElementTable(node).Position = {0, -40, 0};
  DrawCurrentElementPersp(0, 200, 0, 0, 0, 0, node + 1);
  EXPECT_EQ(At4(cx, cy + 30), platform::RGB(0, 200, 0));
  EXPECT_EQ(At4(cx, cy), platform::kWhite);
}

// 回転始, then the mouse over the perspective view: each movement turns
// the model about Y by a tenth of the mouse's and the last press's x added,
// against the direction of the motion; a right press ends it, 回転止 keeps
// the rotation, 回転複帰 clears it.
TEST_F(PerspTest, TheRotationDisplayTurnsTheModelWithTheMouse) {
  AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}});
  platform::PictureBox& persp = Form1.Picture4;
  platform::testing::MouseDown(persp, 1, 0, 100, 50);
  platform::testing::MouseUp(persp, 1, 0, 100, 50);
  platform::testing::Click(Form1.Command8);  // 回転始
  EXPECT_EQ(EditMode, ModeRotatePerspective);
  platform::testing::MouseMove(persp, 0, 0, 120, 50);  // to the right
  EXPECT_EQ(InputState, 7);
  EXPECT_FLOAT_EQ(ObjectRotationY, -22);  // (120 + 100) / 10
  const std::vector<uint32_t> turned = PixelsOf(persp);
  platform::testing::MouseMove(persp, 0, 0, 110, 50);  // back to the left
  EXPECT_FLOAT_EQ(ObjectRotationY, -1);
  EXPECT_NE(PixelsOf(persp), turned);  // redrawn at each step
  platform::testing::MouseDown(persp, 2, 0, 110, 50);  // a right press ends it
  EXPECT_EQ(EditMode, 0);
  platform::testing::MouseMove(persp, 0, 0, 150, 50);
  EXPECT_FLOAT_EQ(ObjectRotationY, -1);

  platform::testing::Click(Form1.mnuToolItem(7));  // "回転表示" starts it too
  EXPECT_EQ(EditMode, ModeRotatePerspective);
  platform::testing::Click(Form1.Command9);  // 回転止
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(Form1.Text13.Text(), "３次元立体図（パース）の回転を止める");
  EXPECT_FLOAT_EQ(ObjectRotationY, -1);
  platform::testing::Click(Form1.Command10);  // 回転複帰
  EXPECT_FLOAT_EQ(ObjectRotationY, 0);
  platform::testing::Type(Form1.Text20, "90");  // 物体回転角指定
  platform::testing::Click(Form1.Command87);
  EXPECT_FLOAT_EQ(ObjectRotationZ, 90);
  EXPECT_EQ(At4(cx, cy - 20), kBlue);  // the line now runs up the picture

  // A box that holds no number changes nothing and says so.
  const std::vector<uint32_t> turned90 = PixelsOf(persp);
  platform::testing::Type(Form1.Text11, "abc");
  platform::testing::Click(Form1.Command87);
  EXPECT_EQ(platform::testing::Messages().back(), "回転角度が数値でないので中止");
  EXPECT_FLOAT_EQ(ObjectRotationZ, 90);
  EXPECT_FLOAT_EQ(ObjectRotationX, 0);
  EXPECT_EQ(PixelsOf(persp), turned90);
  platform::testing::Click(Form1.Command95);  // 回転復帰 as 回転複帰
  EXPECT_FLOAT_EQ(ObjectRotationZ, 0);
}

// The render window's projections: about the centre in PerspCentreX/Y,
// without the zoom; the clamped one at depth max(z, F), a depth of 0 taken
// as 1.
TEST_F(PerspTest, TheRenderProjectionsDivideByTheDepthOrByF) {
  PerspCentreX = 100, PerspCentreY = 50;
  struct Case {
    bool clamped;
    double z, x, y, zAfter;
  } const cases[] = {
      {true, 0, 130, 20, 1},    {true, 150, 130, 20, 150}, {true, 600, 115, 35, 600},
      {false, 600, 115, 35, 600}, {false, 150, 160, -10, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    double x = 30, y = 30, z = c.z;
    if (c.clamped) ProjectPerspectiveClamped(x, y, z);
    else ProjectPerspective(x, y, z);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
    EXPECT_DOUBLE_EQ(z, c.zAfter);
  }
}

// A point that is not a number breaks the line there: the segments on
// either side of it are not joined.
TEST_F(PerspTest, APointThatIsNotANumberBreaksTheLine) {
  AddElement(KindOpenLine, {{-40, 0, 0}, {0, 0, 0}, {std::nanf(""), 0, 0}, {40, 40, 0}, {40, 0, 0}});
  RedrawPerspView();
  EXPECT_EQ(At4(cx - 15, cy), kBlue);              // the first segment
  EXPECT_EQ(At4(cx + 30, cy - 15), kBlue);         // the last one
  EXPECT_EQ(At4(cx + 15, cy - 15), platform::kWhite);  // no line across the gap
}

// A group master's subtree ends at the first row not below the master's
// level, also when the instance stands at another level: the row after the
// subtree is drawn once, at its own place.
TEST_F(PerspTest, ACloneOfAGroupDrawsTheMastersSubtreeOnly) {
  const int32_t master = testing_support::AppendTestRow("Node", 3, TypeGroup, KindPointSet, 0);
  ElementTable(master).CloneMark = kCloneMaster;
  ElementTable(master).CloneNumber = 1;
  const int32_t member = AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}});
  ElementTable(member).TreeLevel = 4;
  AddElement(KindOpenLine, {{60, -10, 0}, {60, 10, 0}});  // level 2: outside the subtree
  const int32_t clone = testing_support::AppendTestRow("Node", 2, TypeGroup, KindPointSet, 0);
  ElementTable(clone).CloneMark = kCloneInstance;
  ElementTable(clone).CloneNumber = 1;
  ElementTable(clone).Position = {0, 40, 0};
  CloneLinkTable(1) = master;
  RedrawPerspView();
  EXPECT_EQ(At4(cx + 10, cy), kBlue);        // the member at its own place
  EXPECT_EQ(At4(cx + 10, cy - 30), kBlue);   // and at the clone's
  EXPECT_EQ(At4(cx + 45, cy), kBlue);        // the row after the subtree, once
  EXPECT_EQ(At4(cx + 45, cy - 30), platform::kWhite);
  EXPECT_EQ(ElementTable(member).Position.Y, 0);
}

}  // namespace
}  // namespace selkirn::testviews
