// The flat fill, pixel for pixel: small screen polygons on the camera plane
// z = depth, so every pixel's depth is that plane's.
#include <vector>

#include "platform/text.h"
#include "render/flat_fill.h"
#include "render_fixture.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;

class FlatFill : public RenderTest {
 protected:
  // The camera plane z = depth, through CameraCorners 1..3.
  static void PlaneAtDepth(float depth) {
    CameraCorners(1) = {0, 0, depth};
    CameraCorners(2) = {10, 0, depth};
    CameraCorners(3) = {0, 10, depth};
  }
  // Fills the screen polygon; returns the colour as the fill left it.
  static std::vector<double> Fill(std::initializer_list<Point3> corners, std::vector<double> colour) {
    std::vector<Point3> points(1);
    points.insert(points.end(), corners);
    points.resize(kClipListLast + 1);
    int count = int(corners.size());
    ClipAndFillFlatPolygon(colour[0], colour[1], colour[2], points.data(), count, kClipListLast);
    return colour;
  }
};

TEST_F(FlatFill, ASquareCoversItsRowsHalfOpenAndItsColumnsClosed) {
  PlaneAtDepth(100);
  const std::vector<double> left = Fill({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, {300, 20, 400});
  EXPECT_EQ(left, (std::vector<double>{255, 20, 255})) << "clamped in the caller's variables";
  EXPECT_EQ(Lit(), 11 * 10);
  EXPECT_EQ(At(10, 10), RGB(255, 20, 255));
  EXPECT_EQ(At(20, 19), RGB(255, 20, 255));
  EXPECT_EQ(At(21, 15), platform::kBlack);
  EXPECT_EQ(At(15, 20), platform::kBlack) << "the last row is not drawn";
  EXPECT_NEAR(DepthBuffer(20, 19), 100, 1e-3);
  EXPECT_EQ(DepthBuffer(20, 20), kDepthFar);
  EXPECT_EQ(Form4.Text15.Text(), "100");
}

// The scan starts at the fractional ymin and steps by whole pixels; the
// depth cell is the floor, and the point is drawn on that cell's pixel.
TEST_F(FlatFill, FractionalCornersKeepTheirFractions) {
  PlaneAtDepth(100);
  Fill({{10.3f, 10.6f}, {14.3f, 10.6f}, {14.3f, 13.6f}, {10.3f, 13.6f}}, {50, 60, 70});
  EXPECT_EQ(Lit(), 5 * 3);
  // Rows 10..12, not 11..13: each pixel now sits on the depth cell it was tested against.
  for (int y = 10; y <= 12; ++y)
    for (int x = 10; x <= 14; ++x) EXPECT_EQ(At(x, y), RGB(50, 60, 70)) << x << "," << y;
  EXPECT_NEAR(DepthBuffer(10, 10), 100, 1e-3);
  EXPECT_NEAR(DepthBuffer(14, 12), 100, 1e-3);
  EXPECT_EQ(DepthBuffer(10, 13), kDepthFar);
}

TEST_F(FlatFill, ColoursRoundHalfToEven) {
  PlaneAtDepth(100);
  Fill({{10, 10}, {20, 10}, {20, 20}}, {100.5, 101.5, 2.5});
  EXPECT_EQ(At(19, 11), RGB(100, 102, 2));
}

TEST_F(FlatFill, TheNearerPolygonWinsAndTiesGoToTheLater) {
  const auto square = {Point3{10, 10}, Point3{30, 10}, Point3{30, 30}, Point3{10, 30}};
  PlaneAtDepth(100);
  Fill(square, {255, 0, 0});
  Fill(square, {0, 255, 0});
  EXPECT_EQ(At(20, 20), RGB(0, 255, 0)) << "equal depth: the later one";
  PlaneAtDepth(200);
  Fill(square, {0, 0, 255});
  EXPECT_EQ(At(20, 20), RGB(0, 255, 0)) << "farther: hidden";
  PlaneAtDepth(50);
  Fill({{15, 15}, {25, 15}, {25, 25}, {15, 25}}, {0, 0, 255});
  EXPECT_EQ(At(20, 20), RGB(0, 0, 255)) << "nearer: drawn";
  EXPECT_EQ(At(12, 12), RGB(0, 255, 0));
  EXPECT_NEAR(DepthBuffer(20, 20), 50, 1e-3);
}

TEST_F(FlatFill, PolygonsOffTheAreaAreDroppedOnlyWhenAllCornersShareAnEdge) {
  PlaneAtDepth(100);
  // Corners off different edges, covering the area's corner.
  Fill({{-10, -10}, {-5, 300}, {300, -5}}, {200, 200, 200});
  EXPECT_EQ(At(50, 50), RGB(200, 200, 200));
  EXPECT_EQ(At(1, 50), platform::kBlack) << "the area starts at column 2";
  EXPECT_EQ(At(2, 50), RGB(200, 200, 200));
  Form4.Picture1.Cls();
  Fill({{-10, 10}, {-5, 300}, {-1, 50}}, {200, 200, 200});
  EXPECT_EQ(Lit(), 0);
}

TEST_F(FlatFill, APlaneThroughTheEyeDrawsNothing) {
  CameraCorners(1) = {0, 0, 0};
  CameraCorners(2) = {10, 0, 100};
  CameraCorners(3) = {0, 10, 100};
  Fill({{10, 10}, {20, 10}, {20, 20}}, {200, 200, 200});
  EXPECT_EQ(Lit(), 0);
}

}  // namespace
}  // namespace selkirn::testrender
