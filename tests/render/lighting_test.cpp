// The lighting formula: the table of cases the renderer relies on.
#include <gtest/gtest.h>

#include "geometry/matrix.h"
#include "render/inverse_camera_matrix.h"
#include "render/lighting.h"
#include "render/render_target.h"

namespace selkirn::testrender {
namespace {

// Checks three shading functions against one table of hand-set cases, then the channel rounding
// and the camera matrix pair. Each table row goes through all three functions on fresh copies,
// because they write the shaded colour, and some also the light or the normal, back into their
// arguments. The expected numbers differ only where the functions treat a light that grazes or
// stands behind the face differently.
struct LightCase {
  const char* what;
  // The light need not have unit length: (1, 0, 0.1) on the normal (0, 0, 1) counts as 0.1. With
  // colour 200 that gives 1.1 * 0.1 * 200 + 10 = 32, and a zero channel keeps just the 10.
  double n[3], v[3], l[3], colour[3];
  double shade[3];     // ShadeColor
  double negated[3];   // ShadeColorNegatedNormal with the normal given negated
  float specular[3];   // ShadeColorSpecular16
};

TEST(Lighting, TheThreeFormulasOnTheCasesTheyDifferIn) {
  const LightCase cases[] = {
      {"full light and highlight", {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {100, 100, 100},
       {120.8, 120.8, 120.8}, {120.8, 120.8, 120.8}, {161.2f, 161.2f, 161.2f}},
      {"light behind: flipped, or dimmed", {0, 0, 1}, {0, 0, 1}, {0, 0, -1}, {100, 100, 100},
       {120.8, 120.8, 120.8}, {120.8, 120.8, 120.8}, {40.3f, 40.3f, 40.3f}},
      {"grazing light hits the floor, or the back's 0.4", {0, 0, 1}, {1, 0, 0}, {1, 0, 0.1}, {200, 200, 200},
       {60, 60, 60}, {32, 32, 32}, {80.3f, 80.3f, 80.3f}},
      {"a zero channel keeps the floor off", {0, 0, 1}, {1, 0, 0}, {1, 0, 0.1}, {200, 0, 200},
       {32, 10, 32}, {32, 10, 32}, {80.3f, 0.3f, 80.3f}},
      {"half light: 1.6c above the back's 0.4", {0, 0, 1}, {1, 0, 0}, {0.8660254, 0, 0.5}, {100, 100, 100},
       {65, 65, 65}, {65, 65, 65}, {80.3f, 80.3f, 80.3f}},
  };
  for (const LightCase& c : cases) {
    SCOPED_TRACE(c.what);
    double lx = c.l[0], ly = c.l[1], lz = c.l[2];
    double r = c.colour[0], g = c.colour[1], b = c.colour[2];
    ShadeColor(c.n[0], c.n[1], c.n[2], c.v[0], c.v[1], c.v[2], lx, ly, lz, r, g, b);
    EXPECT_NEAR(r, c.shade[0], 1e-9);
    EXPECT_NEAR(g, c.shade[1], 1e-9);
    EXPECT_NEAR(b, c.shade[2], 1e-9);
    EXPECT_GE(lx * c.n[0] + ly * c.n[1] + lz * c.n[2], 0) << "the light ends on the lit side";

    // Given negated because the call turns the normal round in place; the light and colour must be
    // reset too, as ShadeColor has changed them.
    double nx = -c.n[0], ny = -c.n[1], nz = -c.n[2];
    lx = c.l[0], ly = c.l[1], lz = c.l[2];
    r = c.colour[0], g = c.colour[1], b = c.colour[2];
    ShadeColorNegatedNormal(nx, ny, nz, c.v[0], c.v[1], c.v[2], lx, ly, lz, r, g, b);
    EXPECT_EQ(nz, c.n[2]) << "the caller's normal is negated";
    EXPECT_NEAR(r, c.negated[0], 1e-9);
    EXPECT_NEAR(g, c.negated[1], 1e-9);
    EXPECT_NEAR(b, c.negated[2], 1e-9);

    float rf = float(c.colour[0]), gf = float(c.colour[1]), bf = float(c.colour[2]);
    ShadeColorSpecular16(float(c.n[0]), float(c.n[1]), float(c.n[2]), float(c.v[0]), float(c.v[1]),
                         float(c.v[2]), float(c.l[0]), float(c.l[1]), float(c.l[2]), rf, gf, bf);
    EXPECT_NEAR(rf, c.specular[0], 1e-4);
    EXPECT_NEAR(gf, c.specular[1], 1e-4);
    EXPECT_NEAR(bf, c.specular[2], 1e-4);
  }
}

// At c = 0 only the negated-normal member turns the light round.
TEST(Lighting, ALightInThePlaneFlipsOnlyForTheNegatedNormal) {
  // The second call goes on with the light and colour the first one left, so the check that lx is
  // still 1 has to stand between them.
  double lx = 1, ly = 0, lz = 0, r = 100, g = 100, b = 100;
  ShadeColor(0, 0, 1, 0, 0, 1, lx, ly, lz, r, g, b);
  EXPECT_EQ(lx, 1);
  double nx = 0, ny = 0, nz = 1;
  ShadeColorNegatedNormal(nx, ny, nz, 0, 0, 1, lx, ly, lz, r, g, b);
  EXPECT_EQ(lx, -1);
}

// 255.5 would round to the even 256 and is held at 255, while 254.5 goes down to 254.
TEST(Lighting, ChannelsRoundHalfToEvenAndStopAt255) {
  const struct {
    double in;
    int out;
  } cases[] = {{100.5, 100}, {101.5, 102}, {2.5, 2}, {10.8, 11}, {254.5, 254}, {255.5, 255}, {291.3, 255}};
  for (const auto& c : cases) EXPECT_EQ(RoundChannel(c.in), c.out) << c.in;
}

// Both matrices are kept between calls, so each must be built before it is applied; the inverse
// takes the same three values negated.
TEST(Lighting, TheInverseCameraMatrixUndoesTheCameraMatrix) {
  BuildCameraMatrix(30, -50, 120);
  BuildInverseCameraMatrix(-30, 50, -120);
  const float p[3] = {3, -7, 11};
  float q[3], back[3];
  ApplyCameraMatrix(p[0], p[1], p[2], q[0], q[1], q[2]);
  ApplyInverseCameraMatrix(q[0], q[1], q[2], back[0], back[1], back[2]);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], 1e-4);
}

}  // namespace
}  // namespace selkirn::testrender
