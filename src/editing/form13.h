// Form13 "物体数値変更": the object selected in the tree (CurrentNode) scaled,
// turned and placed by typed values. Its boxes are filled when it is
// loaded (the position, factors 1, angles 0) and keep what was typed while
// it is only hidden. OK scales and then turns the member points (and a
// Bezier solid's control net) as they are stored, and sets the position;
// then the window hides and the four views are redrawn.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form13Window : public platform::Form {
 public:
  Form13Window();

  platform::Label Label1{*this, "Label1"};  // 物体中心位置
  platform::Label Label2{*this, "Label2"};  // 物体回転角度
  platform::Label Label3{*this, "Label3"};
  platform::Label Label4{*this, "Label4"};
  platform::Label Label5{*this, "Label5"};
  platform::Label Label6{*this, "Label6"};
  platform::Label Label7{*this, "Label7"};
  platform::Label Label8{*this, "Label8"};
  platform::Label Label9{*this, "Label9"};
  platform::Label Label10{*this, "Label10"};
  platform::Label Label11{*this, "Label11"};
  platform::TextBox Text1{*this, "Text1"};  // position X
  platform::TextBox Text2{*this, "Text2"};
  platform::TextBox Text3{*this, "Text3"};
  platform::TextBox Text4{*this, "Text4"};  // factor X
  platform::TextBox Text5{*this, "Text5"};
  platform::TextBox Text6{*this, "Text6"};
  platform::TextBox Text7{*this, "Text7"};  // angle about X, degrees
  platform::TextBox Text8{*this, "Text8"};
  platform::TextBox Text9{*this, "Text9"};
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

  // Box Text1..Text9 by its number.
  platform::TextBox& Text(int number);

  // The position boxes filled from the object's Position; the typed factors
  // and angles stay.
  void ShowObjectPosition();

 protected:
  void OnLoad() override;

 private:
  void Apply();
};

extern Form13Window Form13;

}  // namespace selkirn
