// The per-node render method window Form39 ("ﾚﾝﾀﾞﾘﾝｸﾞ指定"), opened by the
// tree window's 個別指定: its options choose how a Bezier node is rendered
// (1 per face, 4 per row, 2 per column, 3 the whole surface) and OK gives
// the choice to the row CurrentNode names.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form39Window : public platform::Form {
 public:
  Form39Window();
  platform::Label Label1{*this, "Label1"};               // ベジェ曲面ﾚﾝﾀﾞﾘﾝｸﾞ個別指定
  platform::OptionButton Option1{*this, "Option1"};      // 1面毎
  platform::OptionButton Option2{*this, "Option2"};      // 1行毎
  platform::OptionButton Option3{*this, "Option3"};      // 1列毎
  platform::OptionButton Option4{*this, "Option4"};      // 全面一括
  platform::CommandButton Command1{*this, "Command1"};   // OK
  platform::CommandButton Command2{*this, "Command2"};   // ｷｬﾝｾﾙ
};

extern Form39Window Form39;

// The method of the option clicked last; 1 (1面毎, shown selected) at start.
// The options set it at once, also when the window is then cancelled.
extern float ChosenRenderMethod;

}  // namespace selkirn
