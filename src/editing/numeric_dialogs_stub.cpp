// Stand-in until the line fix tools are built: their dialogs as windows of
// text boxes in one column, and the partial copy of Form20.
#include "editing/numeric_dialogs.h"

#include <algorithm>
#include <string>

#include "editing/point_memory.h"
#include "geometry/nets.h"
#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

NumericDialog Form20("Form20", "線部分転写", 4, "実行");
NumericDialog Form21("Form21", "数値による微調整（立体）", 9);
NumericDialog Form22("Form22", "現在選定中の点修正", 5);
NumericDialog Form23("Form23", "指定座標値のみ複写", 4);
NumericDialog Form24("Form24", "特定値複写", 5);
NumericDialog Form25("Form25", "座標値変更", 3);
NumericDialog Form26("Form26", "縦線数値修正", 4);
NumericDialog Form27("Form27", "点群変更", 4);

namespace {

// Form20 "実行": the remembered points first..last onto the same slots of
// SelectedRow, and the two rows joined over the range as typed.
void CopyRememberedRange() {
  const int32_t target = ToIndex(SelectedRow), source = ToIndex(CopySourceRow), head = ToIndex(CurrentRow);
  const double first = platform::Val(Form20.Text(1).Text()), last = platform::Val(Form20.Text(2).Text());
  if (target >= 2 && IsModelRow(target) && source >= 2 && IsModelRow(source)) {
    float group = float(ToIndex(ElementTable(source).JoinGroup));
    if (group == 0) {
      // A new join group, counted on the head row of the picked line's object.
      group = float(ToIndex(IsTableRow(head) ? ElementTable(head).JoinGroup : 0) + 1);
      if (IsTableRow(head)) ElementTable(head).JoinGroup = group;
      ElementTable(source).JoinGroup = group;
      ElementTable(source).JoinFirstPoint = float(first);
      ElementTable(source).JoinLastPoint = float(last);
    }
    ElementRecord& e = ElementTable(target);
    e.JoinGroup = group;
    e.JoinFirstPoint = float(first);
    e.JoinLastPoint = float(last);
    const int32_t count = PointSlotsOf(target);
    const int32_t from = std::clamp(ToIndex(first), 1, std::max(count, 1));
    const int32_t to = std::clamp(ToIndex(last), 1, std::max(count, 1));
    for (int32_t i = from; i <= to && i <= count; ++i) PointTable(target, i) = PointCopyBuffer(i);
    if (CurrentRowIsBezier()) {
      const int32_t g = KnotGridRowOf(target);
      const int32_t columns = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
      if (g >= 0)
        for (int32_t i = from; i <= to; ++i) {
          const int32_t c = KnotControlIndex(i);
          if (c >= 1 && c <= columns) ControlGrid(g, c) = ControlCopyBuffer(c);
        }
    }
  }
  Form20.Hide();
  RedrawFourViews();
}

}  // namespace

NumericDialog::NumericDialog(const char* name, const char* caption, int boxes, const char* okCaption) : Form(name) {
  constexpr float kRow = 360;
  const float buttonsHeight = okCaption ? 480 : 0;
  Design(caption, 0, 0, platform::OuterWidthFor(2400),
         platform::OuterHeightFor(120 + kRow * float(boxes) + buttonsHeight, false));
  for (int i = 1; i <= boxes; ++i) {
    platform::TextBox& box = texts_.emplace_back(*this, "Text" + std::to_string(i));
    PlaceControl(box, "", 120, 120 + kRow * float(i - 1), 2160, 270);
  }
  if (okCaption) {
    const float top = 120 + kRow * float(boxes);
    platform::CommandButton& ok = buttons_.emplace_back(*this, "Command1");
    platform::CommandButton& cancel = buttons_.emplace_back(*this, "Command2");
    PlaceControl(ok, okCaption, 120, top, 1035, 375);
    PlaceControl(cancel, "キャンセル", 1245, top, 1035, 375);
    cancel.Click = [this] { Hide(); };
    // The first and the last point start at 1; only hidden, the window keeps them.
    Text(1).SetText("1");
    Text(2).SetText("1");
  }
  EndDesign();
  if (okCaption) Command(1).Click = [] { CopyRememberedRange(); };
}

}  // namespace selkirn
