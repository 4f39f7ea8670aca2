#include "help/form19.h"

#include <string>

#include "editing/typed_numbers.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/persp_rotation.h"
#include "views/redraw.h"

namespace selkirn {

Form19Window Form19;

namespace {

constexpr float kLowestCoefficient = 0.1f, kHighestCoefficient = 0.5f;
constexpr const char* kMsgBadSetting = "設定数値不適につきキャンセル";

// The tessellation every patch consumer is made for.
void FiveFaceDivisions() { FaceDivisionsU = FaceDivisionsV = 5; }

void ChooseRenderMethod(float method, bool fiveDivisions) {
  DefaultRenderMethod = method;
  if (fiveDivisions) FiveFaceDivisions();
}

}  // namespace

std::string SettingText(float v) {
  const std::string text = platform::SingleToText(v);
  if (text.rfind(".", 0) == 0) return "0" + text;
  if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
  return text;
}

Form19Window::Form19Window() : Form("Form19") {
  Design("設定", 7035, 3135);
  // Each option button with its frame, place inside the frame, and what a
  // click sets.
  const struct {
    platform::Frame* frame;
    platform::OptionButton* option;
    const char* caption;
    float left, top, width, height;
    bool selected;
  } options[] = {
      {&Frame1, &Option1, "非表示", 240, 360, 1215, 180, true},
      {&Frame1, &Option2, "表示", 240, 600, 1095, 255, false},
      {&Frame1, &Option14, "制御線修正", 240, 960, 1335, 255, false},
      {&Frame2, &Option3, "Ｙ軸回転", 240, 360, 1095, 255, true},
      {&Frame2, &Option4, "Ｘ軸回転", 240, 720, 975, 255, false},
      {&Frame3, &Option5, "１行全体毎", 240, 240, 1215, 375, false},
      {&Frame3, &Option9, "１列全体毎", 240, 600, 1215, 360, false},
      {&Frame3, &Option11, "全面", 240, 960, 855, 255, false},
      {&Frame3, &Option6, "１面毎", 240, 1200, 1335, 375, true},
      {&Frame4, &Option7, "5分割のみ", 240, 360, 1215, 255, true},
      {&Frame4, &Option8, "10分割", 240, 720, 1095, 255, false},
      {&Frame4, &Option10, "20分割", 240, 1080, 855, 255, false},
      {&Frame5, &Option12, "データ変更", 240, 240, 1215, 255, true},
      {&Frame5, &Option13, "位置変更", 240, 600, 1215, 255, false},
  };
  PlaceControl(Frame1, "中間制御線", 120, 120, 1695, 1335);
  PlaceControl(Frame2, "ﾊﾟｰｽ回転方向", 120, 1920, 1695, 1095);
  PlaceControl(Frame3, "レンダリング", 2040, 120, 1695, 1695);
  PlaceControl(Frame4, "１面毎の分割数", 3960, 240, 1455, 1575);
  PlaceControl(Frame5, "物体複写(配置､移動)", 2040, 2040, 1935, 975);
  for (const auto& o : options) {
    o.option->SetContainer(o.frame);
    PlaceControl(*o.option, o.caption, o.left, o.top, o.width, o.height);
    if (o.selected) o.option->SetValue(true);
  }
  PlaceControl(Label1, "ベジェ曲線係数（数が小ほど滑らか）", 5520, 240, 1455, 375);
  Label1.WordWrap = true;
  PlaceControl(Label4, "(0.1-0.6)", 5880, 720, 735, 255);
  PlaceControl(Label2, "ベジェ曲面", 5880, 960, 975, 255);
  PlaceControl(Text1, "", 5760, 1200, 855, 270);
  PlaceControl(Label3, "ベジェ曲線ポリゴン", 5520, 1560, 1455, 255);
  PlaceControl(Text2, "", 5760, 1800, 855, 270);
  PlaceControl(Label5, "制御点作成係数", 4200, 2160, 1455, 255);
  PlaceControl(Text3, "", 4080, 2520, 735, 270);
  Text3.SetText("0.8");
  PlaceControl(Text4, "", 4920, 2520, 735, 270);
  Text4.SetText("1.25");
  PlaceControl(Command1, "OK", 5760, 2160, 1095, 375);
  PlaceControl(Command2, "ｷｬﾝｾﾙ", 5760, 2640, 1095, 375);

  Option1.Click = [] { ControlLineDisplay = 0; };
  Option2.Click = [] { ControlLineDisplay = 2; };
  Option14.Click = [] { ControlLineDisplay = 1; };
  Option3.Click = [] { PerspRotationAxis = 0; };
  Option4.Click = [] { PerspRotationAxis = 1; };
  Option5.Click = [] { ChooseRenderMethod(4, true); };
  Option9.Click = [] { ChooseRenderMethod(2, true); };
  Option11.Click = [] { ChooseRenderMethod(3, true); };
  Option6.Click = [] { ChooseRenderMethod(1, false); };
  // "10分割" and "20分割" keep the five divisions and the step 0.2 the
  // patch consumers are made for.
  for (platform::OptionButton* o : {&Option7, &Option8, &Option10}) {
    o->Click = [this] {
      FiveFaceDivisions();
      BezierStep = 0.2f;
      Text1.SetText(SettingText(BezierStep));
    };
  }
  Option12.Click = [] { ObjectCopyMode = 0; };
  Option13.Click = [] { ObjectCopyMode = 1; };
  Command1.Click = [this] { Apply(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

void Form19Window::OnLoad() {
  Text1.SetText(SettingText(BezierStep));
  Text2.SetText(SettingText(BezierCurveCoefficient));
}

void Form19Window::Apply() {
  // A handle factor too large refuses the OK before anything changes.
  const auto factors = TypedValues({&Text3, &Text4});
  if (!factors) return;
  // The coefficient must be one number as a whole, within its range.
  const std::string coefficient = Text2.Text();
  const double typed = IsTypedNumber(coefficient) ? TypedVal(coefficient) : -1.0;
  const float value = TypedNumberFits(typed) ? float(typed) : -1.0f;
  if (value >= kLowestCoefficient && value <= kHighestCoefficient) {
    BezierCurveCoefficient = value;
  } else {
    platform::MsgBox(kMsgBadSetting);
    BezierCurveCoefficient = kLowestCoefficient;
  }
  // Each box feeds the factor whose start value it shows, so an OK without
  // edits changes nothing: the left box the handle before a knot, the
  // right box the handle after it.
  HandleFactorBefore = float((*factors)[0]);
  HandleFactorAfter = float((*factors)[1]);
  Hide();
  RedrawOrthoViews();
}

}  // namespace selkirn
