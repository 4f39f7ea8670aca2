// The map paste settings window Form15 ("マップ設定") of the node
// CurrentNode: the source box in the map picture, the paste range in model
// units, the paste view, the map file name and the paste method. Each
// showing through the tree window's 貼付位置 shows the selected node's
// values; ＯＫ stores every field into that node.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form15Window : public platform::Form {
 public:
  Form15Window();
  platform::Label Label1{*this, "Label1"};    // 現在対象のノード番号名称
  platform::TextBox Text12{*this, "Text12"};  // the node number
  platform::TextBox Text13{*this, "Text13"};  // its tree text
  platform::Label Label2{*this, "Label2"};    // 貼付画面
  platform::TextBox Text1{*this, "Text1"};    // the paste view: 1 top, 2 front, 3 side
  platform::Label Label3{*this, "Label3"};    // 元図選択範囲
  platform::Label Label4{*this, "Label4"};    // 原点ＸＹ
  platform::TextBox Text2{*this, "Text2"};    // SourceStart X, Y
  platform::TextBox Text3{*this, "Text3"};
  platform::Label Label5{*this, "Label5"};    // 頂点ＸＹ
  platform::TextBox Text4{*this, "Text4"};    // SourceEnd X, Y
  platform::TextBox Text5{*this, "Text5"};
  platform::Label Label6{*this, "Label6"};    // 物体選択範囲
  platform::Label Label7{*this, "Label7"};    // 原点ＸＹＺ
  platform::TextBox Text6{*this, "Text6"};    // MapMin X, Y, Z
  platform::TextBox Text7{*this, "Text7"};
  platform::TextBox Text8{*this, "Text8"};
  platform::Label Label8{*this, "Label8"};    // 頂点ＸＹＺ
  platform::TextBox Text9{*this, "Text9"};    // MapMax X, Y, Z
  platform::TextBox Text10{*this, "Text10"};
  platform::TextBox Text11{*this, "Text11"};
  platform::Label Label9{*this, "Label9"};    // マップ元図
  platform::TextBox Text14{*this, "Text14"};  // the map file name
  platform::Frame Frame1{*this, "Frame1"};    // 貼付方法
  platform::OptionButton Option1{*this, "Option1"};  // 平面貼付
  platform::OptionButton Option2{*this, "Option2"};  // 柱体ラップ
  platform::OptionButton Option3{*this, "Option3"};  // 角体ラップ
  platform::OptionButton Option4{*this, "Option4"};  // 球体ラップ
  platform::OptionButton Option5{*this, "Option5"};  // 平面２貼付
  platform::OptionButton Option6{*this, "Option6"};  // Option6
  platform::CommandButton Command1{*this, "Command1"};  // ＯＫ
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

  // 貼付位置 of the tree window: the window shown with the values of the
  // node CurrentNode names, filled anew at every showing (an earlier
  // node's values would otherwise be stored into this one by ＯＫ).
  void ShowForCurrentNode();

 protected:
  void OnLoad() override;
};

extern Form15Window Form15;

}  // namespace selkirn
