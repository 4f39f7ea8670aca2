// The tree view control of the node tree window.
//
// Nodes are numbered 1, 2, 3 … in the order they were added; removing a
// node removes its descendants and every later node's index drops by the
// number removed, so the indices stay dense. Label editing is off.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace selkirn::platform {

class TreeView;

class TreeNode {
 public:
  int16_t Index() const { return index_; }
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool v);
  TreeNode* Parent() const { return parent_; }
  TreeNode* Child() const { return children_.empty() ? nullptr : children_.front(); }  // first child
  int16_t Children() const { return int16_t(children_.size()); }
  TreeNode* Next() const;  // next sibling, nullptr for the last
  TreeNode* Previous() const;
  const std::vector<TreeNode*>& ChildList() const { return children_; }
  TreeNode* Root();

 private:
  friend class TreeView;
  TreeView* tree_ = nullptr;
  int16_t index_ = 0;
  std::string key_, text_;
  bool expanded_ = false;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
  size_t siblingPos_ = 0;  // place among its parent's children (or the roots)
  const std::vector<TreeNode*>& Siblings() const;
};

enum TreeRelationship : int16_t { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

class TreeView : public Control {
 public:
  TreeView(Form& owner, std::string name, int16_t index = -1);
  ~TreeView() override;
  // Adds a node at the top level.
  TreeNode& AddRoot(const std::string& key, const std::string& text);
  // Adds a node as the last child of the node with that index. A bad index
  // raises RuntimeError (ErrSubscript); nothing is added.
  TreeNode& AddChild(int16_t parentIndex, const std::string& key, const std::string& text);
  // The general form: relative node by index, relationship as the desktop's.
  TreeNode& Add(int16_t relativeIndex, TreeRelationship relationship, const std::string& key,
                const std::string& text);
  int16_t Count() const { Touch(); return int16_t(order_.size()); }
  // Lookups raise ErrSubscript when there is no such node.
  TreeNode& Item(int16_t index) const;
  TreeNode& ItemByKey(const std::string& key) const;
  TreeNode* Find(int16_t index) const;  // nullptr when absent
  // Removes the node and its descendants; later indices close up.
  void Remove(int16_t index);
  void Clear();
  const std::vector<std::unique_ptr<TreeNode>>& Nodes() const { return order_; }
  const std::vector<TreeNode*>& Roots() const { return roots_; }
  TreeNode* SelectedItem() const { return selected_; }
  void SetSelectedItem(TreeNode* node);
  bool LabelEdit = false;
  // The user clicked a node.
  std::function<void(TreeNode& node)> NodeClick;
  // The user expanded or collapsed a node.
  void UserSetExpanded(int16_t index, bool expanded);
  void UserClickNode(int16_t index);
  void ResetToDesign() override;
  void NodeChanged() { Changed(); }

 private:
  void Renumber();
  static void RenumberSiblings(std::vector<TreeNode*>& siblings, size_t from);
  TreeNode& Insert(TreeNode* parent, size_t position, const std::string& key, const std::string& text);
  std::vector<std::unique_ptr<TreeNode>> order_;  // add order = index order
  std::vector<TreeNode*> roots_;                  // top-level nodes in add order
  TreeNode* selected_ = nullptr;
};

}  // namespace selkirn::platform
