#include "tree/node_tree_control.h"

#include <algorithm>

#include "model/tables.h"
#include "model/tree_levels.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

void FillNodeTreeControl(const std::string& rootText, const std::string& badLevelMessage) {
  platform::TreeView& tree = TreeViewForm.TreeView1;
  tree.Clear();
  TreeIndexCounter = 1;
  TreeLevelMap(1) = 1;
  tree.AddRoot("NODE", rootText).SetExpanded(true);

  // Which levels hold the record added last in this fill: an entry left
  // from an earlier fill, or from another branch, may name a node the record
  // does not belong under. A row that does not fit hangs under the nearest
  // level above it that holds the record before it.
  TreeLevelWalk levels;
  bool repaired = false;
  const int32_t last = std::min<int32_t>(TreeRowCount, kLastTreeRecord);
  for (int32_t i = 2; i <= last; ++i) {
    ++TreeIndexCounter;
    TreeRecord& record = TreeList(i);
    const int32_t level = ToIndex(record.Level);
    int32_t parentLevel = level - 1;
    if (!levels.Take(level)) {
      repaired = true;
      parentLevel = std::clamp(parentLevel, 1, kMaxTreeLevel);
      while (parentLevel > 1 && !levels.Placed(parentLevel)) --parentLevel;
    }
    if (level >= 2 && level <= kMaxTreeLevel) TreeLevelMap(level) = TreeIndexCounter;
    tree.AddChild(TreeLevelMap(parentLevel), "", record.Text);
    record.TreeIndex = TreeIndexCounter;
  }
  ShowCurrentNodeInTree();
  if (repaired) platform::MsgBox(badLevelMessage, platform::vbOKOnly);
  TreeViewForm.ShowPastePlacement();
}

platform::TreeNode* TreeNodeOfRow(int32_t row) {
  if (row < 1 || row > INT16_MAX) return nullptr;
  return TreeViewForm.TreeView1.Find(static_cast<int16_t>(row));
}

void ShowCurrentNodeInTree() {
  if (!TreeViewForm.IsLoaded()) return;  // its load fills the control, and ends here
  platform::TreeView& tree = TreeViewForm.TreeView1;
  const int32_t row = ToIndex(CurrentNode);
  platform::TreeNode* node = row >= 1 ? TreeNodeOfRow(row) : nullptr;
  if (tree.SelectedItem() != node) tree.SetSelectedItem(node);
  // ItemNo names the node shown selected, "Text1" none; 立体No the
  // solid number of a solid's node. Beside another node 立体No shows "0"
  // once ItemNo names it, and until then what a maker wrote into it (the
  // number of a solid the maker made at a row that is no solid's node).
  const std::string item = node ? platform::IntegerToText(int16_t(row)) : "Text1";
  const bool solid = node && IsModelRow(row) && IsSolidNode(ElementTable(row).ElementType);
  if (solid) TreeViewForm.Text5.SetText(platform::SingleToText(SolidNumberOf(row)));
  if (TreeViewForm.Text1.Text() == item) return;
  TreeViewForm.Text1.SetText(item);
  if (!solid) TreeViewForm.Text5.SetText("0");
}

}  // namespace selkirn
