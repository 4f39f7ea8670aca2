// The clone placement window Form35 ("配置位置"), opened by the tree
// window's 子ｸﾛｰﾝ: the offset of the clone from its master, stored into
// the row CurrentNode names when OK is pressed. Hidden, never rebuilt, so
// its boxes keep their texts for the next clone.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form35Window : public platform::Form {
 public:
  Form35Window();

  platform::Label Label1{*this, "Label1"};    // 配置位置（親からの移動距離）
  platform::Label Label2{*this, "Label2"};    // X移動分
  platform::TextBox Text1{*this, "Text1"};
  platform::Label Label3{*this, "Label3"};    // Y移動分
  platform::TextBox Text2{*this, "Text2"};
  platform::Label Label4{*this, "Label4"};    // Z移動分
  platform::TextBox Text3{*this, "Text3"};
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

 private:
  void StorePlacement();
};

extern Form35Window Form35;

}  // namespace selkirn
