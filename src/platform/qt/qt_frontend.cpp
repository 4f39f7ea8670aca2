#include "platform/qt/qt_frontend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <algorithm>

#include "platform/control.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/key_guard.h"
#include "platform/qt/window_activation.h"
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
  explicit PressRaiser(QtFrontEnd& frontEnd) : frontEnd_(frontEnd) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    if (!window || !window->isVisible()) return false;
    if (&window->form() != MainWindow()) window->raise();
    if (!window->isActiveWindow()) frontEnd_.GiveKeyboard(window);
    return false;  // the press goes on to what was pressed
  }

 private:
  QtFrontEnd& frontEnd_;
};

}  // namespace

QtFrontEnd::QtFrontEnd() : raiser_(std::make_unique<PressRaiser>(*this)), keyGuard_(std::make_unique<KeyGuard>()) {
  timer_.setInterval(15);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Sync(); });
  timer_.start();
  QCoreApplication::instance()->installEventFilter(raiser_.get());
  WatchInputTimes();
  // The window system's word on the keyboard, once it arrives; a window of
  // another program, or none, leaves the last of ours.
  focusWatch_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &timer_, [this](QWindow* focused) {
    if (!focused) return;
    for (auto& [form, window] : windows_)
      if (window->windowHandle() == focused) keyboardWindow_ = window.get();
  });
}

QtFrontEnd::~QtFrontEnd() {
  QObject::disconnect(focusWatch_);  // the windows go before the timer that holds it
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
  bool keyboardLeft = false;  // a modeless window that had the keyboard closed
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (FormExists(it->first) && ShouldShow(*it->first) && !ProgramEnded()) {
      ++it;
      continue;
    }
    FormWindow* window = it->second.get();
    // A modal window gives the keyboard back itself (RunModal).
    if (window == keyboardWindow_ && window->windowModality() == Qt::NonModal) keyboardLeft = true;
    window->hide();
    closed_.push_back(std::move(it->second));
    it = windows_.erase(it);
  }
  if (keyboardLeft && !ProgramEnded()) {
    // The window system would leave it with no window without a window
    // manager, and the next keys would go wherever the pointer is.
    QWidget* modal = QApplication::activeModalWidget();
    GiveKeyboardBack(modal ? modal : MainFormWindow());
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
        // A window the user minimised comes back as it was.
        if (it->second->isMinimized()) it->second->setWindowState(it->second->windowState() & ~Qt::WindowMinimized);
        it->second->raise();
        GiveKeyboard(it->second.get());
      }
    }
    for (Form* form : Form::All())
      if (ShouldShow(*form) && !windows_.count(form)) modelessShown = true, OpenWindow(*form);
    if (modelessShown) KeepModalInFront();
    for (auto& [form, window] : windows_) {
      window->Sync();
      ApplyModality(*window);
      ApplyOwner(*window);
    }
  }
  if (actions_.empty()) {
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
    window->SetOwner(Opener());
  } else {
    // A modeless form shown while a modal one is up belongs to the modal
    // window, so the modal one does not block it.
    for (auto m = modalLoops_.rbegin(); m != modalLoops_.rend(); ++m) {
      auto it = windows_.find(m->form);
      if (it == windows_.end()) continue;
      window->SetOwner(it->second.get());
      break;
    }
  }
  ApplyOwner(*window);
  window->show();
  // A window the program shows takes the keyboard, as a window manager
  // would give it: without one, Esc could not reach a window without buttons.
  GiveKeyboard(window);
  return window;
}

FormWindow* QtFrontEnd::MainFormWindow() const {
  const Form* main = MainWindow() ? MainWindow() : mainForm_;
  auto it = main ? windows_.find(main) : windows_.end();
  return it == windows_.end() ? nullptr : it->second.get();
}

// Every window belongs to the main window, a modal one to the window it was
// opened from, a modeless one shown while a modal one is up to that; one
// whose owner closed belongs to the main window.
void QtFrontEnd::ApplyOwner(FormWindow& window) {
  FormWindow* main = MainFormWindow();
  if (&window == main) return;
  QWidget* owner = window.Owner();
  if (owner && owner->isVisible() && owner != &window) return;
  if (owner != main || window.windowHandle() == nullptr) window.SetOwner(main);
}

QtFrontEnd::Action* QtFrontEnd::ChainAction() {
  if (actions_.empty() || actions_.back().modalLoops != modalLoops_.size()) return nullptr;
  return &actions_.back();
}

QWidget* QtFrontEnd::Opener() {
  Action* chain = ChainAction();
  if (chain && chain->origin && chain->origin->isVisible()) return chain->origin;
  QWidget* opener = MainFormWindow();
  if (keyboardWindow_ && keyboardWindow_->isVisible()) opener = keyboardWindow_;
  else if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) opener = active;
  if (chain) chain->origin = opener;
  return opener;
}

// A window on the screen is given the keyboard through the window manager,
// as the user's request: the manager's own choice at a close does not win
// over it (window_activation.h). A window not yet on the screen takes it as
// soon as it gets there (Qt's own request).
void QtFrontEnd::GiveKeyboard(QWidget* window) {
  if (!window) return;
  keyboardWindow_ = window;
  if (window->windowHandle() && AskWindowManagerToActivate(*window->windowHandle())) return;
  window->activateWindow();
}

// A window that a modal one's command shows (the tree window after 開く)
// opens behind it: the modal window is the one to answer, and the user could
// not press the other to reach it.
void QtFrontEnd::KeepModalInFront() {
  if (modalLoops_.empty()) return;
  auto it = windows_.find(modalLoops_.back().form);
  if (it == windows_.end() || QApplication::activeModalWidget() != it->second.get()) return;  // a message box is over it
  it->second->raise();
  GiveKeyboard(it->second.get());
}

void QtFrontEnd::ApplyModality(FormWindow& window) {
  const Qt::WindowModality wanted = window.form().IsModal() ? Qt::ApplicationModal : Qt::NonModal;
  if (window.windowModality() == wanted) return;
  window.hide();  // Qt takes a new modality only while the window is hidden
  window.setWindowModality(wanted);
  window.show();
}

void QtFrontEnd::RunUserAction(const std::function<void()>& action) {
  actions_.push_back({modalLoops_.size(), nullptr, false});
  Dispatch(action);  // the User* functions catch their errors; this keeps anything else out of Qt
  // Its chain of boxes has ended. Before the sync: a window the action
  // showed after its boxes takes the keyboard from there.
  if (const Action& done = actions_.back(); done.giveBack) GiveKeyboardBack(done.origin);
  Sync();
  actions_.pop_back();
}

// ---- modal forms and the end ------------------------------------------------------

void QtFrontEnd::RunModal(Form& form) {
  QPointer<QWidget> opener = Opener();
  if (opener == WindowFor(form)) opener = nullptr;  // already open: it had the keyboard itself
  Sync();  // opens the window, application-modal
  if (!ShouldShow(form) || ProgramEnded()) return;
  QEventLoop loop;
  modalLoops_.push_back({&form, &loop});
  loop.exec();
  std::erase_if(modalLoops_, [&](const ModalLoop& m) { return m.loop == &loop; });
  Sync();
  if (opener) BoxClosed(opener);
}

// Closing a box or a modal window leaves the keyboard to the window system,
// which gave it to whichever window it liked (the main window under openbox,
// none offscreen or without a window manager): the window the user was
// working in gets it back, the main window when that one closed meanwhile.
// It is not raised: the main window stays beneath the others.
void QtFrontEnd::GiveKeyboardBack(const QPointer<QWidget>& window) {
  QWidget* to = window && window->isVisible() ? window.data() : MainFormWindow();
  if (!to || !to->isVisible()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != to) return;  // another asks first
  GiveKeyboard(to);
}

void QtFrontEnd::BoxClosed(const QPointer<QWidget>& opener) {
  Action* chain = ChainAction();
  if (!chain) {
    GiveKeyboardBack(opener);
    return;
  }
  if (!chain->origin) chain->origin = opener;
  chain->giveBack = true;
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
