// The coarse sphere and cylinder templates: builders, previews and the
// handle pick, for the three orthographic views.
//
// Index of this file:
// [SECTION] Factors and placement
// [SECTION] Builders
// [SECTION] Previews
// [SECTION] Handle pick
#include "bezier_edit/primitive_templates.h"

#include "creation/creation_state.h"
#include "creation/template_plane.h"
#include "platform/controls.h"
#include "model/state.h"
#include "platform/state_reset.h"
#include "views/view_state.h"
#include "platform/state_reset.h"

namespace selkirn {

platform::Table2<Point3, kLastTemplateRing + 1, kLastTemplateColumn + 1> PrimitiveTemplate;
SELKIRN_STATE(PrimitiveTemplate);

namespace {

//-----------------------------------------------------------------------------
// [SECTION] Factors and placement
//-----------------------------------------------------------------------------

constexpr int kMiddleRing = 4;
constexpr double kHandleTolerance = 1.2;

// cos and sin of (k - 1) * 30 degrees as the templates write them: 0.866025
// and 0.5, with exact 0 and +-1.
double CosFactor(int k) {
  static const double c[12] = {1, 0.866025, 0.5, 0, -0.5, -0.866025, -1, -0.866025, -0.5, 0, 0.5, 0.866025};
  return c[((k - 1) % 12 + 12) % 12];
}
double SinFactor(int k) { return CosFactor(k - 3); }

// A template point from its coordinate along the view's depth axis and the
// two products a (towards point 1) and b (towards point 4) in the view's
// plane, each rounded to single precision: top (-a, depth, -b), front
// (-a, b, depth), side (depth, b, a).
Point3 PlacedPoint(OrthoView view, double depth, double a, double b) {
  const float d = static_cast<float>(depth), fa = static_cast<float>(a), fb = static_cast<float>(b);
  switch (view) {
    case OrthoView::Top:
      return {-fa, d, -fb};
    case OrthoView::Front:
      return {-fa, fb, d};
    default:
      return {d, fb, fa};
  }
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Builders
//-----------------------------------------------------------------------------

void BuildSphereTemplate(OrthoView view, float r) {
  for (int i = 1; i <= kTemplateRings; ++i) {
    const double depth = r * CosFactor(i), ringRadius = r * SinFactor(i);
    for (int j = 1; j < kTemplateRingPoints; ++j)
      PrimitiveTemplate(i, j) = PlacedPoint(view, depth, ringRadius * CosFactor(j), ringRadius * SinFactor(j));
    PrimitiveTemplate(i, kTemplateRingPoints) = PrimitiveTemplate(i, 1);
  }
}

void BuildCylinderTemplate(OrthoView view, float r, float h) {
  for (int k = 1; k <= kTemplateRings; ++k) {
    const double depth = k == 1 ? 0.0 : k == kTemplateRings ? double(h) : h * (k - 1) / 6.0;
    for (int p = 1; p < kTemplateRingPoints; ++p)
      PrimitiveTemplate(k, p) = PlacedPoint(view, depth, r * CosFactor(p), r * SinFactor(p));
    PrimitiveTemplate(k, kTemplateRingPoints) = PrimitiveTemplate(k, 1);
  }
}

void BuildSphereTemplateCoarseTop(float r) { BuildSphereTemplate(OrthoView::Top, r); }
void BuildSphereTemplateCoarseFront(float r) { BuildSphereTemplate(OrthoView::Front, r); }
void BuildSphereTemplateCoarseSide(float r) { BuildSphereTemplate(OrthoView::Side, r); }
void BuildCylinderTemplateCoarseTop(float r, float h) { BuildCylinderTemplate(OrthoView::Top, r, h); }
void BuildCylinderTemplateCoarseFront(float r, float h) { BuildCylinderTemplate(OrthoView::Front, r, h); }
void BuildCylinderTemplateCoarseSide(float r, float h) { BuildCylinderTemplate(OrthoView::Side, r, h); }

//-----------------------------------------------------------------------------
// [SECTION] Previews
//-----------------------------------------------------------------------------

namespace {

// The pixels of template point (4, j) (j = 0: the centre itself).
ScreenPoint MiddleRingScreen(const ViewDescriptor& v, int j) {
  const Point3 c = PrimitiveTemplate(0, 0);
  const Point3 o = j == 0 ? Point3{} : PrimitiveTemplate(kMiddleRing, j);
  return TemplateScreen(v, {c.X + o.X, c.Y + o.Y, c.Z + o.Z});
}

void MiddleRingLine(const ViewDescriptor& v, int from, int to) {
  const ScreenPoint a = MiddleRingScreen(v, from), b = MiddleRingScreen(v, to);
  v.Picture().Line(a.X, a.Y, b.X, b.Y, platform::RGB(0, 255, 0));
}

// The centre box, the twelve segments of ring 4 with the radius handle boxes
// after segments 4 and 7, and the sphere's two diameters.
void DrawMiddleRing(OrthoView view, bool diameters) {
  const ViewDescriptor& v = ViewOf(view);
  platform::PictureBox& picture = v.Picture();
  DrawHandleBox(picture, MiddleRingScreen(v, 0), true);
  for (int j = 1; j < kTemplateRingPoints; ++j) {
    MiddleRingLine(v, j, j + 1);
    if (j == 4 || j == 7) DrawHandleBox(picture, MiddleRingScreen(v, j), false);
  }
  if (!diameters) return;
  MiddleRingLine(v, 1, 7);
  MiddleRingLine(v, 4, 10);
}

}  // namespace

void DrawSphereTemplate(OrthoView view) {
  SetRowOffset(PrimitiveTemplate(0, 0));
  DrawMiddleRing(view, true);
}
void DrawCylinderTemplateHandles(OrthoView view) { DrawMiddleRing(view, false); }

void DrawSphereTemplateCoarseTop() { DrawSphereTemplate(OrthoView::Top); }
void DrawSphereTemplateCoarseFront() { DrawSphereTemplate(OrthoView::Front); }
void DrawSphereTemplateCoarseSide() { DrawSphereTemplate(OrthoView::Side); }
void DrawCylinderTemplateHandlesTop() { DrawCylinderTemplateHandles(OrthoView::Top); }
void DrawCylinderTemplateHandlesFront() { DrawCylinderTemplateHandles(OrthoView::Front); }
void DrawCylinderTemplateHandlesSide() { DrawCylinderTemplateHandles(OrthoView::Side); }

//-----------------------------------------------------------------------------
// [SECTION] Handle pick
//-----------------------------------------------------------------------------

void PickTemplateHandle(OrthoView view, double x, double y, double z, int16_t& handle) {
  const ViewDescriptor& v = ViewOf(view);
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
  SetRowOffset(PrimitiveTemplate(0, 0));
  const double slots[3] = {x, y, z};
  const double mouseAcross = slots[v.axisX], mouseDown = slots[v.axisY];
  const double pan[3] = {ViewPanX, ViewPanY, ViewPanZ};
  const double offset[3] = {RowOffsetX, RowOffsetY, RowOffsetZ};
  handle = kNoHandle;
  for (int16_t h : {int16_t(0), int16_t(4), int16_t(7)}) {
    const Point3 p = PrimitiveTemplate(kMiddleRing, h);  // (4, 0) is never written: the centre
    double w[3];
    for (int a = 0; a < 3; ++a) w[a] = double(ViewZoom) * AxisOf(p, a) + pan[a] + offset[a];
    const double sx = v.crossX + v.signX * w[v.axisX], sy = v.crossY + v.signY * w[v.axisY];
    if (sx - kHandleTolerance <= mouseAcross && mouseAcross <= sx + kHandleTolerance &&
        sy - kHandleTolerance <= mouseDown && mouseDown <= sy + kHandleTolerance) {
      handle = h;
      return;
    }
  }
}

void PickTemplateHandleCoarseTop(double x, double y, double z, int16_t& handle) {
  PickTemplateHandle(OrthoView::Top, x, y, z, handle);
}
void PickTemplateHandleCoarseFront(double x, double y, double z, int16_t& handle) {
  PickTemplateHandle(OrthoView::Front, x, y, z, handle);
}
void PickTemplateHandleCoarseSide(double x, double y, double z, int16_t& handle) {
  PickTemplateHandle(OrthoView::Side, x, y, z, handle);
}

}  // namespace selkirn
