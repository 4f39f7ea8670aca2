// Dozud "座標入力": the hidden window that receives the coordinates of every
// click (Text1..3 = X, Y, Z) and the last point of a closed polygon. Nothing
// shows it and nothing reads it back; its buttons are never reached.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class DozudWindow : public platform::Form {
 public:
  DozudWindow();
  platform::Label Label1{*this, "Label1"};  // X
  platform::Label Label2{*this, "Label2"};  // Y
  platform::Label Label3{*this, "Label3"};  // Z
  platform::TextBox Text1{*this, "Text1"};  // X of the last click
  platform::TextBox Text2{*this, "Text2"};  // Y
  platform::TextBox Text3{*this, "Text3"};  // Z
  platform::CommandButton Command1{*this, "Command1"};  // 指定
  platform::CommandButton Command2{*this, "Command2"};  // 決定
  platform::CommandButton Command3{*this, "Command3"};  // 終了
};

extern DozudWindow Dozud;

}  // namespace selkirn
