/*
 * Carries a form through design, load, show, hide and unload, and keeps its place on the screen.
 * Design values are set while designing_ holds, and EndDesign saves them as the state that
 * unloading restores. Show and the property setters load the form on demand through EnsureLoaded,
 * and both ways of unloading meet in UnloadBy. Where a window stands is settled by a few flags
 * that Show, Move, UserMove and UnloadBy keep in step. Changes raise version_ through Changed, and
 * the front end is told when a form is shown, hidden or unloaded.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/frontend.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/window_places.h"

namespace selkirn::platform {

// The list is built on first use, so global forms in any source file can register whatever their
// construction order. It is complete before the first form's constructor ends, so it also outlives
// that global form.
static std::vector<Form*>& Registry() {
  static std::vector<Form*> forms;
  return forms;
}

Form::Form(std::string name) : name_(std::move(name)) { Registry().push_back(this); }

Form::~Form() { std::erase(Registry(), this); }

const std::vector<Form*>& Form::All() { return Registry(); }

// A loaded form stays where it is; with both flags cleared, its next unload falls back to the
// design place.
void Form::ForgetUserPlaces() {
  for (Form* f : Registry()) {
    f->userPlaced_ = false;
    f->firstPlaced_ = false;
    f->frameExtraWidth_ = f->frameExtraHeight_ = 0;
    if (f->loaded_ || f->designing_) continue;
    f->freePlaced_ = false;
    f->left_ = f->designLeft_;  // an unloaded form starts at its design place again
    f->top_ = f->designTop_;
    f->placed_ = f->designPlaced_;
  }
}
SELKIRN_STATE_RESET(Form::ForgetUserPlaces);

Form* Form::Find(const std::string& name) {
  for (Form* f : Registry())
    if (f->name_ == name) return f;
  return nullptr;
}

void Form::Register(Control* c) { controls_.push_back(c); }

// Clearing activeControl_ here keeps it from pointing at a control that has left the form.
void Form::Unregister(Control* c) {
  std::erase(controls_, c);
  if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::Design(const std::string& caption, float left, float top, float width, float height) {
  caption_ = caption;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  designPlaced_ = true;
}

void Form::Design(const std::string& caption, float width, float height) {
  Design(caption, 0, 0, width, height);
  // Must follow the call above, which sets designPlaced_ to true.
  designPlaced_ = false;
}

static bool HasPlace(const Control& c) {
  return c.Kind() != ControlKind::Menu && c.Kind() != ControlKind::CommonDialog;
}

// A design size is the window's outer size while its inside holds every
// control; where it would cut one off, that size is the inside, and where
// even that is too small the inside grows to the controls with the margin of
// the control nearest the top-left corner.
void Form::FitDesignToControls() {
  float needWidth = 0, needHeight = 0;
  const Control* topLeft = nullptr;
  for (const Control* c : controls_) {
    if (!HasPlace(*c)) continue;
    const Rect place = PlaceInClient(*c);
    needWidth = std::max(needWidth, place.Right());
    needHeight = std::max(needHeight, place.Bottom());
    if (!c->Container() && (!topLeft || c->Left() + c->Top() < topLeft->Left() + topLeft->Top())) topLeft = c;
  }
  if (!topLeft) return;
  const auto inside = [](float given, float need, float margin) {
    return need <= given ? given : need + std::max(0.0f, margin);
  };
  // For a sizable form 4800 wide the frame takes 120, leaving 4680 inside. A control reaching 4700
  // makes the width 120 + 4800 = 4920; one reaching 5000, with a left margin of 100, makes it 120
  // + 5100 = 5220.
  const float frameWidth = width_ - ScaleWidth(), frameHeight = height_ - ScaleHeight();
  if (needWidth > ScaleWidth()) width_ = frameWidth + inside(width_, needWidth, topLeft->Left());
  if (needHeight > ScaleHeight()) height_ = frameHeight + inside(height_, needHeight, topLeft->Top());
}

void Form::EndDesign() {
  if (!designing_) return;
  FitDesignToControls();
  // Saved after the fit, so an unload returns to the fitted size and not to the one first given.
  designCaption_ = caption_;
  designLeft_ = left_;
  designTop_ = top_;
  designWidth_ = width_;
  designHeight_ = height_;
  placed_ = designPlaced_;
  designMousePointer_ = mousePointer_;
  for (Control* c : controls_) c->SaveDesign();
  designing_ = false;
}

void Form::EnsureLoaded() {
  if (designing_ || loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;  // set first: property access inside OnLoad must not reload
  // Lists that read the disk take their values at load, not at design.
  for (Control* c : controls_) {
    if (c->Kind() == ControlKind::DriveListBox || c->Kind() == ControlKind::DirListBox ||
        c->Kind() == ControlKind::FileListBox || c->Kind() == ControlKind::PictureBox)
      c->ResetToDesign();
  }
  Changed();
  try {
    OnLoad();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void Form::Show(int16_t modal) {
  EndDesign();
  EnsureLoaded();
  // OnLoad may have unloaded the form again; then there is nothing to show.
  if (!loaded_) return;
  const bool wasVisible = visible_;
  visible_ = true;
  if (!wasVisible) {
    // A place from the design, the program or the user is not searched for again, only pulled onto
    // the work area below.
    if (!placed_ || (freePlaced_ && !LiesOnArea(FrameOf(*this), WorkArea()))) {
      const Rect place = FreePlaceFor(*this);
      left_ = firstLeft_ = place.Left;
      top_ = firstTop_ = place.Top;
      placed_ = freePlaced_ = firstPlaced_ = true;
    }
    KeepOnScreen();
  }
  Changed();
  CurrentFrontEnd().FormShown(*this);  // shown again, it comes to the front
  OnActivate();
  if (modal == Modal) {
    // A count and not a flag: when modal shows of the same form nest, IsModal holds until the
    // outermost one returns.
    ++modalDepth_;
    try {
      const ModalActionScope actions;
      BeforeDesktop();
      CurrentFrontEnd().RunModal(*this);
    } catch (...) {
      --modalDepth_;
      throw;
    }
    --modalDepth_;
  }
}

void Form::Hide() {
  // Hiding an unloaded form loads it, so OnLoad runs here too.
  EnsureLoaded();
  if (!visible_) return;
  visible_ = false;
  Changed();
  CurrentFrontEnd().FormHidden(*this);
}

void Form::Unload() { UnloadBy(vbFormCode); }

void Form::UnloadBy(int16_t unloadMode) {
  if (!loaded_) return;
  bool cancel = false;
  // Asked before anything changes, so a cancel leaves the form as it was. OnUnload then runs with
  // loaded_ still true, so property access inside it does not load the form again.
  OnQueryUnload(cancel, unloadMode);
  if (cancel) return;
  OnUnload();
  const bool wasVisible = visible_;
  visible_ = false;
  loaded_ = false;
  if (wasVisible) CurrentFrontEnd().FormHidden(*this);
  caption_ = designCaption_;
  // The user's last place wins, then the first free room, then the design. A form opened at 3000
  // and dragged to 4500 comes back at 4500.
  left_ = userPlaced_ ? userLeft_ : firstPlaced_ ? firstLeft_ : designLeft_;
  top_ = userPlaced_ ? userTop_ : firstPlaced_ ? firstTop_ : designTop_;
  placed_ = userPlaced_ || firstPlaced_ || designPlaced_;
  freePlaced_ = !userPlaced_ && firstPlaced_;
  width_ = designWidth_;
  height_ = designHeight_;
  mousePointer_ = designMousePointer_;
  activeControl_ = nullptr;
  // Runs before the loop below copies the list, so controls it removes are not reset.
  OnResetRunTime();
  // Walks a copy, so the loop stays valid if controls_ changes during a reset.
  for (Control* c : std::vector<Control*>(controls_)) c->ResetToDesign();
  Changed();
  CurrentFrontEnd().FormUnloaded(*this);
}

void Form::UserClose() { UnloadBy(vbFormControlMenu); }

void Form::UserMove(float left, float top) {
  if (!loaded_) return;
  userPlaced_ = placed_ = true;
  freePlaced_ = false;
  userLeft_ = left_ = left;
  userTop_ = top_ = top;
  Changed();
}

void Form::DesktopFrame(float width, float height) {
  // With Width 4800 and a drawn frame of 4920 the extra is 120, so a later Width of 6000 gives a
  // FrameWidth of 6120.
  frameExtraWidth_ = width - width_;
  frameExtraHeight_ = height - height_;
}

void Form::KeepOnScreen() {
  const Rect kept = OnArea(FrameOf(*this), WorkArea());
  left_ = kept.Left;
  top_ = kept.Top;
}

void Form::SetCaption(const std::string& caption) {
  EnsureLoaded();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void Form::Move(float left, float top, float width, float height) {
  EnsureLoaded();
  const bool resized = width != width_ || height != height_;
  // Only a real change of place counts, so resizing an unplaced window still lets it open in free
  // room. SetLeft and SetTop set placed_ themselves, as their value may equal the present one.
  if (left != left_ || top != top_) placed_ = true, freePlaced_ = false;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (visible_) KeepOnScreen();
  Changed();
  if (resized && loaded_ && !designing_) OnResize();
}

// Window frame sizes in pixels, as a classic desktop drew them.
static constexpr float kBorderPixels = 4;
static constexpr float kCaptionPixels = 22;
static constexpr float kMenuPixels = 20;

float OuterWidthFor(float clientWidth) { return clientWidth + 2 * kBorderPixels * kTwipsPerPixel; }

// A client height of 3000 becomes 3000 + 30 * 15 = 3450, or 3750 with a menu bar.
float OuterHeightFor(float clientHeight, bool menuBar) {
  return clientHeight + (2 * kBorderPixels + kCaptionPixels + (menuBar ? kMenuPixels : 0)) * kTwipsPerPixel;
}

float Form::ScaleWidth() const {
  const float border = borderStyle_ == BorderNone ? 0 : kBorderPixels;
  return std::max(0.0f, width_ - 2 * border * kTwipsPerPixel);
}

float Form::ScaleHeight() const {
  const float border = borderStyle_ == BorderNone ? 0 : kBorderPixels;
  const float caption = borderStyle_ == BorderNone ? 0 : kCaptionPixels;
  // One menu without a parent is enough to take off the bar's height.
  const float menu = TopMenus().empty() ? 0 : kMenuPixels;
  return std::max(0.0f, height_ - (2 * border + caption + menu) * kTwipsPerPixel);
}

Control* Form::FindControl(const std::string& name, int16_t index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

std::vector<Menu*> Form::TopMenus() const { return SubMenus(nullptr); }

// Menus come in the order they registered; a null parent selects the top level.
std::vector<Menu*> Form::SubMenus(const Menu* parent) const {
  std::vector<Menu*> menus;
  for (Control* c : controls_) {
    if (c->Kind() != ControlKind::Menu) continue;
    auto* m = static_cast<Menu*>(c);
    if (m->Parent() == parent) menus.push_back(m);
  }
  return menus;
}

}  // namespace selkirn::platform
