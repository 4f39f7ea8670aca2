// The camera symbol: the axis from the eye through its middle to the
// target, the lines from the eye to two base corners and the base frame,
// drawn with the XOR pen into the three orthographic views around the eye
// (eye form) or around the look-at point (target form).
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

namespace {

// The symbol's points 1 to 7 as the last drawing turned and scaled them,
// relative to the point it was drawn around.
platform::Table<Point3, 8> ViewConeWorld;
SELKIRN_STATE(ConeExtentMaxX, ConeExtentMaxY, ConeExtentMaxZ, ConeExtentMinX, ConeExtentMinY, ConeExtentMinZ,
              ViewConeWorld);

Point3 Turned(Point3 p, double a, double b, double c) {
  RotatePointXYZ(p.X, p.Y, p.Z, a, b, c);
  return p;
}

platform::Table<ScreenPoint, 4>& ScreenRecordsOf(OrthoView view) {
  return view == OrthoView::Top ? ConeScreenTop : view == OrthoView::Front ? ConeScreenFront : ConeScreenSide;
}

// The symbol in one view: `anchor` is the model point the symbol stands
// around, the turned points are pixel offsets from it along the view's axes.
void DrawSymbolInView(const ViewDescriptor& v, const Point3& anchor) {
  SetViewCentre(v);
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawXorPen;
  auto at = [&](const Point3& q) {
    return ScreenPoint{PixelOfModel(v, true, AxisOf(anchor, v.axisX), AxisOf(q, v.axisX)),
                       PixelOfModel(v, false, AxisOf(anchor, v.axisY), AxisOf(q, v.axisY))};
  };
  ScreenPoint s[8];
  for (int i = 1; i <= 7; ++i) s[i] = at(ViewConeWorld(i));
  const platform::Color green = platform::RGB(0, 255, 0), handle = platform::RGB(0, 224, 0);
  auto line = [&](int a, int b) { picture.Line(s[a].X, s[a].Y, s[b].X, s[b].Y, green); };
  line(1, 2);
  line(2, 3);
  for (int i : {1, 2, 3}) picture.Box(s[i].X - 3, s[i].Y - 3, s[i].X + 3, s[i].Y + 3, handle, true);
  line(1, 4);
  line(1, 6);
  line(4, 5);
  line(5, 6);
  line(6, 7);
  line(7, 4);
  platform::Table<ScreenPoint, 4>& records = ScreenRecordsOf(v.id);
  for (int i : {1, 2, 3}) records(i) = s[i];
}

// Points `from`..7 scaled by ConeSymbolScale and turned by the angles; the
// points before `from` as stored.
void TurnSymbol(int from, double a, double b, double c) {
  for (int i = 1; i <= 7; ++i) {
    const Point3& p = ViewCone(i);
    ViewConeWorld(i) =
        i < from ? p : Turned({ConeSymbolScale * p.X, ConeSymbolScale * p.Y, ConeSymbolScale * p.Z}, a, b, c);
  }
}

// The symbol around `anchor` in the first view, then the angle hand-over,
// then the other two views.
void DrawInAllViews(OrthoView first, const Point3& anchor, void (*handOver)()) {
  DrawSymbolInView(ViewOf(first), anchor);
  handOver();
  for (int i = 0; i < 3; ++i)
    if (AllViews()[i]->id != first) DrawSymbolInView(*AllViews()[i], anchor);
}

// Eye form: the look-at point from the camera angles, the symbol around the
// eye; after the first view the angles are handed to the copies.
void DrawEyeForm(OrthoView first) {
  const double a = CameraAngle1, b = CameraAngle2, c = CameraAngle3;
  const Point3 target = Turned(ViewCone(3), a, b, c);
  LookAtX = EyeX + target.X, LookAtY = EyeY + target.Y, LookAtZ = EyeZ + target.Z;
  TurnSymbol(2, a, b, c);
  DrawInAllViews(first, {EyeX, EyeY, EyeZ}, [] {
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy2 = CameraAngle2;
    CameraAngleCopy3 = -CameraAngle3;
    CameraAngle1 = -ViewAngleX;
    CameraAngle2 = -ViewAngleY;
    CameraAngle3 = ViewAngleZ;
  });
}

// Target form: the eye from the look-at point and the copied angles, the
// symbol around the look-at point; after the first view the copies become
// the camera and projection angles.
void DrawTargetForm(OrthoView first) {
  const double a = CameraAngleCopy1, b = CameraAngleCopy2, c = CameraAngleCopy3;
  const Point3 eye = Turned(ViewCone(1), a, b, c);
  EyeX = LookAtX + eye.X, EyeY = LookAtY + eye.Y, EyeZ = LookAtZ + eye.Z;
  TurnSymbol(1, a, b, c);
  DrawInAllViews(first, {LookAtX, LookAtY, LookAtZ}, [] {
    CameraAngle1 = CameraAngleCopy1;
    CameraAngle2 = CameraAngleCopy2;
    CameraAngle3 = -CameraAngleCopy3;
    ViewAngleX = -CameraAngleCopy1;
    ViewAngleY = -CameraAngleCopy2;
    ViewAngleZ = -CameraAngleCopy3;
  });
}

}  // namespace

void DrawViewConeEyeFixedTop() { DrawEyeForm(OrthoView::Top); }
void DrawViewConeEyeFixedFront() { DrawEyeForm(OrthoView::Front); }
void DrawViewConeEyeFixedSide() { DrawEyeForm(OrthoView::Side); }
void DrawViewConeTargetFixedTop() { DrawTargetForm(OrthoView::Top); }
void DrawViewConeTargetFixedFront() { DrawTargetForm(OrthoView::Front); }
void DrawViewConeTargetFixedSide() { DrawTargetForm(OrthoView::Side); }

void ComputeViewConeBounds() {
  const Point3& first = ViewConeWorld(1);
  ConeExtentMaxX = ConeExtentMinX = first.X;
  ConeExtentMaxY = ConeExtentMinY = first.Y;
  ConeExtentMaxZ = ConeExtentMinZ = first.Z;
  for (int i = 2; i <= 7; ++i) {
    const Point3& p = ViewConeWorld(i);
    const float x = EyeX + p.X, y = EyeY + p.Y, z = EyeZ + p.Z;
    ConeExtentMaxX = std::max(ConeExtentMaxX, x), ConeExtentMinX = std::min(ConeExtentMinX, x);
    ConeExtentMaxY = std::max(ConeExtentMaxY, y), ConeExtentMinY = std::min(ConeExtentMinY, y);
    ConeExtentMaxZ = std::max(ConeExtentMaxZ, z), ConeExtentMinZ = std::min(ConeExtentMinZ, z);
  }
}

}  // namespace selkirn
