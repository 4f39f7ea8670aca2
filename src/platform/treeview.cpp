#include "platform/treeview.h"

#include <algorithm>

#include "platform/runtime.h"

namespace selkirn::platform {

// ---- TreeNode ------------------------------------------------------------------

void TreeNode::SetText(const std::string& text) {
  text_ = text;
  if (tree_) tree_->NodeChanged();
}

void TreeNode::SetExpanded(bool v) {
  expanded_ = v;
  if (tree_) tree_->NodeChanged();
}

const std::vector<TreeNode*>& TreeNode::Siblings() const {
  return parent_ ? parent_->children_ : tree_->Roots();
}

TreeNode* TreeNode::Next() const {
  const auto& sibs = Siblings();
  return siblingPos_ + 1 < sibs.size() ? sibs[siblingPos_ + 1] : nullptr;
}

TreeNode* TreeNode::Previous() const {
  return siblingPos_ > 0 ? Siblings()[siblingPos_ - 1] : nullptr;
}

TreeNode* TreeNode::Root() {
  TreeNode* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

// ---- TreeView ------------------------------------------------------------------

TreeView::TreeView(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::TreeView, std::move(name), index) {
  p_.BackColor = kWindowColor;
}

TreeView::~TreeView() = default;

TreeNode& TreeView::Insert(TreeNode* parent, size_t position, const std::string& key, const std::string& text) {
  if (order_.size() >= 32767) Raise(ErrGeneral, "ツリーのノード数が上限を超えました。");
  if (!key.empty()) {
    for (auto& n : order_)
      if (n->key_ == key) Raise(ErrGeneral, "キーがコレクション内で一意ではありません。");
  }
  auto node = std::make_unique<TreeNode>();
  node->tree_ = this;
  node->key_ = key;
  node->text_ = text;
  node->parent_ = parent;
  node->index_ = int16_t(order_.size() + 1);
  TreeNode* raw = node.get();
  // Top-level nodes stand in the order they were added.
  auto& sibs = parent ? parent->children_ : roots_;
  const size_t at = parent ? std::min(position, sibs.size()) : sibs.size();
  sibs.insert(sibs.begin() + at, raw);
  RenumberSiblings(sibs, at);
  order_.push_back(std::move(node));
  Changed();
  return *raw;
}

TreeNode& TreeView::AddRoot(const std::string& key, const std::string& text) {
  Touch();
  return Insert(nullptr, 0, key, text);
}

TreeNode& TreeView::AddChild(int16_t parentIndex, const std::string& key, const std::string& text) {
  Touch();
  TreeNode& parent = Item(parentIndex);
  return Insert(&parent, parent.children_.size(), key, text);
}

TreeNode& TreeView::Add(int16_t relativeIndex, TreeRelationship relationship, const std::string& key,
                        const std::string& text) {
  Touch();
  TreeNode& rel = Item(relativeIndex);
  switch (relationship) {
    case tvwChild:
      return Insert(&rel, rel.children_.size(), key, text);
    case tvwFirst:
    case tvwLast:
    case tvwNext:
    case tvwPrevious: {
      TreeNode* parent = rel.parent_;
      if (!parent) return Insert(nullptr, 0, key, text);  // root order follows add order
      auto& kids = parent->children_;
      size_t at = size_t(std::find(kids.begin(), kids.end(), &rel) - kids.begin());
      size_t pos = relationship == tvwFirst ? 0
                   : relationship == tvwLast ? kids.size()
                   : relationship == tvwNext ? at + 1
                                             : at;
      return Insert(parent, pos, key, text);
    }
  }
  Raise(ErrGeneral);
}

TreeNode* TreeView::Find(int16_t index) const {
  Touch();
  if (index < 1 || index > int16_t(order_.size())) return nullptr;
  return order_[size_t(index - 1)].get();
}

TreeNode& TreeView::Item(int16_t index) const {
  TreeNode* n = Find(index);
  if (!n) Raise(ErrSubscript);
  return *n;
}

TreeNode& TreeView::ItemByKey(const std::string& key) const {
  Touch();
  for (auto& n : order_)
    if (n->key_ == key) return *n;
  Raise(ErrSubscript);
}

void TreeView::Remove(int16_t index) {
  Touch();
  TreeNode& target = Item(index);
  // Mark the subtree (a node leaving the tree loses its tree), then drop it
  // from its siblings and the add order.
  std::vector<TreeNode*> doomed{&target};
  for (size_t i = 0; i < doomed.size(); ++i) {
    doomed[i]->tree_ = nullptr;
    for (TreeNode* c : doomed[i]->children_) doomed.push_back(c);
  }
  auto& sibs = target.parent_ ? target.parent_->children_ : roots_;
  const size_t at = target.siblingPos_;
  sibs.erase(sibs.begin() + std::ptrdiff_t(at));
  RenumberSiblings(sibs, at);
  if (selected_ && !selected_->tree_) selected_ = nullptr;
  std::erase_if(order_, [](const std::unique_ptr<TreeNode>& n) { return n->tree_ == nullptr; });
  Renumber();
  Changed();
}

void TreeView::Clear() {
  Touch();
  roots_.clear();
  order_.clear();
  selected_ = nullptr;
  Changed();
}

void TreeView::RenumberSiblings(std::vector<TreeNode*>& siblings, size_t from) {
  for (size_t i = from; i < siblings.size(); ++i) siblings[i]->siblingPos_ = i;
}

void TreeView::Renumber() {
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->index_ = int16_t(i + 1);
}

void TreeView::SetSelectedItem(TreeNode* node) {
  selected_ = node;
  Changed();
}

void TreeView::UserSetExpanded(int16_t index, bool expanded) {
  if (TreeNode* n = Find(index)) n->SetExpanded(expanded);
}

void TreeView::UserClickNode(int16_t index) {
  TreeNode* n = Find(index);
  if (!n) return;
  SetSelectedItem(n);
  if (NodeClick) NodeClick(*n);
}

void TreeView::ResetToDesign() {
  Control::ResetToDesign();
  roots_.clear();
  order_.clear();
  selected_ = nullptr;
}

}  // namespace selkirn::platform
