// Stand-in of the Bezier sphere and cylinder of the top view until the
// primitive makers are built: the coarse template, its drawing and pick, and
// makers that append the node and its member rings, as many as the
// divisions ask, with a net through them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "bezier_edit/ring_solid.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "creation/template_plane.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/form1.h"

namespace selkirn {

platform::Table2<Point3, kLastTemplateRing + 1, kLastTemplateColumn + 1> PrimitiveTemplate;
SELKIRN_STATE(PrimitiveTemplate);

namespace {

constexpr int kRings = 7;
constexpr int kRingPoints = 13;
constexpr int kMiddleRing = 4;
constexpr float kHandleTolerance = 1.9f;

// cos and sin of k * 30 degrees with the factors 0.866025 and 0.5.
double Cos30(int k) {
  static const double c[12] = {1, 0.866025, 0.5, 0, -0.5, -0.866025, -1, -0.866025, -0.5, 0, 0.5, 0.866025};
  return c[((k % 12) + 12) % 12];
}
double Sin30(int k) { return Cos30(k - 3); }

// Column j lies at 30 (j - 1) degrees: columns 1, 4, 7, 10 on the -X, -Z,
// +X and +Z sides of the centre.
Point3 AroundY(double radius, int j, double y) {
  return {static_cast<float>(-radius * Cos30(j - 1)), static_cast<float>(y),
          static_cast<float>(-radius * Sin30(j - 1))};
}

ScreenPoint TemplatePointScreen(int i, int j) {
  const Point3 c = PrimitiveTemplate(0, 0);
  const Point3 o = i == 0 && j == 0 ? Point3{} : PrimitiveTemplate(i, j);
  return TemplateScreen(TopView(), {c.X + o.X, c.Y + o.Y, c.Z + o.Z});
}

void DrawTemplateSegment(int i1, int j1, int i2, int j2) {
  const ScreenPoint a = TemplatePointScreen(i1, j1), b = TemplatePointScreen(i2, j2);
  Form1.Picture1.Line(a.X, a.Y, b.X, b.Y, platform::RGB(0, 255, 0));
}

void DrawMiddleRingAndHandles(bool diameters) {
  for (int j = 1; j < kRingPoints; ++j) DrawTemplateSegment(kMiddleRing, j, kMiddleRing, j + 1);
  if (diameters) {
    DrawTemplateSegment(kMiddleRing, 1, kMiddleRing, 7);
    DrawTemplateSegment(kMiddleRing, 4, kMiddleRing, 10);
  }
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(0, 0), true);
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(kMiddleRing, 4), false);
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(kMiddleRing, 7), false);
}

// The divisions around: each ring has that many points and a closing copy.
int Divisions() { return std::clamp<int>(PrimitiveDivisions, 4, 48); }

// Point j of a ring of the given radius at height y: j - 1 steps of
// 360 / n degrees from the -X side, as the template's columns run.
Point3 RingPoint(double radius, int j, double y) {
  const double a = (j - 1) * 2 * 3.14159265358979323846 / Divisions();
  return {static_cast<float>(-radius * std::cos(a)), static_cast<float>(y), static_cast<float>(-radius * std::sin(a))};
}

bool MakeRingSolid(const char* nodeName, const char* memberName, float nodeKind, Colour3 colour, int rings,
                   const std::function<Point3(int32_t, int32_t)>& point) {
  if (!RowsFit(rings + 1) || !NextSolidNumberFits() || !GridHasRoomFor(3 * rings - 2)) return false;
  const float s = GiveOutSolidNumber();
  AppendRingSolid({nodeName, nullptr, kKindBezierSolid, nodeKind, memberName, colour}, s, rings, Divisions() + 1,
                  point);
  return true;
}

}  // namespace

void BuildSphereTemplateCoarseTop(float r) {
  for (int i = 1; i <= kRings; ++i) {
    const double ringRadius = r * Sin30(i - 1), y = r * Cos30(i - 1);
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundY(ringRadius, j, y);
  }
}

void BuildCylinderTemplateCoarseTop(float r, float h) {
  for (int i = 1; i <= kRings; ++i) {
    const double y = h * (i - 1) / 6.0;
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundY(r, j, y);
  }
}

void DrawSphereTemplateCoarseTop() { DrawMiddleRingAndHandles(true); }
void DrawCylinderTemplateHandlesTop() { DrawMiddleRingAndHandles(false); }

void PickTemplateHandleCoarseTop(float x, float, float y, int16_t& handle) {
  SetViewCentre(TopView());
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  handle = 9;
  for (int16_t h : {int16_t(0), int16_t(4), int16_t(7)}) {
    const ScreenPoint s = TemplatePointScreen(h == 0 ? 0 : kMiddleRing, h);
    if (NearScreenPoint(s, x, y, kHandleTolerance)) {
      handle = h;
      return;
    }
  }
}

// Rings from pole to pole at steps of 360 / n degrees: n / 2 + 1 of them.
bool MakeBezierSphereArcs(int16_t) {
  const int n = Divisions();
  const double r = TemplateRadius;
  return MakeRingSolid("ベジェ球体", "kyuu", KindBezierSphereNode, {180, 180, 180}, n / 2 + 1,
                       [n, r](int32_t i, int32_t j) {
                         const double polar = (i - 1) * 2 * 3.14159265358979323846 / n;
                         return RingPoint(r * std::sin(polar), j, r * std::cos(polar));
                       });
}

// Rings at the height steps of CylinderHeight / CylinderHeightDivisions.
bool MakeBezierCylinder(int16_t) {
  const int steps = std::clamp<int>(CylinderHeightDivisions, 1, 60);
  const double r = TemplateRadius, h = CylinderHeight;
  return MakeRingSolid("ベジェ円柱", "entyu", KindBezierCylinderNode,
                       {float(SolidColourR), float(SolidColourG), float(SolidColourB)}, steps + 1,
                       [steps, r, h](int32_t i, int32_t j) { return RingPoint(r, j, h * (i - 1) / steps); });
}

}  // namespace selkirn
