// Open lines and polygons drawn with presses in the top view and closed by
// "Ｏｋ", a double click or the element palette's "OK".
#include "creation/dozud.h"
#include "creation_fixture.h"
#include "model/messages.h"
#include "tree/tree_view_form.h"
#include "platform/dialogs.h"
#include "views/redraw.h"

namespace selkirn::testcreation {
namespace {

class LineCreationTest : public CreationTest {};

TEST_F(LineCreationTest, PolygonThenPolylineShareTheCounterAndBecomeRows) {
  const int32_t before = Rows();
  driver::Click(Form1.Command40);  // "閉線"
  EXPECT_EQ(EditMode, 2);
  EXPECT_EQ(Form1.Text13.Text(), "閉じた線（ポリゴン）を作成する");
  EXPECT_EQ(Form1.Text7.Text(), "0");
  LineLastPointY = 5;  // the Y of the last press in the front or side view
  PlacePointTop(ScreenX(-10), ScreenY(-20));
  PlacePointTop(ScreenX(30), ScreenY(-20));
  PlacePointTop(ScreenX(30), ScreenY(40));
  driver::Click(Form1.Command43);  // "Ｏｋ"

  const int32_t polygon = before + 1;
  ASSERT_EQ(Rows(), polygon);
  EXPECT_EQ(NameOf(polygon), "polygon1    ");
  EXPECT_EQ(ElementTable(polygon).KindCode.str(), "PL");
  EXPECT_EQ(ElementTable(polygon).TreeLevel, 2);
  EXPECT_EQ(MemberKindOf(polygon), KindClosedPolygon);
  EXPECT_EQ(PointCountOf(polygon), 3);
  EXPECT_FLOAT_EQ(PointTable(polygon, 3).X, 30);
  EXPECT_FLOAT_EQ(PointTable(polygon, 3).Y, 5);
  EXPECT_FLOAT_EQ(PointTable(polygon, 3).Z, 40);
  EXPECT_FLOAT_EQ(ElementTable(polygon).BoundsMin.X, -10);
  EXPECT_FLOAT_EQ(ElementTable(polygon).BoundsMax.Z, 40);
  EXPECT_FLOAT_EQ(ExtentMaxX, 30);
  EXPECT_EQ(TreeList(polygon).Text, "polygon1    ");
  EXPECT_EQ(TreeViewForm.Text3.Text(), std::to_string(polygon));
  EXPECT_EQ(Dozud.Text3.Text(), "40");  // the polygon's last point
  EXPECT_FALSE(Dozud.Visible());
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(InputState, 1);

  driver::Click(Form1.mnuSakuseiIt(1));  // "折れ線"
  EXPECT_EQ(EditMode, 3);
  PlacePointTop(ScreenX(0), ScreenY(0));
  PlacePointTop(ScreenX(10), ScreenY(0));
  driver::DblClick(Form1.Picture1);  // after the right press of the last point
  EXPECT_EQ(NameOf(polygon + 1), "line2       ");
  EXPECT_EQ(ElementTable(polygon + 1).KindCode.str(), "LN");
  EXPECT_EQ(MemberKindOf(polygon + 1), KindOpenLine);
  EXPECT_EQ(Form1.Text7.Text(), "2");

  driver::Click(Form1.Command33);  // "Pｸﾘｱ": names start again
  EXPECT_EQ(Form1.Text7.Text(), "0");
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(0), ScreenY(0));
  driver::Click(Form1.Command43);
  EXPECT_EQ(NameOf(polygon + 2), "polygon1    ");
  EXPECT_EQ(PointCountOf(polygon + 2), 1);
}

// A press in one view keeps the third coordinate an earlier press in
// another view gave; the boxes 現座標 show all three, as the next point
// takes them, and the top view's cross stands there. 新規作成 starts them
// at the origin, the crosses too, with no row picked.
TEST_F(LineCreationTest, ThePointTakesTheCoordinatesTheBoxesShow) {
  CrossHalfSize = 4;
  const auto crossAt = [](const platform::PictureBox& p, float x, float y) {
    const platform::Color magenta = platform::RGB(255, 0, 255);  // green XOR white
    return p.Point(x - 3, y) == magenta && p.Point(x + 3, y) == magenta && p.Point(x, y - 3) == magenta &&
           p.Point(x, y + 3) == magenta;
  };
  platform::PictureBox& top = Form1.Picture1;
  platform::PictureBox& front = Form1.Picture2;
  const float fx = front.ScaleWidth() / 2 + 40, fy = front.ScaleHeight() / 2 - 20;
  const auto boxes = [] { return std::vector<std::string>{Form1.Text1.Text(), Form1.Text2.Text(), Form1.Text3.Text()}; };
  PressTop(1, ScreenX(10), ScreenY(-99.5f));
  ReleaseTop();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"10", "0", "-99.5"}));
  driver::Click(Form1.Command40);  // "閉線"
  testing_support::PlacePoint(front, fx, fy);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"40", "20", "-99.5"}));
  driver::Click(Form1.Command43);  // "Ｏｋ"
  ASSERT_EQ(Rows(), 2);
  EXPECT_FLOAT_EQ(PointTable(2, 1).Z, -99.5f);

  SelectedRow = 2;  // picked
  SelectedPoint = 1;
  driver::AnswerMsgBox(platform::vbNo);  // the model is dropped unsaved
  driver::Click(Form1.mnuFileItem(1));   // "新規作成"
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(Form1.Text9.Text(), "0");  // 現在選行, and the row the next edit takes
  EXPECT_EQ(SelectedRow, 0);
  EXPECT_EQ(SelectedPoint, 0);
  EXPECT_TRUE(crossAt(top, ScreenX(0), ScreenY(0)));
  EXPECT_TRUE(crossAt(front, front.ScaleWidth() / 2, front.ScaleHeight() / 2));
  driver::Click(Form1.Command40);
  testing_support::PlacePoint(front, fx, fy);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"40", "20", "0"}));
  EXPECT_TRUE(crossAt(top, ScreenX(40), ScreenY(0)));
  EXPECT_FALSE(crossAt(top, ScreenX(40), ScreenY(-99.5f)));
  driver::Click(Form1.Command43);
  ASSERT_EQ(Rows(), 2);
  EXPECT_FLOAT_EQ(PointTable(2, 1).X, 40);
  EXPECT_FLOAT_EQ(PointTable(2, 1).Z, 0);
}

TEST_F(LineCreationTest, ClosingNeedsALineAndARightPressLast) {
  const int32_t before = Rows();
  driver::Click(Form1.Command36);  // "開線"
  LastButton = 2;
  driver::Click(Form1.Command43);  // no line yet: nothing
  EXPECT_EQ(EditMode, 3);

  PlacePointTop(ScreenX(0), ScreenY(0));
  PressTop(1, ScreenX(20), ScreenY(0));  // a preview only
  ReleaseTop();
  driver::Click(Form1.Command43);
  EXPECT_EQ(LineInProgress, 1);
  EXPECT_EQ(EditMode, 3);

  PressTop(2, ScreenX(20), ScreenY(0));
  ReleaseTop();
  driver::Click(Form1.Command43);
  EXPECT_EQ(LineInProgress, 0);
  EXPECT_EQ(Rows(), before + 1);
  EXPECT_EQ(PointCountOf(before + 1), 2);
  EXPECT_FLOAT_EQ(PointTable(before + 1, 2).X, 20);
}

TEST_F(LineCreationTest, NamesByCloserAndCutToTwelveCharacters) {
  struct Case {
    int16_t mode;
    float counter;
    LineCloser closer;
    const char* name;
  } cases[] = {
      {3, 0, LineCloser::ElementPalette, "line        "},
      {3, 0, LineCloser::MainWindow, "line1       "},
      {2, 0, LineCloser::ElementPalette, "polygon1    "},
      {2, 99999, LineCloser::MainWindow, "polygon10000"},
  };
  for (const Case& c : cases) {
    ElementNameCounter = c.counter;
    ArmLineCreation(c.mode);
    PlacePointTop(ScreenX(0), ScreenY(0));
    CloseLineInProgress(c.closer);
    EXPECT_EQ(NameOf(Rows()), c.name);
  }
  EXPECT_FLOAT_EQ(ElementNameCounter, 100000);
}

TEST_F(LineCreationTest, CancelDropsTheOpenRowOnce) {
  const int32_t before = Rows();
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(0), ScreenY(0));
  PlacePointTop(ScreenX(5), ScreenY(5));
  EXPECT_EQ(Rows(), before + 1);
  driver::Click(Form1.Command49);  // "中止"
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(RowCountVar, before);
  EXPECT_EQ(TreeRowCount, before);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(LineInProgress, 0);
  driver::Click(Form1.Command49);
  EXPECT_EQ(Rows(), before);
}

// What a step drew and left goes when it is cancelled or another creation
// command follows: the segments of the dropped line, a template's outline
// and handles, the boxes an armed copy drew about its row.
TEST_F(LineCreationTest, CancelOrANewCreationLeavesTheViewsShowingTheModel) {
  const struct {
    const char* what;
    void (*setUp)();
  } steps[] = {
      {"a polygon of two points",
       [] {
         driver::Click(Form1.Command40);  // "閉線"
         PlacePointTop(ScreenX(-30), ScreenY(-20));
         PlacePointTop(ScreenX(40), ScreenY(25));
       }},
      {"a circle's template",
       [] {
         driver::Click(Form1.Command44);  // "円形"
         PressTop(1, ScreenX(10), ScreenY(10));
         ReleaseTop();
       }},
      {"the boxes of an armed copy",
       [] {
         const int32_t row = testing_support::AppendTestRow("poly", 2, TypeElement, KindClosedPolygon,
                                                            {{-30, 0, -20}, {40, 10, -20}, {40, 20, 25}});
         RedrawFourViews();
         SelectedRow = row;
         driver::Click(Form1.Command54);  // "複写"
       }},
  };
  const struct {
    const char* what;
    platform::CommandButton* button;
    int16_t mode;
  } enders[] = {{"中止", &Form1.Command49, 0}, {"正方", &Form1.Command45, ModeCreateSquare}, {"開線", &Form1.Command36, ModeCreatePolyline}};
  for (const auto& s : steps) {
    for (const auto& e : enders) {
      SCOPED_TRACE(std::string(s.what) + ", then " + e.what);
      driver::Click(Form1.Command49);
      RedrawFourViews();
      const std::vector<uint32_t> before = Form1.Picture1.Pixels();
      s.setUp();
      ASSERT_NE(Form1.Picture1.Pixels(), before) << "the step draws in the top view";
      driver::Click(*e.button);
      EXPECT_EQ(EditMode, e.mode);
      EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
    }
  }
}

// Rows another window appended while the line was open move up into its
// place: no unnamed half-made row stays in the model or in the tree.
TEST_F(LineCreationTest, CancelDropsTheOpenRowBeforeRowsAppendedMeanwhile) {
  const int32_t before = Rows();
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(0), ScreenY(0));
  PlacePointTop(ScreenX(5), ScreenY(5));
  const int32_t other = testing_support::AppendTestRow("other", 2, TypeElement, KindOpenLine, {{1, 2, 3}, {4, 5, 6}});
  ASSERT_EQ(other, before + 2);
  CurrentNode = float(other);
  driver::Click(Form1.Command49);  // "中止"
  EXPECT_EQ(Rows(), before + 1);
  EXPECT_EQ(RowCountVar, before + 1);
  EXPECT_EQ(TreeRowCount, before + 1);
  EXPECT_EQ(NameOf(before + 1), "other       ");
  EXPECT_EQ(PointCountOf(before + 1), 2);
  EXPECT_EQ(PointTable(before + 1, 2).Z, 6);
  EXPECT_EQ(CurrentNode, before + 1);  // the selection stays on its row
  ASSERT_EQ(TreeViewForm.TreeView1.Count(), before + 1);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(int16_t(before + 1)).Text(), "other       ");
  EXPECT_EQ(LineInProgress, 0);
}

// A node the tree window adds before the open row pushes it down; the line
// goes on in its own row and "中止" removes that row, not the node.
TEST_F(LineCreationTest, TheOpenRowFollowsRowsAddedBeforeIt) {
  const int32_t a = testing_support::AppendTestRow("a", 2, TypeElement, KindOpenLine, {{1, 2, 3}});
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(0), ScreenY(0));
  ASSERT_EQ(Rows(), a + 1);
  CurrentNode = float(a);
  TreeViewForm.Show();
  driver::Click(TreeViewForm.Command7);  // 次に追加
  ASSERT_EQ(Rows(), a + 2);
  ASSERT_EQ(NameOf(a + 1), "Node        ");
  PlacePointTop(ScreenX(5), ScreenY(5));
  EXPECT_EQ(PointCountOf(a + 2), 2);
  EXPECT_EQ(PointCountOf(a + 1), kNodeParameterSlots);  // the node keeps its slots
  driver::Click(Form1.Command49);  // "中止"
  EXPECT_EQ(Rows(), a + 1);
  EXPECT_EQ(NameOf(a + 1), "Node        ");
  EXPECT_EQ(NameOf(a), "a           ");
}

TEST_F(LineCreationTest, RearmingClosesTheLineInProgressAsOkWould) {
  const int32_t before = Rows();
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(0), ScreenY(0));
  PlacePointTop(ScreenX(10), ScreenY(0));
  PressTop(1, ScreenX(50), ScreenY(50));  // a last preview is no point
  // The open row is a valid row for any redraw or rebuild meanwhile.
  EXPECT_EQ(ElementTable(before + 1).KindCode.str(), "PL");
  EXPECT_EQ(PointCountOf(before + 1), 2);

  driver::Click(Form1.Command45);  // "正方"
  EXPECT_EQ(NameOf(before + 1), "polygon1    ");
  EXPECT_EQ(PointCountOf(before + 1), 2);
  EXPECT_EQ(EditMode, 14);
  EXPECT_EQ(LineInProgress, 0);

  driver::Click(Form1.Command36);
  PlacePointTop(ScreenX(0), ScreenY(0));
  driver::Click(Form1.Command36);  // re-armed with a line open
  EXPECT_EQ(NameOf(before + 2), "line2       ");
  EXPECT_EQ(EditMode, 3);
  PlacePointTop(ScreenX(0), ScreenY(0));
  EXPECT_EQ(Rows(), before + 3);  // a new row for the new line
}

TEST_F(LineCreationTest, TheEightyFirstPointIsRefused) {
  driver::Click(Form1.Command36);
  for (int k = 1; k <= 80; ++k) {
    CursorModelX = float(k);
    LineLastPointX = float(k);
    AddLinePointTop();
  }
  const int32_t row = Rows();
  EXPECT_TRUE(driver::Messages().empty());
  LineLastPointX = 999;
  AddLinePointTop();
  EXPECT_EQ(driver::Messages().back(), msg::kRingFull);
  EXPECT_EQ(CurrentPointCount, 80);
  EXPECT_FLOAT_EQ(PointTable(row, 80).X, 80);
  CloseLineInProgress();
  EXPECT_EQ(PointCountOf(row), 80);
}

TEST_F(LineCreationTest, RubberSegmentsLeaveOnlyTheCommittedSegmentsBlue) {
  // The green rubber shows magenta on white; the red commit over it leaves blue.
  const auto green = platform::RGB(255, 0, 255), blue = platform::RGB(0, 0, 255);
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(-80), ScreenY(-60));
  const auto blank = PixelsOf(Form1.Picture1);
  const int startCross = CountColour(Form1.Picture1, green);
  // Previews to several places, then the point where the last one went.
  for (float x : {-70.f, -20.f, -35.f}) {
    PressTop(1, ScreenX(x), ScreenY(-20));
    ReleaseTop();
  }
  EXPECT_GT(CountColour(Form1.Picture1, green), startCross);
  PressTop(2, ScreenX(-35), ScreenY(-20));
  EXPECT_EQ(CountColour(Form1.Picture1, green), startCross);
  const int committed = CountColour(Form1.Picture1, blue);
  EXPECT_GT(committed, 40);
  // A further preview and its erasure by the next one leave no residue.
  const auto withSegment = PixelsOf(Form1.Picture1);
  PressTop(1, ScreenX(-35), ScreenY(-20));  // zero-length: nothing drawn
  EXPECT_EQ(PixelsOf(Form1.Picture1), withSegment);
  EXPECT_NE(withSegment, blank);
  EXPECT_GT(CountColour(Form1.Picture2, blue), 0);  // the front view got its segment too
}

// The committed sides are drawn with the copy pen through the views' XOR
// click crosses; moving the crosses away afterwards leaves no recoloured
// (blue XOR green = cyan) pixels in any view.
TEST_F(LineCreationTest, CommittedSidesLeaveNoResidueOfTheClickCrosses) {
  CrossHalfSize = 4;
  const auto cyan = platform::RGB(0, 255, 255);
  driver::Click(Form1.Command40);
  PlacePointTop(ScreenX(-60), ScreenY(-40));
  PlacePointTop(ScreenX(20), ScreenY(-40));
  PlacePointTop(ScreenX(20), ScreenY(30));
  driver::Click(Form1.Command43);
  ASSERT_EQ(EditMode, 0);
  PressTop(1, ScreenX(70), ScreenY(60));  // an idle press moves every cross away
  ReleaseTop();
  for (const platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3})
    EXPECT_EQ(CountColour(*p, cyan), 0) << p->Name();
}

}  // namespace
}  // namespace selkirn::testcreation
