// The frame joiner window Form40, opened by the tree window's XfileFrame.
// It reads as one sentence: of the files named below, from the first to
// the last number, make a joined X file under the given name. The joined
// file holds the header lines once, then each file's mesh in a frame of
// its own, all inside one enclosing frame.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form40Window : public platform::Form {
 public:
  Form40Window();
  platform::Label Label3{*this, "Label3"};              // "下記ファイル名の"
  platform::TextBox Text1{*this, "Text1"};              // base name of the numbered files
  platform::TextBox Text2{*this, "Text2"};              // first number
  platform::Label Label1{*this, "Label1"};              // "から"
  platform::TextBox Text3{*this, "Text3"};              // last number
  platform::Label Label2{*this, "Label2"};              // "迄で"
  platform::TextBox Text4{*this, "Text4"};              // name of the joined file
  platform::Label Label5{*this, "Label5"};              // "名で"
  platform::Label Label4{*this, "Label4"};              // "連結されたＸファイルを作成"
  platform::CommandButton Command1{*this, "Command1"};  // ＯＫ: JoinXFileFrames
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

 protected:
  void OnLoad() override;
};

extern Form40Window Form40;

// Joins files first..last of Form40's base name into the named file. The
// inputs, the header template and the names are checked before the output
// is written; a refusal shows why and writes nothing.
void JoinXFileFrames();

}  // namespace selkirn
