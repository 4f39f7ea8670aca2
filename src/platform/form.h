// Windows of the program.
//
// A window is a class derived from Form with its controls as members, built
// in the constructor from the window's design layout (geometry in twips).
// There is one global instance per window. The first reference to the form
// or any of its controls loads it, hidden, and runs OnLoad once. Show()
// shows it modeless; Show(Modal) runs a nested event loop until the form is
// hidden or unloaded. Unload() runs OnUnload and resets every control to its
// design values; the next reference loads it anew.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/font.h"

namespace selkirn::platform {

class Control;
class Menu;

// The outer size (twips) of a bordered window with a title bar, and a menu
// bar when asked, around a client area: the frame Form measures its inside by.
float OuterWidthFor(float clientWidth);
float OuterHeightFor(float clientHeight, bool menuBar);

inline constexpr int16_t Modeless = 0;
inline constexpr int16_t Modal = 1;

// Why a form is being unloaded, as its QueryUnload is told.
enum UnloadMode : int16_t { vbFormControlMenu = 0, vbFormCode = 1 };

// Border styles of a form.
enum FormBorder : int16_t { BorderNone = 0, BorderFixedSingle = 1, BorderSizable = 2,
                            BorderFixedDialog = 3, BorderFixedToolWindow = 4, BorderSizableToolWindow = 5 };

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // ---- life cycle ----
  void EnsureLoaded();
  bool Designing() const { return designing_; }
  bool IsLoaded() const { return loaded_; }
  // Shown again while shown, a window comes to the front and takes the
  // keyboard: a command that shows it is never lost behind other windows.
  void Show(int16_t modal = Modeless);
  void Hide();
  void Unload();
  bool Visible() const { return visible_; }
  bool IsModal() const { return modalDepth_ > 0; }
  // A disabled window takes no input (clicks, mouse, keys, menu picks, its
  // close box) but can still be moved and looked at. Setting it loads
  // nothing, and Unload keeps it: only the busy lock (busy_lock.h) sets it.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
  }
  // The user closed the window with its title-bar button.
  void UserClose();
  // The user (or the desktop) moved the window's frame to this place. A form
  // keeps the last such place for the rest of the run: unloaded and loaded
  // again, it starts there instead of at its design place.
  void UserMove(float left, float top);
  // The front end tells the size of the window's frame as the desktop drew
  // it (twips): title bars and borders differ from one window manager to
  // the next, and none at all without one. The form keeps its difference
  // from Width and Height, for later sizes and shows too, so that keeping a
  // window on the screen measures the frame that stands there.
  void DesktopFrame(float width, float height);
  // The frame on the screen as last told, at the present size: Width and
  // Height until the desktop has drawn the window once.
  float FrameWidth() const { return width_ + frameExtraWidth_; }
  float FrameHeight() const { return height_ + frameExtraHeight_; }
  // A new start of the program: no form remembers where the user left it,
  // nor where it first opened, nor its frame on the screen.
  static void ForgetUserPlaces();
  // Whether the window has a place: from its design, the program (setting
  // Left or Top, or moving it), the user, or its first show in the run.
  // A window without one opens in free room (window_places.h) and keeps
  // that place for the rest of the run, hidden or unloaded and shown again,
  // whatever windows stand there since: a user who types where a box stood
  // finds it there. It looks for room again only when that place no longer
  // lies wholly on the work area (the screen changed). A place the user
  // gives it wins over both.
  bool Placed() const { return placed_; }
  // A window whose buttons only arm modes (a palette): none of them closes
  // it, so Esc closes it as its title-bar button would, which is not there
  // without a window manager.
  bool ClosesOnEscape = false;

  // ---- properties (twips) ----
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Left and Top are the place of the window's frame, its title bar
  // included. A shown window lies on the work area (frontend.h): showing it,
  // or moving it while shown, brings back what would stand past the right or
  // the bottom, and never lets the top-left corner leave the area.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void Move(float left, float top, float width, float height);
  void SetLeft(float v) {
    placed_ = true;
    Move(v, top_, width_, height_);
  }
  void SetTop(float v) {
    placed_ = true;
    Move(left_, v, width_, height_);
  }
  void SetWidth(float v) { Move(left_, top_, v, height_); }
  void SetHeight(float v) { Move(left_, top_, width_, v); }
  // The inner size (twips), below the title bar and menu bar.
  float ScaleWidth() const;
  float ScaleHeight() const;
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t s) { borderStyle_ = s; Changed(); }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c) { backColor_ = c; Changed(); }
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f) { font_ = f; Changed(); }
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t code) { mousePointer_ = code; Changed(); }
  bool ControlBox = true, MinButton = true, MaxButton = true;
  int16_t StartUpPosition = 3;  // 0 manual, 1 owner centre, 2 screen centre, 3 default
  int16_t WindowState = 0;      // 0 normal, 1 minimised, 2 maximised
  // Keys go to the form before its controls.
  bool KeyPreview = false;
  // Mouse events on the form's own background (no control under the
  // pointer), X and Y in twips of the client area.
  MouseHandler MouseDown, MouseMove, MouseUp;

  // ---- contents ----
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name, int16_t index = -1) const;
  std::vector<Menu*> TopMenus() const;
  std::vector<Menu*> SubMenus(const Menu* parent) const;
  Control* ActiveControl() const { return activeControl_; }
  void SetActiveControl(Control* c) { activeControl_ = c; }

  uint64_t Version() const { return version_; }

  // ---- registry ----
  static const std::vector<Form*>& All();
  static Form* Find(const std::string& name);

  // Called by controls.
  void Register(Control* c);
  void Unregister(Control* c);

 protected:
  // Window events, overridden by each window.
  virtual void OnLoad() {}
  // Set cancel to true to keep the form; `unloadMode` says who unloads it
  // (the user's close button, or the program).
  virtual void OnQueryUnload(bool& /*cancel*/, int16_t /*unloadMode*/) {}
  virtual void OnUnload() {}
  virtual void OnActivate() {}
  virtual void OnResize() {}
  virtual void OnKeyDown(int16_t& /*keyCode*/, int16_t /*shift*/) {}
  // Runs after the design reset of Unload, for arrays loaded at run time.
  virtual void OnResetRunTime() {}

  // Design layout: form placement and caption, set in the constructor. The
  // size is the outer size while the inside holds every control; EndDesign
  // makes it the inside where it would not, and grows it where even that is
  // too small.
  void Design(const std::string& caption, float left, float top, float width, float height);
  // The same for a window without a place of its own: it opens in free room.
  void Design(const std::string& caption, float width, float height);
  // Ends the design layout: the constructor of every window calls it last.
  // Until then property access does not load the form.
  void EndDesign();

 public:
  // Entry points for the front end and the test driver.
  void FireKeyDown(int16_t& keyCode, int16_t shift) { OnKeyDown(keyCode, shift); }
  void FireActivate() { OnActivate(); }

 private:
  void Changed() { ++version_; }
  void UnloadBy(int16_t unloadMode);
  void SaveDesignOfAll();
  void FitDesignToControls();
  void KeepOnScreen();

  std::string name_;
  std::string caption_, designCaption_;
  float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  float designLeft_ = 0, designTop_ = 0, designWidth_ = 4800, designHeight_ = 3600;
  bool designPlaced_ = true;          // the design gives the window its place
  bool placed_ = true;                // see Placed()
  bool userPlaced_ = false;           // the user moved the window in this run
  float userLeft_ = 0, userTop_ = 0;  // where the user last left it
  bool firstPlaced_ = false;          // it has opened in free room in this run
  bool freePlaced_ = false;           // its place is that free room
  float firstLeft_ = 0, firstTop_ = 0;
  float frameExtraWidth_ = 0, frameExtraHeight_ = 0;  // the desktop's frame less Width and Height
  int16_t borderStyle_ = BorderSizable;
  Color backColor_ = kButtonFace;
  FontSpec font_;
  int16_t mousePointer_ = 0, designMousePointer_ = 0;
  std::vector<Control*> controls_;
  Control* activeControl_ = nullptr;
  bool designing_ = true;
  bool loaded_ = false;
  bool loading_ = false;
  bool designSaved_ = false;
  bool visible_ = false;
  bool enabled_ = true;
  int modalDepth_ = 0;
  uint64_t version_ = 1;
};

}  // namespace selkirn::platform
