// The tree window's 親ｸﾛｰﾝ and 子ｸﾛｰﾝ. A clone keeps no shape of its own: it
// names its master by clone number and is drawn as the master's shape at
// its own position. CurrentClone carries the master chosen by 親ｸﾛｰﾝ to the
// following 子ｸﾛｰﾝ presses; nothing else writes it.
#include "model/messages.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "tree/form35.h"
#include "tree/node_tree_control.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_view_form.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

inline constexpr const char* kCloneText = "ｸﾛｰﾝ";
inline constexpr const char* kCloneNumbersFull = "クローン番号が上限（100）を超えるので中止";
inline constexpr const char* kNoCloneMaster = "親クローンが指定されていないので中止";
inline constexpr const char* kCloneOfItself = "親クローン自身はクローンにできないので中止";

// The selected row when it is a row below the root; 0 after the message.
int32_t SelectedNodeRow() {
  const int32_t row = ToIndex(CurrentNode);
  if (row >= 2 && IsModelRow(row)) return row;
  Refuse(msg::kBadNode);
  return 0;
}

// 親ｸﾛｰﾝ: a master is chosen again under its own number; any other row
// becomes a new master with the next number.
void ChooseMaster() {
  const int32_t row = SelectedNodeRow();
  if (row == 0) return;
  ElementRecord& e = ElementTable(row);
  if (e.CloneMark == kCloneMaster) {
    CurrentClone = e.CloneNumber;
    return;
  }
  // A count no table can hold (read from a damaged file) counts as full, so
  // that numbers in use are never given out again.
  const int32_t last = ToIndex(CloneCount);
  if (last < 0 || last >= kLastClone) {
    Refuse(kCloneNumbersFull);
    return;
  }
  const int32_t k = last + 1;
  CloneCount = k;
  e.CloneMark = kCloneMaster;
  e.CloneNumber = static_cast<float>(k);
  CloneLinkTable(k) = platform::Variant(static_cast<double>(row));
  CurrentClone = k;
}

// The master row of CurrentClone, 0 when none is chosen or its link no
// longer leads to that master.
int32_t ChosenMaster() {
  const int32_t k = ToIndex(CurrentClone);
  if (k < 1 || k > kLastClone) return 0;
  const int32_t m = ToIndex(CloneLinkTable(k).ToDouble());
  if (m < 2 || !IsModelRow(m)) return 0;
  const ElementRecord& e = ElementTable(m);
  return e.CloneMark == kCloneMaster && ToIndex(e.CloneNumber) == k ? m : 0;
}

// 子ｸﾛｰﾝ: the row takes the master's kind and box and keeps its own
// position, colour, points and map, and its own place in the tree (a
// master's level taken over would hang it under the row before it); the
// placement window opens for it.
void MakeClone() {
  const int32_t row = SelectedNodeRow();
  if (row == 0) return;
  const int32_t m = ChosenMaster();
  if (m == 0) {
    Refuse(kNoCloneMaster);
    return;
  }
  if (m == row) {
    Refuse(kCloneOfItself);
    return;
  }
  const ElementRecord& master = ElementTable(m);
  ElementRecord& e = ElementTable(row);
  e.CloneMark = kCloneInstance;
  e.CloneNumber = static_cast<float>(ToIndex(CurrentClone));
  e.BezierFlag = master.BezierFlag;
  e.CurveFlag = master.CurveFlag;
  e.DisplayState = master.DisplayState;
  e.ElementType = master.ElementType;
  e.BoundsMax = master.BoundsMax;
  e.BoundsMin = master.BoundsMin;
  TreeList(row).Text = kCloneText;
  if (platform::TreeNode* node = TreeNodeOfRow(row)) node->SetText(kCloneText);
  e.Name = kCloneText;
  ShowChangedModel();  // the row is drawn as its master from now on
  Form35.Show();
}

}  // namespace

void WireCloneButtons(TreeViewFormWindow& form) {
  form.Command10.Click = [] { ChooseMaster(); };
  form.Command27.Click = [] { MakeClone(); };
}

}  // namespace selkirn
