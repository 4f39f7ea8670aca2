#include "model/tree_mirror.h"

#include <algorithm>
#include <array>

#include "model/messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "tree/tree_view_form.h"

namespace selkirn {

void SetRootTreeRecord() {
  TreeRecord& root = TreeList(1);
  root.Text = "NodeB";
  root.Shown = 0;
  root.Level = 1;
  root.TreeIndex = 1;
}

void FillNodeTreeControl(const std::string& rootText, const std::string& badLevelMessage) {
  platform::TreeView& tree = TreeViewForm.TreeView1;
  tree.Clear();
  TreeIndexCounter = 1;
  TreeLevelMap(1) = 1;
  tree.AddRoot("NODE", rootText).SetExpanded(true);

  // Which levels received a node in this fill: an entry left from an earlier
  // fill may name a node that does not exist yet.
  std::array<bool, kMaxTreeLevel + 1> placed{};
  placed[1] = true;
  bool repaired = false;
  const int32_t last = std::min<int32_t>(TreeRowCount, kLastTreeRecord);
  for (int32_t i = 2; i <= last; ++i) {
    ++TreeIndexCounter;
    TreeRecord& record = TreeList(i);
    const int32_t level = ToIndex(record.Level);
    int32_t parentLevel = level - 1;
    if (level < 2 || level > kMaxTreeLevel || !placed[size_t(parentLevel)]) {
      repaired = true;
      parentLevel = std::clamp(parentLevel, 1, kMaxTreeLevel);
      while (parentLevel > 1 && !placed[size_t(parentLevel)]) --parentLevel;
    }
    if (level >= 2 && level <= kMaxTreeLevel) {
      TreeLevelMap(level) = TreeIndexCounter;
      placed[size_t(level)] = true;
    }
    tree.AddChild(TreeLevelMap(parentLevel), "", record.Text);
    record.TreeIndex = TreeIndexCounter;
  }
  if (repaired) platform::MsgBox(badLevelMessage, platform::vbOKOnly);
}

void MirrorRowsIntoTreeList(bool withTypeAndKind) {
  TreeIndexCounter = 0;
  PastePlacement = 2;
  TreeRowCount = static_cast<int16_t>(std::clamp(ToIndex(RowCount), 0, kLastRow));
  SetRootTreeRecord();
  for (int32_t i = 2; i <= TreeRowCount; ++i) {
    const ElementRecord& e = ElementTable(i);
    TreeRecord& t = TreeList(i);
    t.Text = e.Name.str();
    t.Shown = e.DisplayState;
    t.Level = e.TreeLevel;
    t.TreeIndex = e.RowPosition;
    if (!withTypeAndKind) continue;
    t.Type = e.ElementType;
    t.KindCode = e.KindCode.str();
  }
}

void RebuildNodeTree() {
  RebuildCloneLinkIndex();  // rows may have moved under their clones
  MirrorRowsIntoTreeList(true);
  FillNodeTreeControl(TreeList(1).Text, msg::kBadTreeLevel);
}

void RefreshTreeView() { FillNodeTreeControl("Node", msg::kBadTreeLevel); }

namespace {

int32_t CountNodes(const platform::TreeNode& node) {
  int32_t n = 1;
  for (const platform::TreeNode* child : node.ChildList()) n += CountNodes(*child);
  return n;
}

}  // namespace

void CountSubtreeNodes(platform::TreeNode& node) {
  SubtreeCount = static_cast<int16_t>(SubtreeCount + CountNodes(node));
}

void CollectSubtreeNodes(platform::TreeNode& node) {
  ++ClipRowCount;
  TreeRecord& clip = ClipTreeList(ClipRowCount);
  const TreeRecord& source = TreeList(node.Index());
  clip.TreeIndex = node.Index();
  clip.Level = source.Level;
  clip.Shown = source.Shown;
  clip.Text = source.Text;
  for (platform::TreeNode* child : node.ChildList()) CollectSubtreeNodes(*child);
}

platform::TreeNode* TreeNodeOfRow(int32_t row) {
  if (row < 1 || row > INT16_MAX) return nullptr;
  return TreeViewForm.TreeView1.Find(static_cast<int16_t>(row));
}

int16_t CountSubtreeOfRow(int32_t row) {
  SubtreeCount = static_cast<int16_t>(SubtreeSizeOfRow(row));
  return SubtreeCount;
}

int32_t SubtreeSizeOfRow(int32_t row) {
  const platform::TreeNode* node = TreeNodeOfRow(row);
  return node ? CountNodes(*node) : 0;
}

}  // namespace selkirn
