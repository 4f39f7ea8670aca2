// Editing the camera through its symbol (mode 15): a left press picks the
// eye, the middle of the axis or the target; dragging turns and stretches
// the camera about the opposite end, moves it whole, or with Shift widens
// or narrows the cone's base. A right press turns the symbol off.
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

void DrawConeTop(ConeForm form) {
  if (form == ConeForm::Eye) DrawViewConeEyeFixedTop();
  if (form == ConeForm::Target) DrawViewConeTargetFixedTop();
}

// Strictly within 3 pixels on both axes: the handle boxes' own extent.
bool OnHandle(const ScreenPoint& s, float x, float y) {
  return s.X - 3 < x && x < s.X + 3 && s.Y - 3 < y && y < s.Y + 3;
}

// Erases a symbol last drawn from the front or side view; the angle sets
// follow the form it was drawn in.
void TakeOverFromOtherView() {
  const int16_t lastForm = ConeView == 2 ? ConeEditState4 : ConeEditState6;
  const bool front = ConeView == 2;
  if (lastForm == 1) {
    front ? DrawViewConeTargetFixedFront() : DrawViewConeTargetFixedSide();
    CameraAngle1 = CameraAngleCopy1;
    CameraAngle2 = CameraAngleCopy2;
    CameraAngle3 = CameraAngleCopy3;
  } else {
    front ? DrawViewConeEyeFixedFront() : DrawViewConeEyeFixedSide();
    CameraAngleCopy1 = CameraAngle1;
    CameraAngleCopy2 = CameraAngle2;
    CameraAngleCopy3 = CameraAngle3;
  }
}

// Shows the symbol in the target form, wherever it stood before.
void SwitchToTargetForm(ConeForm& drawn) {
  if (drawn == ConeForm::Eye) DrawConeTop(ConeForm::Eye);
  RebuildViewCone(ConeForm::Target);
  CameraAngleCopy2 = CameraAngle2;
  if (drawn != ConeForm::Target) DrawConeTop(ConeForm::Target);
  drawn = ConeForm::Target;
}

double Length(double ux, double uy) { return std::sqrt(ux * ux + uy * uy); }

// Multiplies the sizes by L1 / L0; a step from or onto the fixed end has
// no ratio and changes nothing.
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
  e.dragLastX = x;
  e.dragLastY = y;
  // The form the symbol stands in on screen now.
  ConeForm drawn = ConeEditState2 == 1 ? ConeForm::Target : ConeForm::Eye;
  if (ConeView == 2 || ConeView == 3) {
    TakeOverFromOtherView();
    drawn = ConeForm::None;
  }
  if (OnHandle(ConeScreenTop(1), x, y)) {
    SwitchToTargetForm(drawn);
    ConeEditState1 = 1;
  }
  if (OnHandle(ConeScreenTop(2), x, y)) ConeEditState1 = 2;
  if (OnHandle(ConeScreenTop(3), x, y)) ConeEditState1 = 3;
  if (ConeEditState1 == 2 || ConeEditState1 == 3) {
    if (drawn == ConeForm::Target) DrawConeTop(ConeForm::Target);
    RebuildViewCone(ConeForm::Eye);
    if (drawn != ConeForm::Eye) DrawConeTop(ConeForm::Eye);
  } else if (drawn == ConeForm::None) {
    // Taken over with the eye picked last: the drag erases the target form.
    SwitchToTargetForm(drawn);
  }
  ConeEditState2 = ConeEditState1;
  ConeView = 1;
}

void CameraSymbolOff() { ToggleViewConeMode(1); }

void CameraDrag(ViewEditState& e, float x, float y) {
  e.cursorX = x;
  e.cursorY = y;
  const double px = e.dragLastX, py = e.dragLastY;
  const ScreenPoint s1 = ConeScreenTop(1), s2 = ConeScreenTop(2), s3 = ConeScreenTop(3);
  const bool shift = ShiftHeld == 1;
  if (ConeEditState1 == 3 || ConeEditState1 == 1) {
    const bool aboutEye = ConeEditState1 == 3;
    const ScreenPoint& fixed = aboutEye ? s1 : s3;
    const double l0 = Length(px - fixed.X, py - fixed.Y), l1 = Length(x - fixed.X, y - fixed.Y);
    if (l0 != 0 && l1 != 0) {
      const ConeForm form = aboutEye ? ConeForm::Eye : ConeForm::Target;
      if (aboutEye) ViewCone(1) = {0, 0, 0};
      DrawConeTop(form);
      if (!shift && aboutEye) {
        CameraAngle2 = WrapCameraAngle(
            float(CameraAngle2 + ScreenBearing(x - s1.X, y - s1.Y) - ScreenBearing(px - s1.X, py - s1.Y)));
        ViewAngleY = -CameraAngle2;
      } else if (!shift) {
        // The bearing runs from the eye end to the target end: here from
        // the dragged point to the fixed target.
        CameraAngleCopy2 = WrapCameraAngle(float(CameraAngleCopy2 + ScreenBearing(s3.X - x, s3.Y - y, 270) -
                                                 ScreenBearing(s3.X - px, s3.Y - py, 270)));
        ViewAngleY = -CameraAngleCopy2;
        CameraAngle2 = CameraAngleCopy2;
      }
      StretchCone(l0, l1, !shift);
      if (shift) HoldConeWidth();
      RebuildViewCone(form);
      DrawConeTop(form);
    }
  } else if (ConeEditState1 == 2 && !shift && ConeSymbolScale != 0) {
    ViewCone(1) = {0, 0, 0};
    DrawConeTop(ConeForm::Eye);
    const float dx = x - s2.X, dy = y - s2.Y;
    RebuildViewCone(ConeForm::Eye);
    EyeX += dx / ConeSymbolScale;
    EyeZ += dy / ConeSymbolScale;
    DrawConeTop(ConeForm::Eye);
  }
  e.dragLastX = x;
  e.dragLastY = y;
}

}  // namespace selkirn
