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

static const std::vector<TreeNode*>& SiblingsOf(const TreeNode& node, const std::vector<TreeNode*>& roots) {
  return node.Parent() ? node.Parent()->ChildList() : roots;
}

TreeNode* TreeNode::Next() const {
  const auto roots = tree_ ? tree_->Roots() : std::vector<TreeNode*>{};
  const auto& sibs = SiblingsOf(*this, roots);
  auto it = std::find(sibs.begin(), sibs.end(), this);
  if (it == sibs.end() || it + 1 == sibs.end()) return nullptr;
  return *(it + 1);
}

TreeNode* TreeNode::Previous() const {
  const auto roots = tree_ ? tree_->Roots() : std::vector<TreeNode*>{};
  const auto& sibs = SiblingsOf(*this, roots);
  auto it = std::find(sibs.begin(), sibs.end(), this);
  if (it == sibs.end() || it == sibs.begin()) return nullptr;
  return *(it - 1);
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
  if (parent) {
    auto& kids = parent->children_;
    kids.insert(kids.begin() + std::min(position, kids.size()), raw);
  }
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

std::vector<TreeNode*> TreeView::Roots() const {
  std::vector<TreeNode*> roots;
  for (auto& n : order_)
    if (!n->parent_) roots.push_back(n.get());
  return roots;
}

void TreeView::Remove(int16_t index) {
  Touch();
  TreeNode& target = Item(index);
  // Mark the subtree, then drop it from the parent and the add order.
  std::vector<TreeNode*> doomed{&target};
  for (size_t i = 0; i < doomed.size(); ++i)
    for (TreeNode* c : doomed[i]->children_) doomed.push_back(c);
  if (target.parent_) {
    auto& kids = target.parent_->children_;
    kids.erase(std::find(kids.begin(), kids.end(), &target));
  }
  if (selected_ && std::find(doomed.begin(), doomed.end(), selected_) != doomed.end()) selected_ = nullptr;
  std::erase_if(order_, [&](const std::unique_ptr<TreeNode>& n) {
    return std::find(doomed.begin(), doomed.end(), n.get()) != doomed.end();
  });
  Renumber();
  Changed();
}

void TreeView::Clear() {
  Touch();
  order_.clear();
  selected_ = nullptr;
  Changed();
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
  order_.clear();
  selected_ = nullptr;
}

}  // namespace selkirn::platform
