#include "editing/node_numeric_dialogs.h"

#include <cmath>

#include "editing/object_transforms.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "editing/typed_numbers.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

NodeNumericDialog Form28("Form28", NodeNumericDialog::Kind::Move);
NodeNumericDialog Form29("Form29", NodeNumericDialog::Kind::Copy);
NodeNumericDialog Form30("Form30", NodeNumericDialog::Kind::Rotate);
NodeNumericDialog Form31("Form31", NodeNumericDialog::Kind::Scale);

namespace {

struct DialogText {
  const char* caption;
  const char* heading;
  const char* labels[3];
  const char* note;  // Label5
};

const DialogText& TextOf(NodeNumericDialog::Kind kind) {
  static const DialogText texts[] = {
      {"指定ノード移動", "ノード数値指定移動", {"X移動値", "Y移動値", "Z移動値"}, nullptr},
      {"数値複写", "複写移動距離、回数指定", {"X移動", "Y移動", "Z移動"}, "複写回数"},
      {"ノード数値回転", "回転角度の指定", {"X回転角度", "Y回転角度", "Z回転角度"},
       "＊ノード付属全体の中心を回転中心とする"},
      {"拡大縮小", "拡大縮小率指定", {"X方向倍率", "Y方向倍率", "Z方向倍率"}, "＊ノード付属全体の中心を拡大中心とする"},
  };
  return texts[static_cast<int>(kind)];
}

int16_t ModeOf(NodeNumericDialog::Kind kind) {
  switch (kind) {
    case NodeNumericDialog::Kind::Move: return ModeMoveNodeNumeric;
    case NodeNumericDialog::Kind::Copy: return ModeCopyNodeNumeric;
    case NodeNumericDialog::Kind::Rotate: return ModeRotateNodeNumeric;
    default: return ModeScaleNodeNumeric;
  }
}

}  // namespace

NodeNumericDialog::NodeNumericDialog(const char* name, Kind kind) : Form(name), kind_(kind) {
  const DialogText& t = TextOf(kind);
  const bool copy = kind == Kind::Copy;
  Design(t.caption, copy ? 4800 : 4080, copy ? 2640 : 2160);
  PlaceControl(Label1, t.heading, 120, 120, 2895, 255);
  PlaceLabelledBoxes({{&Label2, t.labels[0], &Text1, 120, 480},
                      {&Label3, t.labels[1], &Text2, 120, 840},
                      {&Label4, t.labels[2], &Text3, 120, 1200}},
                     1095, 1200);
  if (copy) {
    PlaceControl(Label5, t.note, 2760, 510, 1095, 255);
    PlaceControl(Text4, "", 2760, 840, 1215, 270);
    PlaceControl(Command1, "OK", 1320, 1740, 1035, 375);
    PlaceControl(Command2, "キャンセル", 2520, 1740, 1035, 375);
  } else {
    if (t.note) PlaceControl(Label5, t.note, 120, 1620, 3795, 255);
    Label5.SetVisible(t.note != nullptr);
    Text4.SetVisible(false);
    PlaceControl(Command1, "OK", 2760, 480, 1035, 375);
    PlaceControl(Command2, "キャンセル", 2760, 960, 1035, 375);
  }
  Command1.Click = [this] { Apply(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

void NodeNumericDialog::OnLoad() {
  const char* value = kind_ == Kind::Scale ? "1" : "0";
  for (platform::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText(value);
  if (kind_ == Kind::Copy) Text4.SetText("1");
}

void NodeNumericDialog::Apply() {
  const bool copy = kind_ == Kind::Copy;
  const auto typed = copy ? TypedNumbers({&Text1, &Text2, &Text3, &Text4}) : TypedNumbers({&Text1, &Text2, &Text3});
  if (!typed) return;  // the dialog stays open for the correction
  const double a = (*typed)[0], b = (*typed)[1], c = (*typed)[2];
  const int32_t node = ToIndex(CurrentNode);
  const int32_t count = IsModelRow(node) ? CountSubtreeOfRow(node) : 0;
  const int32_t last = std::min(node + count - 1, ToIndex(RowCount));
  // The walk hands each row to the engines in the dialog's own mode, so it
  // works on the node's rows whatever mode another command left.
  EditMode = ModeOf(kind_);
  const int32_t rowsBefore = ToIndex(RowCount);
  if (copy) {
    const double wanted = (*typed)[3];
    const int32_t times = wanted >= 1 ? int32_t(std::min(std::floor(wanted), double(kLastRow))) : 0;
    const GridRowSession grid;  // the copies' nets go where the check places them
    if (count > 0 && times > 0 && SubtreeCopyFits(node, count, times))
      for (int32_t k = 1; k <= times; ++k)
        for (int32_t r = node; r <= last; ++r) CopyRowTranslated(r, k * a, k * b, k * c);
  } else if (count > 0) {
    ObjectCopyMode = 0;  // the points change, not the placement
    // The dialog's operation on one row, by TransformObject or its trial.
    const auto on = [&](auto transform, int32_t r) {
      switch (kind_) {
        case Kind::Move: return transform(OpMove, 0, 0, 0, a, b, c, 0, 0, 0, r);
        case Kind::Rotate: return transform(OpRotate, 1, 1, 1, 0, 0, 0, a, b, c, r);
        default: return transform(OpScale, a, b, c, 0, 0, 0, 0, 0, 0, r);
      }
    };
    // Every row is tried first: a result too large for a Single refuses the
    // whole command before its first row changes.
    for (int32_t r = node; r <= last; ++r)
      if (!on(TransformFits, r)) {
        EditMode = ModeIdle;
        return;  // the dialog stays open for the correction
      }
    for (int32_t r = node; r <= last; ++r) on(TransformObject, r);
  }
  if (copy) RebuildNodeTree();
  if (count > 0) MeasureRowBoxes(node, last);
  MeasureRowBoxes(rowsBefore + 1, ToIndex(RowCount));  // the copies
  ShowChangedModel();
  InputState = 0;
  EditMode = ModeIdle;
  Hide();
}

}  // namespace selkirn
