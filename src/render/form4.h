// The render window Form4, as far as the document reset needs it.
//
// A stand-in until the render window is built: the render picture at its
// design size (917 by 517 pixels, black), the two text boxes its load
// writes, the box that names the camera file opened, and the load that clears the render area of the depth buffer.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form4Window : public platform::Form {
 public:
  Form4Window();

  platform::PictureBox Picture1{*this, "Picture1"};  // the render picture
  platform::TextBox Text4{*this, "Text4"};           // 最大行
  platform::TextBox Text22{*this, "Text22"};         // データ名
  platform::TextBox Text23{*this, "Text23"};         // the camera file last opened

 protected:
  void OnLoad() override;
};

extern Form4Window Form4;

}  // namespace selkirn
