// The settings window Form19 ("設定"): how Bezier solids are drawn and
// tessellated, the perspective drag axis, the default render method, what
// object operations change, the outline coefficient and the handle factors
// of the control-net builders. An option button takes effect when it is
// clicked; OK applies the boxes, hides the window and redraws the three
// orthographic views; ｷｬﾝｾﾙ only hides it. Nothing is stored in a file.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form19Window : public platform::Form {
 public:
  Form19Window();

  platform::Frame Frame1{*this, "Frame1"};           // 中間制御線
  platform::OptionButton Option1{*this, "Option1"};  // 非表示
  platform::OptionButton Option2{*this, "Option2"};  // 表示
  platform::OptionButton Option14{*this, "Option14"};  // 制御線修正
  platform::Frame Frame2{*this, "Frame2"};           // ﾊﾟｰｽ回転方向
  platform::OptionButton Option3{*this, "Option3"};  // Ｙ軸回転
  platform::OptionButton Option4{*this, "Option4"};  // Ｘ軸回転
  platform::Frame Frame3{*this, "Frame3"};           // レンダリング
  platform::OptionButton Option5{*this, "Option5"};  // １行全体毎
  platform::OptionButton Option9{*this, "Option9"};  // １列全体毎
  platform::OptionButton Option11{*this, "Option11"};  // 全面
  platform::OptionButton Option6{*this, "Option6"};  // １面毎
  platform::Frame Frame4{*this, "Frame4"};           // １面毎の分割数
  platform::OptionButton Option7{*this, "Option7"};  // 5分割のみ
  platform::OptionButton Option8{*this, "Option8"};  // 10分割
  platform::OptionButton Option10{*this, "Option10"};  // 20分割
  platform::Frame Frame5{*this, "Frame5"};           // 物体複写(配置､移動)
  platform::OptionButton Option12{*this, "Option12"};  // データ変更
  platform::OptionButton Option13{*this, "Option13"};  // 位置変更
  platform::Label Label1{*this, "Label1"};
  platform::Label Label4{*this, "Label4"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox Text1{*this, "Text1"};  // BezierStep (shown only)
  platform::Label Label3{*this, "Label3"};
  platform::TextBox Text2{*this, "Text2"};  // BezierCurveCoefficient
  platform::Label Label5{*this, "Label5"};
  platform::TextBox Text3{*this, "Text3"};  // HandleFactorBefore
  platform::TextBox Text4{*this, "Text4"};  // HandleFactorAfter
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // ｷｬﾝｾﾙ

 protected:
  void OnLoad() override;

 private:
  void Apply();
};

extern Form19Window Form19;

// A setting as the window's boxes show it: ordinary decimals with a leading
// zero, up to 7 significant digits ("0.2", "0.1").
std::string SettingText(float v);

}  // namespace selkirn
