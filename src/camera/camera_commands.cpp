// The camera commands of the main window: the camera reset, the symbol's
// display toggle, the light position and the tools menu.
//
// Index:
//   [SECTION] Camera reset and the symbol toggle
//   [SECTION] Light position
//   [SECTION] Tools menu
#include <algorithm>
#include <cstdint>

#include "camera/fly_path.h"
#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "creation/sweeps.h"
#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/map_picture.h"
#include "render/render_run_flags.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {

platform::Table<ScreenPoint, 4> ConeScreenTop, ConeScreenFront, ConeScreenSide;
int16_t ConeEditState3 = 0, ConeEditState4 = 0, ConeEditState5 = 0, ConeEditState6 = 0;
int16_t ConeShown = 0;
SELKIRN_STATE(ConeScreenTop, ConeScreenFront, ConeScreenSide, ConeEditState3, ConeEditState4, ConeEditState5,
              ConeEditState6, ConeShown);

//-----------------------------------------------------------------------------
// [SECTION] Camera reset and the symbol toggle
//-----------------------------------------------------------------------------

namespace {

// The projection scales from the side and render pictures' heights.
void SetProjectionScales() {
  if (ConeHeight == 0) return;  // a zero base gives no scale: keep the last
  ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
  RenderScale = float(Form4.Picture1.ScaleHeight() / ConeHeight);
}

}  // namespace

void ResetCamera() {
  CameraAngle2 = CameraAngleCopy2 = 1;
  ViewAngleX = 40;
  ViewAngleY = -1;
  CameraAngle1 = CameraAngleCopy1 = -40;
  CameraAngle3 = CameraAngleCopy3 = ViewAngleZ = 0;
  EyeX = 0, EyeY = 120, EyeZ = 160;
  ProjectionDistance = 300;
  ConeWidth = 140;
  ConeHeight = 100;
  ConePicWidth = Form1.Picture3.ScaleWidth();
  ConePicHeight = Form1.Picture3.ScaleHeight();
  RenderPicHeight = Form4.Picture1.ScaleHeight();
  RenderScale = float(RenderPicHeight / ConeHeight);
  ProjectionZoom = ConePicHeight / ConeHeight;
  ViewCone(1) = {0, 0, 0};
  ViewCone(2) = {0, 0, -150};
  ViewCone(3) = {0, 0, -300};
  ViewCone(4) = {-69.9f, 50, -300};
  ViewCone(5) = {70, 50, -300};
  ViewCone(6) = {70, -50, -300};
  ViewCone(7) = {-70, -50, -300};
}

bool ConeViewTargetFixed(int16_t view, bool showing) {
  const int16_t form = view == 2   ? (showing ? ConeEditState3 : ConeEditState4)
                       : view == 3 ? (showing ? ConeEditState5 : ConeEditState6)
                                   : (showing ? ConeEditState1 : ConeEditState2);
  return form == 1;
}

namespace {

void DrawSymbolInConeView(bool showing) {
  if (ConeView >= 1 && ConeView <= 3) DrawViewConeOf(OrthoView(ConeView), ConeViewTargetFixed(ConeView, showing));
}

void ShowViewCone() {
  // Views that still hold a symbol (one left by a command that took the
  // mode over) or another armed mode's marks are drawn afresh first, so the
  // symbol drawn now shows.
  if (ViewConeOnViews() || ModeShowsMarks(EditMode)) RedrawOrthoViews();
  EditMode = ModeEditCamera;
  ConeSymbolScale = float(ViewZoom);
  ConeShown = 1;
  DrawSymbolInConeView(true);
}

}  // namespace

void EndViewConeMode() {
  ShowStatus("カメラ位置表示変更（視野コーン）");
  ConeSymbolScale = float(ViewZoom);
  ConeShown = 0;
  DrawSymbolInConeView(false);
  ViewAngleX = -CameraAngle1;
  ViewAngleY = -CameraAngle2;
  ViewAngleZ = CameraAngle3;
  EditMode = ModeIdle;
  SetProjectionScales();
  // The XOR erase above takes away the symbol only where the views still
  // hold it as drawn; a view drawn afresh during the mode lost it already.
  // So the mode ends with every view drawn from the model.
  RedrawFourViews();
}

// A press hides the symbol only where the views show it: after a zoom, a
// scroll or another command drew them afresh, the press shows it again.
void ToggleViewConeMode(int16_t) {
  if (EditMode == ModeEditCamera && ConeShown == 1 && ViewConeOnViews()) {
    EndViewConeMode();
    return;
  }
  ShowStatus("カメラ位置表示変更（視野コーン）");
  ShowViewCone();
}

//-----------------------------------------------------------------------------
// [SECTION] Light position
//-----------------------------------------------------------------------------

namespace {

// A line from the pan position of the origin to the offsets w (pixels) in
// each view, the side view first.
void DrawFromOrigin(const Point3& w, platform::Color colour) {
  const Point3 origin{float(ViewPanX), float(ViewPanY), float(ViewPanZ)};
  for (const ViewDescriptor* v : {&SideView(), &FrontView(), &TopView()}) {
    const float ax = v->centreX + v->signX * AxisOf(origin, v->axisX);
    const float ay = v->centreY + v->signY * AxisOf(origin, v->axisY);
    v->Picture().Line(ax, ay, v->centreX + v->signX * AxisOf(w, v->axisX), v->centreY + v->signY * AxisOf(w, v->axisY),
                      colour);
  }
}

double AskNumber(const char* prompt, const char* title) { return TypedVal(platform::InputBox(prompt, title, "1")); }

}  // namespace

void LightPositionCommand(const char* status) {
  ShowStatus(status);
  for (const ViewDescriptor* v : {&SideView(), &FrontView(), &TopView()}) {
    SetViewCentre(*v);
    v->Picture().DrawMode = platform::DrawCopyPen;
  }
  // The light is held in picture units: no zoom.
  const double lx = LightSettings(1).ToDouble() + ViewPanX, ly = LightSettings(2).ToDouble() + ViewPanY,
               lz = LightSettings(3).ToDouble() + ViewPanZ;
  DrawFromOrigin({float(lx), float(ly), float(lz)}, platform::RGB(255, 0, 0));
  Form1.Text1.SetText(platform::DoubleToText(lx));
  Form1.Text2.SetText(platform::DoubleToText(ly));
  Form1.Text3.SetText(platform::DoubleToText(lz));
  const Point3 eye{float(ViewZoom * EyeX + ViewPanX), float(ViewZoom * EyeY + ViewPanY),
                   float(ViewZoom * EyeZ + ViewPanZ)};
  DrawFromOrigin(eye, platform::RGB(255, 255, 0));
  if (AskNumber("光源訂正しますか？（Ｙ＝１　Ｎ＝０）", "InputBox 光源Ｘ") == 0) return;
  // The model file keeps the light: all three answers are read before it
  // moves, and one too large leaves it where it was.
  const double x = AskNumber("光源Ｘ値を入力してください。", "InputBox 光源Ｘ");
  const double y = AskNumber("光源Ｙ値を入力してください。", "InputBox 光源Ｙ");
  const double z = AskNumber("光源Ｚ値を入力してください。", "InputBox 光源Ｚ");
  if (!TypedNumberFits(x) || !TypedNumberFits(y) || !TypedNumberFits(z)) {
    Refuse(msg::kNumberOutOfRange);
    return;
  }
  LightSettings(1) = x;
  LightSettings(2) = y;
  LightSettings(3) = z;
}

//-----------------------------------------------------------------------------
// [SECTION] Tools menu
//-----------------------------------------------------------------------------

void SetSurfaceColourCommand() {
  platform::CommonDialog& chooser = Form1.CommonDialog1;
  chooser.CancelError = true;
  try {
    chooser.ShowColor();
  } catch (const platform::RuntimeError&) {
    return;  // Cancel: the old value would paint the node with a colour nobody chose
  }
  const uint32_t c = uint32_t(chooser.ColorValue);
  const Colour3 colour{float(c & 0xFF), float((c >> 8) & 0xFF), float((c >> 16) & 0xFF)};
  const int32_t r = ToIndex(CurrentNode);
  if (!IsTableRow(r)) return;
  const int16_t type = ElementTable(r).ElementType;
  if (type == TypeSolid || type == TypeBezierSolid || type == TypeGroup) {
    ElementTable(r).Colour = colour;
    // A group node has no solid record (its number is 0).
    const int32_t solid = ToIndex(SolidNumberOf(r));
    if (solid >= 1 && solid <= kLastSolid) SolidTable(solid).SurfaceColour = colour;
  } else if (type == TypeElement) {
    ElementTable(r).Colour = colour;
  }
}

namespace {

bool IsShownOrReference(int32_t r) {
  const int16_t state = ElementTable(r).DisplayState;
  return state == DisplayShown || state == DisplayReference;
}

// "回転表示": the perspective view cleared and drawn again row by row, the
// solids and elements that are shown, each once; then the drag rotation.
// The rows carry no member ranges of their own, so a solid is drawn alone.
void ShowRotationDisplay() {
  platform::PictureBox& persp = Form1.Picture4;
  persp.DrawMode = platform::DrawCopyPen;
  persp.Cls();
  const int32_t last = std::min(ToIndex(RowCountVar), kLastRow);
  for (int32_t r = 1; r <= last; ++r) {
    const int16_t type = ElementTable(r).ElementType;
    const bool solid = type == TypeSolid || type == TypeBezierSolid;
    if ((solid || type == TypeElement) && IsShownOrReference(r)) {
      PerspRangeFirst = PerspRangeLast = int16_t(r);
      DrawElementRangePersp(0, 0, 0, r);
    }
  }
  EditMode = ModeRotatePerspective;
}

}  // namespace

void ToolMenuItemClick(int16_t index) {
  switch (index) {
    case 2: ToggleViewConeMode(1); break;
    case 3: LightPositionCommand("光源位置の表示(「現座標」に表示)及び変更を行なう"); break;
    case 4: SetSurfaceColourCommand(); break;
    case 5:
      ShowStatus("現在選択されている物体にマッピングする元図を選択する");
      Form7.Show();
      break;
    case 6:
      ShowStatus("現在選択されている線をフライスルー用にベジェ曲線化する");
      FlyPathReady = 0;
      ShowFlyLookAtInForm33();  // a point typed and left without OK gives way to the one in use
      Form33.Show();
      break;
    case 7:
      ShowStatus("３次元立体図（パース）の回転をマウスドラッグで行なう");
      ShowRotationDisplay();
      break;
    case 8:
      ShowStatus("ポリゴン等のレンダリングを行なう");
      Form4.Show();
      break;
    case 9: ArmSweepBody(); break;  // writes its own status
    default: break;
  }
}

}  // namespace selkirn
