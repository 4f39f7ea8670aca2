// The two frame settings windows of the render window: Form6 "連続保存名設定"
// (base name of saved frames, the fly-through section, depth saving) and
// Form34 "読込設定" (frames started from saved frames, with their depth data
// and camera points, and the prefix they are read from). Their options act
// at the click; their buttons hide them.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form6Window : public platform::Form {
 public:
  Form6Window();
  platform::Label Label1{*this, "Label1"};   // 連続保存ファイル名設定
  platform::Label Label2{*this, "Label2"};   // 連続画像枚数
  platform::TextBox Text1{*this, "Text1"};   // fly path points (shown only)
  platform::Label Label3{*this, "Label3"};   // 区間指定
  platform::TextBox Text5{*this, "Text5"};   // first frame of the section
  platform::Label Label4{*this, "Label4"};   // から
  platform::TextBox Text6{*this, "Text6"};   // last frame
  platform::Label Label5{*this, "Label5"};   // ファイル名称
  platform::TextBox Text2{*this, "Text2"};   // base name of the saved frames
  platform::Label Label6{*this, "Label6"};   // 画像横値、縦値
  platform::TextBox Text3{*this, "Text3"};   // picture width (shown only)
  platform::TextBox Text4{*this, "Text4"};   // picture height (shown only)
  platform::Frame Frame1{*this, "Frame1"};   // Z値保存設定
  platform::OptionButton Option1{*this, "Option1"};  // 保存しない
  platform::OptionButton Option2{*this, "Option2"};  // 保存する
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル
  platform::CommandButton Command3{*this, "Command3"};  // 連続保存取消

 protected:
  void OnLoad() override;
};

class Form34Window : public platform::Form {
 public:
  Form34Window();
  platform::Label Label1{*this, "Label1"};   // 背景用画像名
  platform::TextBox Text1{*this, "Text1"};   // prefix of the saved frames read
  platform::Frame Frame2{*this, "Frame2"};   // 背景画像
  platform::OptionButton Option3{*this, "Option3"};  // 上記名で使用
  platform::OptionButton Option4{*this, "Option4"};  // 使用しない
  platform::Frame Frame1{*this, "Frame1"};   // Z値設定
  platform::OptionButton Option1{*this, "Option1"};  // Z値読込む
  platform::OptionButton Option2{*this, "Option2"};  // Z値読込まない
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

 protected:
  void OnLoad() override;
};

extern Form6Window Form6;
extern Form34Window Form34;

// The base name the saved frames take: the one set in Form6, or the
// model's file name (without its folder) while none was set.
std::string FrameBase();

}  // namespace selkirn
