// The node numeric dialogs of the edit menu: Form28 "指定ノード移動",
// Form29 "数値複写", Form30 "ノード数値回転" and Form31 "拡大縮小". Each
// works on the subtree of CurrentNode, its rows CurrentNode..+SubtreeCount-1,
// handing every row to the object transform (or, Form29, to the translated
// copy k times); the dialogs are only hidden, so their boxes keep what was
// typed.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class NodeNumericDialog : public platform::Form {
 public:
  enum class Kind { Move, Copy, Rotate, Scale };
  NodeNumericDialog(const char* name, Kind kind);

  platform::Label Label1{*this, "Label1"};  // the heading
  platform::Label Label2{*this, "Label2"};
  platform::Label Label3{*this, "Label3"};
  platform::Label Label4{*this, "Label4"};
  platform::Label Label5{*this, "Label5"};  // Form29: 複写回数; Form30, Form31: the note
  platform::TextBox Text1{*this, "Text1"};
  platform::TextBox Text2{*this, "Text2"};
  platform::TextBox Text3{*this, "Text3"};
  platform::TextBox Text4{*this, "Text4"};  // Form29: the number of copies
  platform::CommandButton Command1{*this, "Command1"};  // OK
  platform::CommandButton Command2{*this, "Command2"};  // キャンセル

 protected:
  void OnLoad() override;

 private:
  void Apply();
  Kind kind_;
};

extern NodeNumericDialog Form28, Form29, Form30, Form31;

}  // namespace selkirn
