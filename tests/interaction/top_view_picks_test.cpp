// Drag-box picks with their Yes/No dialogue, and the zoom boxes.
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_state.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kBlue = platform::RGB(0, 0, 255);
constexpr int32_t kConfirm = 276;  // Yes/No, stop icon, No the default

class PickDialogueTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    // Two lines along X, at Z = 0 and Z = 10, both crossing the box below.
    first = AddLine({{0, 0, 0}, {20, 0, 0}});
    second = AddLine({{0, 0, 10}, {20, 0, 10}});
    RedrawTopView();
  }
  // A box across both lines.
  void DragAcrossBoth() { DragTo(Cx + 5, Cy - 5, Cx + 8, Cy + 15); }
  int32_t first = 0, second = 0;
};

TEST_F(PickDialogueTest, ALinePickOffersTheLinesInRowOrder) {
  EditMode = ModeSelectLine;
  drv::AnswerMsgBox(platform::vbNo);
  drv::AnswerMsgBox(platform::vbYes);
  DragAcrossBoth();

  const auto& boxes = drv::Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Title, "線選択 " + std::to_string(first));
  EXPECT_EQ(boxes[0].Style, kConfirm);
  EXPECT_EQ(boxes[0].Prompt, "");
  EXPECT_EQ(boxes[1].Title, "線選択 " + std::to_string(second));
  EXPECT_EQ(SelectedRow, second);
  EXPECT_EQ(SelectedPoint, 1);
  EXPECT_EQ(Form1.Text9.Text(), std::to_string(second));
  EXPECT_EQ(Form1.Text10.Text(), "1");
  EXPECT_EQ(Top().Point(PixelX(15), PixelY(0)), kRed);  // the rejected line stays red
  EXPECT_EQ(Top().Point(PixelX(15), PixelY(10)), kRed);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(InputState, 0);
  EXPECT_EQ(LinePickView, 1);
}

TEST_F(PickDialogueTest, APickOverNothingSaysSoAndEndsTheMode) {
  const int16_t modes[] = {ModeSelectLine, ModeSelectEdge, ModeSelectColumn};
  for (int16_t mode : modes) {
    SCOPED_TRACE(mode);
    drv::ClearBoxes();
    EditMode = mode;
    DragTo(Cx + 50, Cy + 50, Cx + 60, Cy + 60);  // unanswered boxes say No
    EXPECT_EQ(drv::Messages().back(), "対象線見つかりません！");
    EXPECT_EQ(EditMode, 0);
  }
}

TEST_F(PickDialogueTest, AnEdgePickTurnsRejectedEdgesBlueAndStartsAgain) {
  EditMode = ModeSelectEdge;
  drv::AnswerMsgBox(platform::vbNo);
  drv::AnswerMsgBox(platform::vbNo);
  drv::AnswerMsgBox(platform::vbYes);  // after both, the search starts from row 1 again
  DragAcrossBoth();
  ASSERT_EQ(drv::Boxes().size(), 3u);
  EXPECT_EQ(drv::Boxes()[0].Title, "線選択");
  EXPECT_EQ(SelectedRow, first);
  EXPECT_EQ(Top().Point(PixelX(15), PixelY(10)), kBlue);
  EXPECT_EQ(Top().Point(PixelX(15), PixelY(0)), kRed);  // offered again
  EXPECT_EQ(EditMode, 0);
}

// Two Bezier solids whose control rows lie at Z = 50 and Z = 0: only the
// second one's crosses the box.
TEST_F(PickDialogueTest, AControlLinePickGoesOnToTheNextSolid) {
  RowCount = 1;
  RowCountVar = 1;
  auto addSolid = [](int solid, int gridRow, float z) {
    const int32_t head = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
    ElementTable(head).CurveFlag = 1;
    SolidNumberOf(head) = float(solid);
    ChildCountOf(head) = 1;
    AddRow(TypeMember, KindOpenLine, {});
    SolidRecord& s = SolidTable(solid);
    s.Columns = 4, s.Rows = 1, s.FirstGridRow = float(gridRow), s.LastGridRow = float(gridRow);
    for (int c = 1; c <= 4; ++c) ControlGrid(gridRow, c) = {float(c * 5), 0, z};
  };
  addSolid(1, 10, 50);
  addSolid(2, 20, 0);
  EditMode = ModeSelectControlLine;
  drv::AnswerMsgBox(platform::vbOK);  // "次を調べます" after the first solid
  drv::AnswerMsgBox(platform::vbYes);
  DragAcrossBoth();
  const auto& boxes = drv::Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Prompt, "次を調べます");
  EXPECT_EQ(boxes[1].Title, "線選択 20");
  EXPECT_EQ(SelectedRow, 20);
  EXPECT_EQ(CurrentRow, 4);
  EXPECT_EQ(EditMode, 0);
}

// A line declined in the line pick is drawn again in the three orthographic
// views: blue when the pick ran in the front or side view, red as offered
// when it ran in the top view; the side view also marks a declined element
// blue in the perspective view. Each case: a box at the model point P in the
// picking view, every answer No, and the colour at the model point Q.
TEST_F(TopViewTest, ADeclinedLineIsMarkedInTheColourOfThePickingView) {
  struct View {
    OrthoView id;
    platform::PictureBox& picture;
    platform::Color declined;
    bool perspBlue;
  };
  const View views[] = {{OrthoView::Top, Form1.Picture1, kRed, false},
                        {OrthoView::Front, Form1.Picture2, kBlue, false},
                        {OrthoView::Side, Form1.Picture3, kBlue, true}};
  // The pixel of a model point in a view at zoom 1 without pan.
  auto pixelOf = [](OrthoView view, Point3 m) -> std::pair<float, float> {
    const ViewDescriptor& v = ViewOf(view);
    const float across[] = {m.X, m.Y, m.Z};
    return {v.centreX + v.signX * across[v.axisX], v.centreY + v.signY * across[v.axisY]};
  };
  struct Kind {
    const char* name;
    bool bezier;
    Point3 p, q;  // q: a knot of the first ring for the Bezier solid
  };
  const Kind kinds[] = {{"line", false, {3, 3, 3}, {10, 10, 10}}, {"bezier", true, {3, 0, 3}, {10, 0, 10}}};
  for (const Kind& kind : kinds)
    for (const View& picking : views) {
      SCOPED_TRACE(std::string(kind.name) + " picked in view " + std::to_string(int(picking.id)));
      testing_support::StartFreshProgram();
      ViewZoom = 1;
      ViewPanX = ViewPanY = ViewPanZ = 0;
      CrossHalfSize = 0;
      for (int i = 0; i < 3; ++i) SetViewCentre(*AllViews()[i]);
      if (kind.bezier)
        AddBezierSolid();
      else
        AddLine({{0, 0, 0}, {12, 12, 12}});
      for (const View& v : views) v.picture.Cls();
      Form1.Picture4.Cls();

      EditMode = ModeSelectLine;  // every offer is answered No
      const auto [px, py] = pixelOf(picking.id, kind.p);
      drv::Drag(picking.picture, 1, 0, px - 3, py - 3, px + 3, py + 3);
      ASSERT_FALSE(drv::Boxes().empty());
      EXPECT_EQ(drv::Messages().back(), "対象線見つかりません！");
      for (const View& v : views) {
        const auto [qx, qy] = pixelOf(v.id, kind.q);
        EXPECT_EQ(v.picture.Point(qx, qy), picking.declined) << "in view " << int(v.id);
      }
      EXPECT_EQ(CountColour(Form1.Picture4, kBlue) > 0, picking.perspBlue && !kind.bezier);
    }
}

TEST_F(TopViewTest, AZoomBoxScalesByItsWidthAndCentresItsMiddle) {
  const float W = Top().ScaleWidth(), w = W / 4;
  struct Case {
    const char* what;
    int16_t mode;
    bool leftwards;
    float zoom, panX;
  } const cases[] = {
      {"in", ModeZoomIn, false, 4, -80},      // the box centre 20 pixels right comes to the centre
      {"in, dragged leftwards", ModeZoomIn, true, 4, -80},
      {"out", ModeZoomOut, false, 0.25f, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewZoom = 1;
    ViewPanX = ViewPanZ = 0;
    EditMode = c.mode;
    const float a = Cx + 20 - w / 2, b = Cx + 20 + w / 2;
    if (c.leftwards) DragTo(b, Cy, a, Cy);
    else DragTo(a, Cy, b, Cy);
    EXPECT_FLOAT_EQ(ViewZoom, c.zoom);
    EXPECT_FLOAT_EQ(ViewPanX, c.panX);
    EXPECT_FLOAT_EQ(ViewPanZ, 0);
    EXPECT_EQ(Form1.Text12.Text(), platform::SingleToText(c.zoom));
    EXPECT_EQ(EditMode, 0);
  }
}

// The same block zooms the front view, on X across and Y upwards.
TEST_F(TopViewTest, TheZoomBoxServesTheFrontViewOnItsOwnAxes) {
  const platform::PictureBox& front = Form1.Picture2;
  const float W = front.ScaleWidth(), H = front.ScaleHeight(), w = W / 4;
  ViewPanZ = 7;
  EditMode = ModeZoomIn;
  DragState = 4;
  ViewEditState& e = FrontEdit();
  // A box a quarter of the view wide, its centre 20 pixels right of the
  // middle and 10 above it.
  e.dragStartX = W / 2 + 20 - w / 2;
  e.dragLastX = W / 2 + 20 + w / 2;
  e.dragStartY = e.dragLastY = H / 2 - 10;
  ASSERT_TRUE(ZoomBoxApplies(e));
  ZoomBoxRelease(e);
  EXPECT_FLOAT_EQ(ViewZoom, 4);
  EXPECT_FLOAT_EQ(ViewPanX, -80);
  EXPECT_FLOAT_EQ(ViewPanY, -40);  // model Y 10 comes to the middle
  EXPECT_FLOAT_EQ(ViewPanZ, 7);    // a pan the front view does not show
  EXPECT_EQ(EditMode, 0);
}

TEST_F(TopViewTest, TheZoomStaysWithinItsBounds) {
  EditMode = ModeZoomIn;
  ViewZoom = 300;
  DragTo(Cx, Cy, Cx + 4, Cy + 4);
  EXPECT_EQ(ViewZoom, 400);
  EditMode = ModeZoomOut;
  ViewZoom = 0.0002f;
  DragTo(Cx, Cy, Cx + 4, Cy + 4);
  EXPECT_FLOAT_EQ(ViewZoom, 0.0001f);
}

}  // namespace
}  // namespace selkirn::testtopview
