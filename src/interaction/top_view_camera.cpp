// Editing the camera through its symbol (mode 15) in the top and front
// views: a left press picks the eye, the middle of the axis or the target;
// dragging turns and stretches the camera about the opposite end, moves it
// whole, or with Shift widens or narrows the cone's base. A right press
// turns the symbol off.
//
// Each view turns the camera about the axis it looks along (the top view
// the second camera angle, the front view the third) and measures its
// directions in its own way; a descriptor holds what differs.
//
// The symbol is drawn whole with the XOR pen by the camera's drawers, in
// the eye form (eye fixed) or the target form (look-at point fixed); every
// step erases it in the form it stands in and draws it anew.
#include <cmath>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "interaction/top_view_blocks.h"
#include "model/tables.h"

namespace selkirn {
namespace {

constexpr double kDegree = 0.017453292519943278;  // radians per degree

enum class ConeForm : int8_t { None, Eye, Target };

// The seven points of the symbol from the current length and base.
void RebuildViewCone(ConeForm form) {
  const double F = ProjectionDistance, W = ConeWidth, H = ConeHeight;
  const double base = form == ConeForm::Eye ? -F : 0;  // z of the base
  const double eye = form == ConeForm::Eye ? 0 : F;
  ViewCone(1) = {0, 0, float(eye)};
  ViewCone(2) = {0, 0, float((eye + base) / 2)};
  ViewCone(3) = {0, 0, float(base)};
  ViewCone(4) = {float(-W / 2), float(H / 2), float(base)};
  ViewCone(5) = {float(W / 2), float(H / 2), float(base)};
  ViewCone(6) = {float(W / 2), float(-H / 2), float(base)};
  ViewCone(7) = {float(-W / 2), float(-H / 2), float(base)};
}

// The front view's direction of a screen vector (y down): counter-clockwise
// from +x as the screen shows it, up is 90; the opposite vector's when
// `opposite`. The rules run in order, a later match overriding.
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

// The top view's bearing of the vector from the pivot to the mouse; about
// the target it runs from the mouse to the target.
double TopDirection(double dx, double dy, bool aboutTarget) {
  return aboutTarget ? ScreenBearing(-dx, -dy, 270) : ScreenBearing(dx, dy);
}

struct ConeViewEdit {
  int16_t code;                   // 1 top, 2 front
  int16_t &pick, &previous;       // this view's pair of ConeEditState
  platform::Table<ScreenPoint, 4>& screen;
  void (*drawEye)();
  void (*drawTarget)();
  float &angle, &angleCopy;       // the camera angle this view turns
  float& viewAngle;               // the projection angle that follows it
  float viewAngleSign;
  double (*direction)(double dx, double dy, bool aboutTarget);
  bool copiesAllAngles;           // an apex pick copies all three angles, not only its own
  bool turnsWithoutLength;        // a step from or onto the fixed end still turns
};

ConeViewEdit& ConeEditOf(const ViewEditState& e) {
  static ConeViewEdit top{1, ConeEditState1, ConeEditState2, ConeScreenTop, DrawViewConeEyeFixedTop,
                          DrawViewConeTargetFixedTop, CameraAngle2, CameraAngleCopy2, ViewAngleY, -1,
                          TopDirection, false, false};
  static ConeViewEdit front{2, ConeEditState3, ConeEditState4, ConeScreenFront, DrawViewConeEyeFixedFront,
                            DrawViewConeTargetFixedFront, CameraAngle3, CameraAngleCopy3, ViewAngleZ, 1,
                            FrontDirection, true, true};
  return e.view.id == OrthoView::Front ? front : top;
}

void DrawCone(const ConeViewEdit& c, ConeForm form) {
  if (form == ConeForm::Eye) c.drawEye();
  if (form == ConeForm::Target) c.drawTarget();
}

// Strictly within 3 pixels on both axes: the handle boxes' own extent.
bool OnHandle(const ScreenPoint& s, float x, float y) {
  return s.X - 3 < x && x < s.X + 3 && s.Y - 3 < y && y < s.Y + 3;
}

// The edit state of the view that drew the symbol last.
int16_t PreviousPickOf(int16_t view) {
  return view == 1 ? ConeEditState2 : view == 2 ? ConeEditState4 : ConeEditState6;
}

// Erases a symbol last drawn from another view; the angle sets follow the
// form it was drawn in.
void TakeOverFromOtherView() {
  if (PreviousPickOf(ConeView) == 1) {
    if (ConeView == 1) DrawViewConeTargetFixedTop();
    if (ConeView == 2) DrawViewConeTargetFixedFront();
    if (ConeView == 3) DrawViewConeTargetFixedSide();
    CameraAngle1 = CameraAngleCopy1;
    CameraAngle2 = CameraAngleCopy2;
    CameraAngle3 = CameraAngleCopy3;
  } else {
    if (ConeView == 1) DrawViewConeEyeFixedTop();
    if (ConeView == 2) DrawViewConeEyeFixedFront();
    if (ConeView == 3) DrawViewConeEyeFixedSide();
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy2 = CameraAngle2;
    CameraAngleCopy3 = CameraAngle3;
  }
}

// Shows the symbol in the target form, wherever it stood before.
void SwitchToTargetForm(const ConeViewEdit& c, ConeForm& drawn) {
  if (drawn == ConeForm::Eye) DrawCone(c, ConeForm::Eye);
  RebuildViewCone(ConeForm::Target);
  if (c.copiesAllAngles) {
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy3 = CameraAngle3;
  }
  CameraAngleCopy2 = CameraAngle2;
  if (drawn != ConeForm::Target) DrawCone(c, ConeForm::Target);
  drawn = ConeForm::Target;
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

// The view's camera angle turned by the change of direction of the mouse
// about the fixed end; the other angle set follows.
void TurnCone(const ConeViewEdit& c, bool aboutEye, const ScreenPoint& fixed, double px, double py, float x,
              float y) {
  const double change = c.direction(x - fixed.X, y - fixed.Y, !aboutEye) -
                        c.direction(px - fixed.X, py - fixed.Y, !aboutEye);
  float& turned = aboutEye ? c.angle : c.angleCopy;
  float& follower = aboutEye ? c.angleCopy : c.angle;
  turned = WrapCameraAngle(float(turned + change));
  c.viewAngle = c.viewAngleSign * turned;
  // The top view's eye drag leaves the copy to the next pick.
  if (!aboutEye || c.code != 1) follower = turned;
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
  const ConeViewEdit& c = ConeEditOf(e);
  e.dragLastX = x;
  e.dragLastY = y;
  // The form the symbol stands in on screen now.
  ConeForm drawn = c.previous == 1 ? ConeForm::Target : ConeForm::Eye;
  if (ConeView >= 1 && ConeView <= 3 && ConeView != c.code) {
    TakeOverFromOtherView();
    drawn = ConeForm::None;
  }
  if (OnHandle(c.screen(1), x, y)) {
    SwitchToTargetForm(c, drawn);
    c.pick = 1;
  }
  if (OnHandle(c.screen(2), x, y)) c.pick = 2;
  if (OnHandle(c.screen(3), x, y)) c.pick = 3;
  if (c.pick == 2 || c.pick == 3) {
    if (drawn == ConeForm::Target) DrawCone(c, ConeForm::Target);
    RebuildViewCone(ConeForm::Eye);
    if (drawn != ConeForm::Eye) DrawCone(c, ConeForm::Eye);
  } else if (drawn == ConeForm::None) {
    // Taken over with the eye picked last, or nothing yet: the symbol shows
    // in the target form, which the drag erases and draws.
    SwitchToTargetForm(c, drawn);
  }
  c.previous = c.pick;
  ConeView = c.code;
}

void CameraSymbolOff(ViewEditState& e) { ToggleViewConeMode(ConeEditOf(e).code); }

void CameraDrag(ViewEditState& e, float x, float y) {
  const ConeViewEdit& c = ConeEditOf(e);
  e.cursorX = x;
  e.cursorY = y;
  const double px = e.dragLastX, py = e.dragLastY;
  const ScreenPoint s1 = c.screen(1), s2 = c.screen(2), s3 = c.screen(3);
  const bool shift = ShiftHeld == 1;
  if (c.pick == 3 || c.pick == 1) {
    const bool aboutEye = c.pick == 3;
    const ScreenPoint& fixed = aboutEye ? s1 : s3;
    const double l0 = Length(px - fixed.X, py - fixed.Y), l1 = Length(x - fixed.X, y - fixed.Y);
    // A step from or onto the fixed end has no ratio: no stretch.
    const bool stretches = l0 != 0 && l1 != 0;
    if (stretches || (c.turnsWithoutLength && !shift)) {
      const ConeForm form = aboutEye ? ConeForm::Eye : ConeForm::Target;
      if (aboutEye) ViewCone(1) = {0, 0, 0};
      DrawCone(c, form);
      if (!shift) TurnCone(c, aboutEye, fixed, px, py, x, y);
      if (stretches) StretchCone(l0, l1, !shift);
      if (shift) HoldConeWidth();
      RebuildViewCone(form);
      DrawCone(c, form);
    }
  } else if (c.pick == 2 && !shift && ConeSymbolScale != 0) {
    // The eye moves with the mouse's offset from the middle of the axis,
    // in model units at the symbol's scale.
    ViewCone(1) = {0, 0, 0};
    DrawCone(c, ConeForm::Eye);
    const ViewDescriptor& v = e.view;
    float* eye[3] = {&EyeX, &EyeY, &EyeZ};
    *eye[v.axisX] += v.signX * (x - s2.X) / ConeSymbolScale;
    *eye[v.axisY] += v.signY * (y - s2.Y) / ConeSymbolScale;
    RebuildViewCone(ConeForm::Eye);
    DrawCone(c, ConeForm::Eye);
  }
  e.dragLastX = x;
  e.dragLastY = y;
}

}  // namespace selkirn
