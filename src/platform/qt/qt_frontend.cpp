#include "platform/qt/qt_frontend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <algorithm>

#include "platform/control.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/runtime.h"
#include "platform/window_places.h"

namespace selkirn::platform::qt {

namespace {

// A press on a window brings it to the front and gives it the keyboard.
// A window manager does so itself; without one nothing would, and a window
// once covered could never be reached again. The main window only takes the
// keyboard: the other windows stay above it (window_places.h).
class PressRaiser : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    if (!window || !window->isVisible()) return false;
    if (&window->form() != MainWindow()) window->raise();
    if (!window->isActiveWindow()) window->activateWindow();
    return false;  // the press goes on to what was pressed
  }
};

}  // namespace

QtFrontEnd::QtFrontEnd() : raiser_(std::make_unique<PressRaiser>()) {
  timer_.setInterval(15);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Sync(); });
  timer_.start();
  QCoreApplication::instance()->installEventFilter(raiser_.get());
}

QtFrontEnd::~QtFrontEnd() {
  timer_.stop();
  windows_.clear();
  closed_.clear();
}

// ---- form life cycle --------------------------------------------------------------

void QtFrontEnd::FormShown(Form& form) {
  if (!mainForm_) mainForm_ = &form;
  shownOrder_.push_back(&form);  // the window opens (or comes to the front) at the next sync
}

void QtFrontEnd::FormHidden(Form&) { EndModalLoops(); }
void QtFrontEnd::FormUnloaded(Form&) { EndModalLoops(); }

bool QtFrontEnd::FormExists(const Form* form) const {
  const auto& forms = Form::All();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

bool QtFrontEnd::ShouldShow(const Form& form) const { return form.IsLoaded() && form.Visible(); }

// ---- sync -----------------------------------------------------------------------

void QtFrontEnd::Sync() {
  if (syncing_) return;
  syncing_ = true;
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (FormExists(it->first) && ShouldShow(*it->first) && !ProgramEnded()) {
      ++it;
      continue;
    }
    it->second->hide();
    closed_.push_back(std::move(it->second));
    it = windows_.erase(it);
  }
  if (!ProgramEnded()) {
    // Forms shown since the last sync open, or come to the front, in the order shown.
    bool modelessShown = false;
    for (Form* form : std::exchange(shownOrder_, {})) {
      if (!FormExists(form) || !ShouldShow(*form)) continue;
      modelessShown = modelessShown || !form->IsModal();
      auto it = windows_.find(form);
      if (it == windows_.end()) {
        OpenWindow(*form);
      } else {
        it->second->raise();
        it->second->activateWindow();
      }
    }
    for (Form* form : Form::All())
      if (ShouldShow(*form) && !windows_.count(form)) modelessShown = true, OpenWindow(*form);
    if (modelessShown) KeepModalInFront();
    for (auto& [form, window] : windows_) {
      window->Sync();
      ApplyModality(*window);
    }
  }
  if (actionDepth_ == 0) {
    closed_.clear();
    for (auto& [form, window] : windows_) window->Purge();
  }
  syncing_ = false;
  EndModalLoops();
  QuitIfEnded();
}

FormWindow* QtFrontEnd::OpenWindow(Form& form) {
  auto owned = std::make_unique<FormWindow>(*this, form);
  FormWindow* window = owned.get();
  windows_.emplace(&form, std::move(owned));
  window->Sync();  // everything is in place before the window first shows
  window->SettleLayout();
  if (form.IsModal()) {
    window->setWindowModality(Qt::ApplicationModal);
  } else {
    // A modeless form shown while a modal one is up belongs to the modal
    // window, so the modal one does not block it.
    for (auto m = modalLoops_.rbegin(); m != modalLoops_.rend(); ++m) {
      auto it = windows_.find(m->form);
      if (it == windows_.end()) continue;
      window->winId();
      it->second->winId();
      window->windowHandle()->setTransientParent(it->second->windowHandle());
      break;
    }
  }
  window->show();
  // A window the program shows takes the keyboard, as a window manager
  // would give it: without one, Esc could not reach a window without buttons.
  window->activateWindow();
  return window;
}

// A window that a modal one's command shows (the tree window after 開く)
// opens behind it: the modal window is the one to answer, and the user could
// not press the other to reach it.
void QtFrontEnd::KeepModalInFront() {
  if (modalLoops_.empty()) return;
  auto it = windows_.find(modalLoops_.back().form);
  if (it == windows_.end() || QApplication::activeModalWidget() != it->second.get()) return;  // a message box is over it
  it->second->raise();
  it->second->activateWindow();
}

void QtFrontEnd::ApplyModality(FormWindow& window) {
  const Qt::WindowModality wanted = window.form().IsModal() ? Qt::ApplicationModal : Qt::NonModal;
  if (window.windowModality() == wanted) return;
  window.hide();  // Qt takes a new modality only while the window is hidden
  window.setWindowModality(wanted);
  window.show();
}

void QtFrontEnd::RunUserAction(const std::function<void()>& action) {
  ++actionDepth_;
  Dispatch(action);  // the User* functions catch their errors; this keeps anything else out of Qt
  Sync();
  --actionDepth_;
}

// ---- modal forms and the end ------------------------------------------------------

void QtFrontEnd::RunModal(Form& form) {
  QPointer<QWidget> opener = QApplication::activeWindow();
  if (opener == WindowFor(form)) opener = nullptr;  // already open: it had the keyboard itself
  Sync();  // opens the window, application-modal
  if (!ShouldShow(form) || ProgramEnded()) return;
  QEventLoop loop;
  modalLoops_.push_back({&form, &loop});
  loop.exec();
  std::erase_if(modalLoops_, [&](const ModalLoop& m) { return m.loop == &loop; });
  Sync();
  GiveKeyboardBack(opener);
}

// Closing a box or a modal window leaves the keyboard to the window system,
// which gave it to whichever window it liked (the main window under openbox,
// none offscreen): the window the user was working in gets it back. It is
// not raised: the main window stays beneath the others.
void QtFrontEnd::GiveKeyboardBack(const QPointer<QWidget>& window) {
  if (!window || !window->isVisible()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;  // another asks first
  window->activateWindow();
}

void QtFrontEnd::EndModalLoops() {
  for (const ModalLoop& m : modalLoops_)
    if (ProgramEnded() || !FormExists(m.form) || !ShouldShow(*m.form)) m.loop->exit();
}

void QtFrontEnd::QuitIfEnded() {
  const bool mainGone = mainForm_ && (!FormExists(mainForm_) || !mainForm_->IsLoaded());
  if (ProgramEnded() || mainGone) QCoreApplication::quit();
}

void QtFrontEnd::UserClosed(Form& form) {
  if (!FormExists(&form) || !form.IsLoaded()) return;
  RunUserAction([&] { UserCloseForm(form); });
  // Closing the main window ends the program, unless its QueryUnload kept it.
  if (&form == mainForm_ && (!form.IsLoaded() || !form.Visible())) QCoreApplication::quit();
}

void QtFrontEnd::EndProgram() {
  EndModalLoops();
  QCoreApplication::quit();
}

// ---- pumping, painting and focus ----------------------------------------------------

void QtFrontEnd::ProcessEvents() {
  Sync();
  QCoreApplication::processEvents();
}

void QtFrontEnd::Refresh(Control& control) {
  Sync();
  if (QWidget* widget = WidgetFor(control)) widget->repaint();
}

void QtFrontEnd::SetFocus(Control& control) {
  Sync();
  if (QWidget* widget = WidgetFor(control)) widget->setFocus(Qt::OtherFocusReason);
}

QWidget* QtFrontEnd::WindowFor(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtFrontEnd::WidgetFor(const Control& control) const {
  auto it = windows_.find(&control.Owner());
  return it == windows_.end() ? nullptr : it->second->WidgetFor(control);
}

}  // namespace selkirn::platform::qt
