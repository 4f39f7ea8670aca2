/*
 * Carries values from a control to its widget and key events from the widget back to the control.
 * Sync compares versions, then applies the shared properties before the kind's own through
 * ApplyKind. In the other direction, eventFilter and the subclasses' signal handlers go through
 * Act, which hands the action to the host and then forces a Sync. Adopt must run before any of
 * this, since without a widget Sync returns at once.
 */
#include "platform/qt/control_binding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/control.h"
#include "platform/events.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_convert.h"

namespace selkirn::platform::qt {

ControlBinding::ControlBinding(BindingHost& host, Control& control) : host_(host), control_(&control) {}

// The widget may already have been destroyed by its Qt parent; the QPointer is then null and the
// delete does nothing.
ControlBinding::~ControlBinding() { delete widget_.data(); }

void ControlBinding::Adopt(QWidget* widget) {
  widget_ = widget;
  widget->installEventFilter(this);
}

void ControlBinding::SetParentWidget(QWidget* parent) {
  if (widget_ && widget_->parentWidget() != parent) {
    widget_->setParent(parent);
    appliedVersion_ = 0;  // setParent hides the widget: apply everything again
  }
}

// Later Sync calls return early on the null control, so a queued event can't reach a control that
// is gone.
void ControlBinding::Detach() {
  control_ = nullptr;
  if (widget_) widget_->hide();
}

void ControlBinding::Sync(bool force) {
  if (!control_ || !widget_) return;
  if (!force && control_->Version() == appliedVersion_) return;
  appliedVersion_ = control_->Version();
  const QSignalBlocker block(widget_.data());  // what code sets must not echo back as user input
  ApplyCommon();
  ApplyKind();
}

void ControlBinding::ApplyCommon() {
  Control& c = *control_;
  QWidget& w = *widget_;
  const QRect geometry = ToPixelRect(c.Left(), c.Top(), c.Width(), c.Height());
  if (w.geometry() != geometry) w.setGeometry(geometry);
  w.setEnabled(c.Enabled());
  const QFont font = ToQFont(c.Font());
  if (w.font() != font) w.setFont(font);
  if (UsesPaletteColors()) ApplyColors(w, c.BackColor(), c.ForeColor());
  ApplyPointer(w, c.MousePointer());
  w.setToolTip(ToQString(c.ToolTipText()));
  w.setVisible(c.Visible());
}

void ControlBinding::Act(const std::function<void(Control&)>& action) {
  // The action can run program code that removes the control, so both checks come before Sync
  // dereferences it. The sync is forced because the widget can change while Version stays put: if
  // Version is 7 before and after a click, an unforced Sync would leave the widget's own toggle
  // showing.
  if (host_.ActOn(control_, action) && control_ && host_.IsLive(control_)) Sync(true);
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (watched != widget_ || (!press && event->type() != QEvent::KeyRelease)) return false;
  // A key a child widget ignored passes up through its container: only the
  // control that has the focus receives it.
  if (QApplication::focusWidget() != widget_) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int16_t code = KeyCodeOf(key);
  const int16_t shift = ShiftOf(key.modifiers());
  // A held key repeats as KeyDown, but its auto-repeat releases are dropped, so KeyUp comes once,
  // when the key is let go.
  if (press) Act([=](Control& c) { UserKeyDown(c, code, shift); });
  else if (!key.isAutoRepeat()) Act([=](Control& c) { UserKeyUp(c, code, shift); });
  return false;  // the widget still handles the key (typing, Enter to the form)
}

std::unique_ptr<ControlBinding> MakeBinding(BindingHost& host, Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::Label:
    case ControlKind::Frame:
      return MakeButtonBinding(host, control, parent);
    case ControlKind::TextBox:
      return MakeTextBinding(host, control, parent);
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
      return MakeListBinding(host, control, parent);
    case ControlKind::TreeView:
      return MakeTreeBinding(host, control, parent);
    case ControlKind::PictureBox:
      return MakePictureBinding(host, control, parent);
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
      return nullptr;
  }
  // Reached only by a Kind value that none of the cases lists.
  return nullptr;
}

}  // namespace selkirn::platform::qt
