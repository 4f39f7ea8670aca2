// The window of one loaded, visible form.
//
// A fixed-size top-level widget: the menu bar (when the form has menus) over
// a client area of ScaleWidth × ScaleHeight twips, in which each control's
// widget sits at its twips geometry inside its container (a frame or picture
// box) or the client area. Sync() applies only what moved since the last
// sync, by comparing Version() counters. Only when the form's list of
// controls changed (array elements loaded or unloaded) are widgets made for
// new controls and dropped for those gone, and the menu bar reshaped.
#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/qt/control_binding.h"

class QMenuBar;
class QVBoxLayout;

namespace selkirn::platform {
class Form;
}

namespace selkirn::platform::qt {

class MenuBarMirror;
class QtFrontEnd;

class FormWindow : public QWidget, public BindingHost {
 public:
  FormWindow(QtFrontEnd& frontEnd, Form& form);
  ~FormWindow() override;

  Form& form() const { return form_; }
  // Applies what moved: the window's own properties, its menus and controls.
  void Sync();
  // Lays the window out before it first shows. Qt places a new window's
  // frame at its position, unless its size is still being fixed when it
  // already exists: then its client area goes there and the title bar above.
  void SettleLayout();
  // Deletes the widgets of removed controls (called outside user actions).
  void Purge();
  // The widget showing a control (nullptr when it has none yet).
  QWidget* WidgetFor(const Control& control) const;
  // The window this one belongs to: the desktop keeps it above that one and
  // minimises and restores it with it. nullptr: none, or its owner is gone.
  QWidget* Owner() const { return owner_; }
  void SetOwner(QWidget* owner);
  // Every show tells the window manager the owner again (owner_hint.h).
  void setVisible(bool visible) override;

  // ---- BindingHost ----
  bool ActOn(Control* control, const std::function<void(Control&)>& action) override;
  bool IsLive(const Control* control) const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A move the program did not ask for (the user's, or the window
  // manager's) is the user's: it becomes the form's Left and Top, kept.
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The mouse on the client area's own background goes to the form.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A control of the form as last bound; binding is nullptr for kinds
  // without a widget (menus, the colour chooser).
  struct Slot {
    const Control* control;
    ControlBinding* binding;
  };

  bool FormAlive() const;
  void ApplyForm();
  // Whether controls came or went, or widgets were lost, since the last Rebind.
  bool ControlsMoved() const;
  // Drops the bindings of controls gone and makes those of new controls.
  void Rebind();
  void SyncMenus(bool controlsMoved);
  // Tells the form its frame on the screen when that changed (Form::DesktopFrame).
  void TellFrame();
  // The binding of a control, made (with its container's) when missing.
  ControlBinding* Bind(Control& control, const std::unordered_set<const Control*>& live, int depth);

  QtFrontEnd& frontEnd_;
  Form& form_;
  QPointer<QWidget> owner_;
  QVBoxLayout* layout_;
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuBarMirror> menus_;
  std::unordered_map<const Control*, std::unique_ptr<ControlBinding>> bindings_;
  std::vector<Slot> slots_;                                // every control in form order, as last bound
  std::vector<std::unique_ptr<ControlBinding>> detached_;  // deleted by Purge
  bool widgetsLost_ = false;  // Purge deleted widgets, maybe containers of live ones
  uint64_t appliedVersion_ = 0;
  float appliedLeft_, appliedTop_;  // the form position last applied (twips)
  QSize toldAround_{-1, -1};         // the frame less the inside, as last told (pixels)
};

}  // namespace selkirn::platform::qt
