// Form12 "数値入力": the numeric transform of the selected element. Its
// boxes are filled when it is loaded (offsets from the element's Position,
// angles 0, factors 1) and keep what is typed while it is only hidden. OK
// turns the points about Z, then X, then Y, scales them (a factor of 0
// leaves its axis), adds the offsets, all about the row's own origin,
// measures the row's box (and its solid's), hides the window and redraws.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form12Window : public platform::Form {
 public:
  Form12Window();

  platform::Label Label1{*this, "Label1"};  // 要素中心位置座標
  platform::Label Label2{*this, "Label2"};  // 要素回転角度
  platform::Label Label3{*this, "Label3"};
  platform::Label Label4{*this, "Label4"};
  platform::Label Label5{*this, "Label5"};
  platform::Label Label6{*this, "Label6"};
  platform::Label Label7{*this, "Label7"};
  platform::Label Label8{*this, "Label8"};
  platform::Label Label9{*this, "Label9"};
  platform::Label Label10{*this, "Label10"};
  platform::Label Label11{*this, "Label11"};
  platform::TextBox Text1{*this, "Text1"};  // offset X
  platform::TextBox Text2{*this, "Text2"};  // offset Y
  platform::TextBox Text3{*this, "Text3"};  // offset Z
  platform::TextBox Text4{*this, "Text4"};  // angle about X
  platform::TextBox Text5{*this, "Text5"};  // angle about Y
  platform::TextBox Text6{*this, "Text6"};  // angle about Z
  platform::TextBox Text7{*this, "Text7"};  // factor X
  platform::TextBox Text8{*this, "Text8"};  // factor Y
  platform::TextBox Text9{*this, "Text9"};  // factor Z
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

  // The position boxes filled from the selected row's Position; the typed
  // angles and factors stay.
  void ShowRowPosition();

 protected:
  void OnLoad() override;

 private:
  void Apply();
};

extern Form12Window Form12;

}  // namespace selkirn
