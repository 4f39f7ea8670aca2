// The settings window Form19 ("設定"), as far as the handle factors go.
//
// A stand-in until the settings window is built: the two boxes of the
// handle factors, OK and Cancel. Text3 goes to HandleFactorAfter and Text4
// to HandleFactorBefore, read as numbers; a box that holds no number keeps
// the factor it would set.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form19Window : public platform::Form {
 public:
  Form19Window();

  platform::TextBox Text3{*this, "Text3"};
  platform::TextBox Text4{*this, "Text4"};
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // ｷｬﾝｾﾙ

 private:
  void Apply();
};

extern Form19Window Form19;

}  // namespace selkirn
