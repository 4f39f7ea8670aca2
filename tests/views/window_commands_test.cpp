// The main window's view commands: enlarge and restore, the splitter, the
// scroll buttons, the fits and the typed position.
#include "model/bounds.h"
#include "render/map_paste_state.h"
#include "views/form3.h"
#include "views/ortho_redraw.h"
#include "views/view_colours.h"
#include "views/view_fit.h"
#include "views/view_layout.h"
#include "views/view_state.h"
#include "views/view_scroll.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

using platform::PictureBox;

class WindowCommandTest : public ViewTest {
 protected:
  static PictureBox* Pictures(int i) {
    PictureBox* p[4] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
    return p[i];
  }
  static void ExpectFourViewLayout() {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i + 1);
      const PictureBox& p = *Pictures(i);
      EXPECT_TRUE(p.Visible());
      EXPECT_FLOAT_EQ(p.Left(), ViewLayout(i + 1).Left);
      EXPECT_FLOAT_EQ(p.Top(), ViewLayout(i + 1).Top);
      EXPECT_FLOAT_EQ(p.Width(), ViewLayout(i + 1).Width);
      EXPECT_FLOAT_EQ(p.Height(), ViewLayout(i + 1).Height);
    }
    EXPECT_EQ(SingleViewLayout, 0);
  }
  static std::string Status() { return Form1.Text13.Text(); }
};

TEST_F(WindowCommandTest, EnlargingTheTopViewAndRestoringDrawsEveryView) {
  AddElement(KindOpenLine, {{-20, 0, 0}, {20, 0, 0}});
  RedrawAll();
  ASSERT_GT(CountNonWhite(Form1.Picture2), 0);

  EnlargeOrthoView(1);
  EXPECT_EQ(Status(), "ピクチャ１（上面図）のみ表示");
  EXPECT_TRUE(Form1.Picture1.Visible());
  EXPECT_FALSE(Form1.Picture2.Visible() || Form1.Picture3.Visible() || Form1.Picture4.Visible());
  EXPECT_FLOAT_EQ(Form1.Picture1.Width(), 5415 + 5160 - 20);
  EXPECT_FLOAT_EQ(Form1.Picture1.ScaleWidth(), 704);  // 10555 twips rounded to whole pixels
  EXPECT_EQ(SingleViewLayout, 1);
  EXPECT_EQ(DisplayTargetView, 1);
  EXPECT_EQ(ActiveView, 1);

  RestoreFourViews();
  ExpectFourViewLayout();
  EXPECT_EQ(Status(), "画面１描画中");
  // The hidden pictures kept nothing: each is drawn as it shows again.
  EXPECT_GT(CountNonWhite(Form1.Picture2), 0);
  EXPECT_GT(CountNonWhite(Form1.Picture3), 0);
}

TEST_F(WindowCommandTest, TheRestoreButtonsAndTheirStatusLines) {
  RestoreFourViews();  // DisplayTargetView still 0: all three, in order
  EXPECT_EQ(Status(), "画面３描画中");
  ExpectFourViewLayout();

  RestoreFourViewsFromViewBar();
  EXPECT_EQ(Status(), "画面４描画中");

  DisplayTargetView = 4;  // the perspective bar's "表示"
  RestoreFourViews();
  EXPECT_EQ(Status(), "全画面表示");

  // In the four-view layout the perspective bar's "全画面" only writes its text.
  GridOn = 1;
  const auto before = PixelsOf(Form1.Picture1);
  RestoreFourViewsFromPerspBar();
  EXPECT_EQ(Status(), "全画面表示");
  EXPECT_EQ(PixelsOf(Form1.Picture1), before);
}

TEST_F(WindowCommandTest, EnlargingWithTheGridOnDrawsItAgain) {
  GridOn = 1;
  EnlargeOrthoView(2);
  EXPECT_EQ(Status(), "ピクチャ２（正面図）のみ表示");
  EXPECT_GT(CountNonWhite(Form1.Picture2), 1000);
  EnlargePerspView(false);
  EXPECT_EQ(Status(), "ピクチャ４（パース図）のみ表示");
  EXPECT_EQ(SingleViewLayout, 4);
  EXPECT_EQ(DisplayTargetView, 2);  // the perspective enlargement keeps it
  EXPECT_FALSE(Form1.Picture2.Visible());
}

class SplitterTest : public WindowCommandTest {
 protected:
  void SetUp() override {
    WindowCommandTest::SetUp();
    DragState = 0;
  }
  static float SplitterLeft() { return Form1.Picture3.Left(); }
  static void Drag(float dx, float dy) {
    const float x = SplitterLeft() - 7, y = 8800;
    platform::testing::FormMouseMove(Form1, 0, 0, x, y);
    platform::testing::FormMouseDown(Form1, 1, 0, x, y);
    platform::testing::FormMouseMove(Form1, 1, 0, x + dx, y + dy);
    platform::testing::FormMouseUp(Form1, 1, 0, x + dx, y + dy);
  }
};

TEST_F(SplitterTest, ThePointerShowsTheSplitterBand) {
  const float l = SplitterLeft();
  struct {
    float x;
    int16_t pointer;
  } const moves[] = {{l - 15, 0}, {l - 14, 5}, {l, 5}, {l + 5, 5}, {l + 6, 0}, {l - 15, 0}, {l - 16, 0}};
  for (const auto& m : moves) {
    platform::testing::FormMouseMove(Form1, 0, 0, m.x, 8800);
    EXPECT_EQ(Form1.MousePointer(), m.pointer) << m.x - l;
  }
}

TEST_F(SplitterTest, ADragMovesTheInnerBoundariesByTheNetDistance) {
  const ViewRect p1 = ViewLayout(1), p2 = ViewLayout(2), p3 = ViewLayout(3), p4 = ViewLayout(4);
  const float x = SplitterLeft() - 7, y = 8800;
  platform::testing::FormMouseMove(Form1, 0, 0, x, y);
  platform::testing::FormMouseDown(Form1, 1, 0, x, y);
  EXPECT_EQ(InputState, 15);
  platform::testing::FormMouseMove(Form1, 1, 0, x + 450, y + 300);
  platform::testing::FormMouseMove(Form1, 1, 0, x + 300, y + 150);  // out and back: only the net distance
  platform::testing::FormMouseUp(Form1, 1, 0, x + 300, y + 150);
  EXPECT_EQ(InputState, 0);
  EXPECT_EQ(Form1.MousePointer(), 0);
  EXPECT_FLOAT_EQ(Form1.Picture1.Width(), p1.Width + 300);
  EXPECT_FLOAT_EQ(Form1.Picture1.Height(), p1.Height + 150);
  EXPECT_FLOAT_EQ(Form1.Picture2.Top(), p2.Top + 150);
  EXPECT_FLOAT_EQ(Form1.Picture2.Height(), p2.Height - 150);
  EXPECT_FLOAT_EQ(Form1.Picture3.Left(), p3.Left + 300);
  EXPECT_FLOAT_EQ(Form1.Picture3.Width(), p3.Width - 300);
  EXPECT_FLOAT_EQ(Form1.Picture4.Left(), p4.Left + 300);
  EXPECT_FLOAT_EQ(Form1.Picture4.Height(), p4.Height + 150);
  // The outer edges of the block stay.
  EXPECT_FLOAT_EQ(Form1.Picture3.Left() + Form1.Picture3.Width(), p3.Left + p3.Width);
  EXPECT_FLOAT_EQ(Form1.Picture2.Top() + Form1.Picture2.Height(), p2.Top + p2.Height);
  // The saved layout is not touched by the drag.
  EXPECT_FLOAT_EQ(ViewLayout(1).Width, p1.Width);
}

TEST_F(SplitterTest, ADragNeverLeavesAPictureWithoutSize) {
  for (const auto& d : {std::pair{100000.0f, 100000.0f}, std::pair{-100000.0f, -100000.0f}}) {
    Drag(d.first, d.second);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(Pictures(i)->Width(), kMinPictureSize);
      EXPECT_GE(Pictures(i)->Height(), kMinPictureSize);
    }
    EXPECT_FLOAT_EQ(Form1.Picture3.Left() + Form1.Picture3.Width(), ViewLayout(3).Left + ViewLayout(3).Width);
  }
}

TEST_F(SplitterTest, APressAwayFromTheBandChangesNothingAndItsReleaseEndsTheDrag) {
  const float x = SplitterLeft() - 300;
  platform::testing::FormMouseMove(Form1, 0, 0, x, 8800);
  platform::testing::FormMouseDown(Form1, 1, 0, x, 8800);
  platform::testing::FormMouseMove(Form1, 1, 0, x + 200, 8800);
  platform::testing::FormMouseUp(Form1, 1, 0, x + 200, 8800);
  ExpectFourViewLayout();
  EXPECT_EQ(DragState, 0);
  // The size arrow comes and goes with the band again.
  platform::testing::FormMouseMove(Form1, 0, 0, SplitterLeft() - 7, 8800);
  EXPECT_EQ(Form1.MousePointer(), platform::PointerSizeAll);
  platform::testing::FormMouseMove(Form1, 0, 0, SplitterLeft() + 100, 8800);
  EXPECT_EQ(Form1.MousePointer(), platform::PointerDefault);
}

TEST_F(SplitterTest, ThePerspectiveBarSavesOnlyAFourViewLayout) {
  Drag(300, 150);
  const float draggedWidth = Form1.Picture1.Width();
  EnlargePerspView(false);  // Command16 never saves
  RestoreFourViewsFromViewBar();
  EXPECT_FLOAT_EQ(Form1.Picture1.Width(), 5160);

  Drag(300, 150);
  EnlargePerspView(true);  // Command97 in the four views saves the dragged layout
  RestoreFourViews();
  EXPECT_FLOAT_EQ(Form1.Picture1.Width(), draggedWidth);
  const ViewRect saved = ViewLayout(4);

  // A background press while the perspective view is enlarged sets
  // SingleViewLayout to 0, but the enlarged layout is not saved over the
  // four-view one.
  EnlargePerspView(true);
  platform::testing::FormMouseDown(Form1, 1, 0, 100, 8800);
  platform::testing::FormMouseUp(Form1, 1, 0, 100, 8800);
  EXPECT_EQ(SingleViewLayout, 0);
  EnlargePerspView(true);
  EXPECT_FLOAT_EQ(ViewLayout(4).Width, saved.Width);
  EXPECT_FLOAT_EQ(ViewLayout(4).Height, saved.Height);
  RestoreFourViewsFromPerspBar();
  EXPECT_TRUE(Form1.Picture1.Visible());
  EXPECT_FLOAT_EQ(Form1.Picture4.Width(), saved.Width);
}

TEST_F(WindowCommandTest, ScrollButtonsMoveThePansAndShowThem) {
  ScrollViewButton(12);
  ScrollViewButton(12);
  EXPECT_FLOAT_EQ(ViewPanZ, 20);
  EXPECT_EQ(Form1.Text6.Text(), "20");
  ScrollViewButton(28);  // "上" of the front view lowers the Y pan
  ScrollViewButton(20);  // and so does the side view's
  EXPECT_FLOAT_EQ(ViewPanY, -20);
  EXPECT_EQ(Form1.Text5.Text(), "-20");
  ScrollViewButton(31);
  EXPECT_EQ(Form1.Text4.Text(), "-10");
  ScrollViewButton(99);  // not a scroll button
  EXPECT_FLOAT_EQ(ViewPanX, -10);
}

TEST_F(WindowCommandTest, AScrollKeepsTheOverlaysOfTheCurrentMode) {
  const int32_t r = AddElement(KindOpenLine, {{-30, 0, 0}, {30, 0, 0}});
  SelectedRow = r, SelectedPoint = 1;
  EditMode = 6;  // line-point edit: the markers come back after each redraw
  ScrollViewButton(18);
  EXPECT_EQ(At(Form1.Picture1, 152, 127), platform::RGB(255, 0, 0));  // the filled marker: cyan over white
  EditMode = 15;  // camera edit: the bar's view becomes the cone's view
  ScrollViewButton(24);
  EXPECT_EQ(ConeView, 3);

  // Once a map range was placed, the extent box in the active view.
  EditMode = 0;
  ViewPictureLoaded = 1;
  ActiveView = 2;
  ExtentMinX = -10, ExtentMinY = -10, ExtentMinZ = -10;
  ExtentMaxX = 10, ExtentMaxY = 10, ExtentMaxZ = 10;
  CurrentRow = 0;
  ScrollViewButton(13);
  EXPECT_GT(CountColour(Form1.Picture2, kHighlightColour), 70);
  EXPECT_EQ(CountColour(Form1.Picture1, kHighlightColour), 0);
  EXPECT_EQ(DragState, 0);
  EXPECT_EQ(InputState, 0);
}

TEST_F(WindowCommandTest, TheZoomBoxCommandsArmTheirModes) {
  DragState = 4, InputState = 3;
  StartZoomInBox();
  EXPECT_EQ(EditMode, 11);
  EXPECT_EQ(DragState, 4);
  EXPECT_EQ(Status(), "現在表示されている物体を拡大表示する（ドラッグ枠中心の倍率）");
  StartZoomOutBox();
  EXPECT_EQ(EditMode, 12);
  EXPECT_EQ(DragState, 0);
  EXPECT_EQ(InputState, 0);
}

struct FitCase {
  const char* what;
  Point3 min, max;
  float zoom;
  Point3 pan;
};

TEST_F(WindowCommandTest, TheFitTakesTheLargestExtentAndKeepsTheZoomLimits) {
  const FitCase cases[] = {
      {"flat in Y", {-10, 0, -5}, {10, 0, 5}, 344.0f / 20, {0, 0, 0}},
      {"equal extents", {0, 0, 0}, {8, 8, 8}, 344.0f / 8, {-172, -172, -172}},
      {"tallest in Y", {0, 0, 0}, {4, 10, 2}, 249.0f / 10, {-49.8f, -124.5f, -24.9f}},
      {"deepest in Z", {0, 0, 0}, {4, 1, 10}, 257.0f / 10, {-51.4f, -12.85f, -128.5f}},
      {"tiny", {1, 1, 1}, {1.001f, 1.001f, 1.001f}, 400, {-400.2f, -400.2f, -400.2f}},
      {"inverted", {10, 10, 10}, {-10, -10, -10}, 0.0001f, {0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExtentMinX = c.min.X, ExtentMinY = c.min.Y, ExtentMinZ = c.min.Z;
    ExtentMaxX = c.max.X, ExtentMaxY = c.max.Y, ExtentMaxZ = c.max.Z;
    FitViewsToExtent();
    EXPECT_NEAR(ViewZoom, c.zoom, c.zoom * 1e-5);
    EXPECT_NEAR(ViewPanX, c.pan.X, 0.05);
    EXPECT_NEAR(ViewPanY, c.pan.Y, 0.05);
    EXPECT_NEAR(ViewPanZ, c.pan.Z, 0.05);
  }
}

TEST_F(WindowCommandTest, TheWholeModelFitAndTheOriginCentre) {
  FitWholeModel();  // the root row alone: every extent counts as 1
  EXPECT_FLOAT_EQ(ViewZoom, 344);
  EXPECT_FLOAT_EQ(ViewPanX, 0);

  AddElement(KindOpenLine, {{0, 0, 0}, {20, 0, 0}}, {10, 0, 0});
  FitWholeModel();
  EXPECT_FLOAT_EQ(ExtentMaxX, 30);
  EXPECT_FLOAT_EQ(ViewZoom, 344.0f / 30);
  EXPECT_NEAR(ViewPanX, -344.0f / 30 * 15, 1e-3);

  const float zoom = ViewZoom;
  CentreViewsOnOrigin();
  EXPECT_FLOAT_EQ(ViewPanX, 0);
  EXPECT_FLOAT_EQ(ViewZoom, zoom);

  FitExtentAndCamera();
  EXPECT_FLOAT_EQ(ConeSymbolScale, ViewZoom);
}

// Tilted about X alone the camera is upright with no roll: the three
// copies of the roll go to 0 (upright_view_test.cpp has the other cameras).
TEST_F(WindowCommandTest, UprightCameraClearsTheRoll) {
  CameraAngle1 = -40, ViewAngleX = 40, CameraAngle2 = ViewAngleY = 0;
  CameraAngle3 = 12, CameraAngleCopy3 = 13, ViewAngleZ = 14;
  MakeCameraUpright();
  EXPECT_FLOAT_EQ(CameraAngle3, 0);
  EXPECT_FLOAT_EQ(CameraAngleCopy3, 0);
  EXPECT_FLOAT_EQ(ViewAngleZ, 0);
}

TEST_F(WindowCommandTest, TheTypedPositionKeepsAPanWhoseBoxIsNoNumber) {
  ViewPanX = 20, ViewPanY = -10, ViewPanZ = 12.5f;
  OpenViewPositionWindow();
  EXPECT_TRUE(Form3.Visible());
  EXPECT_EQ(Form3.Text1.Text(), "20");
  EXPECT_EQ(Form3.Text3.Text(), "12.5");
  EXPECT_EQ(Status(), "現在表示されている位置を変更する");

  platform::testing::Type(Form3.Text1, "abc");
  platform::testing::Type(Form3.Text2, "-7.5");
  platform::testing::Type(Form3.Text3, "");
  platform::testing::Click(Form3.Command1);
  EXPECT_FLOAT_EQ(ViewPanX, 20);
  EXPECT_FLOAT_EQ(ViewPanY, -7.5f);
  EXPECT_FLOAT_EQ(ViewPanZ, 12.5f);
  EXPECT_FALSE(Form3.Visible());

  OpenViewPositionWindow();
  platform::testing::Type(Form3.Text1, "99");
  platform::testing::Click(Form3.Command2);  // "Cansel"
  EXPECT_FLOAT_EQ(ViewPanX, 20);
  EXPECT_FALSE(Form3.Visible());
}

// A pan too far for the model is told, and no pan changes: the window
// stays up for another number.
TEST_F(WindowCommandTest, TheTypedPositionRefusesAPanTooFar) {
  ViewPanX = 20, ViewPanY = -10, ViewPanZ = 12.5f;
  for (platform::TextBox* box : {&Form3.Text1, &Form3.Text2, &Form3.Text3}) {
    SCOPED_TRACE(box->Name());
    platform::testing::ClearBoxes();
    OpenViewPositionWindow();
    platform::testing::Type(Form3.Text1, "5");
    platform::testing::Type(*box, "1e30");
    platform::testing::Click(Form3.Command1);
    EXPECT_EQ(platform::testing::Messages(), std::vector<std::string>{"数値が範囲を外れるので中止"});
    EXPECT_TRUE(Form3.Visible());
    EXPECT_FLOAT_EQ(ViewPanX, 20);
    EXPECT_FLOAT_EQ(ViewPanY, -10);
    EXPECT_FLOAT_EQ(ViewPanZ, 12.5f);
    platform::testing::Click(Form3.Command2);
  }
}

}  // namespace
}  // namespace selkirn::testviews
