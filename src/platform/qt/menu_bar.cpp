/*
 * Mirrors a form's tree of menu controls as Qt actions and popups, and sends clicks back to the
 * controls through the host. A sync first rebuilds the tree if its shape changed, then updates the
 * entries whose version moved. Replaced Qt objects wait in a retired list until Purge deletes
 * them.
 */
#include "platform/qt/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <unordered_set>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"

namespace selkirn::platform::qt {

// The rebuild comes first because it replaces every entry; its new actions have no caption or
// state until Apply runs on them.
void MenuBarMirror::Sync(const Form& form, bool controlsMoved) {
  if (controlsMoved && ShapeMoved(form)) Rebuild(form);
  for (Entry& e : entries_)
    if (e.menu->Version() != e.appliedVersion) Apply(e);
}

bool MenuBarMirror::ShapeMoved(const Form& form) const {
  // The shape: every menu with its parent, in form order, and whether it has items.
  std::vector<std::pair<Menu*, Menu*>> shape;
  std::unordered_set<const Menu*> parents;
  for (Control* c : form.Controls()) {
    if (c->Kind() != ControlKind::Menu) continue;
    auto* menu = static_cast<Menu*>(c);
    // For a File menu holding Open, the shape is (File, null), (Open, File), and parents holds
    // null and File. File must then have a popup and Open none. A popup deleted elsewhere reads as
    // null and so counts as a change.
    shape.emplace_back(menu, menu->Parent());
    parents.insert(menu->Parent());
  }
  if (shape.size() != entries_.size()) return true;
  for (size_t i = 0; i < shape.size(); ++i)
    if (shape[i].first != entries_[i].menu || shape[i].second != entries_[i].parent ||
        parents.count(shape[i].first) != (entries_[i].popup ? 1u : 0u))
      return true;
  return false;
}

void MenuBarMirror::Rebuild(const Form& form) {
  bar_.clear();
  for (auto& object : built_) retired_.push_back(object);
  built_.clear();
  entries_.clear();
  AddMenus(form, nullptr, bar_);
  // Entries follow form order, so that the shape compares in one pass.
  std::vector<Entry> ordered;
  // AddMenus appends a submenu's items before its title (Open, then File). Left that way,
  // ShapeMoved would see a difference each time and rebuild needlessly.
  for (Control* c : form.Controls())
    for (const Entry& e : entries_)
      if (e.menu == c) ordered.push_back(e);
  entries_ = std::move(ordered);
}

void MenuBarMirror::AddMenus(const Form& form, const Menu* parent, QWidget& into) {
  for (Menu* menu : form.SubMenus(parent)) {
    Entry entry{menu, menu->Parent(), nullptr, nullptr};
    // Items inside a popup belong to it and are deleted with it, so only popups and top-level
    // items are listed in built_.
    QObject* owner = parent ? static_cast<QObject*>(&into) : &window_;
    if (form.SubMenus(menu).empty()) {
      entry.action = new QAction(owner);
      if (!parent) built_.push_back(entry.action);
      QObject::connect(entry.action, &QAction::triggered, entry.action,
                       [this, menu] { host_.ActOn(menu, [](Control& c) { UserClick(c); }); });
    } else {
      auto* popup = new QMenu(&window_);
      entry.popup = popup;
      entry.action = popup->menuAction();
      built_.push_back(popup);
      // A menu title is clicked as it opens, so its handler can check and
      // enable the items before they show.
      QObject::connect(popup, &QMenu::aboutToShow, popup,
                       [this, menu] { host_.ActOn(menu, [](Control& c) { UserClick(c); }); });
      AddMenus(form, menu, *popup);
    }
    into.addAction(entry.action);
    entries_.push_back(entry);
  }
}

void MenuBarMirror::Purge() {
  // An object Qt has already deleted reads as null here, and deleting null does nothing.
  for (auto& object : retired_) delete object.data();
  retired_.clear();
}

void MenuBarMirror::Apply(Entry& e) {
  Menu& menu = *e.menu;
  e.appliedVersion = menu.Version();
  const bool separator = menu.Caption() == "-";
  e.action->setSeparator(separator && !e.popup);
  e.action->setText(ToQString(menu.Caption()));
  e.action->setEnabled(menu.Enabled());
  e.action->setVisible(menu.Visible());
  // An unchecked item stays uncheckable, otherwise Qt would tick it on a click without the
  // control's say.
  e.action->setCheckable(menu.Checked() && !e.popup);
  e.action->setChecked(menu.Checked());
  if (!e.popup) e.action->setShortcut(QKeySequence(ToQString(menu.Shortcut)));
}

}  // namespace selkirn::platform::qt
