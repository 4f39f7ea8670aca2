// The camera symbol: the axis from the eye through its middle to the base
// centre, the edges from the eye to two base corners and the base frame,
// drawn with the XOR pen into the three orthographic views around the eye
// (eye fixed) or around the look-at point (look-at point fixed).
//
// Index:
//   [SECTION] Placement and the XOR drawing in one view
//   [SECTION] The two families
//   [SECTION] Bounds
#include "camera/view_cone.h"

#include <algorithm>

#include "camera/view_cone_edit.h"
#include "geometry/rotation.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/state_reset.h"
#include "views/view_mapping.h"

namespace selkirn {

float ConeExtentMaxX = 0, ConeExtentMaxY = 0, ConeExtentMaxZ = 0;
float ConeExtentMinX = 0, ConeExtentMinY = 0, ConeExtentMinZ = 0;
platform::Table<Point3, kLastViewConePoint + 1> ViewConeWorld;
namespace {
// Per view (1 top, 2 front, 3 side): whether the symbol stands on the view's
// drawing as it was after its clear number `clears`.
struct SymbolOnView {
  uint64_t clears = 0;
  bool drawn = false;
};
platform::Table<SymbolOnView, 4> g_symbolOn;
}  // namespace
SELKIRN_STATE(ConeExtentMaxX, ConeExtentMaxY, ConeExtentMaxZ, ConeExtentMinX, ConeExtentMinY, ConeExtentMinZ,
              ViewConeWorld, g_symbolOn);

//-----------------------------------------------------------------------------
// [SECTION] Placement and the XOR drawing in one view
//-----------------------------------------------------------------------------

namespace {

constexpr platform::Color kConeLine = platform::RGB(0, 255, 0);
constexpr platform::Color kConeHandle = platform::RGB(0, 224, 0);

// The view turns the model by RotatePointXYZNegated with the projection
// angles (-a, -b, c for camera angles a, b, c), its depth reversed; the
// symbol follows the inverse of that turn, so the view looks along its axis.
// The depth reversal turns the signs of a and b back.
Point3 Turned(Point3 p, double a, double b, double c) {
  RotatePointZYX(p.X, p.Y, p.Z, a, b, c);
  return p;
}

Point3 Scaled(const Point3& p, double s) { return {float(s * p.X), float(s * p.Y), float(s * p.Z)}; }

platform::Table<ScreenPoint, 4>& ScreenTableOf(OrthoView view) {
  return view == OrthoView::Top ? ConeScreenTop : view == OrthoView::Front ? ConeScreenFront : ConeScreenSide;
}

// The symbol in one view around `anchor` (a model point): symbol point k
// stands at w = S * anchor + ViewConeWorld(k) + pan under the view's
// mapping. S takes the place of the zoom; no row position enters.
void DrawSymbolInView(const ViewDescriptor& v, const Point3& anchor) {
  SetViewCentre(v);
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawXorPen;
  const double s = ConeSymbolScale;
  const double pan[3] = {ViewPanX, ViewPanY, ViewPanZ};
  auto at = [&](int k) {
    const Point3& q = ViewConeWorld(k);
    const float wx = float(s * AxisOf(anchor, v.axisX) + AxisOf(q, v.axisX) + pan[v.axisX]);
    const float wy = float(s * AxisOf(anchor, v.axisY) + AxisOf(q, v.axisY) + pan[v.axisY]);
    return ScreenPoint{v.centreX + v.signX * wx, v.centreY + v.signY * wy};
  };
  ScreenPoint p[8];
  for (int k = 1; k <= 7; ++k) p[k] = at(k);
  auto line = [&](int a, int b) { picture.Line(p[a].X, p[a].Y, p[b].X, p[b].Y, kConeLine); };
  line(1, 2);
  line(2, 3);
  for (int k : {1, 2, 3}) picture.Box(p[k].X - 3, p[k].Y - 3, p[k].X + 3, p[k].Y + 3, kConeHandle, true);
  line(1, 4);
  line(1, 6);
  line(4, 5);
  line(5, 6);
  line(6, 7);
  line(7, 4);
  platform::Table<ScreenPoint, 4>& table = ScreenTableOf(v.id);
  for (int k : {1, 2, 3}) table(k) = p[k];
  SymbolOnView& on = g_symbolOn(int(v.id));
  if (on.clears != picture.ClearCount()) on = {picture.ClearCount(), false};
  on.drawn = !on.drawn;  // a second drawing with the XOR pen takes it off
}

// The views a member visits: its own first, then the other two in the
// order top, front, side.
void DrawInViews(OrthoView first, const Point3& anchor, void (*afterFirst)(OrthoView)) {
  DrawSymbolInView(ViewOf(first), anchor);
  afterFirst(first);
  for (int i = 0; i < 3; ++i)
    if (AllViews()[i]->id != first) DrawSymbolInView(*AllViews()[i], anchor);
}

// The front members hand the third angle on as it is, the top and side
// members with its sign turned.
float ThirdAngleFor(OrthoView member, float a) { return member == OrthoView::Front ? a : -a; }

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] The two families
//-----------------------------------------------------------------------------

namespace {

// Eye fixed: the look-at point lies at point 3 turned by the camera angles;
// point 1 stands at the eye as stored, points 2..7 scaled and turned.
void DrawEyeFixed(OrthoView first) {
  const double a = CameraAngle1, b = CameraAngle2, c = CameraAngle3;
  const Point3 target = Turned(ViewCone(3), a, b, c);
  LookAtX = EyeX + target.X, LookAtY = EyeY + target.Y, LookAtZ = EyeZ + target.Z;
  ViewConeWorld(1) = ViewCone(1);
  for (int k = 2; k <= 7; ++k) ViewConeWorld(k) = Turned(Scaled(ViewCone(k), ConeSymbolScale), a, b, c);
  DrawInViews(first, {EyeX, EyeY, EyeZ}, [](OrthoView member) {
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy2 = CameraAngle2;
    CameraAngleCopy3 = ThirdAngleFor(member, CameraAngle3);
    CameraAngle1 = -ViewAngleX;
    CameraAngle2 = -ViewAngleY;
    CameraAngle3 = ViewAngleZ;
  });
}

// Look-at point fixed: the eye is the look-at point plus point 1 turned by
// the copy angles, the third as this member hands it to the camera and the
// view; the symbol stands with its base centre on the look-at point; the
// camera and projection angles follow the copies.
void DrawTargetFixed(OrthoView first) {
  const double a = CameraAngleCopy1, b = CameraAngleCopy2, c = ThirdAngleFor(first, CameraAngleCopy3);
  const Point3 eye = Turned(ViewCone(1), a, b, c);
  EyeX = LookAtX + eye.X, EyeY = LookAtY + eye.Y, EyeZ = LookAtZ + eye.Z;
  for (int k : {1, 2, 4, 5, 6, 7}) ViewConeWorld(k) = Turned(Scaled(ViewCone(k), ConeSymbolScale), a, b, c);
  ViewConeWorld(3) = {0, 0, 0};
  DrawInViews(first, {LookAtX, LookAtY, LookAtZ}, [](OrthoView member) {
    CameraAngle1 = CameraAngleCopy1;
    CameraAngle2 = CameraAngleCopy2;
    CameraAngle3 = ThirdAngleFor(member, CameraAngleCopy3);
    ViewAngleX = -CameraAngleCopy1;
    ViewAngleY = -CameraAngleCopy2;
    ViewAngleZ = CameraAngle3;
  });
}

}  // namespace

void DrawViewConeEyeFixedTop() { DrawEyeFixed(OrthoView::Top); }
void DrawViewConeEyeFixedFront() { DrawEyeFixed(OrthoView::Front); }
void DrawViewConeEyeFixedSide() { DrawEyeFixed(OrthoView::Side); }
void DrawViewConeTargetFixedTop() { DrawTargetFixed(OrthoView::Top); }
void DrawViewConeTargetFixedFront() { DrawTargetFixed(OrthoView::Front); }
void DrawViewConeTargetFixedSide() { DrawTargetFixed(OrthoView::Side); }

void DrawViewConeOf(OrthoView view, bool targetFixed) {
  switch (view) {
    case OrthoView::Top: targetFixed ? DrawViewConeTargetFixedTop() : DrawViewConeEyeFixedTop(); break;
    case OrthoView::Front: targetFixed ? DrawViewConeTargetFixedFront() : DrawViewConeEyeFixedFront(); break;
    case OrthoView::Side: targetFixed ? DrawViewConeTargetFixedSide() : DrawViewConeEyeFixedSide(); break;
  }
}

void SetCameraRoll(OrthoView member, float roll) {
  ViewAngleZ = roll;
  CameraAngle3 = roll;
  CameraAngleCopy3 = 0.0f + ThirdAngleFor(member, roll);  // no negative zero
}

//-----------------------------------------------------------------------------
// [SECTION] Bounds
//-----------------------------------------------------------------------------

bool ViewConeOnViews() {
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
    const SymbolOnView& on = g_symbolOn(int(v->id));
    if (on.drawn && on.clears == v->Picture().ClearCount()) return true;
  }
  return false;
}

void ComputeViewConeBounds() {
  for (int k = 1; k <= 7; ++k) {
    const Point3& p = ViewConeWorld(k);
    const float x = EyeX + p.X, y = EyeY + p.Y, z = EyeZ + p.Z;
    if (k == 1) {
      ConeExtentMaxX = ConeExtentMinX = x;
      ConeExtentMaxY = ConeExtentMinY = y;
      ConeExtentMaxZ = ConeExtentMinZ = z;
      continue;
    }
    ConeExtentMaxX = std::max(ConeExtentMaxX, x), ConeExtentMinX = std::min(ConeExtentMinX, x);
    ConeExtentMaxY = std::max(ConeExtentMaxY, y), ConeExtentMinY = std::min(ConeExtentMinY, y);
    ConeExtentMaxZ = std::max(ConeExtentMaxZ, z), ConeExtentMinZ = std::min(ConeExtentMinZ, z);
  }
}

}  // namespace selkirn
