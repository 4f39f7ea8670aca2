// Editing the camera through its symbol (mode 15) in any orthographic view:
// a left press picks the eye, the axis point or the base centre; dragging
// turns the camera about the view's own axis and stretches it about the
// opposite end, moves the eye with the axis point, or with Shift widens or
// narrows the cone's base. A right press turns the symbol off.
//
// The symbol is drawn whole with the XOR pen by the camera's drawers, eye
// fixed or look-at point fixed; every step erases it in the form it stands
// in and draws it anew. Each view keeps its pair of edit states: the first
// the handle its last press took, the second the form it last drew in. The
// views measure the directions a drag turns by in their own ways.
#include <array>
#include <cmath>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "interaction/top_view_blocks.h"
#include "model/tables.h"

namespace selkirn {
namespace {

constexpr double kDegree = 0.017453292519943278;  // radians per degree

// The direction, in degrees, of the screen vector (y down) from the fixed
// end to the mouse; `opposite` (the turn about the look-at point) takes the
// vector from the mouse to it.
using ConeDirection = double (*)(double dx, double dy, bool opposite);

// The top and side views' bearing, counter-clockwise from up.
double BearingDirection(double dx, double dy, bool opposite) {
  return opposite ? ScreenBearing(-dx, -dy, 270) : ScreenBearing(dx, dy);
}

// The front view's direction, counter-clockwise from +x as the screen shows
// it (up is 90). The rules run in order, a later match overriding.
double FrontDirection(double dx, double dy, bool opposite) {
  const double turn = opposite ? 180 : 0;
  double a = 0;
  if (dx > 0 && dy < 0) a = std::atan(-dy / dx) / kDegree + turn;
  if (dx < 0 && dy < 0) a = std::atan(dx / dy) / kDegree + 90 + turn;
  if (dx < 0 && dy > 0) a = std::atan(dy / -dx) / kDegree + 180 - turn;
  if (dx > 0 && dy > 0) a = std::atan(dx / dy) / kDegree + 270 - turn;
  if (dx == 0) a = (dy <= 0) != opposite ? 90 : 270;
  if (dy == 0) a = (dx <= 0) != opposite ? 180 : 0;
  return a;
}

// What the camera edit differs in from view to view.
struct ConeEditView {
  OrthoView id;
  int16_t& first;   // handle of the last press: 1 eye, 2 axis point, 3 base centre
  int16_t& second;  // the form the view last drew in: 1 look-at point fixed
  platform::Table<ScreenPoint, 4>& screen;
  int8_t turnAxis;  // the camera angle a drag turns: 0 about X, 1 about Y, 2 about Z
  ConeDirection direction;
  bool turnsWithoutLength;  // a step from or onto the fixed end still turns, unstretched
};

ConeEditView ConeEditOf(OrthoView view) {
  switch (view) {
    case OrthoView::Front:
      return {view, ConeEditState3, ConeEditState4, ConeScreenFront, 2, FrontDirection, true};
    case OrthoView::Side:
      return {view, ConeEditState5, ConeEditState6, ConeScreenSide, 0, BearingDirection, false};
    default:
      return {OrthoView::Top, ConeEditState1, ConeEditState2, ConeScreenTop, 1, BearingDirection, false};
  }
}

float& CameraAngleOn(int8_t axis) { return axis == 0 ? CameraAngle1 : axis == 1 ? CameraAngle2 : CameraAngle3; }
float& CopyAngleOn(int8_t axis) {
  return axis == 0 ? CameraAngleCopy1 : axis == 1 ? CameraAngleCopy2 : CameraAngleCopy3;
}
// The projection angle of a camera angle: -angle about X and Y, +angle about Z.
void SetViewAngleOn(int8_t axis, float camera) {
  (axis == 0 ? ViewAngleX : axis == 1 ? ViewAngleY : ViewAngleZ) = axis == 2 ? camera : -camera;
}
float& EyeOn(int8_t axis) { return axis == 0 ? EyeX : axis == 1 ? EyeY : EyeZ; }

enum class ConeForm : int8_t { None, Eye, Target };

using ConePoints = std::array<Point3, 7>;

// The seven points of the symbol from the current length and base: eye
// layout (eye at the origin) or look-at layout (base centre at the origin).
ConePoints ConeLayout(ConeForm form) {
  const double F = ProjectionDistance, W = ConeWidth, H = ConeHeight;
  const double base = form == ConeForm::Eye ? -F : 0;  // z of the base
  const double eye = form == ConeForm::Eye ? 0 : F;
  return {Point3{0, 0, float(eye)},
          {0, 0, float((eye + base) / 2)},
          {0, 0, float(base)},
          {float(-W / 2), float(H / 2), float(base)},
          {float(W / 2), float(H / 2), float(base)},
          {float(W / 2), float(-H / 2), float(base)},
          {float(-W / 2), float(-H / 2), float(base)}};
}

void RebuildViewCone(ConeForm form) {
  const ConePoints points = ConeLayout(form);
  for (int32_t i = 1; i <= 7; ++i) ViewCone(i) = points[size_t(i - 1)];
}

// The rebuild would move a point of the symbol as it stands: the start's
// symbol, for one, keeps its first base corner a tenth off.
bool RebuildMovesCone(ConeForm form) {
  const ConePoints points = ConeLayout(form);
  for (int32_t i = 1; i <= 7; ++i)
    if (!SamePoint(ViewCone(i), points[size_t(i - 1)])) return true;
  return false;
}

void DrawCone(OrthoView view, ConeForm form) {
  if (form != ConeForm::None) DrawViewConeOf(view, form == ConeForm::Target);
}

// Strictly within 3 pixels on both axes: the handle boxes' own extent.
bool OnHandle(const ScreenPoint& s, float x, float y) {
  return s.X - 3 < x && x < s.X + 3 && s.Y - 3 < y && y < s.Y + 3;
}

// Erases a symbol last drawn from another view; the angle sets follow the
// form it was drawn in.
void TakeOverFromOtherView() {
  const ConeEditView other = ConeEditOf(OrthoView(ConeView));
  if (other.second == 1) {
    DrawViewConeOf(other.id, true);
    CameraAngle1 = CameraAngleCopy1;
    CameraAngle2 = CameraAngleCopy2;
    CameraAngle3 = CameraAngleCopy3;
  } else {
    DrawViewConeOf(other.id, false);
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy2 = CameraAngle2;
    CameraAngleCopy3 = CameraAngle3;
  }
}

// Shows the symbol in the given form, wherever it stood before; a switch
// to the look-at form takes over the camera angles the view turns (the top
// view only its own, the front and side views all three). A symbol the
// rebuild changes is taken away in its old points first, or the XOR pen
// would leave the difference of the two on the views.
void SwitchForm(const ConeEditView& c, ConeForm& drawn, ConeForm to) {
  const bool redraw = drawn != ConeForm::None && (drawn != to || RebuildMovesCone(to));
  if (redraw) DrawCone(c.id, drawn);
  RebuildViewCone(to);
  if (to == ConeForm::Target) {
    if (c.id == OrthoView::Top) {
      CameraAngleCopy2 = CameraAngle2;
    } else {
      CameraAngleCopy1 = CameraAngle1;
      CameraAngleCopy2 = CameraAngle2;
      CameraAngleCopy3 = CameraAngle3;
    }
  }
  if (redraw || drawn == ConeForm::None) DrawCone(c.id, to);
  drawn = to;
}

double Length(double ux, double uy) { return std::sqrt(ux * ux + uy * uy); }

// Multiplies the sizes by L1 / L0.
void StretchCone(double l0, double l1, bool withLength) {
  const double ratio = l1 / l0;
  if (withLength) ProjectionDistance *= ratio;
  ConeWidth *= ratio;
  ConeHeight *= ratio;
}

// The base may widen to twice the length and narrow to a fifth of it; its
// height is not held.
void HoldConeWidth() {
  if (ConeWidth > 2 * ProjectionDistance) ConeWidth = 2 * ProjectionDistance;
  if (ConeWidth < 0.2 * ProjectionDistance) ConeWidth = 0.2 * ProjectionDistance;
}

}  // namespace

double ScreenBearing(double ux, double uy, double zeroGives) {
  if (ux == 0 && uy == 0) return zeroGives;
  if (ux == 0) return uy < 0 ? 0 : 180;
  if (uy == 0) return ux < 0 ? 90 : 270;
  if (ux < 0 && uy < 0) return std::atan(ux / uy) / kDegree;
  if (ux < 0) return 90 + std::atan(uy / -ux) / kDegree;
  if (uy > 0) return 180 + std::atan(ux / uy) / kDegree;
  return 270 + std::atan(-uy / ux) / kDegree;
}

float WrapCameraAngle(float a) {
  if (a >= -360 && a <= 360) return a;
  return float(std::fmod(std::nearbyint(double(a)), 360.0));
}

void CameraPickHandle(ViewEditState& e, float x, float y) {
  const ConeEditView c = ConeEditOf(e.view.id);
  e.dragLastX = x;
  e.dragLastY = y;
  // The form the symbol stands in on screen now, as this view drew it.
  ConeForm drawn = c.second == 1 ? ConeForm::Target : ConeForm::Eye;
  if (ConeView != int16_t(c.id) && ConeView >= 1 && ConeView <= 3) {
    TakeOverFromOtherView();
    drawn = ConeForm::None;
  }
  if (OnHandle(c.screen(1), x, y)) {
    SwitchForm(c, drawn, ConeForm::Target);
    c.first = 1;
  }
  if (OnHandle(c.screen(2), x, y)) c.first = 2;
  if (OnHandle(c.screen(3), x, y)) c.first = 3;
  if (c.first == 2 || c.first == 3) {
    SwitchForm(c, drawn, ConeForm::Eye);
  } else if (drawn == ConeForm::None) {
    // Taken over with the eye picked last: the drag keeps the look-at point.
    SwitchForm(c, drawn, ConeForm::Target);
  }
  c.second = c.first;
  ConeView = int16_t(c.id);
}

// The press that ends the mode drew no rubber box, so neither its drag nor
// its release may draw or erase one.
void CameraSymbolOff(ViewEditState&) {
  EndViewConeMode();
  if (EditMode == ModeIdle) InputState = 0;
}

void CameraDrag(ViewEditState& e, float x, float y) {
  const ConeEditView c = ConeEditOf(e.view.id);
  const ViewDescriptor& v = e.view;
  e.cursorX = x;
  e.cursorY = y;
  const double px = e.dragLastX, py = e.dragLastY;
  const ScreenPoint s1 = c.screen(1), s2 = c.screen(2), s3 = c.screen(3);
  const bool shift = ShiftHeld == 1;
  const int8_t k = c.turnAxis;
  if (c.first == 3 || c.first == 1) {
    const bool aboutEye = c.first == 3;
    const ScreenPoint& fixed = aboutEye ? s1 : s3;
    const double l0 = Length(px - fixed.X, py - fixed.Y), l1 = Length(x - fixed.X, y - fixed.Y);
    const bool stretches = l0 != 0 && l1 != 0;  // a step from or onto the fixed end has no ratio
    if (stretches || (c.turnsWithoutLength && !shift)) {
      const ConeForm form = aboutEye ? ConeForm::Eye : ConeForm::Target;
      if (aboutEye) ViewCone(1) = {0, 0, 0};
      DrawCone(c.id, form);
      if (!shift) {
        // About the eye the camera angle turns, about the look-at point the
        // copy the look-at form is drawn with; the other follows.
        const float turned = aboutEye ? CameraAngleOn(k) : CopyAngleOn(k);
        const double change = c.direction(x - fixed.X, y - fixed.Y, !aboutEye) -
                              c.direction(px - fixed.X, py - fixed.Y, !aboutEye);
        const float a = WrapCameraAngle(float(turned + change));
        CameraAngleOn(k) = CopyAngleOn(k) = a;
        SetViewAngleOn(k, a);
      }
      if (stretches) StretchCone(l0, l1, !shift);
      if (shift) HoldConeWidth();
      RebuildViewCone(form);
      DrawCone(c.id, form);
    }
  } else if (c.first == 2 && !shift && ConeSymbolScale != 0) {
    ViewCone(1) = {0, 0, 0};
    DrawCone(c.id, ConeForm::Eye);
    // The eye follows the axis point along the two axes the view shows.
    EyeOn(v.axisX) += v.signX * (x - s2.X) / ConeSymbolScale;
    EyeOn(v.axisY) += v.signY * (y - s2.Y) / ConeSymbolScale;
    RebuildViewCone(ConeForm::Eye);
    DrawCone(c.id, ConeForm::Eye);
  }
  e.dragLastX = x;
  e.dragLastY = y;
}

}  // namespace selkirn
