// The numeric line fix windows Form20 to Form27 that the object palette
// (and, for Form20, the main window's "部分複写") opens. The object's
// numeric transform Form13 is in editing/form13.h, the node dialogs Form28
// to Form31 in editing/node_numeric_dialogs.h; what their buttons do is in
// editing/numeric_line_fixes.h.
//
// Each window is laid out from a table of rows: captions, text boxes,
// option buttons and command buttons in reading order. The controls keep
// their design names (Text1.., Option1..3, Command1..); the palette shows a
// window first and then fills some of its boxes. OK and Cancel only hide a
// window, so its boxes keep what was typed; an OK whose boxes hold a value
// too large for the model is refused and leaves the window up.
#pragma once
#include <array>
#include <deque>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class NumericDialog : public platform::Form {
 public:
  // One control of a layout row.
  struct Item {
    enum Kind { Caption, Box, Option, Button } kind;
    int number;           // TextN, OptionN, CommandN
    const char* caption;  // a label's or button's text
  };
  // A row of controls, left to right, in the left (0) or right (1) half.
  struct Row {
    int half;
    std::vector<Item> items;
  };
  using Wiring = void (*)(NumericDialog&);

  NumericDialog(const char* name, const char* caption, std::vector<Row> rows, Wiring wire, Wiring load = nullptr);

  platform::TextBox& Text(int number) { return *Find(boxes_, number); }
  platform::OptionButton& Option(int number) { return *Find(options_, number); }
  platform::CommandButton& Command(int number) { return *Find(buttons_, number); }

 protected:
  void OnLoad() override;

 private:
  template <typename T>
  static T* Find(const std::array<T*, 10>& all, int number) {
    T* c = number >= 0 && number < int(all.size()) ? all[size_t(number)] : nullptr;
    if (!c) NoSuchControl();
    return c;
  }
  [[noreturn]] static void NoSuchControl();
  void Place(const std::vector<Row>& rows);

  std::deque<platform::Label> labels_;
  std::deque<platform::TextBox> texts_;
  std::deque<platform::OptionButton> optionButtons_;
  std::deque<platform::CommandButton> commandButtons_;
  std::deque<platform::Frame> lines_;  // Line1, Line2: the divider of two halves
  std::array<platform::TextBox*, 10> boxes_{};
  std::array<platform::OptionButton*, 10> options_{};
  std::array<platform::CommandButton*, 10> buttons_{};
  Wiring load_;
};

extern NumericDialog Form20;  // 線部分転写
extern NumericDialog Form21;  // 数値による微調整（立体）
extern NumericDialog Form22;  // 現在選定中の点修正
extern NumericDialog Form23;  // 指定座標値のみ複写
extern NumericDialog Form24;  // 特定値複写
extern NumericDialog Form25;  // 座標値変更
extern NumericDialog Form26;  // 縦線数値修正
extern NumericDialog Form27;  // 点群変更

}  // namespace selkirn
