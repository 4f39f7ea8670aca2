// Giving a shown window the keyboard through the window manager.
//
// Qt asks an X11 window manager for the keyboard as an application would
// (_NET_ACTIVE_WINDOW, source 1, with the time of the last input event).
// When a window closes, the manager hands the keyboard on by its own rule
// first, stamped later than that input; some managers (xfwm4) then honour
// the application's older request only in name: _NET_ACTIVE_WINDOW, or the
// keyboard, stays with the window the manager chose. Asked as for the user
// (source 2), every manager tried gives the window the keyboard and marks it
// active, with the owned windows still above their owner.
#pragma once

class QWidget;
class QWindow;

namespace selkirn::platform::qt {

// Follows the time of the user's input, which the requests carry. Once,
// after the QApplication is made.
void WatchInputTimes();

// Asks the window manager to give the window the keyboard, as the user's
// request. false: nothing asked (off X11, no window manager that takes
// such requests, or the window not yet on the screen); Qt's own request is
// the way then.
bool AskWindowManagerToActivate(QWindow& window);

// A box or dialog about to be shown takes the keyboard, above its owner, as
// soon as it is on the screen: as the user's request where a window manager
// takes one, by Qt's own request otherwise. Qt asks only as an application,
// and a manager that has just given the keyboard elsewhere (to the box's
// owner, as the last box closed) may leave it there.
void TakeKeyboardOnceShown(QWidget& box);

}  // namespace selkirn::platform::qt
