// Form3 "表示位置": the three pans typed as numbers. Modeless; "ＯＫ" applies
// them and hides the window, "Cansel" only hides it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form3Window : public platform::Form {
 public:
  Form3Window();

  platform::Label Label1{*this, "Label1"};  // Ｘ位置
  platform::Label Label2{*this, "Label2"};  // Ｙ位置
  platform::Label Label3{*this, "Label3"};  // Ｚ位置
  platform::TextBox Text1{*this, "Text1"};  // ViewPanX
  platform::TextBox Text2{*this, "Text2"};  // ViewPanY
  platform::TextBox Text3{*this, "Text3"};  // ViewPanZ
  platform::CommandButton Command1{*this, "Command1"};  // ＯＫ
  platform::CommandButton Command2{*this, "Command2"};  // Cansel
};

extern Form3Window Form3;

}  // namespace selkirn
