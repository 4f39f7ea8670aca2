// Stand-in of the front view's coarse sphere and cylinder templates until
// the primitives are built: the rings about the Z axis, their drawing in
// Form1.Picture2 and the handle pick.
#include <cmath>

#include "bezier_edit/sphere_cylinder.h"
#include "creation/template_plane.h"
#include "views/form1.h"

namespace selkirn {
namespace {

constexpr int kRings = 7;
constexpr int kRingPoints = 13;
constexpr int kMiddleRing = 4;
constexpr double kDegree = 3.14159265358979323846 / 180;

// Point j of a ring about Z at depth z: 30 (j - 1) degrees from the -X
// side through +Y.
Point3 AroundZ(double radius, int j, double z) {
  const double a = 30 * (j - 1) * kDegree;
  return {float(-radius * std::cos(a)), float(radius * std::sin(a)), float(z)};
}

ScreenPoint FrontScreen(int i, int j) {
  const Point3 c = PrimitiveTemplate(0, 0);
  const Point3 o = i == 0 && j == 0 ? Point3{} : PrimitiveTemplate(i, j);
  return TemplateScreen(FrontView(), {c.X + o.X, c.Y + o.Y, c.Z + o.Z});
}

void FrontSegment(int i1, int j1, int i2, int j2) {
  const ScreenPoint a = FrontScreen(i1, j1), b = FrontScreen(i2, j2);
  Form1.Picture2.Line(a.X, a.Y, b.X, b.Y, platform::RGB(0, 255, 0));
}

// The middle ring in green (the sphere also its two diameters), the centre
// box filled and the boxes of points 4 and 7 outlined, in the picture's pen.
void DrawMiddleRing(bool diameters) {
  for (int j = 1; j < kRingPoints; ++j) FrontSegment(kMiddleRing, j, kMiddleRing, j + 1);
  if (diameters) {
    FrontSegment(kMiddleRing, 1, kMiddleRing, 7);
    FrontSegment(kMiddleRing, 4, kMiddleRing, 10);
  }
  DrawHandleBox(Form1.Picture2, FrontScreen(0, 0), true);
  DrawHandleBox(Form1.Picture2, FrontScreen(kMiddleRing, 4), false);
  DrawHandleBox(Form1.Picture2, FrontScreen(kMiddleRing, 7), false);
}

}  // namespace

void BuildSphereTemplateCoarseFront(float r) {
  for (int i = 1; i <= kRings; ++i) {
    const double polar = 30 * (i - 1) * kDegree;
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundZ(r * std::sin(polar), j, r * std::cos(polar));
  }
}

void BuildCylinderTemplateCoarseFront(float r, float h) {
  for (int i = 1; i <= kRings; ++i)
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundZ(r, j, h * (i - 1) / 6.0);
}

void DrawSphereTemplateCoarseFront() { DrawMiddleRing(true); }
void DrawCylinderTemplateHandlesFront() { DrawMiddleRing(false); }

void PickTemplateHandleCoarseFront(float x, float y, float, int16_t& handle) {
  SetViewCentre(FrontView());
  Form1.Picture2.DrawMode = platform::DrawXorPen;
  handle = 9;
  for (int16_t h : {int16_t(0), int16_t(4), int16_t(7)}) {
    if (NearScreenPoint(FrontScreen(h == 0 ? 0 : kMiddleRing, h), x, y, 1.9f)) {
      handle = h;
      return;
    }
  }
}

}  // namespace selkirn
