// User actions on controls, shared by the Qt front end and the test driver.
//
// Each function carries out what the user did (a click selects an option
// button, typing replaces a text box's text) and runs the control's handlers
// through Dispatch, so a run-time error becomes a message and the program
// goes on. Mouse positions are in the control's scale (picture pixels).
#pragma once
#include <cstdint>
#include <string>

namespace selkirn::platform {
class Control;
class Form;
class TextBox;
class ListBox;
class FileListBox;
class DirListBox;
class DriveListBox;
class TreeView;

void UserClick(Control& control);
void UserDblClick(Control& control);
void UserTypeText(TextBox& box, const std::string& text);
void UserSelectItem(ListBox& list, int32_t index);
void UserSelectFile(FileListBox& files, int32_t index);
void UserDblClickFile(FileListBox& files, int32_t index);
void UserOpenFolder(DirListBox& folders, int32_t entry);
void UserSelectDrive(DriveListBox& drives, const std::string& drive);
void UserClickNode(TreeView& tree, int16_t index);
void UserExpandNode(TreeView& tree, int16_t index, bool expanded);
void UserMouseDown(Control& control, int16_t button, int16_t shift, float x, float y);
void UserMouseMove(Control& control, int16_t button, int16_t shift, float x, float y);
void UserMouseUp(Control& control, int16_t button, int16_t shift, float x, float y);
void UserKeyDown(Control& control, int16_t keyCode, int16_t shift);
void UserKeyUp(Control& control, int16_t keyCode, int16_t shift);
// The mouse on a form's own background, in twips of its client area.
void UserFormMouseDown(Form& form, int16_t button, int16_t shift, float x, float y);
void UserFormMouseMove(Form& form, int16_t button, int16_t shift, float x, float y);
void UserFormMouseUp(Form& form, int16_t button, int16_t shift, float x, float y);
// Enter and Esc on a form press its Default and Cancel buttons; Esc closes a
// form that has no button at all, or that closes on Esc (a palette).
void UserPressEnter(Form& form);
void UserPressEscape(Form& form);
void UserCloseForm(Form& form);
void UserActivateForm(Form& form);

// The control holding the mouse between press and release, or nullptr.
Control* MouseCapture();
// A control that goes away lets go of the mouse, so that no later release
// reaches it.
void ReleaseCaptureOf(const Control& control);
// True while the handlers of a mouse move with no control holding the mouse
// run: the mouse passing over a window.
bool HandlingHoverMove();

// Key codes used by the program.
enum KeyCode : int16_t { vbKeyReturn = 13, vbKeyEscape = 27, vbKeyShift = 16, vbKeyControl = 17,
                         vbKeyDelete = 46, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40 };

}  // namespace selkirn::platform
