// The window of one loaded, visible form.
//
// A fixed-size top-level widget: the menu bar (when the form has menus) over
// a client area of ScaleWidth × ScaleHeight twips, in which each control's
// widget sits at its twips geometry inside its container (a frame or picture
// box) or the client area. Sync() applies only what moved since the last
// sync, by comparing Version() counters; widgets for new controls are made
// lazily and those of controls gone from the form are dropped.
#pragma once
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
  // Deletes the widgets of removed controls (called outside user actions).
  void Purge();
  // The widget showing a control (nullptr when it has none yet).
  QWidget* WidgetFor(const Control& control) const;

  // ---- BindingHost ----
  bool ActOn(Control* control, const std::function<void(Control&)>& action) override;
  bool IsLive(const Control* control) const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool FormAlive() const;
  void ApplyForm();
  void SyncMenus();
  void SyncControls();
  // The binding of a control, made (with its container's) when missing.
  ControlBinding* Bind(Control& control, const std::unordered_set<const Control*>& live, int depth);

  QtFrontEnd& frontEnd_;
  Form& form_;
  QVBoxLayout* layout_;
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuBarMirror> menus_;
  std::unordered_map<const Control*, std::unique_ptr<ControlBinding>> bindings_;
  std::vector<std::unique_ptr<ControlBinding>> detached_;  // deleted by Purge
  uint64_t appliedVersion_ = 0;
  float appliedLeft_, appliedTop_;  // the form position last applied (twips)
};

}  // namespace selkirn::platform::qt
