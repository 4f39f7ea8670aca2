/*
 * Edits how one row moves and turns per animation frame, together with two settings that belong to
 * no row. ShowForCurrentNode fills the boxes from the row CurrentNode names, SetAnimation writes
 * them back, and ClearAnimation zeroes the flag, steps and centre. Both writers look up
 * CurrentNode again when their button is pressed, so they act on the row selected then, which may
 * not be the one the boxes were filled from.
 */
#include "tree/form43.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "views/dialog_layout.h"
#include "views/form1.h"

namespace selkirn {

Form43Window Form43;
float AnimationOn = 0;
float AnimationFrames = 0;
SELKIRN_STATE(AnimationOn, AnimationFrames);

namespace {

inline constexpr const char* kRootRefused = "ノード指定不適につき不可！";

// The root row has no animation of its own: true after the message.
bool RootRefused() {
  if (ToIndex(CurrentNode) != 1) return false;
  Refuse(kRootRefused);
  return true;
}

// The row of CurrentNode, -1 when it names no table row.
int32_t SelectedTableRow() {
  const int32_t row = ToIndex(CurrentNode);
  return IsTableRow(row) ? row : -1;
}

}  // namespace

Form43Window::Form43Window() : Form("Form43") {
  Design("Form43", 5415, 4500);
  const struct {
    platform::TextBox* box;
    const char* label;
  } boxes[] = {{&Text1, "アニメションフラグ"}, {&Text2, "X移動値"},     {&Text3, "Y移動値"},
               {&Text4, "Z移動値"},            {&Text5, "X回転値"},     {&Text6, "Y回転値"},
               {&Text7, "Z回転値"},            {&Text8, "回転中心X"},   {&Text9, "回転中心Y"},
               {&Text10, "回転中心Z"},         {&Text11, "アニメ実行ﾌﾗｸﾞ"}, {&Text12, "実行回数"},
               {&Text13, "現在X位置"},         {&Text14, "現在Y位置"},  {&Text15, "現在Z位置"},
               {&Text16, "現在X角度"},         {&Text17, "現在Y角度"},  {&Text18, "現在Z角度"}};
  for (int i = 0; i < 18; ++i) {
    const bool left = i < 10;
    // Ten boxes go left and eight right: i = 9 lands at x 120, y 3090, and i = 10 starts the right
    // column at x 2760, y 120.
    const float x = left ? 120 : 2760, y = 120 + 330 * float(left ? i : i - 10);
    PlaceControl(labels_.emplace_back(*this, "Label" + std::to_string(i + 1)), boxes[i].label, x, y + 30, 1455, 255);
    PlaceControl(*boxes[i].box, "", x + 1455, y, 975, 270);
    boxes[i].box->SetText("0");
  }
  PlaceControl(Command1, "ｱﾆﾒ決定", 120, 3600, 1215, 375);
  PlaceControl(Command2, "キャンセル", 1440, 3600, 1215, 375);
  PlaceControl(Command3, "ｱﾆﾒ取消", 2760, 3600, 1215, 375);
  Command1.Click = [this] { SetAnimation(); };
  Command2.Click = [this] { Hide(); };
  Command3.Click = [this] { ClearAnimation(); };
  EndDesign();
}

void Form43Window::ShowForCurrentNode() {
  // The window opens even when CurrentNode names no table row; its boxes then keep their earlier
  // texts.
  Show();
  const int32_t row = SelectedTableRow();
  if (row < 0) return;
  const ElementRecord& e = ElementTable(row);
  // Without the flag just the three centre boxes are refilled. The others, the flag box included,
  // keep what they last held, and OK reads them as they stand.
  if (e.AnimationFlag != 1) {  // the last clicked point is offered as the centre
    Text8.SetText(Form1.Text1.Text());
    Text9.SetText(Form1.Text2.Text());
    Text10.SetText(Form1.Text3.Text());
    return;
  }
  const auto show = [](platform::TextBox& box, float v) { box.SetText(platform::SingleToText(v)); };
  show(Text1, e.AnimationFlag);
  show(Text2, e.PlacementStep.X), show(Text3, e.PlacementStep.Y), show(Text4, e.PlacementStep.Z);
  show(Text5, e.RotationStep.X), show(Text6, e.RotationStep.Y), show(Text7, e.RotationStep.Z);
  show(Text8, e.RotationCentre.X), show(Text9, e.RotationCentre.Y), show(Text10, e.RotationCentre.Z);
  show(Text13, e.Placement.X), show(Text14, e.Placement.Y), show(Text15, e.Placement.Z);
  show(Text16, e.Rotation.X), show(Text17, e.Rotation.Y), show(Text18, e.Rotation.Z);
}

// A flag box other than a number equal to 1 leaves the row as it was. Every
// box is read first: one value too large refuses the whole OK.
void Form43Window::SetAnimation() {
  if (RootRefused()) return;
  // The list is ordered for point() below, not by box number: indexes 0, 3, 6, 9 and 12 each start
  // an X, Y, Z triple, and Text11 and Text12 come last as 15 and 16. So point(9) takes Text13 to
  // Text15. Moving a box in this list shifts the indexes after it.
  const auto typed = TypedValues({&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13,
                                  &Text14, &Text15, &Text16, &Text17, &Text18, &Text11, &Text12});
  if (!typed) return;
  const auto& v = *typed;
  const auto point = [&v](size_t i) { return Point3{float(v[i]), float(v[i + 1]), float(v[i + 2])}; };
  const int32_t row = SelectedTableRow();
  const std::string& flag = Text1.Text();
  if (row >= 0 && IsTypedNumber(flag) && TypedVal(flag) == 1) {
    ElementRecord& e = ElementTable(row);
    e.AnimationFlag = 1;
    e.PlacementStep = point(0);
    e.RotationStep = point(3);
    e.RotationCentre = point(6);
    e.Placement = point(9);
    e.Rotation = point(12);
  }
  // These two are stored even when the flag box or the selection kept the row from being written.
  AnimationOn = float(v[15]);
  AnimationFrames = float(v[16]);
  Hide();
}

// The current angles and offset stay, to count again once the flag is set.
void Form43Window::ClearAnimation() {
  if (RootRefused()) return;
  const int32_t row = SelectedTableRow();
  if (row >= 0) {
    ElementRecord& e = ElementTable(row);
    e.AnimationFlag = 0;
    e.PlacementStep = e.RotationStep = e.RotationCentre = Point3{};
  }
  // Cancelling on one row switches the setting off for the whole run, while other rows keep their
  // own flags and steps.
  AnimationOn = 0;
  AnimationFrames = 0;
  Hide();
}

void TreeViewFormWindow::WireAnimationButton() {
  Command32.Click = [] { Form43.ShowForCurrentNode(); };
}

}  // namespace selkirn
