// The fly-through window, the sampling of a line into the fly path, the
// camera placement along it and the fly test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/fly_path.h"
#include "camera/view_cone.h"
#include "editing/typed_numbers.h"
#include "geometry/rotation.h"
#include "interaction/top_view_state.h"
#include "views/document_defaults.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/testing.h"
#include "render/render_run_flags.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

class FlyPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("flypath");
    InitDocumentDefaults();
    FlyLookAtFixed = 0;
  }
  // An open line of n points along X, 3 apart.
  static int32_t Line(int n, float kind = KindOpenLine) {
    const int32_t r = testing_support::AppendTestRow("fly", 2, TypeElement, kind, n);
    for (int k = 1; k <= n; ++k) PointTable(r, k) = {3.0f * (k - 1), 0, 0};
    return r;
  }
  static int32_t Samples() { return ToIndex(FlyPath(0).Z); }
};

TEST_F(FlyPathTest, TheSampleCountFollowsTheRunningSum) {
  struct Case {
    int points;
    double step;
    int samples;
  } const cases[] = {
      {4, 1.0 / 60, 60},  // the sum passes 1 by its rounding: no sample at t = 1
      {4, 0.2, 6},        // five divisions end on t = 1
      {7, 0.2, 12},       // the shared knot twice
      {6, 0.2, 6},        // points after the last whole segment are not used
      {4, 1.0 / 20, 20},
      {4, 0.5, 3},
      {4, 0.016, 63},
      {3, 0.2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points, step " + std::to_string(c.step));
    const int32_t r = Line(c.points);
    EXPECT_EQ(BuildFlyPathFromLine(r, c.step), c.samples >= 3);
    EXPECT_EQ(Samples(), c.samples);
  }
  Line(4);
  BuildFlyPathFromLine(RowCount, 0.2);
  EXPECT_FLOAT_EQ(FlyPath(6).X, 9);  // the last sample is point 4
}

TEST_F(FlyPathTest, ThePathStopsAtItsTable) {
  const int32_t r = Line(43);  // 14 segments of 63 samples
  drv::ClearBoxes();
  EXPECT_TRUE(BuildFlyPathFromLine(r, 0.016));
  EXPECT_EQ(Samples(), kLastFlyPathPoint);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"フライパスは800点までなので、以降は省きます"});
}

TEST_F(FlyPathTest, TheWindowBuildsFromTheSelectedLineOnly) {
  const int32_t polygon = Line(4, KindClosedPolygon);
  const int32_t line = Line(4);
  drv::Click(Form1.mnuToolItem(6));
  EXPECT_EQ(FlyPathReady, 0);
  EXPECT_TRUE(Form33.Visible());
  EXPECT_EQ(Form33.Text1.Text(), "60");
  struct Case {
    double row;
    const char* divisions;
    int samples;
    int16_t ready;
  } const cases[] = {
      {double(line), "5", 6, 1},
      {double(line), "0", 3, 1},      // no count: the coarsest step
      {double(line), "-4", 63, 1},    // the finest step
      {double(polygon), "5", 63, 0},  // refused: the old path stays, unused
      {0, "5", 63, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.divisions);
    SelectedRow = c.row;
    drv::ClearBoxes();
    drv::Type(Form33.Text1, c.divisions);
    drv::Click(Form33.Command1);
    EXPECT_EQ(Samples(), c.samples);
    EXPECT_EQ(FlyPathReady, c.ready);
    EXPECT_EQ(drv::Messages().empty(), c.ready == 1);
  }
  EXPECT_FALSE(Form33.Visible());
}

TEST_F(FlyPathTest, TheWindowsLookAtPointKeepsWhatIsNoNumber) {
  FlyLookAtX = 1, FlyLookAtY = 2, FlyLookAtZ = 3;
  SelectedRow = Line(4);
  Form33.Show();
  EXPECT_EQ(Form33.Text2.Text(), "1");
  drv::Type(Form33.Text2, "12.5");
  drv::Type(Form33.Text3, "abc");
  drv::Type(Form33.Text4, "7x");
  drv::Click(Form33.Option2);
  drv::Click(Form33.Command1);
  EXPECT_EQ(FlyLookAtFixed, 1);
  EXPECT_EQ(FlyLookAtX, 12.5f);
  EXPECT_EQ(FlyLookAtY, 2);
  EXPECT_EQ(FlyLookAtZ, 3);
  Form1.Text1.SetText("4");
  Form33.Show();
  drv::Click(Form33.Command3);  // 現座標指定
  EXPECT_EQ(Form33.Text2.Text(), "4");
  drv::Click(Form33.Command2);
  EXPECT_EQ(FlyPathReady, 0);
}

// A press in a view aims the fly-through at the pressed point (the top
// view X and Z, the front view X and Y): the window's look-at boxes show
// it at once, a frame looks at the point they show, and the window shown
// again still shows it, so that its OK keeps it. A point typed and left
// without OK gives way to the one in use; the divisions and the choice of
// look-at stay as the user left them.
TEST_F(FlyPathTest, ThePointAPressAimsAtIsThePointTheWindowShows) {
  SelectedRow = Line(4);
  drv::Click(Form1.mnuToolItem(6));
  drv::Type(Form33.Text1, "5");
  drv::Click(Form33.Option2);
  drv::Type(Form33.Text2, "0");
  drv::Type(Form33.Text3, "40");
  drv::Type(Form33.Text4, "0");
  drv::Click(Form33.Command1);
  ASSERT_EQ(FlyPathReady, 1);
  ASSERT_EQ(FlyLookAtY, 40);

  ViewZoom = 3;  // zoomed in: a press gives points of more digits than a box shows
  RedrawFourViews();
  platform::PictureBox& top = TopView().Picture();
  platform::PictureBox& front = FrontView().Picture();
  testing_support::Press(top, platform::LeftButton, top.ScaleWidth() / 2 + 37, top.ScaleHeight() / 2 + 23);
  testing_support::Press(front, platform::LeftButton, front.ScaleWidth() / 2 + 41, front.ScaleHeight() / 2 - 29);
  const auto shows = [](const platform::TextBox& box, float v) { EXPECT_EQ(box.Text(), platform::SingleToText(v)); };
  const auto showsThePoint = [&] {
    shows(Form33.Text2, FlyLookAtX);
    shows(Form33.Text3, FlyLookAtY);
    shows(Form33.Text4, FlyLookAtZ);
  };
  showsThePoint();
  EXPECT_NE(FlyLookAtX, 0);
  EXPECT_NE(FlyLookAtY, 40);
  EXPECT_NE(FlyLookAtZ, 0);

  // フライ位置 1: the view's own turn puts the point the boxes show on its axis.
  drv::AnswerInputBox("1");
  drv::Click(Form1.Command74);
  const Point3 shown{float(TypedVal(Form33.Text2.Text())), float(TypedVal(Form33.Text3.Text())),
                     float(TypedVal(Form33.Text4.Text()))};
  double x = shown.X - LookAtX, y = shown.Y - LookAtY, z = -(shown.Z - LookAtZ);
  const double n = std::sqrt(x * x + y * y + z * z);
  RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
  EXPECT_NEAR(x / n, 0, 1e-5);
  EXPECT_NEAR(y / n, 0, 1e-5);

  const Point3 pressed{FlyLookAtX, FlyLookAtY, FlyLookAtZ};
  const auto reopenAndOk = [&] {
    drv::Click(Form1.mnuToolItem(6));
    showsThePoint();
    EXPECT_EQ(Form33.Text1.Text(), "5");
    EXPECT_TRUE(Form33.Option2.Value());
    drv::Click(Form33.Command1);
    EXPECT_EQ(FlyPathReady, 1);
    EXPECT_EQ(FlyLookAtFixed, 1);
    EXPECT_EQ(FlyLookAtX, pressed.X);  // all its digits, not the seven shown
    EXPECT_EQ(FlyLookAtY, pressed.Y);
    EXPECT_EQ(FlyLookAtZ, pressed.Z);
  };
  reopenAndOk();
  drv::Click(Form1.mnuToolItem(6));
  drv::Type(Form33.Text3, "99");
  drv::Click(Form33.Command2);  // キャンセル
  reopenAndOk();
}

// A look-at number too large for the model is told at OK, before any path
// is built, and the window stays up with the point as it was.
TEST_F(FlyPathTest, ALookAtPointTooFarIsRefused) {
  FlyLookAtX = 1, FlyLookAtY = 2, FlyLookAtZ = 3;
  SelectedRow = Line(4);
  platform::TextBox* boxes[] = {&Form33.Text2, &Form33.Text3, &Form33.Text4};
  for (platform::TextBox* box : boxes)
    for (const char* typed : {"1e30", "-1e400"}) {
      SCOPED_TRACE(box->Name() + " " + typed);
      drv::ClearBoxes();
      Form33.Show();
      drv::Type(*box, typed);
      drv::Click(Form33.Command1);
      EXPECT_EQ(drv::Messages(), std::vector<std::string>{"数値が範囲を外れるので中止"});
      EXPECT_TRUE(Form33.Visible());
      EXPECT_EQ(FlyPathReady, 0);
      EXPECT_EQ(Samples(), 0);
      EXPECT_EQ(FlyLookAtX, 1);
      EXPECT_EQ(FlyLookAtY, 2);
      EXPECT_EQ(FlyLookAtZ, 3);
      drv::Click(Form33.Command2);
    }
}

TEST_F(FlyPathTest, TheCameraStandsOnASampleAndLooksTwoAhead) {
  struct Case {
    const char* what;
    Point3 ahead;
    float angle1, angle2, viewX, viewY;
  } const cases[] = {
      {"level along +Z", {0, 0, 10}, 0, -180, 0, 180},
      {"down 40 degrees along -Z", {0, -8.390996f, -10}, -40, 0, 40, 0},
      {"along +X", {10, 0, 0}, 0, -90, 0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlyPath(1) = {0, 0, 0};
    FlyPath(3) = c.ahead;
    SetCameraFromFlyPath(1);
    EXPECT_NEAR(CameraAngle1, c.angle1, 1e-3);
    EXPECT_NEAR(CameraAngle2, c.angle2, 1e-3);
    EXPECT_NEAR(ViewAngleX, c.viewX, 1e-3);
    EXPECT_NEAR(ViewAngleY, c.viewY, 1e-3);
    // The eye layout: the eye is the sample itself.
    EXPECT_EQ(LookAtX, 0);
    EXPECT_EQ(EyeX, 0);
  }
}

// Turned and tilted at once the view needs its third angle: the camera and
// the view get it (the copy holds it negated, as the side member hands it
// on), and the view's own turn puts the sample ahead on its axis with the
// vertical upright. A sample ahead on the camera's own keeps the angles.
TEST_F(FlyPathTest, TheCameraLooksAtTheSampleAheadUprightWhenTurnedAndTilted) {
  for (const Point3 ahead : {Point3{6, -5, -8}, Point3{-9, 4, 3}, Point3{2, -30, 1}}) {
    SCOPED_TRACE(::testing::Message() << ahead.X << "," << ahead.Y << "," << ahead.Z);
    FlyPath(1) = {1, 2, 3};
    FlyPath(3) = {1 + ahead.X, 2 + ahead.Y, 3 + ahead.Z};
    SetCameraFromFlyPath(1);
    EXPECT_FLOAT_EQ(ViewAngleX, -CameraAngle1);
    EXPECT_FLOAT_EQ(ViewAngleY, -CameraAngle2);
    EXPECT_FLOAT_EQ(ViewAngleZ, CameraAngle3);
    EXPECT_FLOAT_EQ(CameraAngleCopy3, -CameraAngle3);
    EXPECT_NE(ViewAngleZ, 0);
    double x = ahead.X, y = ahead.Y, z = -ahead.Z;
    RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
    const double n = std::sqrt(ahead.X * ahead.X + ahead.Y * ahead.Y + ahead.Z * ahead.Z);
    EXPECT_NEAR(x / n, 0, 1e-5);
    EXPECT_NEAR(y / n, 0, 1e-5);
    double ux = 0, uy = 1, uz = 0;
    RotatePointXYZNegated(ux, uy, uz, ViewAngleX, ViewAngleY, ViewAngleZ);
    EXPECT_NEAR(ux, 0, 1e-5);
    EXPECT_GT(uy, 0);
  }
  const float a1 = CameraAngle1, a2 = CameraAngle2, a3 = CameraAngle3;
  FlyPath(3) = FlyPath(1);
  SetCameraFromFlyPath(1);
  EXPECT_EQ(CameraAngle1, a1);
  EXPECT_EQ(CameraAngle2, a2);
  EXPECT_EQ(CameraAngle3, a3);
}

// フライ位置 rounds half to even; 0 (Cancel, no number) is the prompt's
// "no" and says nothing, and a sample the table cannot give, with the one
// two ahead, is refused with a message and leaves the camera where it was.
TEST_F(FlyPathTest, ASampleNumberIsRoundedHalfToEvenAndKeptInTheTable) {
  for (int i = 1; i <= 6; ++i) FlyPath(i) = {float(i), 0, 0};
  FlyPath(798) = {798, 0, 0};
  const std::string outOfRange = "数値が範囲を外れるので中止";
  struct Case {
    const char* answer;  // nullptr: Cancel
    float lookAtX;
    const char* message;
  } const cases[] = {{"2.5", 2, nullptr},         {"3.5", 4, nullptr},         {"0", 4, nullptr},
                     {nullptr, 4, nullptr},       {"abc", 4, nullptr},         {"0.4", 4, nullptr},
                     {"799", 4, outOfRange.c_str()}, {"801", 4, outOfRange.c_str()}, {"99999", 4, outOfRange.c_str()},
                     {"-5", 4, outOfRange.c_str()},  {"1e30", 4, outOfRange.c_str()}, {"-0.6", 4, outOfRange.c_str()},
                     {"798", 798, nullptr},       {"1", 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "Cancel");
    drv::ClearBoxes();
    if (c.answer) {
      drv::AnswerInputBox(c.answer);
    } else {
      drv::CancelInputBox();
    }
    drv::Click(Form1.Command74);
    EXPECT_EQ(LookAtX, c.lookAtX);
    const std::vector<std::string> told = c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(drv::Messages(), told);
  }
}

TEST_F(FlyPathTest, TheFlyTestShowsItsMessagesAndWalksTheSamples) {
  drv::ClearBoxes();
  FlyPath(0).Z = 0;
  drv::Click(Form1.Command59);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"回数不可"});

  drv::ClearBoxes();
  FlyPath(0).Z = 3;
  for (int i = 1; i <= 3; ++i) FlyPath(i) = {0, 0, float(10 * i)};
  FlyLookAtX = 5;
  drv::Click(Form1.Command59);
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"3", "TyutenX ST", "5", "TyutenX end", "5"}));
  EXPECT_EQ(Form1.Text10.Text(), "1");
  EXPECT_EQ(LookAtZ, 10);
  EXPECT_EQ(Form1.Text13.Text(), "現在選択されている線に沿ってフライスルーを行う");

  // A press while a walk runs (from inside its event-loop hand-over) does nothing.
  drv::ClearBoxes();
  FlyWalkRunning = true;
  drv::Click(Form1.Command59);
  EXPECT_TRUE(drv::Messages().empty());
  FlyWalkRunning = false;
}

}  // namespace
}  // namespace selkirn
