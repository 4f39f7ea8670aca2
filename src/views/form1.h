// The main window Form1, as far as start-up and the model store need it.
//
// A stand-in until the main window is built in full: the four view pictures
// and the text boxes that start-up and the document reset write, at their
// design places, the load handler (the document reset) and the file menu's
// "新規作成". Buttons, the other menus and the mouse handling are not here.
#pragma once

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form1Window : public platform::Form {
 public:
  Form1Window();

  platform::PictureBox Picture1{*this, "Picture1"};  // top view
  platform::PictureBox Picture4{*this, "Picture4"};  // perspective view
  platform::PictureBox Picture2{*this, "Picture2"};  // front view
  platform::PictureBox Picture3{*this, "Picture3"};  // side view
  platform::TextBox Text14{*this, "Text14"}, Text15{*this, "Text15"}, Text16{*this, "Text16"};  // mouse X, Y, Z
  platform::TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"};  // 現座標 X, Y, Z
  platform::TextBox Text13{*this, "Text13"};  // status line
  platform::TextBox Text12{*this, "Text12"};  // 倍率 (the zoom)
  platform::TextBox Text4{*this, "Text4"}, Text5{*this, "Text5"}, Text6{*this, "Text6"};  // pans
  platform::TextBox Text8{*this, "Text8"};    // active view
  platform::TextBox Text9{*this, "Text9"};    // 現在選行
  platform::TextBox Text10{*this, "Text10"};  // 現在選点
  platform::TextBox Text17{*this, "Text17"}, Text18{*this, "Text18"}, Text24{*this, "Text24"};  // 数値移動量
  platform::Menu mnuFile{*this, "mnuFile"};
  platform::ControlArray<platform::Menu> mnuFileItem{*this, "mnuFileItem"};

 protected:
  void OnLoad() override;

 private:
  void FileItemClicked(int16_t index);
};

extern Form1Window Form1;

}  // namespace selkirn
