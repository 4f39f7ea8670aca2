// The node tree window TreeViewForm, as far as the model store needs it.
//
// A stand-in until the tree window is built in full: it has the controls the
// row operations touch, at their design places, its load (the tree built
// from the rows), the tree click with the two armed modes, and the buttons
// 複写/貼付, 連続移動, 中止, 子含複写, 子含貼付, 削除, 次に追加, 選択Ｎ表示,
// 内容表示 and the placement options. The other buttons of the window are
// not here.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/treeview.h"

namespace selkirn {

class TreeViewFormWindow : public platform::Form {
 public:
  TreeViewFormWindow();

  platform::TreeView TreeView1{*this, "TreeView1"};
  platform::CommandButton Command1{*this, "Command1"};   // 複写/貼付
  platform::CommandButton Command3{*this, "Command3"};   // 中止
  platform::CommandButton Command2{*this, "Command2"};   // 連続移動
  platform::CommandButton Command4{*this, "Command4"};   // 子含複写
  platform::CommandButton Command5{*this, "Command5"};   // 子含貼付
  platform::CommandButton Command6{*this, "Command6"};   // 削除
  platform::OptionButton Option1{*this, "Option1"};      // 子に配置
  platform::OptionButton Option2{*this, "Option2"};      // 後に配置
  platform::TextBox Text1{*this, "Text1"};               // row of the clicked node
  platform::TextBox Text4{*this, "Text4"};               // solid counter
  platform::CommandButton Command7{*this, "Command7"};   // 次に追加
  platform::CommandButton Command8{*this, "Command8"};   // 選択Ｎ表示
  platform::CommandButton Command15{*this, "Command15"}; // 内容表示
  platform::TextBox Text6{*this, "Text6"};               // inherit setting
  platform::TextBox Text3{*this, "Text3"};               // row count
  platform::TextBox Text5{*this, "Text5"};               // 立体No

 protected:
  void OnLoad() override;

 private:
  void NodeClicked(platform::TreeNode& node);
  void CopyPasteClick(int32_t row);
  void MoveClick(int32_t row);
};

extern TreeViewFormWindow TreeViewForm;

// 1 when the first click of an armed mode has taken a subtree and the next
// click pastes it.
extern int16_t TreeClickPending;

}  // namespace selkirn
