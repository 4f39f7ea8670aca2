// The Qt 6 front end: the platform's forms as real windows.
//
// Nothing is applied per property change. A 15 ms timer (and every
// ProcessEvents from DoEvents) runs Sync(), which compares each form's and
// control's Version() with the last one applied and updates only what moved:
// windows open for forms that became visible and close for those hidden or
// unloaded, widgets are made for new controls and dropped for removed ones.
// A loop that sets a text half a million times therefore costs one update.
//
// Every user action goes through the platform's User* functions inside
// RunUserAction, which shows the result at once. Widgets and windows that
// went away are hidden at once but deleted only when no user action is
// running, because Qt may still be inside one of their signals.
//
// Every window belongs to the main window, so that any window manager keeps
// it above that one and minimises and restores it with it; a message box, an
// input box, the colour chooser or a modal window belongs to the window it
// was opened from and opens over it. A press on one of its windows brings
// that window to the front, as a window manager would (without one, nothing
// else does); a window shown while a modal one is up opens behind that one.
// A message box, an input box or a modal window gives the keyboard back, once
// closed, to the window that had it when it opened; a modeless window that
// closes with the keyboard leaves it to the main window. The boxes one user
// action opens in a row (a chain: four questions, or a confirmation per ring)
// all belong to the window the action came from, each takes the keyboard as
// it shows, and that window gets the keyboard back once, when the action
// ends: given back between two boxes, it went to the window under them while
// the next box opened, and the window manager's own choice at a close (any
// window of the program) became the owner of the boxes after it. A key keeps
// to the window its press went to (key_guard.h).
//
// Construct it after the QApplication and install it with InstallFrontEnd.
#pragma once
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/frontend.h"

class QWidget;

namespace selkirn::platform::qt {

class FormWindow;

class QtFrontEnd : public FrontEnd {
 public:
  QtFrontEnd();
  ~QtFrontEnd() override;

  // ---- FrontEnd ----
  void FormShown(Form& form) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  void RunModal(Form& form) override;
  void ProcessEvents() override;
  void Refresh(Control& control) override;
  int16_t ShowMessage(const MsgBoxRequest& request) override;
  std::optional<std::string> ShowInput(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
  bool ChooseColor(Color& color) override;
  void SetFocus(Control& control) override;
  void EndProgram() override;

  // Brings every window up to date with the forms.
  void Sync();
  // Runs one user action (it calls a User* function) and shows its result.
  void RunUserAction(const std::function<void()>& action);
  // The user closed a form's window: the main form's close ends the program.
  void UserClosed(Form& form);
  // Asks the window system to give a window the keyboard. It answers later
  // (without a window manager, after the next box has opened): until then
  // that window counts as the one with the keyboard.
  void GiveKeyboard(QWidget* window);

  // The window of a visible form and the widget of a control, as of the last
  // sync (nullptr when there is none).
  QWidget* WindowFor(const Form& form) const;
  QWidget* WidgetFor(const Control& control) const;

 private:
  struct ModalLoop {
    Form* form;
    QEventLoop* loop;
  };
  // One user action running: the window its boxes belong to, once one opened.
  struct Action {
    size_t modalLoops;         // modal loops already running when it started
    QPointer<QWidget> origin;  // the window the action came from, as its first box found it
    bool giveBack = false;     // a box or modal window closed: the keyboard goes back at the end
  };
  // The action whose chain a box now opening belongs to: the innermost
  // running, unless a modal window it opened is up (the box is that window's).
  Action* ChainAction();
  bool FormExists(const Form* form) const;
  bool ShouldShow(const Form& form) const;
  FormWindow* OpenWindow(Form& form);
  FormWindow* MainFormWindow() const;
  void ApplyModality(FormWindow& window);
  void ApplyOwner(FormWindow& window);
  void KeepModalInFront();
  // The window a box or a modal window is opened from: the one the running
  // action's first box was opened from, else the one with the keyboard, or
  // the main window.
  QWidget* Opener();
  void GiveKeyboardBack(const QPointer<QWidget>& window);
  // A box or a modal window opened from the window has closed: the keyboard
  // goes back there now, or at the end of the user action that opened it.
  void BoxClosed(const QPointer<QWidget>& opener);
  void EndModalLoops();
  void QuitIfEnded();

  std::unique_ptr<QObject> raiser_;  // brings a pressed window to the front
  std::unique_ptr<QObject> keyGuard_;  // keeps each key with the window of its press
  QTimer timer_;
  QMetaObject::Connection focusWatch_;  // keeps keyboardWindow_ with the window system's focus
  std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<std::unique_ptr<FormWindow>> closed_;  // hidden, deleted outside user actions
  std::vector<Form*> shownOrder_;                    // forms shown since the last sync, in order
  std::vector<ModalLoop> modalLoops_;                // innermost last
  Form* mainForm_ = nullptr;                         // the first form shown
  QPointer<QWidget> keyboardWindow_;                 // the window with the keyboard, or last given it
  std::vector<Action> actions_;                      // user actions running, innermost last (nested loops inside)
  bool syncing_ = false;
};

}  // namespace selkirn::platform::qt
