// The fly-through: the window Form33 ("フライスルー設定") that samples an open
// line into FlyPath, the camera placement at one sample of it, and the
// main window's "フライ位置" and "FlyTst".
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

// 0: the camera looks along the path (two samples ahead); 1: at the fixed
// point FlyLookAtX/Y/Z (in interaction/top_view_state.h).
extern int16_t FlyLookAtFixed;
// True while a walk along the path (FlyTst, or the palette's fly test)
// runs: each hands control to the event loop at every step.
extern bool FlyWalkRunning;

class Form33Window : public platform::Form {
 public:
  Form33Window();

  platform::Label Label1{*this, "Label1"};  // 一区間分割数(2０-５)
  platform::Label Label2{*this, "Label2"};  // hint
  platform::Label Label3{*this, "Label3"};  // XYZ値
  platform::TextBox Text1{*this, "Text1"};  // divisions per segment
  platform::TextBox Text2{*this, "Text2"};  // fixed look-at X
  platform::TextBox Text3{*this, "Text3"};  // fixed look-at Y
  platform::TextBox Text4{*this, "Text4"};  // fixed look-at Z
  platform::OptionButton Option1{*this, "Option1"};  // along the path
  platform::OptionButton Option2{*this, "Option2"};  // at the point below
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル
  platform::CommandButton Command3{*this, "Command3"};  // 現座標指定

 protected:
  void OnLoad() override;

 private:
  void Build();
};

extern Form33Window Form33;

// Form33's look-at boxes (Text2..4) show FlyLookAtX/Y/Z, when the window is
// loaded; other texts stay as the user left them. A press in a view sets
// the point, so the window shows the point the fly-through takes and its
// OK keeps it.
void ShowFlyLookAtInForm33();

// Samples the open line's points 1..n as a chain of cubic Bezier segments
// (points i..i+3 for i = 1, 4, 7, ...; t from 0 by repeated addition of
// `step` while t <= 1) into FlyPath 1..N, N into FlyPath(0).Z, and draws
// the curve in the three views. False, with the message, for a row that is
// not an open line. Stops at 800 samples (with a message).
bool BuildFlyPathFromLine(double row, double step);
// Places the camera's look-at point on `from` and aims the view at
// `target` (EvalLookAtViewAngles: all three angles, the picture upright),
// the camera angles and their copies following; the symbol is erased and
// drawn again with DrawViewConeTargetFixedSide. A target on `from` keeps
// the angles. Hands control to the event loop once.
void AimCameraFromPathPoint(const Point3& from, const Point3& target);
// AimCameraFromPathPoint from sample i (nearest whole number) at the sample
// two ahead or at the fixed point. Samples outside 1..800 (two ahead
// included) are ignored.
void SetCameraFromFlyPath(double i);
// True when the camera can stand on sample i (nearest whole number) and
// look at the one two ahead inside the table: 1 to 798.
bool IsFlyFrame(double i);
// "フライ位置" (Command74): asks for the sample and places the camera. An
// answer of 0 (Cancel, no number) does nothing; a sample without one two
// ahead in the table (below 1, above 798) is refused with
// msg::kNumberOutOfRange.
void FlyPositionCommand();
// "FlyTst" (Command59): flies the camera along samples 1..N-2 in the
// perspective view. A press while it or the palette's fly test runs is
// ignored.
void FlyTestCommand();

}  // namespace selkirn
