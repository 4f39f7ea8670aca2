// List boxes, combo boxes and the drive, folder and file lists.
//
// Items are rewritten only when they differ from what the widget shows, so
// re-applying a long list that did not change costs a comparison.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"
#include "platform/runtime.h"

namespace selkirn::platform::qt {
namespace {

QStringList ToQStrings(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(qsizetype(items.size()));
  for (const auto& item : items) list.push_back(ToQString(item));
  return list;
}

// Texts are compared row by row up to the first mismatch, and one mismatch rebuilds the whole
// list. Leaving an equal list alone keeps its selection and scroll position. clear() loses both,
// so each ApplyKind calls SetCurrentRow after this.
void SetItems(QListWidget& widget, const QStringList& items) {
  bool same = widget.count() == items.size();
  for (int i = 0; same && i < widget.count(); ++i) same = widget.item(i)->text() == items[i];
  if (same) return;
  widget.clear();
  widget.addItems(items);
}

// As for the list widget, but a rewrite also disturbs the rest of the combo box: clear() empties
// the edit field, and adding items to an empty combo box can make row 0 current. Callers therefore
// set the index, and any typed text, afterwards.
void SetItems(QComboBox& widget, const QStringList& items) {
  bool same = widget.count() == items.size();
  for (int i = 0; same && i < widget.count(); ++i) same = widget.itemText(i) == items[i];
  if (same) return;
  widget.clear();
  widget.addItems(items);
}

// A row outside 0 to count - 1 leaves nothing selected: with 3 items, both -1 and 3 end up as no
// row. A valid row is also scrolled into view, even if it was current already.
void SetCurrentRow(QListWidget& widget, int row) {
  if (row < 0 || row >= widget.count()) {
    widget.setCurrentRow(-1);
    widget.clearSelection();
    return;
  }
  widget.setCurrentRow(row);
  widget.scrollToItem(widget.item(row));
}

// A press of a mouse button selects through the click signal; keys through the selection change.
bool MouseHeld() { return QApplication::mouseButtons() != Qt::NoButton; }

// The selected row. The user's choice shows as a selection change: Qt also
// moves the current row, without selecting, when the list takes the focus.
int SelectedRow(const QListWidget& list) {
  // The lists here use single selection, so the first selected item is the only one; -1 means
  // none.
  const auto items = list.selectedItems();
  return items.isEmpty() ? -1 : list.row(items.front());
}

// ---- ListBox, FileListBox and DirListBox: a QListWidget -------------------------

class ListWidgetBinding : public ControlBinding {
 public:
  ListWidgetBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), list_(new QListWidget(parent)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    Adopt(list_);
  }

 protected:
  QListWidget* list_;
};

class ListBoxBinding : public ListWidgetBinding {
 public:
  ListBoxBinding(BindingHost& host, Control& control, QWidget* parent) : ListWidgetBinding(host, control, parent) {
    // Mouse and keys both arrive through the selection change. The same signal comes when a
    // selection is cleared, and the row is then -1, which is no choice to pass on.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      const int row = SelectedRow(*list_);
      if (row >= 0) Act([row](Control& c) { UserSelectItem(static_cast<ListBox&>(c), row); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Act([](Control& c) { UserDblClick(c); }); });
  }

 protected:
  void ApplyKind() override {
    auto& list = static_cast<ListBox&>(*control_);
    SetItems(*list_, ToQStrings(list.Items()));
    SetCurrentRow(*list_, list.ListIndex());
  }
};

// Unlike the plain list box, a mouse choice is taken from the click, so clicking the file already
// selected still reaches the control although the selection does not change. The selection change
// is ignored while a button is down, otherwise one click would select twice.
class FileListBinding : public ListWidgetBinding {
 public:
  FileListBinding(BindingHost& host, Control& control, QWidget* parent) : ListWidgetBinding(host, control, parent) {
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Select(list_->row(item)); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      if (!MouseHeld()) Select(SelectedRow(*list_));
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      // The row is read before the action runs, because a rewrite of the list deletes its items
      // and would leave the item pointer dangling.
      const int row = list_->row(item);
      Act([row](Control& c) { UserDblClickFile(static_cast<FileListBox&>(c), row); });
    });
  }

 protected:
  void ApplyKind() override {
    auto& files = static_cast<FileListBox&>(*control_);
    SetItems(*list_, ToQStrings(files.Files()));
    SetCurrentRow(*list_, files.ListIndex());
  }

 private:
  void Select(int row) {
    if (row >= 0) Act([row](Control& c) { UserSelectFile(static_cast<FileListBox&>(c), row); });
  }
};

// The folder list shows the path from the drive down, one level of indent per
// folder, then the subfolders of the current folder one level deeper.
class DirListBinding : public ListWidgetBinding {
 public:
  DirListBinding(BindingHost& host, Control& control, QWidget* parent) : ListWidgetBinding(host, control, parent) {
    // Only a double click reaches the control; a single click just moves the highlight. The row
    // serves directly as the index into Entries(), since ApplyKind makes one row per entry in the
    // same order and puts the indent in the text alone.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      const int entry = list_->row(item);
      Act([entry](Control& c) { UserOpenFolder(static_cast<DirListBox&>(c), entry); });
    });
  }

 protected:
  void ApplyKind() override {
    auto& folders = static_cast<DirListBox&>(*control_);
    const auto entries = folders.Entries();
    const int depth = folders.Depth();
    QStringList shown;
    for (size_t i = 0; i < entries.size(); ++i) {
      // The indent grows by one level per row and stops at depth. With depth 2 and five entries
      // the levels are 0, 1, 2, 2, 2, so the rows start with 0, 2, 4, 4 and 4 spaces.
      const int indent = std::min<int>(int(i), depth);
      shown.push_back(QString(indent * 2, u' ') + ToQString(entries[i]));
    }
    SetItems(*list_, shown);
    const QIcon open = list_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = list_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Icons are set on every pass, even when SetItems found equal texts: two entries have the same
    // indents (0 and 1) at depth 1 and at depth 2, yet the second row's icon differs.
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setIcon(i < depth ? open : closed);
    // A depth of 0 gives row -1, which clears the selection.
    SetCurrentRow(*list_, depth - 1);  // the current folder
  }
};

// ---- ComboBox and DriveListBox: a QComboBox -------------------------------------

class ComboBoxBinding : public ControlBinding {
 public:
  ComboBoxBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), combo_(new QComboBox(parent)) {
    // Return in the edit field must not add the typed text to the list: the items come from the
    // control alone.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    Adopt(combo_);
    // Qt emits activated only for a choice by the user, so the setCurrentIndex in ApplyKind does
    // not come back as a selection.
    connect(combo_, &QComboBox::activated, this,
            [this](int index) { Act([index](Control& c) { UserSelectItem(static_cast<ListBox&>(c), index); }); });
  }

 protected:
  // The order matters. The edit field must exist before text goes into it, and changing the items
  // or the index overwrites that text, so Text() is applied last. With ListIndex() -1 and Text()
  // "abc", the index change empties the field and the last step fills it.
  void ApplyKind() override {
    auto& combo = static_cast<ComboBox&>(*control_);
    SetEditable(combo.Style == 0);
    SetItems(*combo_, ToQStrings(combo.Items()));
    if (combo_->currentIndex() != combo.ListIndex()) combo_->setCurrentIndex(combo.ListIndex());
    const QString text = ToQString(combo.Text());
    // Equal text is not set again, because setting it would move the cursor to the end while the
    // user types in the middle.
    if (combo_->isEditable() && combo_->currentText() != text) combo_->setEditText(text);
  }

 private:
  void SetEditable(bool editable) {
    // Qt makes a new line edit each time a combo box turns editable and deletes it when it turns
    // back. Returning early when nothing changes keeps one connection per line edit; without it,
    // each keystroke could be handled several times.
    if (combo_->isEditable() == editable) return;
    combo_->setEditable(editable);
    if (!editable) return;
    // Typing replaces the text, as typing into a text box does.
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
      const std::string text = typed.toStdString();
      Act([&](Control& c) {
        auto& combo = static_cast<ComboBox&>(c);
        // Typing into a disabled or hidden control is not passed on.
        if (combo.Enabled() && combo.Visible()) Dispatch([&] { combo.SetText(text); });
      });
    });
  }

  QComboBox* combo_;
};

// The choice goes to the control as the drive's text, not as its row.
class DriveListBinding : public ControlBinding {
 public:
  DriveListBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), combo_(new QComboBox(parent)) {
    Adopt(combo_);
    connect(combo_, &QComboBox::activated, this, [this](int index) {
      const std::string drive = combo_->itemText(index).toStdString();
      Act([&](Control& c) { UserSelectDrive(static_cast<DriveListBox&>(c), drive); });
    });
  }

 protected:
  void ApplyKind() override {
    auto& drives = static_cast<DriveListBox&>(*control_);
    const QStringList list = ToQStrings(drives.List());
    SetItems(*combo_, list);
    // The match is exact, including case. A drive missing from the list gives -1, which shows no
    // choice.
    combo_->setCurrentIndex(int(list.indexOf(ToQString(drives.Drive()))));
  }

 private:
  QComboBox* combo_;
};

}  // namespace

// Any kind without a case of its own gets the list box binding, which casts the control to
// ListBox, so callers must pass list kinds only.
std::unique_ptr<ControlBinding> MakeListBinding(BindingHost& host, Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::ComboBox: return std::make_unique<ComboBoxBinding>(host, control, parent);
    case ControlKind::DriveListBox: return std::make_unique<DriveListBinding>(host, control, parent);
    case ControlKind::DirListBox: return std::make_unique<DirListBinding>(host, control, parent);
    case ControlKind::FileListBox: return std::make_unique<FileListBinding>(host, control, parent);
    default: return std::make_unique<ListBoxBinding>(host, control, parent);
  }
}

}  // namespace selkirn::platform::qt
