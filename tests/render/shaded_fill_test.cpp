// The shaded fills on a quad facing the eye and lit from it, so that every
// pixel gets the same lit colour 100 * 1.1 + 0.8 + 10 = 120.8 (drawn 121).
#include "render/shaded_fills.h"

#include "platform/dialogs.h"
#include "platform/frontend.h"
#include "render/render_target.h"
#include "render_fixture.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;
constexpr platform::Color kLitGrey = RGB(121, 121, 121);

class ShadedFill : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    LightFromEye();
  }
  // The screen quad (x0, y0)-(x1, y1) as corners 0..3 on the camera plane
  // z = depth, with normals nz and eye vectors along +Z.
  static void Quad(float x0, float y0, float x1, float y1, float depth, float nz) {
    const Point3 screen[4] = {{x0, y0, depth}, {x1, y0, depth}, {x1, y1, depth}, {x0, y1, depth}};
    for (int k = 0; k < 4; ++k) {
      ProjectedCorners(k) = screen[k];
      CameraCorners(k) = {float(k == 1 || k == 2) * 10, float(k >= 2) * 10, depth};
      CornerNormals(k) = {0, 0, nz};
      CornerEyeVectors(k) = {0, 0, 1};
    }
  }
};

TEST_F(ShadedFill, EveryMemberLightsEachPixelOfTheQuad) {
  const struct {
    const char* what;
    void (*fill)(double, double, double, int);
    float normal;  // the negated member turns its normals round first
  } members[] = {{"shaded", FillPolygonShaded, 1},
                 {"phong", FillPolygonPhong, 1},
                 {"negated", FillPolygonShadedNegated, -1}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.what);
    Form4.Picture1.Cls();
    ClearDepthArea();
    Quad(10, 10, 20, 20, 100, m.normal);
    m.fill(100, 100, 100, 3);
    EXPECT_EQ(Lit(), 10 * 10) << "the right and bottom edges are not the quad's";
    EXPECT_EQ(CountColour(Form4.Picture1, kLitGrey), 10 * 10);
    EXPECT_EQ(At(10, 10), kLitGrey);
    EXPECT_EQ(At(19, 19), kLitGrey);
    EXPECT_NEAR(DepthBuffer(15, 15), 100, 1e-3);
    EXPECT_EQ(Form4.Text15.Text(), "100");
  }
  EXPECT_EQ(LightDirZ, 1) << "the fills light copies of the light";
}

// The headless front end, counting the times the desktop gets control.
class CountingFrontEnd : public platform::FrontEnd {
 public:
  int handBacks = 0;
  void RunModal(platform::Form& f) override { inner_.RunModal(f); }
  int16_t ShowMessage(const platform::MsgBoxRequest& r) override { return inner_.ShowMessage(r); }
  std::optional<std::string> ShowInput(const std::string& p, const std::string& t, const std::string& d) override {
    return inner_.ShowInput(p, t, d);
  }
  bool ChooseColor(platform::Color& c) override { return inner_.ChooseColor(c); }
  void ProcessEvents() override { ++handBacks; }

 private:
  platform::FrontEnd& inner_ = platform::CurrentFrontEnd();
};

// In a render run the progress boxes are written when the desktop is handed
// control (a message box here) and when the run ends, not after each fill:
// each time with what the last pixel drawn would have left in them.
TEST_F(ShadedFill, ARunsProgressTextsShowWheneverTheDesktopCanShowThem) {
  Quad(10, 10, 20, 20, 100, 1);
  FillPolygonShaded(100, 100, 100, 3);
  const std::string distance = Form4.Text3.Text(), depth = Form4.Text15.Text();
  ASSERT_EQ(depth, "100");
  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE(shown == 0 ? "a message box" : "the run's end");
    Form4.Text3.SetText("before"), Form4.Text15.SetText("before");
    CountingFrontEnd desktop;
    platform::InstallFrontEnd(&desktop);
    {
      const ProgressTextsHeld run;
      ClearDepthArea();
      Quad(10, 10, 20, 20, 50, 1);
      FillPolygonShaded(100, 100, 100, 3);  // nearer: a first set of values
      Quad(10, 10, 20, 20, 100, 1);
      ClearDepthArea();
      FillPolygonShaded(100, 100, 100, 3);  // the values of the first fill above
      if (desktop.handBacks == 0) {
        EXPECT_EQ(Form4.Text3.Text(), "before") << "held while the desktop waits";
      }
      if (shown == 0) {
        platform::MsgBox("?", platform::vbOKOnly);
        EXPECT_EQ(Form4.Text3.Text(), distance);
        EXPECT_EQ(Form4.Text15.Text(), depth);
        Form4.Text3.SetText("before"), Form4.Text15.SetText("before");
      }
    }
    platform::InstallFrontEnd(nullptr);
    EXPECT_EQ(Form4.Text3.Text(), shown == 0 ? "before" : distance) << "nothing new to show after the box";
    EXPECT_EQ(Form4.Text15.Text(), shown == 0 ? "before" : depth);
  }
}

TEST_F(ShadedFill, TheDepthTestKeepsTheNearerAndTheAreaEdges) {
  Quad(10, 10, 20, 20, 50, 1);
  FillPolygonShaded(100, 100, 100, 3);
  Quad(5, 5, 25, 25, 100, 1);
  FillPolygonShaded(200, 0, 0, 3);
  EXPECT_EQ(At(15, 15), kLitGrey) << "the farther quad stays behind";
  EXPECT_NE(At(6, 6), kLitGrey);
  EXPECT_NE(At(6, 6), platform::kBlack);
  // Nothing at or left of column 1, nor on the first row.
  Form4.Picture1.Cls();
  ClearDepthArea();
  Quad(-5, -5, 5, 5, 100, 1);
  FillPolygonShaded(100, 100, 100, 3);
  EXPECT_EQ(At(1, 3), platform::kBlack);
  EXPECT_EQ(At(3, 1), platform::kBlack);
  EXPECT_EQ(At(2, 2), kLitGrey);
}

TEST_F(ShadedFill, WithoutTheDepthTestTheBufferIsLeftAlone) {
  DepthTestOn = 0;
  Quad(10, 10, 20, 20, 100, 1);
  FillPolygonShaded(100, 100, 100, 3);
  EXPECT_EQ(Lit(), 10 * 10);
  EXPECT_EQ(DepthBuffer(15, 15), kDepthFar);
}

// A triangle of plane corners with twice its area below 0.005 skips every
// ray in the shaded member; the Phong member draws it.
TEST_F(ShadedFill, ATinyPlaneTriangleIsSkippedButForPhong) {
  Quad(10, 10, 20, 20, 100, 1);
  for (int k = 0; k < 4; ++k) CameraCorners(k) = {float(k == 1 || k == 2) * 0.01f, float(k >= 2) * 0.01f, 100};
  FillPolygonShaded(100, 100, 100, 3);
  EXPECT_EQ(Lit(), 0);
  FillPolygonPhong(100, 100, 100, 3);
  EXPECT_EQ(Lit(), 10 * 10);
}

TEST_F(ShadedFill, TheSpanInterpolatesTheNormalAcrossTheQuad) {
  // Normals turn from +Z on the left to +X on the right: the left column is
  // fully lit, the right one by the ambient term alone.
  Quad(10, 10, 20, 20, 100, 1);
  CornerNormals(1) = CornerNormals(2) = {1, 0, 0};
  FillPolygonShaded(100, 100, 100, 3);
  EXPECT_EQ(At(10, 15), kLitGrey);
  EXPECT_EQ(At(19, 15), RGB(30, 30, 30)) << "nearly +X: floored at 0.3 of the colour";
}

}  // namespace
}  // namespace selkirn::testrender
