/*
 * Snapshots Enabled flags before disabling windows and controls, then writes them back to those
 * still listed when the lock ends.
 */
#include "platform/busy_lock.h"

#include <algorithm>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/state_reset.h"

namespace selkirn::platform {

namespace {
// A count rather than a flag: when the inner of two locks ends, 1 remains and Busy() stays true.
int g_locks = 0;  // BusyLocks alive
SELKIRN_STATE(g_locks);
}  // namespace

bool Busy() { return g_locks > 0; }

BusyLock::BusyLock(Form& window, std::initializer_list<Control*> usable) : window_(window) {
  ++g_locks;
  for (Form* form : Form::All()) {
    // Saved before disabling, so a nested lock records false for a window already disabled and
    // puts back false.
    forms_.emplace_back(form, form->Enabled());
    if (form != &window) form->SetEnabled(false);
  }
  for (Control* c : window.Controls()) {
    controls_.emplace_back(c, c->Enabled());
    if (std::find(usable.begin(), usable.end(), c) == usable.end()) c->SetEnabled(false);
  }
}

// Reads window_ again, so that form must outlive the lock.
BusyLock::~BusyLock() {
  // A control unloaded meanwhile (a run-time array element) is left alone.
  const std::vector<Control*>& live = window_.Controls();
  for (auto [c, enabled] : controls_)
    if (std::find(live.begin(), live.end(), c) != live.end()) c->SetEnabled(enabled);
  const std::vector<Form*>& forms = Form::All();
  // Saved pointers are only compared until found in the current list.
  for (auto [form, enabled] : forms_)
    if (std::find(forms.begin(), forms.end(), form) != forms.end()) form->SetEnabled(enabled);
  --g_locks;
}

}  // namespace selkirn::platform
