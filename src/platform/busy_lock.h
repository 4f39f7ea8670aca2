// The program-wide lock of a long command that hands control to the desktop
// while it works (the render run): only the controls it names can be used.
//
// While a BusyLock lives, every other window is disabled and so is every
// other control of the command's own window; no window can be closed by the
// user. Windows can still be moved and looked at. At its end each window and
// control gets back the Enabled state it had before, however the command
// ends (an error unwinds through it as well).
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

namespace selkirn::platform {

class Control;
class Form;

class BusyLock {
 public:
  BusyLock(Form& window, std::initializer_list<Control*> usable);
  ~BusyLock();
  BusyLock(const BusyLock&) = delete;
  BusyLock& operator=(const BusyLock&) = delete;

 private:
  Form& window_;
  std::vector<std::pair<Form*, bool>> forms_;        // each window and its Enabled before
  std::vector<std::pair<Control*, bool>> controls_;  // each control of window_ and its Enabled before
};

// Whether a BusyLock is held.
bool Busy();

}  // namespace selkirn::platform
