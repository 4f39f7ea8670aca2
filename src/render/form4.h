// The render window Form4, as far as the renderer and the document reset
// need it.
//
// A stand-in until the render window is built: the render picture at its
// design size (917 by 517 pixels, black), the status and progress boxes the
// fills and the map loader write, the two text boxes its load writes, the
// box that names the camera file opened, and the load that clears the
// render area of the depth buffer.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form4Window : public platform::Form {
 public:
  Form4Window();

  platform::PictureBox Picture1{*this, "Picture1"};  // the render picture
  platform::TextBox Text2{*this, "Text2"};           // 説明: status of the run and the fills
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
  platform::TextBox Text15{*this, "Text15"};         // Z位置: depth of the last pixel written
  platform::TextBox Text22{*this, "Text22"};         // データ名
  platform::TextBox Text23{*this, "Text23"};         // the camera file last opened

 protected:
  void OnLoad() override;
};

extern Form4Window Form4;

}  // namespace selkirn
