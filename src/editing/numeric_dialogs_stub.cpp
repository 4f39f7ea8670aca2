// Stand-in until the line fix tools are built: their dialogs as windows of
// text boxes in one column.
#include "editing/numeric_dialogs.h"

#include <string>

#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"

namespace selkirn {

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

}  // namespace selkirn
