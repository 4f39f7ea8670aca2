// Form2 "面切替": the view popup of the "表示" bar buttons, five buttons
// that fit, centre or upright the views. Modeless; "終了" hides it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form2Window : public platform::Form {
 public:
  Form2Window();

  platform::CommandButton Command1{*this, "Command1"};  // 全体表示
  platform::CommandButton Command3{*this, "Command3"};  // 視野含部表示
  platform::CommandButton Command5{*this, "Command5"};  // 原点中心表示
  platform::CommandButton Command7{*this, "Command7"};  // 視野直立
  platform::CommandButton Command2{*this, "Command2"};  // 終了
};

extern Form2Window Form2;

}  // namespace selkirn
