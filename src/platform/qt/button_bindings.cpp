// Buttons, option buttons, check boxes, labels and frames.
#include <QCheckBox>
#include <QFontMetrics>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"

namespace selkirn::platform::qt {
namespace {

// A button of any of the three kinds: a click of the widget is the control's Click.
template <class W>
class ClickableBinding : public ControlBinding {
 public:
  ClickableBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), button_(new W(parent)) {
    Adopt(button_);
    connect(button_, &W::clicked, this, [this] { Act([](Control& c) { UserClick(c); }); });
  }

 protected:
  W* button_;
};

class CommandButtonBinding : public ClickableBinding<QPushButton> {
 public:
  CommandButtonBinding(BindingHost& host, Control& control, QWidget* parent) : ClickableBinding(host, control, parent) {
    button_->setAutoDefault(true);  // Enter on the focused button presses it, as on the desktop
  }

 protected:
  // A standard button keeps the system's colours whatever BackColor says.
  bool UsesPaletteColors() const override { return false; }
  void ApplyKind() override {
    button_->setText(Wrapped(ToQString(control_->Caption())));
    // A button held down shows checked; only then can a click toggle the
    // widget, and the sync after the click shows the control's state again.
    // setChecked repaints, setCheckable alone would let go unseen.
    const bool held = static_cast<CommandButton&>(*control_).HeldDown();
    if (held) button_->setCheckable(true);
    button_->setChecked(held);
    if (!held) button_->setCheckable(false);
  }

 private:
  // A caption wider than its button breaks onto further lines where the
  // button is tall enough for them, as the desktop's buttons wrap (a narrow
  // tall "中止" stands one character a line). Japanese text breaks anywhere.
  QString Wrapped(const QString& caption) const {
    const QFontMetrics metrics(button_->font());
    const int room = button_->width();
    if (caption.contains('\n') || metrics.horizontalAdvance(caption) <= room) return caption;
    if (button_->height() < 2 * metrics.height()) return caption;
    QString text, line;
    for (const QChar ch : caption) {
      if (!line.isEmpty() && line != "&" && metrics.horizontalAdvance(QString(line + ch).remove('&')) > room) {
        text += line + '\n';
        line.clear();
      }
      line += ch;
    }
    return text + line;
  }
};

class OptionButtonBinding : public ClickableBinding<QRadioButton> {
 public:
  OptionButtonBinding(BindingHost& host, Control& control, QWidget* parent) : ClickableBinding(host, control, parent) {
    button_->setAutoExclusive(false);  // the platform clears the siblings; Qt must not do it too
  }

 protected:
  void ApplyKind() override {
    auto& option = static_cast<OptionButton&>(*control_);
    button_->setText(ToQString(option.Caption()));
    button_->setChecked(option.Value());
  }
};

class CheckBoxBinding : public ClickableBinding<QCheckBox> {
 public:
  using ClickableBinding::ClickableBinding;

 protected:
  void ApplyKind() override {
    auto& check = static_cast<CheckBox&>(*control_);
    button_->setText(ToQString(check.Caption()));
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    button_->setCheckState(kStates[std::clamp<int>(check.Value(), 0, 2)]);
  }
};

Qt::Alignment AlignmentOf(int16_t alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

class LabelBinding : public ControlBinding {
 public:
  LabelBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), label_(new QLabel(parent)) {
    label_->setTextFormat(Qt::PlainText);
    Adopt(label_);
  }

 protected:
  void ApplyKind() override {
    auto& label = static_cast<Label&>(*control_);
    label_->setText(WithoutMnemonic(label.Caption()));
    label_->setAlignment(AlignmentOf(label.Alignment) | Qt::AlignTop);
    label_->setWordWrap(label.WordWrap);
    label_->setAutoFillBackground(label.BackStyle == 1);  // 0 is transparent
    label_->setFrameStyle(label.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  }

  // A label has no signals of its own: its clicks come from its mouse events.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched == widget() && (release || event->type() == QEvent::MouseButtonDblClick)) {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      const bool left = mouse.button() == Qt::LeftButton;
      if (left && !release) Act([](Control& c) { UserDblClick(c); });
      if (left && release && label_->rect().contains(mouse.position().toPoint())) Act([](Control& c) { UserClick(c); });
    }
    return ControlBinding::eventFilter(watched, event);
  }

 private:
  QLabel* label_;
};

class FrameBinding : public ControlBinding {
 public:
  FrameBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), box_(new QGroupBox(parent)) {
    box_->setAutoFillBackground(true);
    Adopt(box_);
  }

 protected:
  void ApplyKind() override { box_->setTitle(ToQString(control_->Caption())); }

 private:
  QGroupBox* box_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeButtonBinding(BindingHost& host, Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::CommandButton: return std::make_unique<CommandButtonBinding>(host, control, parent);
    case ControlKind::OptionButton: return std::make_unique<OptionButtonBinding>(host, control, parent);
    case ControlKind::CheckBox: return std::make_unique<CheckBoxBinding>(host, control, parent);
    case ControlKind::Label: return std::make_unique<LabelBinding>(host, control, parent);
    default: return std::make_unique<FrameBinding>(host, control, parent);
  }
}

}  // namespace selkirn::platform::qt
