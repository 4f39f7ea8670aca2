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

// Pixel (c, r) is drawn when the point (c, r) lies inside: the top and left
// edges in, the bottom and right edges out, fractions kept.
TEST_F(FlatFill, APixelIsDrawnWhenItsPointLiesInside) {
  const struct {
    float x0, y0, x1, y1;
    int firstColumn, lastColumn, firstRow, lastRow;
  } cases[] = {{10, 10, 20, 20, 10, 19, 10, 19}, {10.3f, 10.6f, 14.3f, 13.6f, 11, 14, 11, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x0);
    Form4.Picture1.Cls();
    ClearDepthArea();
    PlaneAtDepth(100);
    const std::vector<double> colour = Fill({{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}}, {300, 20, 400});
    EXPECT_EQ(colour, (std::vector<double>{255, 20, 255})) << "clamped in the caller's variables";
    EXPECT_EQ(Lit(), (c.lastColumn - c.firstColumn + 1) * (c.lastRow - c.firstRow + 1));
    for (int x : {c.firstColumn, c.lastColumn})
      for (int y : {c.firstRow, c.lastRow}) {
        EXPECT_EQ(At(x, y), RGB(255, 20, 255)) << x << "," << y;
        EXPECT_NEAR(DepthBuffer(x, y), 100, 1e-3) << x << "," << y;
      }
    const int midX = (c.firstColumn + c.lastColumn) / 2, midY = (c.firstRow + c.lastRow) / 2;
    EXPECT_EQ(At(c.firstColumn - 1, midY), platform::kBlack);
    EXPECT_EQ(At(c.lastColumn + 1, midY), platform::kBlack);
    EXPECT_EQ(At(midX, c.firstRow - 1), platform::kBlack);
    EXPECT_EQ(At(midX, c.lastRow + 1), platform::kBlack);
    EXPECT_EQ(DepthBuffer(midX, c.lastRow + 1), kDepthFar);
  }
  EXPECT_EQ(Form4.Text15.Text(), "100");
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
