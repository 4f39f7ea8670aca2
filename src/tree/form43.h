// The animation window Form43, opened by the tree window's アニメ: how the
// row CurrentNode turns and moves from frame to frame of a rendered
// sequence, and the two run-wide animation settings the render run reads.
// The window is hidden, never rebuilt, so its boxes keep their texts.
#pragma once
#include <deque>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form43Window : public platform::Form {
 public:
  Form43Window();

  platform::TextBox Text1{*this, "Text1"};    // アニメションフラグ
  platform::TextBox Text2{*this, "Text2"};    // X移動値 (PlacementStep)
  platform::TextBox Text3{*this, "Text3"};
  platform::TextBox Text4{*this, "Text4"};
  platform::TextBox Text5{*this, "Text5"};    // X回転値 (RotationStep)
  platform::TextBox Text6{*this, "Text6"};
  platform::TextBox Text7{*this, "Text7"};
  platform::TextBox Text8{*this, "Text8"};    // 回転中心X (RotationCentre)
  platform::TextBox Text9{*this, "Text9"};
  platform::TextBox Text10{*this, "Text10"};
  platform::TextBox Text11{*this, "Text11"};  // アニメ実行ﾌﾗｸﾞ (AnimationOn)
  platform::TextBox Text12{*this, "Text12"};  // 実行回数 (AnimationFrames)
  platform::TextBox Text13{*this, "Text13"};  // 現在X位置 (Placement)
  platform::TextBox Text14{*this, "Text14"};
  platform::TextBox Text15{*this, "Text15"};
  platform::TextBox Text16{*this, "Text16"};  // 現在X角度 (Rotation)
  platform::TextBox Text17{*this, "Text17"};
  platform::TextBox Text18{*this, "Text18"};
  platform::CommandButton Command1{*this, "Command1"};  // ｱﾆﾒ決定
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル
  platform::CommandButton Command3{*this, "Command3"};  // ｱﾆﾒ取消

  // アニメ: shows the window and fills it from row CurrentNode.
  void ShowForCurrentNode();

 private:
  void SetAnimation();
  void ClearAnimation();
  std::deque<platform::Label> labels_;
};

extern Form43Window Form43;

// Run-wide settings of the render run, written only by this window: 1 in
// AnimationOn renders frames 1..AnimationFrames. 0 at start, kept by a new
// document and stored in no file.
extern float AnimationOn;
extern float AnimationFrames;

}  // namespace selkirn
