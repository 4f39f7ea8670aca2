#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/control.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/owner_hint.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_frontend.h"

namespace selkirn::platform::qt {

// Window decorations follow the border style and the title-bar buttons.
static Qt::WindowFlags FlagsFor(const Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.BorderStyle()) {
    case BorderNone: return flags | Qt::FramelessWindowHint;
    case BorderFixedDialog: flags = Qt::Dialog; break;
    case BorderFixedToolWindow: case BorderSizableToolWindow: flags = Qt::Tool; break;
    default: break;
  }
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.ControlBox && form.MinButton && form.BorderStyle() != BorderFixedDialog) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

FormWindow::FormWindow(QtFrontEnd& frontEnd, Form& form)
    : QWidget(nullptr, FlagsFor(form)), frontEnd_(frontEnd), form_(form),
      layout_(new QVBoxLayout(this)), client_(new QWidget(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->setSizeConstraint(QLayout::SetFixedSize);  // the window is the client area plus the menu bar
  layout_->addWidget(client_);
  client_->setAutoFillBackground(true);
  client_->setMouseTracking(true);  // moves without a button reach the form too
  client_->installEventFilter(this);
  appliedLeft_ = appliedTop_ = NAN;
  if (form.StartUpPosition == 1 || form.StartUpPosition == 2) {
    // Centred once; the window stays there until the program moves the form.
    move(ToPixels((ScreenWidth() - form.Width()) / 2), ToPixels((ScreenHeight() - form.Height()) / 2));
    appliedLeft_ = form.Left();
    appliedTop_ = form.Top();
  }
}

FormWindow::~FormWindow() = default;

bool FormWindow::FormAlive() const {
  const auto& forms = Form::All();
  return std::find(forms.begin(), forms.end(), &form_) != forms.end() && form_.IsLoaded();
}

bool FormWindow::IsLive(const Control* control) const {
  if (!control || !FormAlive()) return false;
  const auto& controls = form_.Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

bool FormWindow::ActOn(Control* control, const std::function<void(Control&)>& action) {
  if (!IsLive(control)) return false;
  frontEnd_.RunUserAction([&] { action(*control); });
  return true;
}

QWidget* FormWindow::WidgetFor(const Control& control) const {
  auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second->widget();
}

// ---- the owner -----------------------------------------------------------------

void FormWindow::SetOwner(QWidget* owner) {
  owner_ = owner;
  winId();  // a transient parent is kept by the native window
  QWindow* ownerWindow = nullptr;
  if (owner) {
    owner->winId();
    ownerWindow = owner->windowHandle();
  }
  windowHandle()->setTransientParent(ownerWindow);
  if (isVisible()) WriteOwnerHint(*windowHandle());
}

void FormWindow::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (visible && windowHandle()) WriteOwnerHint(*windowHandle());
}

// ---- sync -------------------------------------------------------------------

void FormWindow::Sync() {
  if (form_.Version() != appliedVersion_) ApplyForm();
  TellFrame();
  const bool controlsMoved = ControlsMoved();
  if (controlsMoved) Rebind();
  SyncMenus(controlsMoved);
  for (const Slot& slot : slots_) {
    if (!slot.binding) continue;
    slot.binding->Sync(false);
    slot.binding->Tick();
  }
}

void FormWindow::ApplyForm() {
  appliedVersion_ = form_.Version();
  setWindowTitle(ToQString(form_.Caption()));
  client_->setFixedSize(ToPixels(form_.ScaleWidth()), ToPixels(form_.ScaleHeight()));
  if (form_.Left() != appliedLeft_ || form_.Top() != appliedTop_) {
    appliedLeft_ = form_.Left();
    appliedTop_ = form_.Top();
    move(ToPixels(appliedLeft_), ToPixels(appliedTop_));
  }
  ApplyColors(*client_, form_.BackColor(), kBlack);
  ApplyPointer(*client_, form_.MousePointer());
  setEnabled(form_.Enabled());  // greys the whole window, its menu bar too; it still moves
}

// The frame round the inside, as the desktop drew it (the window manager's
// title bar and borders, the menu bar), once the window is on the screen.
void FormWindow::TellFrame() {
  if (!isVisible() || !windowHandle() || !windowHandle()->isExposed() || !FormAlive()) return;
  const QSize frame = frameGeometry().size();
  const QSize around(frame.width() - client_->width(), frame.height() - client_->height());
  if (around == toldAround_) return;
  toldAround_ = around;
  form_.DesktopFrame(form_.ScaleWidth() + float(around.width() * kTwipsPerPixel),
                     form_.ScaleHeight() + float(around.height() * kTwipsPerPixel));
}

void FormWindow::SyncMenus(bool controlsMoved) {
  if (controlsMoved && !menus_ && !form_.TopMenus().empty()) {
    menuBar_ = new QMenuBar(this);
    layout_->setMenuBar(menuBar_);
    menus_ = std::make_unique<MenuBarMirror>(*menuBar_, *this, *this);
  }
  if (!menus_) return;
  menus_->Sync(form_, controlsMoved);
  if (controlsMoved) menuBar_->setVisible(!menus_->Empty());
}

bool FormWindow::ControlsMoved() const {
  return widgetsLost_ || !std::ranges::equal(form_.Controls(), slots_, {}, {}, &Slot::control);
}

void FormWindow::Rebind() {
  widgetsLost_ = false;
  const auto& controls = form_.Controls();
  const std::unordered_set<const Control*> live(controls.begin(), controls.end());
  for (auto it = bindings_.begin(); it != bindings_.end();) {
    // A control gone from the form is never touched again; a widget lost with
    // its container's is made anew below.
    if (live.count(it->first) && it->second->widget()) {
      ++it;
      continue;
    }
    it->second->Detach();
    detached_.push_back(std::move(it->second));
    it = bindings_.erase(it);
  }
  slots_.clear();
  for (Control* c : controls) slots_.push_back({c, Bind(*c, live, 0)});
}

ControlBinding* FormWindow::Bind(Control& control, const std::unordered_set<const Control*>& live, int depth) {
  Control* container = control.Container();
  if (container == &control || (container && !live.count(container)) || depth > 16) container = nullptr;
  QWidget* parent = client_;
  if (container) {
    ControlBinding* outer = Bind(*container, live, depth + 1);
    if (outer && outer->widget()) parent = outer->widget();
  }
  auto it = bindings_.find(&control);
  if (it == bindings_.end()) {
    std::unique_ptr<ControlBinding> binding = MakeBinding(*this, control, parent);
    if (!binding) return nullptr;  // menus and the colour chooser have no widget
    it = bindings_.emplace(&control, std::move(binding)).first;
  }
  ControlBinding* binding = it->second.get();
  binding->SetParentWidget(parent);
  // Labels are drawn on their window itself, beneath every other control.
  if (control.Kind() == ControlKind::Label && binding->widget()) binding->widget()->lower();
  return binding;
}

void FormWindow::SettleLayout() { layout_->activate(); }

void FormWindow::Purge() {
  // A removed container takes the widgets inside it along: the next sync binds again.
  if (!detached_.empty()) widgetsLost_ = true;
  detached_.clear();
  if (menus_) menus_->Purge();
}

// ---- the user at the window ---------------------------------------------------

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!FormAlive()) return;
  const QPoint at = pos();
  if (at.x() == ToPixels(appliedLeft_) && at.y() == ToPixels(appliedTop_)) return;  // the program's own move
  appliedLeft_ = float(at.x() * kTwipsPerPixel);
  appliedTop_ = float(at.y() * kTwipsPerPixel);
  form_.UserMove(appliedLeft_, appliedTop_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the form decides (QueryUnload); the sync closes the window
  frontEnd_.UserClosed(form_);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if ((enter || event->key() == Qt::Key_Escape) && FormAlive()) {
    frontEnd_.RunUserAction([&] {
      if (enter) UserPressEnter(form_);
      else UserPressEscape(form_);
    });
    return;
  }
  QWidget::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != client_ ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
    return QWidget::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  // A press on a control that ignores the mouse (a label) is not the form's.
  if (type == QEvent::MouseButtonPress && client_->childAt(p)) return false;
  if (!FormAlive()) return false;
  const float x = float(p.x() * kTwipsPerPixel), y = float(p.y() * kTwipsPerPixel);
  const int16_t shift = ShiftOf(mouse->modifiers());
  const int16_t button = type == QEvent::MouseMove ? ButtonsOf(mouse->buttons())
                                                   : ButtonsOf(Qt::MouseButtons(mouse->button()));
  frontEnd_.RunUserAction([&] {
    if (type == QEvent::MouseButtonPress) UserFormMouseDown(form_, button, shift, x, y);
    else if (type == QEvent::MouseMove) UserFormMouseMove(form_, button, shift, x, y);
    else UserFormMouseUp(form_, button, shift, x, y);
  });
  return true;
}

}  // namespace selkirn::platform::qt
