// The render window Form4 "レンダリング": the render picture, the buttons
// that run, stop and pause the render, set the depth test, clear, load and
// save the picture, load a background, camera and fly data and open the two
// frame settings windows, and the boxes that show the run's progress.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form4Window : public platform::Form {
 public:
  Form4Window();

  platform::PictureBox Picture1{*this, "Picture1"};  // the render picture, 917 by 517, black
  platform::TextBox Text1{*this, "Text1"};           // 現在行: the row being rendered
  platform::TextBox Text2{*this, "Text2"};           // 説明: progress of the run and the fills
  platform::TextBox Text3{*this, "Text3"};           // 距離: ray distance of the last pixel
  platform::TextBox Text4{*this, "Text4"};           // 最大行
  platform::TextBox Text5{*this, "Text5"};           // 元図: the map source box x1, y1, x2, y2
  platform::TextBox Text6{*this, "Text6"};
  platform::TextBox Text7{*this, "Text7"};
  platform::TextBox Text8{*this, "Text8"};
  platform::TextBox Text9{*this, "Text9"};           // 物体: the node's stored source box
  platform::TextBox Text10{*this, "Text10"};
  platform::TextBox Text11{*this, "Text11"};
  platform::TextBox Text12{*this, "Text12"};
  platform::TextBox Text13{*this, "Text13"};         // 合計番号/現在行: the last frame
  platform::TextBox Text14{*this, "Text14"};         // and the current frame
  platform::TextBox Text15{*this, "Text15"};         // Z位置: depth of the last pixel written
  platform::TextBox Text16{*this, "Text16"};         // 保名: the frame picture saved last
  platform::TextBox Text18{*this, "Text18"};         // 親番号: clone number of the instance met
  platform::TextBox Text19{*this, "Text19"};         // 親行数: its master row
  platform::TextBox Text20{*this, "Text20"};         // 子番号: instances met in this frame
  platform::TextBox Text21{*this, "Text21"};         // 子行数: the instance row
  platform::TextBox Text22{*this, "Text22"};         // データ名
  platform::TextBox Text23{*this, "Text23"};         // 視野: the camera file read last
  platform::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
      Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"},
      Label8{*this, "Label8"}, Label9{*this, "Label9"}, Label10{*this, "Label10"}, Label11{*this, "Label11"},
      Label12{*this, "Label12"}, Label13{*this, "Label13"}, Label14{*this, "Label14"}, Label15{*this, "Label15"},
      Label16{*this, "Label16"};
  platform::CommandButton Command1{*this, "Command1"};    // 実行
  platform::CommandButton Command8{*this, "Command8"};    // 中止
  platform::CommandButton Command15{*this, "Command15"};  // 一時停止
  platform::CommandButton Command2{*this, "Command2"};    // 保存
  platform::CommandButton Command11{*this, "Command11"};  // 画像保存
  platform::CommandButton Command10{*this, "Command10"};  // 画像読込
  platform::CommandButton Command3{*this, "Command3"};    // 保存設定
  platform::CommandButton Command9{*this, "Command9"};    // 読込設定
  platform::CommandButton Command12{*this, "Command12"};  // 背景読
  platform::CommandButton Command7{*this, "Command7"};    // 画像消去
  platform::CommandButton Command5{*this, "Command5"};    // Z buf=0
  platform::CommandButton Command6{*this, "Command6"};    // Z buf=1
  platform::CommandButton Command13{*this, "Command13"};  // フライデータ読
  platform::CommandButton Command14{*this, "Command14"};  // 視野読込
  platform::CommandButton Command16{*this, "Command16"};  // フライDAT指定読込
  platform::CommandButton Command4{*this, "Command4"};    // 終了

 protected:
  void OnLoad() override;
};

extern Form4Window Form4;

// 背景読: asks the picture name and the fitting, then LoadBackgroundPicture.
void AskRenderBackground();

}  // namespace selkirn
