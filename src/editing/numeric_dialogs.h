// The line fix dialogs Form20 to Form27 that the object palette opens. The
// object's numeric transform Form13 is in editing/form13.h, the node
// dialogs Form28 to Form31 in editing/node_numeric_dialogs.h.
// Their text boxes are Text1..TextN by design name; the palette shows a
// dialog first and then fills some of its boxes.
//
// Stand-ins until the line fix tools are built (numeric_dialogs_stub.cpp):
// the windows with their text boxes; of their buttons only Form20's
// "実行" and "キャンセル", which the partial copy ("部分複写") relies on.
#pragma once
#include <deque>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class NumericDialog : public platform::Form {
 public:
  // With an okCaption the window also has Command1 (that caption) and
  // Command2 "キャンセル", which hides it.
  NumericDialog(const char* name, const char* caption, int boxes, const char* okCaption = nullptr);
  // Box Text1..TextN by its number.
  platform::TextBox& Text(int number) { return texts_.at(size_t(number - 1)); }
  // Command1 and Command2 by their number, when the window has them.
  platform::CommandButton& Command(int number) { return buttons_.at(size_t(number - 1)); }

 private:
  std::deque<platform::TextBox> texts_;
  std::deque<platform::CommandButton> buttons_;
};

// 線部分転写: Text1/Text2 the first and last point ("1" when made), Text3 the
// remembered row, Text4 the selected row (shown only). "実行" copies the
// remembered points of that range into the same slots of SelectedRow (and
// a Bezier member's knots), joins the two rows over the range, hides the
// window and redraws the four views.
extern NumericDialog Form20;
extern NumericDialog Form21;  // 数値による微調整（立体）
extern NumericDialog Form22;  // 現在選定中の点修正
extern NumericDialog Form23;  // 指定座標値のみ複写
extern NumericDialog Form24;  // 特定値複写
extern NumericDialog Form25;  // 座標値変更
extern NumericDialog Form26;  // 縦線数値修正
extern NumericDialog Form27;  // 点群変更

}  // namespace selkirn
