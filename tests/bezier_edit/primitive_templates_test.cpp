// The coarse sphere and cylinder templates of the three views: their
// points, their XOR previews and the pick of their three handles.
#include <gtest/gtest.h>

#include <cstring>

#include "bezier_edit/primitive_templates.h"
#include "creation/creation_state.h"
#include "model/state.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

using testing_support::PixelsOf;

void ExpectPoint(const Point3& p, float x, float y, float z) {
  EXPECT_FLOAT_EQ(p.X, x);
  EXPECT_FLOAT_EQ(p.Y, y);
  EXPECT_FLOAT_EQ(p.Z, z);
}

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("templates");
    ViewZoom = 1;
    ViewPanX = ViewPanY = ViewPanZ = 0;
  }
};

TEST_F(TemplateTest, SpherePointsOfEachView) {
  PrimitiveTemplate(0, 0) = {1, 2, 3};
  PrimitiveTemplate(8, 1) = PrimitiveTemplate(4, 14) = {5, 5, 5};
  BuildSphereTemplateCoarseTop(100);
  for (int j = 1; j <= 13; ++j) {
    ExpectPoint(PrimitiveTemplate(1, j), 0, 100, 0);
    ExpectPoint(PrimitiveTemplate(7, j), 0, -100, 0);
  }
  ExpectPoint(PrimitiveTemplate(4, 1), -100, 0, 0);
  ExpectPoint(PrimitiveTemplate(4, 4), 0, 0, -100);
  ExpectPoint(PrimitiveTemplate(4, 7), 100, 0, 0);
  ExpectPoint(PrimitiveTemplate(4, 10), 0, 0, 100);
  ExpectPoint(PrimitiveTemplate(2, 2), float(-50 * 0.866025), float(100 * 0.866025), -25);
  // Only rings 1..7, points 1..13 are written.
  ExpectPoint(PrimitiveTemplate(0, 0), 1, 2, 3);
  ExpectPoint(PrimitiveTemplate(8, 1), 5, 5, 5);
  ExpectPoint(PrimitiveTemplate(4, 14), 5, 5, 5);

  BuildSphereTemplateCoarseFront(100);
  ExpectPoint(PrimitiveTemplate(1, 5), 0, 0, 100);
  ExpectPoint(PrimitiveTemplate(4, 4), 0, 100, 0);
  ExpectPoint(PrimitiveTemplate(4, 7), 100, 0, 0);
  BuildSphereTemplateCoarseSide(100);
  ExpectPoint(PrimitiveTemplate(1, 5), 100, 0, 0);
  ExpectPoint(PrimitiveTemplate(4, 4), 0, 100, 0);
  ExpectPoint(PrimitiveTemplate(4, 7), 0, 0, -100);

  // The decimal factor, not the exact root; the closing point bit for bit.
  BuildSphereTemplateCoarseTop(1);
  EXPECT_EQ(PrimitiveTemplate(4, 2).X, float(-0.866025));
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(std::memcmp(&PrimitiveTemplate(i, 13), &PrimitiveTemplate(i, 1), sizeof(Point3)), 0) << i;

  BuildSphereTemplateCoarseTop(-100);
  ExpectPoint(PrimitiveTemplate(1, 3), 0, -100, 0);
  ExpectPoint(PrimitiveTemplate(4, 7), -100, 0, 0);
  BuildSphereTemplateCoarseTop(0);
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 13; ++j) ExpectPoint(PrimitiveTemplate(i, j), 0, 0, 0);
}

TEST_F(TemplateTest, CylinderRingsAlongTheDepthAxisOfEachView) {
  BuildCylinderTemplateCoarseTop(100, 60);
  for (int k = 1; k <= 7; ++k) {
    const float y = 10.0f * (k - 1);
    ExpectPoint(PrimitiveTemplate(k, 4), 0, y, -100);
    ExpectPoint(PrimitiveTemplate(k, 7), 100, y, 0);
    ExpectPoint(PrimitiveTemplate(k, 2), float(-100 * 0.866025), y, -50);
    ExpectPoint(PrimitiveTemplate(k, 13), -100, y, 0);
  }
  BuildCylinderTemplateCoarseFront(100, 60);
  ExpectPoint(PrimitiveTemplate(4, 4), 0, 100, 30);
  ExpectPoint(PrimitiveTemplate(4, 7), 100, 0, 30);
  BuildCylinderTemplateCoarseSide(100, 60);
  ExpectPoint(PrimitiveTemplate(7, 4), 60, 100, 0);
  ExpectPoint(PrimitiveTemplate(7, 7), 60, 0, -100);
}

// The top view's preview of a sphere at (10, 0, 20) of radius 50, centred
// on the picture; pixels relative to the picture's centre (cx, cy).
class PreviewTest : public TemplateTest {
 protected:
  void SetUp() override {
    TemplateTest::SetUp();
    Form1.Picture1.Cls();
    Form1.Picture1.DrawMode = platform::DrawXorPen;
    PrimitiveTemplate(0, 0) = {10, 0, 20};
    BuildSphereTemplateCoarseTop(50);
    cx = Form1.Picture1.ScaleWidth() / 2;
    cy = Form1.Picture1.ScaleHeight() / 2;
    background = Form1.Picture1.Point(0, 0);
  }
  platform::Color Seen(float dx, float dy) const {
    return Form1.Picture1.Point(cx + dx, cy + dy) ^ background;  // what the XOR pen put there
  }
  float cx = 0, cy = 0;
  platform::Color background = 0;
};

constexpr platform::Color kGreen = platform::RGB(0, 255, 0), kCyan = platform::RGB(0, 255, 255);

TEST_F(PreviewTest, SphereRingDiametersAndHandlesWhereTheTemplateStands) {
  const auto before = PixelsOf(Form1.Picture1);
  DrawSphereTemplateCoarseTop();
  EXPECT_FLOAT_EQ(RowOffsetX, 10);
  EXPECT_FLOAT_EQ(RowOffsetZ, 20);
  EXPECT_EQ(Seen(7, 17), kCyan);    // the filled centre box, corner to corner
  EXPECT_EQ(Seen(13, 23), kCyan);
  EXPECT_EQ(Seen(10, 20), kCyan);   // both diameters cross it: green twice
  EXPECT_EQ(Seen(7, -33), kCyan);   // the box above the centre (meridian 4)
  EXPECT_EQ(Seen(13, -27), kCyan);
  EXPECT_EQ(Seen(57, 17), kCyan);   // the box right of it (meridian 7)
  EXPECT_EQ(Seen(63, 23), kCyan);
  EXPECT_EQ(Seen(60, 20), kGreen);  // the ring's right point: the diameter ends short of it
  EXPECT_EQ(Seen(-15, 20), kGreen); // on the horizontal diameter
  EXPECT_EQ(Seen(10, 45), kGreen);  // on the vertical diameter
  DrawSphereTemplateCoarseTop();
  EXPECT_EQ(PixelsOf(Form1.Picture1), before);
}

TEST_F(PreviewTest, ZoomKeepsRingAndBoxesConcentric) {
  ViewZoom = 2;
  DrawSphereTemplateCoarseTop();
  EXPECT_EQ(Seen(17, 37), kCyan);
  EXPECT_EQ(Seen(23, 43), kCyan);
  EXPECT_EQ(Seen(120, 40), kGreen);  // (420, 240) of a centre (300, 200)
  EXPECT_EQ(Seen(117, 37), kCyan);
}

TEST_F(PreviewTest, CylinderPreviewIsRingFourWithoutDiameters) {
  const auto before = PixelsOf(Form1.Picture1);
  BuildCylinderTemplateCoarseTop(50, 60);
  DrawCylinderTemplateHandlesTop();
  EXPECT_EQ(Seen(-15, 20), 0);  // no diameter
  EXPECT_EQ(Seen(60, 20), kGreen);
  EXPECT_EQ(Seen(57, 17), kCyan);
  DrawCylinderTemplateHandlesTop();
  EXPECT_EQ(PixelsOf(Form1.Picture1), before);
}

TEST_F(PreviewTest, FrontPreviewUsesItsOwnPicturesCentre) {
  Form1.Picture2.Cls();
  Form1.Picture2.DrawMode = platform::DrawXorPen;
  const auto before = PixelsOf(Form1.Picture2);
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildSphereTemplateCoarseFront(40);
  DrawSphereTemplateCoarseFront();
  const float fx = Form1.Picture2.ScaleWidth() / 2, fy = Form1.Picture2.ScaleHeight() / 2;
  const platform::Color bg = Form1.Picture2.Point(0, 0);
  EXPECT_EQ(Form1.Picture2.Point(fx + 20, fy) ^ bg, kGreen);   // the horizontal diameter
  EXPECT_EQ(Form1.Picture2.Point(fx + 40, fy) ^ bg, kGreen);   // meets the ring on the right
  EXPECT_EQ(Form1.Picture2.Point(fx - 3, fy - 43) ^ bg, kCyan);  // handle 4 above the centre
  DrawSphereTemplateCoarseFront();
  EXPECT_EQ(PixelsOf(Form1.Picture2), before);
}

TEST_F(TemplateTest, HandlePickWithinOnePointTwoPixels) {
  PrimitiveTemplate(0, 0) = {10, 0, 20};
  BuildSphereTemplateCoarseTop(50);
  const double cx = Form1.Picture1.ScaleWidth() / 2.0, cy = Form1.Picture1.ScaleHeight() / 2.0;
  struct Case {
    double x, y;
    int16_t handle;
  };
  const Case cases[] = {
      {cx + 11, cy + 19, 0},    {cx + 10, cy + 21.1, 0}, {cx + 11.5, cy + 20, 9},
      {cx + 10, cy - 30, 4},    {cx + 61, cy + 21, 7},   {cx + 60, cy + 21.5, 9},
  };
  for (const Case& c : cases) {
    int16_t handle = -1;
    PickTemplateHandleCoarseTop(c.x, 0, c.y, handle);
    EXPECT_EQ(handle, c.handle) << c.x - cx << ", " << c.y - cy;
  }
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
  EXPECT_FLOAT_EQ(RedrawCrossXTop, float(cx));
  EXPECT_FLOAT_EQ(RowOffsetZ, 20);

  // A template too small on screen: the centre wins over handle 4.
  BuildSphereTemplateCoarseTop(0.5f);
  int16_t handle = -1;
  PickTemplateHandleCoarseTop(cx + 10, 0, cy + 19.5, handle);
  EXPECT_EQ(handle, 0);
}

TEST_F(TemplateTest, SideAndFrontPicksReadOnlyTheirViewsSlots) {
  PrimitiveTemplate(0, 0) = {0, 5, 8};
  BuildCylinderTemplateCoarseSide(30, 60);
  const double sx = Form1.Picture3.ScaleWidth() / 2.0 - 8 - (-30), sy = Form1.Picture3.ScaleHeight() / 2.0 - 5;
  int16_t handle = -1;
  PickTemplateHandleCoarseSide(999, sy, sx, handle);  // handle 7: right of the centre
  EXPECT_EQ(handle, 7);
  EXPECT_EQ(Form1.Picture3.DrawMode, platform::DrawXorPen);

  PrimitiveTemplate(0, 0) = {4, 6, 0};
  BuildSphereTemplateCoarseFront(30);
  const double fx = Form1.Picture2.ScaleWidth() / 2.0 + 4, fy = Form1.Picture2.ScaleHeight() / 2.0 - 6 - 30;
  PickTemplateHandleCoarseFront(fx, fy, -999, handle);  // handle 4: above the centre
  EXPECT_EQ(handle, 4);
}

}  // namespace
}  // namespace selkirn
