// The numeric dialogs the object palette opens: Form13 "物体数値変更" (the
// object's numeric transform) and the line fix dialogs Form20 to Form27.
// The node dialogs Form28 to Form31 are in editing/node_numeric_dialogs.h.
// Their text boxes are Text1..TextN by design name; the palette shows a
// dialog first and then fills some of its boxes.
//
// Stand-ins until the object operations and the line fix tools are built
// (numeric_dialogs_stub.cpp): the windows with their text boxes and, for
// Form13, the load that fills them; their buttons do nothing yet.
#pragma once
#include <deque>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class NumericDialog : public platform::Form {
 public:
  NumericDialog(const char* name, const char* caption, int boxes);
  // Box Text1..TextN by its number.
  platform::TextBox& Text(int number) { return texts_.at(size_t(number - 1)); }

 private:
  std::deque<platform::TextBox> texts_;
};

// Form13: on load Text1..3 show the Position of SelectedRow, Text4..6 "1",
// Text7..9 "0".
class Form13Window : public NumericDialog {
 public:
  Form13Window();

 protected:
  void OnLoad() override;
};

extern Form13Window Form13;
extern NumericDialog Form20;  // 線部分転写
extern NumericDialog Form21;  // 数値による微調整（立体）
extern NumericDialog Form22;  // 現在選定中の点修正
extern NumericDialog Form23;  // 指定座標値のみ複写
extern NumericDialog Form24;  // 特定値複写
extern NumericDialog Form25;  // 座標値変更
extern NumericDialog Form26;  // 縦線数値修正
extern NumericDialog Form27;  // 点群変更

}  // namespace selkirn
