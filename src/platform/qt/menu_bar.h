// The menu bar of a form, mirrored from its Menu controls.
//
// Top menus come from Form::TopMenus(), their items from SubMenus(); a menu
// array is just Menu controls with an Index. The Qt menus are rebuilt only
// when the set of menus changed (an array element loaded or unloaded);
// captions, checks, enabling and visibility are updated in place.
#pragma once
#include <QMenuBar>
#include <QPointer>
#include <cstdint>
#include <vector>

namespace selkirn::platform {
class Form;
class Menu;
}  // namespace selkirn::platform

namespace selkirn::platform::qt {

class BindingHost;

class MenuBarMirror {
 public:
  // Popups and items are owned by the window (the popups open over it).
  MenuBarMirror(QMenuBar& bar, QWidget& window, BindingHost& host) : bar_(bar), window_(window), host_(host) {}
  // Brings the bar up to date with the form's menus. The menus are compared
  // one by one only when the form's controls came or went.
  void Sync(const Form& form, bool controlsMoved);
  bool Empty() const { return entries_.empty(); }
  // Deletes the menus replaced by a rebuild (outside any user action: one
  // of them may be the menu whose signal is running).
  void Purge();

 private:
  struct Entry {
    Menu* menu;
    Menu* parent;
    QAction* action;         // the item, or the title of a submenu
    QPointer<QMenu> popup;   // set when the menu has items of its own
    uint64_t appliedVersion = 0;
  };
  bool ShapeMoved(const Form& form) const;
  void Rebuild(const Form& form);
  void AddMenus(const Form& form, const Menu* parent, QWidget& into);
  static void Apply(Entry& entry);

  QMenuBar& bar_;
  QWidget& window_;
  BindingHost& host_;
  std::vector<Entry> entries_;
  std::vector<QPointer<QObject>> built_;    // popups and top-level items of the current bar
  std::vector<QPointer<QObject>> retired_;  // those of earlier bars, to delete
};

}  // namespace selkirn::platform::qt
