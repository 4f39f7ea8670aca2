// The desktop behind the platform layer.
//
// The program's windows are platform forms; a FrontEnd shows them. The Qt
// front end makes them real windows; the headless driver (testing.h) answers
// dialogs from a script. Both see the same forms and feed the same
// dispatcher, so the program cannot tell them apart.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/color.h"

namespace selkirn::platform {

class Form;
class Control;

struct MsgBoxRequest {
  std::string Prompt;
  int32_t Style = 0;  // buttons | icon | default button, as MsgBox takes them
  std::string Title;  // already defaulted to the program's title
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // A form became visible or hidden, or was unloaded. A form shown again
  // while visible is shown too: it comes to the front and takes the keyboard.
  virtual void FormShown(Form&) {}
  virtual void FormHidden(Form&) {}
  virtual void FormUnloaded(Form&) {}
  // Runs a nested event loop until the form is no longer visible.
  virtual void RunModal(Form& form) = 0;
  // Processes pending input and repaints (already time-sliced by DoEvents).
  virtual void ProcessEvents() {}
  // Paints what changed now (a status text before a long redraw).
  virtual void Refresh(Control&) {}
  virtual int16_t ShowMessage(const MsgBoxRequest& request) = 0;
  // nullopt on Cancel.
  virtual std::optional<std::string> ShowInput(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) = 0;
  // false on Cancel.
  virtual bool ChooseColor(Color& color) = 0;
  virtual void SetFocus(Control&) {}
  // The program ends (the desktop's End statement).
  virtual void EndProgram() {}
};

// The front end in use; the headless one until another is installed.
FrontEnd& CurrentFrontEnd();
void InstallFrontEnd(FrontEnd* frontEnd);  // nullptr restores the headless one

// Hands control back to the desktop once about 15 ms of the program's own
// work have passed since its last turn ended: a loop that calls it per pixel
// stays fast, however long the desktop takes. Handlers may run inside it.
void DoEvents();
// Whether DoEvents() would hand control back now: what the desktop is to paint
// need only be brought up to date when it is.
bool EventsDue();
// Ends the program.
void EndProgram();

// A part of the program that keeps what it shows back (the renderer keeps
// its progress texts as numbers) brings it up to date in `hook`, which runs
// whenever the desktop is handed control and may paint: DoEvents when due,
// a message or input box, a modal form, the colour chooser, a refresh.
// nullptr: none.
void SetBeforeDesktop(void (*hook)());
void BeforeDesktop();
bool ProgramEnded();

// The program's title, shown on message boxes without a title.
const std::string& AppTitle();

// The screen size in twips (for centring windows).
float ScreenWidth();
float ScreenHeight();
// Sets the screen, and the work area to the whole of it.
void SetScreenSize(int widthPixels, int heightPixels);

// The part of the screen a window may take (twips): the screen less the
// desktop's own panels. Shown windows are kept inside it (Form::Show).
struct ScreenArea {
  float Left = 0, Top = 0, Width = 0, Height = 0;
};
ScreenArea WorkArea();
void SetWorkArea(int leftPixels, int topPixels, int widthPixels, int heightPixels);

inline constexpr int kTwipsPerPixel = 15;

}  // namespace selkirn::platform
