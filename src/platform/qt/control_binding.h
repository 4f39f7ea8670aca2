// One platform control shown as a Qt widget.
//
// A binding owns the widget of one control, applies the control's properties
// when its Version moved, and turns the widget's user signals into the
// platform's User* actions. It holds no state of the control: every value it
// shows is read back from the control. Once the control is gone from its form
// the binding is detached (widget hidden, control forgotten) and deleted
// later, outside any user action, because Qt may still be inside one of the
// widget's signals.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace selkirn::platform {
class Control;
}

namespace selkirn::platform::qt {

// What a binding needs from the window it lives in.
class BindingHost {
 public:
  virtual ~BindingHost() = default;
  // Runs a user action on the control if it still belongs to a loaded form,
  // then shows the result. Returns false when the control is gone.
  virtual bool ActOn(Control* control, const std::function<void(Control&)>& action) = 0;
  // Whether the control still belongs to the window's loaded form.
  virtual bool IsLive(const Control* control) const = 0;
};

class ControlBinding : public QObject {
 public:
  ControlBinding(BindingHost& host, Control& control);
  ~ControlBinding() override;

  Control* control() const { return control_; }  // nullptr once detached
  QWidget* widget() const { return widget_; }
  // Moves the widget into its container's widget (or the form's client area).
  void SetParentWidget(QWidget* parent);

  // Applies the control's properties if its Version moved, or always when forced.
  void Sync(bool force);
  // Runs on every sync of a live control (a picture repaints when its drawing moved).
  virtual void Tick() {}
  // The control is gone: hide the widget and forget the control.
  void Detach();

 protected:
  // Takes the kind's widget: key events are forwarded from now on.
  void Adopt(QWidget* widget);
  // Applies the kind's own properties (after geometry, font, colours).
  virtual void ApplyKind() {}
  // Whether the common colours go onto the widget (labels and pictures paint their own way).
  virtual bool UsesPaletteColors() const { return true; }
  // Runs a user action on this binding's control, then re-applies it so that
  // a widget the user changed shows the control's value again.
  void Act(const std::function<void(Control&)>& action);
  bool eventFilter(QObject* watched, QEvent* event) override;

  BindingHost& host_;
  Control* control_;

 private:
  void ApplyCommon();

  QPointer<QWidget> widget_;
  uint64_t appliedVersion_ = 0;
};

// Creates the binding and widget for a control of any kind, or nullptr for
// kinds without a widget (menus, the colour chooser).
std::unique_ptr<ControlBinding> MakeBinding(BindingHost& host, Control& control, QWidget* parent);

// ---- the kinds (one file each group) ----
std::unique_ptr<ControlBinding> MakeButtonBinding(BindingHost& host, Control& control, QWidget* parent);
std::unique_ptr<ControlBinding> MakeTextBinding(BindingHost& host, Control& control, QWidget* parent);
std::unique_ptr<ControlBinding> MakeListBinding(BindingHost& host, Control& control, QWidget* parent);
std::unique_ptr<ControlBinding> MakeTreeBinding(BindingHost& host, Control& control, QWidget* parent);
std::unique_ptr<ControlBinding> MakePictureBinding(BindingHost& host, Control& control, QWidget* parent);

}  // namespace selkirn::platform::qt
