// The fly-through path and the camera placement along it.
//
// Index:
//   [SECTION] Form33
//   [SECTION] Sampling the line
//   [SECTION] Camera placement, "フライ位置" and "FlyTst"
#include "camera/fly_path.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "camera/view_cone.h"
#include "editing/typed_numbers.h"
#include "geometry/angles.h"
#include "geometry/bezier.h"
#include "interaction/top_view_state.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/frontend.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/render_run_flags.h"
#include "views/dialog_layout.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw_steps.h"
#include "views/view_mapping.h"

namespace selkirn {

int16_t FlyLookAtFixed = 0;
bool FlyWalkRunning = false;
SELKIRN_STATE(FlyLookAtFixed, FlyWalkRunning);
Form33Window Form33;

//-----------------------------------------------------------------------------
// [SECTION] Form33
//-----------------------------------------------------------------------------

namespace {

// The whole text as a number, or `keep` when it is not one: a box that
// holds no number leaves the point as it was, and one that still shows it
// keeps it whole, digits past the seven shown included.
float WholeNumberOr(const std::string& text, float keep) {
  if (text == platform::SingleToText(keep)) return keep;
  const double v = IsTypedNumber(text) ? TypedVal(text) : NAN;
  return TypedNumberFits(v) ? float(v) : keep;
}

}  // namespace

Form33Window::Form33Window() : Form("Form33") {
  // The point boxes end 120 twips off the inside's right edge, as the
  // labels start off its left one.
  Design("フライスルー設定", 4695, 3345);
  PlaceControl(Label1, "一区間分割数(2０-５)", 120, 150, 2055, 255);
  PlaceControl(Text1, "", 2280, 120, 855, 270);
  Text1.SetText("60");
  PlaceControl(Label2, "分割数が多いほどより滑らかな曲線となる", 120, 480, 4215, 255);
  PlaceControl(Option1, "進行方向を注視点とする", 120, 840, 4215, 255);
  PlaceControl(Option2, "指定点（下記）を注視点とする", 120, 1200, 4215, 255);
  PlaceControl(Label3, "XYZ値", 120, 1590, 735, 255);
  PlaceControl(Text2, "", 960, 1560, 1095, 270);
  PlaceControl(Text3, "", 2160, 1560, 1095, 270);
  PlaceControl(Text4, "", 3360, 1560, 1095, 270);
  PlaceControl(Command3, "現座標指定", 960, 1980, 1455, 375);
  PlaceControl(Command1, "OK", 960, 2640, 1215, 375);
  PlaceControl(Command2, "キャンセル", 2400, 2640, 1215, 375);
  Option1.SetValue(true);
  Option1.Click = [] { FlyLookAtFixed = 0; };
  Option2.Click = [] { FlyLookAtFixed = 1; };
  Command3.Click = [this] {
    Text2.SetText(Form1.Text1.Text());
    Text3.SetText(Form1.Text2.Text());
    Text4.SetText(Form1.Text3.Text());
  };
  Command1.Click = [this] { Build(); };
  Command2.Click = [this] {
    FlyPathReady = 0;
    Hide();
  };
  EndDesign();
}

void Form33Window::OnLoad() { ShowFlyLookAtInForm33(); }

void ShowFlyLookAtInForm33() {
  if (!Form33.IsLoaded()) return;  // its load shows the point
  Form33.Text2.SetText(platform::SingleToText(FlyLookAtX));
  Form33.Text3.SetText(platform::SingleToText(FlyLookAtY));
  Form33.Text4.SetText(platform::SingleToText(FlyLookAtZ));
}

void Form33Window::Build() {
  // A look-at point too far for the model is told before the path is
  // built, and the window stays up.
  if (!TypedNumbersFit({&Text2, &Text3, &Text4})) return;
  const double row = SelectedRow;
  // 1 / 0 is infinite and so takes the coarsest step.
  double step = 1.0 / TypedVal(Text1.Text());
  if (!(step >= 0.016)) step = 0.016;  // negative counts too
  if (step > 0.5) step = 0.5;
  // Only a path that was built is flown: a refused line leaves the
  // previous path unused.
  FlyPathReady = BuildFlyPathFromLine(row, step) ? 1 : 0;
  FlyLookAtX = WholeNumberOr(Text2.Text(), FlyLookAtX);
  FlyLookAtY = WholeNumberOr(Text3.Text(), FlyLookAtY);
  FlyLookAtZ = WholeNumberOr(Text4.Text(), FlyLookAtZ);
  Hide();
}

//-----------------------------------------------------------------------------
// [SECTION] Sampling the line
//-----------------------------------------------------------------------------

namespace {

constexpr platform::Color kPathYellow = platform::RGB(235, 238, 67);
constexpr platform::Color kPathGreen = platform::RGB(32, 136, 32);

// The point of segment i at t, from CurveCtrlX/Y/Z.
Point3 SegmentPoint(int32_t i, double t) {
  double b0, b1, b2, b3, x, y, z;
  EvalCubicBernstein(t, b0, b1, b2, b3);
  EvalBezierSegment(b0, b1, b2, b3, x, y, z, i);
  return {float(x), float(y), float(z)};
}

// A polyline of the curve's samples in one view, at the row's position,
// in the pen mode the picture has: the first sample a zero-length line.
class PathPen {
 public:
  PathPen(const ViewDescriptor& v, int32_t row, platform::Color first, platform::Color rest)
      : v_(v), first_(first), rest_(rest) {
    SetViewCentre(v);
    SetRowOffset(ElementTable(row).Position);
  }
  void Add(const Point3& p) {
    const ScreenPoint s = ViewMapper(v_)(p);
    if (started_) {
      v_.Picture().LineTo(s.X, s.Y, rest_);
    } else {
      v_.Picture().Line(s.X, s.Y, s.X, s.Y, first_);
      started_ = true;
    }
  }

 private:
  const ViewDescriptor& v_;
  platform::Color first_, rest_;
  bool started_ = false;
};

// The curve once more in a view, sampled by its own step up to t = 1.05.
void DrawCurveAgain(const ViewDescriptor& v, int32_t row, int32_t n, double step, platform::Color first,
                    platform::Color rest) {
  if (!(step > 0)) return;  // a step of 0 would never end
  PathPen pen(v, row, first, rest);
  for (int32_t i = 1; i <= n - 3; i += 3)
    for (double t = 0; t <= 1.05; t += step) pen.Add(SegmentPoint(i, t));
}

}  // namespace

bool BuildFlyPathFromLine(double rowValue, double step) {
  const int32_t row = ToIndex(rowValue);
  if (!IsTableRow(row) || !KindIs(MemberKindOf(row), KindOpenLine)) return Refuse("選定されたのが線以外なので終了");
  const int32_t n = PointSlotsOf(row);
  for (int32_t k = 1; k <= n; ++k) {
    const Point3& p = PointTable(row, k);
    CurveCtrlX(k) = p.X, CurveCtrlY(k) = p.Y, CurveCtrlZ(k) = p.Z;
  }
  const bool yellowFirst = ElementTable(row).DisplayState == 2;
  const platform::Color rest = ControlLineDisplay != 0 ? kPathYellow : kPathGreen;
  PathPen top(TopView(), row, yellowFirst ? kPathYellow : kPathGreen, rest);
  int32_t count = 0;
  bool full = false;
  for (int32_t i = 1; i <= n - 3 && !full; i += 3) {
    // t is a running sum: whether a segment ends on t = 1 is the rounding's.
    for (double t = 0; t <= 1; t += step) {
      if (count == kLastFlyPathPoint) {
        full = true;
        break;
      }
      const Point3 p = SegmentPoint(i, t);
      FlyPath(++count) = p;
      top.Add(p);
    }
  }
  FlyPath(0).Z = float(count);
  DrawCurveAgain(FrontView(), row, n, step, yellowFirst ? kPathYellow : kPathGreen, rest);
  DrawCurveAgain(SideView(), row, n, BezierStep, kPathGreen, rest);
  if (full) Refuse("フライパスは800点までなので、以降は省きます");
  return count >= 3;
}

//-----------------------------------------------------------------------------
// [SECTION] Camera placement, "フライ位置" and "FlyTst"
//-----------------------------------------------------------------------------

bool IsFlyFrame(double value) {
  const int32_t i = ToIndex(value);
  return i >= 1 && i + 2 <= kLastFlyPathPoint;
}

void AimCameraFromPathPoint(const Point3& from, const Point3& target) {
  platform::DoEvents();  // the walks along the path hand control back at every step
  DrawViewConeTargetFixedSide();
  double x = 0, y = 0, z = 0;
  if (EvalLookAtViewAngles(from.X, from.Y, from.Z, target.X, target.Y, target.Z, x, y, z)) {
    // The side member makes these the camera angles (the third negated)
    // and the view's angles -copy1, -copy2, -copy3: the view's own turn
    // then puts the target on its axis, upright.
    CameraAngleCopy1 = float(-x);
    CameraAngleCopy2 = float(-y);
    CameraAngleCopy3 = float(-z);
  }
  LookAtX = from.X, LookAtY = from.Y, LookAtZ = from.Z;
  DrawViewConeTargetFixedSide();
}

void SetCameraFromFlyPath(double value) {
  if (!IsFlyFrame(value)) return;  // no sample there to stand on or look at
  const int32_t i = ToIndex(value);
  const Point3 q = FlyLookAtFixed == 1 ? Point3{FlyLookAtX, FlyLookAtY, FlyLookAtZ} : FlyPath(i + 2);
  AimCameraFromPathPoint(FlyPath(i), q);
}

void FlyPositionCommand() {
  const std::string answer = platform::InputBox("何番目の位置にしますか？（Ｙ＝１　Ｎ＝０）", "InputBox 位置Ｘ", "1");
  const int32_t i = ToIndex(TypedVal(answer));
  // 0 (and Cancel, or no number) is the prompt's "no"; any other sample
  // must have one two ahead inside the path's table.
  if (i == 0) return;
  if (!IsFlyFrame(i)) return void(Refuse(msg::kNumberOutOfRange));
  SetCameraFromFlyPath(i);
}

void FlyTestCommand() {
  if (FlyWalkRunning) return;
  ShowStatus("現在選択されている線に沿ってフライスルーを行う");
  const int32_t n = std::min(ToIndex(FlyPath(0).Z), kLastFlyPathPoint);
  if (n <= 0) {
    Refuse("回数不可");
    return;
  }
  FlyWalkRunning = true;
  struct Done {
    ~Done() { FlyWalkRunning = false; }
  } done;
  platform::MsgBox(platform::SingleToText(float(n)));
  platform::MsgBox("TyutenX ST");
  platform::MsgBox(platform::SingleToText(FlyLookAtX));
  for (int32_t i = 1; i <= n - 2; ++i) {
    SetCameraFromFlyPath(i);
    EditMode = ModeIdle;
    if (ConeHeight != 0) {
      ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
      RenderScale = float(Form4.Picture1.ScaleHeight() / ConeHeight);
    }
    RedrawPerspView();
    const std::string shown = platform::IntegerToText(i);
    for (int pause = 0; pause < 3500; ++pause) Form1.Text10.SetText(shown);
  }
  platform::MsgBox("TyutenX end");
  platform::MsgBox(platform::SingleToText(FlyLookAtX));
}

}  // namespace selkirn
