// The headless driver: tests act as a user.
//
// It is the default front end. Message boxes, input boxes, colour choosers
// and modal forms are answered from a script queued beforehand; without a
// script a message box answers its default button, an input box its default
// text, a colour chooser Cancel, and a modal form returns at once. Every box
// shown is logged, so a test reads what the user would have seen.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

namespace selkirn::platform {
class Control;
class Form;
class Menu;
class PictureBox;
class TextBox;
class ListBox;
class TreeView;
class FileListBox;
class DirListBox;
class DriveListBox;
}  // namespace selkirn::platform

namespace selkirn::platform::testing {

struct ShownBox {
  enum Kind { Message, Input, ColorChooser } kind = Message;
  std::string Prompt;
  std::string Title;
  int32_t Style = 0;
  std::string Answer;  // the button number or text given
};

// Clears scripts and logs, and installs the headless front end.
void Reset();

// ---- answers, used in order of asking ----
void AnswerMsgBox(int16_t result);
void AnswerInputBox(const std::string& text);
void CancelInputBox();
void AnswerColor(Color color);
void CancelColor();
// Runs the script while the named form is shown modally; if the form is
// still visible afterwards it is hidden. Without a script, a modal Show
// returns at once and the form stays visible.
void OnModal(const std::string& formName, std::function<void(Form&)> script);

// ---- what was shown ----
const std::vector<ShownBox>& Boxes();
std::vector<std::string> Messages();  // prompts of the message boxes
void ClearBoxes();
// The answers not yet used (a test can check its script was consumed).
size_t PendingAnswers();
bool ProgramEndRequested();

// ---- user actions, each dispatched like a real event ----
// A disabled window or control, or a hidden one, ignores them as on the
// desktop; no window can be closed while a busy lock is held (busy_lock.h).
void Click(Control& control);    // buttons, labels, option buttons, check boxes, menus
void DblClick(Control& control);
void Type(TextBox& box, const std::string& text);  // replaces the text as typing would
void Select(ListBox& list, int32_t index);         // list and combo boxes
void SelectFile(FileListBox& files, int32_t index);
void DblClickFile(FileListBox& files, int32_t index);
void OpenFolderEntry(DirListBox& folders, int32_t entry);
void SelectDrive(DriveListBox& drives, const std::string& drive);
void ClickNode(TreeView& tree, int16_t index);
void MouseDown(Control& picture, int16_t button, int16_t shift, float x, float y);
void MouseMove(Control& picture, int16_t button, int16_t shift, float x, float y);
void MouseUp(Control& picture, int16_t button, int16_t shift, float x, float y);
// The mouse on a form's own background, in twips.
void FormMouseDown(Form& form, int16_t button, int16_t shift, float x, float y);
void FormMouseMove(Form& form, int16_t button, int16_t shift, float x, float y);
void FormMouseUp(Form& form, int16_t button, int16_t shift, float x, float y);
// Press, a move to each point, release.
void Drag(Control& picture, int16_t button, int16_t shift, float x1, float y1, float x2, float y2,
          int steps = 4);
void KeyDown(Control& control, int16_t keyCode, int16_t shift = 0);
void KeyUp(Control& control, int16_t keyCode, int16_t shift = 0);
void PressEnter(Form& form);   // the Default button
void PressEscape(Form& form);  // the Cancel button; closes a form without buttons, or a palette
void CloseForm(Form& form);    // the title-bar close
void MoveForm(Form& form, float left, float top);  // drags the title bar: the frame's new place (twips)

// ---- the desktop's stacking ----
// The shown windows, the front one first. A window comes to the front, and
// takes the keyboard, when it is shown, when it is shown again while shown,
// and when it is pressed: each action above that clicks, types into, selects
// in or presses the mouse on it or a control of it, or drags its title bar.
// A press on the main window (window_places.h) gives it the keyboard only.
std::vector<const Form*> FrontToBack();
// The window the keyboard goes to (nullptr when none shows).
const Form* KeyboardWindow();

// ---- pictures ----
// Saves a picture box's pixels to PNG (a plain Linux path).
bool SavePng(const PictureBox& picture, const std::string& path);
// Makes the nth picture allocation from now (a decoded picture, a picture
// box's canvas) fail as if memory had run out; 0 for none.
void FailPictureAllocation(int nth);

}  // namespace selkirn::platform::testing
