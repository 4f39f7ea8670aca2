// The tree view: a QTreeWidget mirroring the control's nodes.
//
// The items are rebuilt only when the shape of the tree changed (nodes added,
// removed or moved); text, expansion and selection are updated in place, so a
// renamed node does not scroll the view back to the top.
#include <QScrollBar>
#include <QTreeWidget>
#include <vector>

#include "platform/events.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"
#include "platform/treeview.h"

namespace selkirn::platform::qt {
namespace {

constexpr int kIndexRole = Qt::UserRole;

class TreeBinding : public ControlBinding {
 public:
  TreeBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), tree_(new QTreeWidget(parent)) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // label editing is off
    Adopt(tree_);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      const int16_t index = IndexOf(item);
      Act([index](Control& c) { UserClickNode(static_cast<TreeView&>(c), index); });
    });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Expand(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { Expand(item, false); });
  }

 protected:
  void ApplyKind() override {
    auto& tree = static_cast<TreeView&>(*control_);
    std::vector<std::pair<int16_t, int>> shape;
    for (TreeNode* root : tree.Roots()) Walk(*root, 0, shape);
    if (shape != shape_) Rebuild(tree, std::move(shape));
    for (const auto& node : tree.Nodes()) {
      QTreeWidgetItem* item = items_[size_t(node->Index())];
      const QString text = ToQString(node->Text());
      if (item->text(0) != text) item->setText(0, text);
      if (item->isExpanded() != node->Expanded()) item->setExpanded(node->Expanded());
    }
    TreeNode* selected = tree.SelectedItem();
    QTreeWidgetItem* current = selected && size_t(selected->Index()) < items_.size() ? items_[size_t(selected->Index())] : nullptr;
    if (tree_->currentItem() != current) tree_->setCurrentItem(current);
  }

 private:
  // The tree's shape: (index, depth) of every node in display order.
  static void Walk(const TreeNode& node, int depth, std::vector<std::pair<int16_t, int>>& shape) {
    shape.emplace_back(node.Index(), depth);
    for (const TreeNode* child : node.ChildList()) Walk(*child, depth + 1, shape);
  }

  void Rebuild(const TreeView& tree, std::vector<std::pair<int16_t, int>> shape) {
    const int scroll = tree_->verticalScrollBar()->value();
    tree_->clear();
    items_.assign(tree.Nodes().size() + 1, nullptr);
    for (TreeNode* root : tree.Roots()) AddItem(*root, nullptr);
    shape_ = std::move(shape);
    tree_->verticalScrollBar()->setValue(scroll);
  }

  void AddItem(const TreeNode& node, QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setData(0, kIndexRole, int(node.Index()));
    items_[size_t(node.Index())] = item;
    for (const TreeNode* child : node.ChildList()) AddItem(*child, item);
  }

  static int16_t IndexOf(const QTreeWidgetItem* item) { return item ? int16_t(item->data(0, kIndexRole).toInt()) : 0; }

  void Expand(QTreeWidgetItem* item, bool expanded) {
    const int16_t index = IndexOf(item);
    Act([=](Control& c) { UserExpandNode(static_cast<TreeView&>(c), index, expanded); });
  }

  QTreeWidget* tree_;
  std::vector<QTreeWidgetItem*> items_;  // by node index (1-based; slot 0 unused)
  std::vector<std::pair<int16_t, int>> shape_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTreeBinding(BindingHost& host, Control& control, QWidget* parent) {
  return std::make_unique<TreeBinding>(host, control, parent);
}

}  // namespace selkirn::platform::qt
