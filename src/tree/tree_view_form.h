// The node tree window TreeViewForm ("TreeForm").
//
// TreeView1 holds one node per row, added in row order, so a node's index is
// its row. A click makes the row CurrentNode, the target of the window's node
// commands; 複写/貼付 and 連続移動 arm a mode in which pairs of clicks copy or
// move whole subtrees. The structure buttons (子含複写 … 終了) act once on
// CurrentNode. The window also carries the buttons of the solid, map, export,
// colour, record, animation, clone and display commands.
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
  platform::Label Label1{*this, "Label1"};               // 先指定(連続)
  platform::CommandButton Command1{*this, "Command1"};   // 複写/貼付
  platform::CommandButton Command3{*this, "Command3"};   // 中止
  platform::CommandButton Command2{*this, "Command2"};   // 連続移動
  platform::Label Label2{*this, "Label2"};               // 後指定(１回)
  platform::CommandButton Command4{*this, "Command4"};   // 子含複写
  platform::CommandButton Command5{*this, "Command5"};   // 子含貼付
  platform::CommandButton Command6{*this, "Command6"};   // 削除
  platform::Label Label3{*this, "Label3"};               // 貼付状態指定
  platform::OptionButton Option1{*this, "Option1"};      // 子に配置
  platform::OptionButton Option2{*this, "Option2"};      // 後に配置
  platform::CommandButton Command13{*this, "Command13"}; // 立体化
  platform::CommandButton Command21{*this, "Command21"}; // 解除
  platform::CommandButton Command14{*this, "Command14"}; // Be立体化
  platform::CommandButton Command19{*this, "Command19"}; // 回転体
  platform::CommandButton Command17{*this, "Command17"}; // 色指定
  platform::CommandButton Command16{*this, "Command16"}; // Cｌ２
  platform::CommandButton Command28{*this, "Command28"}; // ベジェ面化
  platform::CommandButton Command40{*this, "Command40"}; // マップ面化
  platform::Label Label4{*this, "Label4"};               // ItemNo
  platform::Label Label5{*this, "Label5"};               // NodeText
  platform::CommandButton Command22{*this, "Command22"}; // 全表示
  platform::TextBox Text1{*this, "Text1"};               // row of the clicked node
  platform::TextBox Text2{*this, "Text2"};               // new name for 名前変更
  platform::TextBox Text4{*this, "Text4"};               // solid counter and progress
  platform::CommandButton Command23{*this, "Command23"}; // 選択表示
  platform::CommandButton Command7{*this, "Command7"};   // 次に追加
  platform::CommandButton Command9{*this, "Command9"};   // 名前変更
  platform::CommandButton Command8{*this, "Command8"};   // 選択Ｎ表示
  platform::CommandButton Command26{*this, "Command26"}; // 参照表示
  platform::CommandButton Command18{*this, "Command18"}; // MapBMP
  platform::CommandButton Command20{*this, "Command20"}; // 貼付位置
  platform::CommandButton Command15{*this, "Command15"}; // 内容表示
  platform::CommandButton Command29{*this, "Command29"}; // 個別指定
  platform::CommandButton Command24{*this, "Command24"}; // 選択非表示
  platform::CommandButton Command25{*this, "Command25"}; // 選択外非表示
  platform::CommandButton Command32{*this, "Command32"}; // アニメ
  platform::CommandButton Command34{*this, "Command34"}; // ReMap
  platform::CommandButton Command10{*this, "Command10"}; // 親ｸﾛｰﾝ
  platform::CommandButton Command27{*this, "Command27"}; // 子ｸﾛｰﾝ
  platform::CommandButton Command30{*this, "Command30"}; // 継承
  platform::TextBox Text6{*this, "Text6"};               // inherit setting, "する" or "しない"
  platform::CommandButton Command39{*this, "Command39"}; // UnMap
  platform::Label Label6{*this, "Label6"};               // 全行数
  platform::TextBox Text3{*this, "Text3"};               // row count
  platform::Label Label7{*this, "Label7"};               // 立体No
  platform::TextBox Text5{*this, "Text5"};               // solid number of the clicked row
  platform::CommandButton Command11{*this, "Command11"}; // 内容修正
  platform::Label Label8{*this, "Label8"};               // XfileName
  platform::TextBox Text7{*this, "Text7"};               // base name of exported files
  platform::TextBox Text8{*this, "Text8"};               // last exported file
  platform::CommandButton Command12{*this, "Command12"}; // 終了
  platform::CommandButton Command35{*this, "Command35"}; // 点順逆転
  platform::CommandButton Command36{*this, "Command36"}; // 上下逆
  platform::CommandButton Command31{*this, "Command31"}; // XfileMake
  platform::CommandButton Command37{*this, "Command37"}; // To All Xfile
  platform::TextBox Text9{*this, "Text9"};               // export range, first row
  platform::Label Label9{*this, "Label9"};               // to
  platform::TextBox Text10{*this, "Text10"};             // export range, last row
  platform::CommandButton Command38{*this, "Command38"}; // XfileMake2
  platform::CommandButton Command33{*this, "Command33"}; // XfileFrame
  platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};  // colour chooser

  // 子に配置 or 後に配置 selected as PastePlacement stands: where the next
  // paste goes (every remaking of the tree sets 後に配置).
  void ShowPastePlacement();
  // 複写/貼付 and 連続移動 held down while their mode is armed
  // (CopyPasteMode, ContinuousMoveMode), up otherwise.
  void ShowArmedClickMode();
  // The tree's selected node, ItemNo and 立体No show CurrentNode where its
  // row now stands, or no node when it names none (ShowCurrentNodeInTree).
  void ShowClickedNode();

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int16_t unloadMode) override;

 private:
  void PlaceControls();
  void WireModeButtons();
  void WireStructureButtons();
  void WireDisplayFilters();
  void WireSolidButtons();
  void WireColourButtons();
  void WireOrientationButtons();
  void WireRecordEditorButton();
  void WireAnimationButton();
  void NodeClicked(platform::TreeNode& node);
  // Each returns false when its command was refused before it changed the
  // model: the click then gives back the pick it found.
  bool CopyPasteClick(int32_t row);
  bool MoveClick(int32_t row);
};

extern TreeViewFormWindow TreeViewForm;

// 1 when the first click of an armed mode has taken a subtree and the next
// click pastes it.
extern int16_t TreeClickPending;

}  // namespace selkirn
