// Stand-in until the object operations and the line fix tools are built:
// the numeric dialogs as windows of text boxes in one column.
#include "editing/numeric_dialogs.h"

#include <string>

#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form13Window Form13;
NumericDialog Form20("Form20", "線部分転写", 4);
NumericDialog Form21("Form21", "数値による微調整（立体）", 9);
NumericDialog Form22("Form22", "現在選定中の点修正", 5);
NumericDialog Form23("Form23", "指定座標値のみ複写", 4);
NumericDialog Form24("Form24", "特定値複写", 5);
NumericDialog Form25("Form25", "座標値変更", 3);
NumericDialog Form26("Form26", "縦線数値修正", 4);
NumericDialog Form27("Form27", "点群変更", 4);

NumericDialog::NumericDialog(const char* name, const char* caption, int boxes) : Form(name) {
  constexpr float kRow = 360;
  Design(caption, 0, 0, platform::OuterWidthFor(2400), platform::OuterHeightFor(120 + kRow * float(boxes), false));
  for (int i = 1; i <= boxes; ++i) {
    platform::TextBox& box = texts_.emplace_back(*this, "Text" + std::to_string(i));
    PlaceControl(box, "", 120, 120 + kRow * float(i - 1), 2160, 270);
  }
  EndDesign();
}

Form13Window::Form13Window() : NumericDialog("Form13", "物体数値変更", 9) {}

void Form13Window::OnLoad() {
  const int32_t r = ToIndex(SelectedRow);
  const Point3 p = IsTableRow(r) ? ElementTable(r).Position : Point3{};
  Text(1).SetText(platform::SingleToText(p.X));
  Text(2).SetText(platform::SingleToText(p.Y));
  Text(3).SetText(platform::SingleToText(p.Z));
  for (int i = 4; i <= 6; ++i) Text(i).SetText("1");
  for (int i = 7; i <= 9; ++i) Text(i).SetText("0");
}

}  // namespace selkirn
