// The node content window Form9 ("ノード内容表示").
//
// A stand-in until the help and settings windows are built: its picture at
// the design size and font, and the close and page buttons.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form9Window : public platform::Form {
 public:
  Form9Window();

  platform::CommandButton Command1{*this, "Command1"};  // 閉じる
  platform::CommandButton Command2{*this, "Command2"};  // 次頁
  platform::CommandButton Command3{*this, "Command3"};  // 前頁
  platform::PictureBox Picture1{*this, "Picture1"};

 private:
  void StepPage(int delta);
};

extern Form9Window Form9;

// The page shown in Form9, 1 to 4.
extern int16_t NodeContentPage;

}  // namespace selkirn
