/*
 * Turns user input into property changes and handler calls on controls and windows. Input for a
 * target that cannot take it is dropped first, and handlers for clicks, keys and the mouse run
 * inside Dispatch. Mouse calls on controls share the capture pointer: a press sets it, moves and
 * the release then go to that control whichever one the caller names, and the release clears it.
 * Enter and Esc are turned into a click on a flagged button or, for Esc, into closing the window.
 */
#include "platform/events.h"

#include "platform/busy_lock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/treeview.h"

namespace selkirn::platform {

// Not owned: a control that goes away while it holds the mouse has to be let go through
// ReleaseCaptureOf, or the next move would use a dead pointer.
static Control* g_capture = nullptr;
SELKIRN_STATE(g_capture);

Control* MouseCapture() { return g_capture; }

void ReleaseCaptureOf(const Control& control) {
  if (g_capture == &control) g_capture = nullptr;
}

static bool g_hoverMove = false;
SELKIRN_STATE(g_hoverMove);

bool HandlingHoverMove() { return g_hoverMove; }

// Runs a mouse move's handlers, marked as a hover when no control holds
// the mouse.
static void DispatchMove(const std::function<void()>& handler) {
  // Saved and put back so that a move handled inside another handler does not leave its own mark
  // on the outer one.
  const bool outer = g_hoverMove;
  g_hoverMove = g_capture == nullptr;
  Dispatch(handler);
  g_hoverMove = outer;
}

static bool Usable(const Control& c) {
  const Form& form = c.Owner();
  return form.IsLoaded() && form.Enabled() && c.Enabled() && c.Visible();
}

// A window's own background takes no mouse while a busy lock is held: only
// the controls the lock names work.
static bool FormUsable(const Form& form) { return form.IsLoaded() && form.Enabled() && !Busy(); }

void UserClick(Control& control) {
  if (!Usable(control)) return;
  Dispatch([&] {
    switch (control.Kind()) {
      // Option buttons and check boxes go through SetValue, which fires Click itself when the
      // value changes; calling Click here as well would run the handler twice.
      case ControlKind::OptionButton:
        static_cast<OptionButton&>(control).SetValue(true);
        break;
      case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Only 1 turns to 0, so a grey box (2) becomes 1 on a click.
        box.SetValue(box.Value() == 1 ? 0 : 1);
        break;
      }
      default:
        if (control.Click) control.Click();
    }
  });
}

void UserDblClick(Control& control) {
  if (!Usable(control)) return;
  Dispatch([&] {
    if (control.DblClick) control.DblClick();
  });
}

void UserTypeText(TextBox& box, const std::string& text) {
  if (!Usable(box) || box.Locked) return;
  Dispatch([&] { box.SetText(text); });
}

void UserSelectItem(ListBox& list, int32_t index) {
  if (!Usable(list)) return;
  Dispatch([&] {
    if (list.ListIndex() == index && list.Kind() == ControlKind::ComboBox) {
      if (list.Click) list.Click();  // re-choosing an entry of a drop-down still clicks
      return;
    }
    list.SetListIndex(index);
  });
}

void UserSelectFile(FileListBox& files, int32_t index) {
  if (!Usable(files)) return;
  Dispatch([&] {
    // SetListIndex fires nothing for the index already selected, so choosing the same file again
    // has to call Click directly.
    if (files.ListIndex() == index) {
      if (files.Click) files.Click();
    } else {
      files.SetListIndex(index);
    }
  });
}

void UserDblClickFile(FileListBox& files, int32_t index) {
  if (!Usable(files)) return;
  Dispatch([&] {
    // Selecting first lets the DblClick handler read the new entry; on a file not yet selected,
    // Click therefore comes before DblClick.
    files.SetListIndex(index);
    if (files.DblClick) files.DblClick();
  });
}

void UserOpenFolder(DirListBox& folders, int32_t entry) {
  if (!Usable(folders)) return;
  Dispatch([&] { folders.UserOpenEntry(entry); });
}

void UserSelectDrive(DriveListBox& drives, const std::string& drive) {
  if (!Usable(drives)) return;
  Dispatch([&] { drives.SetDrive(drive); });
}

void UserClickNode(TreeView& tree, int16_t index) {
  if (!Usable(tree)) return;
  Dispatch([&] { tree.UserClickNode(index); });
}

void UserExpandNode(TreeView& tree, int16_t index, bool expanded) {
  if (!Usable(tree)) return;
  tree.UserSetExpanded(index, expanded);
}

void UserMouseDown(Control& control, int16_t button, int16_t shift, float x, float y) {
  if (!Usable(control)) return;
  // Set before the handler runs, so MouseDown already sees this control in MouseCapture().
  g_capture = &control;
  control.Owner().SetActiveControl(&control);
  Dispatch([&] {
    if (control.MouseDown) control.MouseDown(button, shift, x, y);
  });
}

void UserMouseMove(Control& control, int16_t button, int16_t shift, float x, float y) {
  Control& target = g_capture ? *g_capture : control;
  if (!Usable(target)) return;
  DispatchMove([&] {
    if (target.MouseMove) target.MouseMove(button, shift, x, y);
  });
}

void UserMouseUp(Control& control, int16_t button, int16_t shift, float x, float y) {
  Control& target = g_capture ? *g_capture : control;
  // Cleared before the check below, so the capture ends even when the control was hidden or
  // disabled during the drag.
  g_capture = nullptr;
  if (!Usable(target)) return;
  Dispatch([&] {
    if (target.MouseUp) target.MouseUp(button, shift, x, y);
  });
}

static void FormMouse(Form& form, const MouseHandler& handler, int16_t button, int16_t shift, float x, float y) {
  if (!FormUsable(form)) return;
  Dispatch([&] {
    if (handler) handler(button, shift, x, y);
  });
}

void UserFormMouseDown(Form& form, int16_t button, int16_t shift, float x, float y) {
  FormMouse(form, form.MouseDown, button, shift, x, y);
}
void UserFormMouseMove(Form& form, int16_t button, int16_t shift, float x, float y) {
  if (!FormUsable(form)) return;
  DispatchMove([&] {
    if (form.MouseMove) form.MouseMove(button, shift, x, y);
  });
}
void UserFormMouseUp(Form& form, int16_t button, int16_t shift, float x, float y) {
  FormMouse(form, form.MouseUp, button, shift, x, y);
}

static void Key(Control& control, int16_t keyCode, int16_t shift, bool down) {
  if (!Usable(control)) return;
  Dispatch([&] {
    int16_t code = keyCode;
    Form& form = control.Owner();
    // With KeyPreview the window gets a key press before the control does, and a code of 0
    // afterwards keeps it from the control. Key releases skip this step.
    if (down && form.KeyPreview) {
      form.FireKeyDown(code, shift);
      if (code == 0) return;
    }
    const KeyHandler& h = down ? control.KeyDown : control.KeyUp;
    if (h) h(code, shift);
  });
}

void UserKeyDown(Control& control, int16_t keyCode, int16_t shift) { Key(control, keyCode, shift, true); }
void UserKeyUp(Control& control, int16_t keyCode, int16_t shift) { Key(control, keyCode, shift, false); }

// Clicks the first button, in Controls() order, that carries the flag and is visible and enabled;
// a hidden or disabled one is passed over for a later match.
static void PressFlagged(Form& form, bool isDefault) {
  for (Control* c : form.Controls()) {
    if (c->Kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if ((isDefault ? b->Default : b->Cancel) && b->Visible() && b->Enabled()) {
      UserClick(*b);
      return;
    }
  }
}

static bool HasButton(const Form& form) {
  for (const Control* c : form.Controls())
    if (c->Kind() == ControlKind::CommandButton) return true;
  return false;
}

void UserPressEnter(Form& form) { PressFlagged(form, true); }

// A window without a button of its own, or whose buttons only arm modes,
// closes on Esc as on its title-bar button: without a window manager that
// button is not there at all.
void UserPressEscape(Form& form) {
  // HasButton counts hidden and disabled buttons too, so in a window that has some but no usable
  // Cancel button, Esc does nothing unless ClosesOnEscape is set.
  if (HasButton(form) && !form.ClosesOnEscape) PressFlagged(form, false);
  else UserCloseForm(form);
}

void UserCloseForm(Form& form) {
  if (!FormUsable(form)) return;  // the busy window too: the command works in it
  Dispatch([&] { form.UserClose(); });
}

void UserActivateForm(Form& form) {
  if (!form.Enabled()) return;
  Dispatch([&] { form.FireActivate(); });
}

}  // namespace selkirn::platform
