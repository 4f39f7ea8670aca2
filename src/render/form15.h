// The map paste settings window Form15 ("マップ設定") of the node
// CurrentNode: paste view, paste range and paste method.
//
// A stand-in until the map windows are built (form15_stub.cpp): the window
// and the boxes of the paste view and the stored paste range.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form15Window : public platform::Form {
 public:
  Form15Window();
  platform::TextBox Text1{*this, "Text1"};    // 貼付画面: the paste view
  platform::TextBox Text6{*this, "Text6"};    // 原点ＸＹＺ
  platform::TextBox Text7{*this, "Text7"};
  platform::TextBox Text8{*this, "Text8"};
  platform::TextBox Text9{*this, "Text9"};    // 頂点ＸＹＺ
  platform::TextBox Text10{*this, "Text10"};
  platform::TextBox Text11{*this, "Text11"};
};

extern Form15Window Form15;

}  // namespace selkirn
