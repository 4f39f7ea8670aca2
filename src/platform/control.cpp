/*
 * Property setters here, apart from Place, load the owning form through Touch, store the value in
 * p_ and call Changed, which moves the version the front end watches. SaveDesign and ResetToDesign
 * copy p_ whole to and from design_, so a field added to ControlProps is kept and restored without
 * more code.
 */
#include "platform/control.h"

#include "platform/events.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/runtime.h"

namespace selkirn::platform {

Control::Control(Form& owner, ControlKind kind, std::string name, int16_t index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
  p_.Font = owner.Font();
  // Only the base part is built yet, so a virtual called through this pointer inside Register
  // would run Control's own version.
  owner_.Register(this);
}

Control::~Control() {
  // The derived part is already gone here, so neither call may count on a derived override.
  ReleaseCaptureOf(*this);
  owner_.Unregister(this);
}

void Control::Touch() const { owner_.EnsureLoaded(); }

void Control::Move(float left, float top, float width, float height) {
  Touch();
  if (p_.Left == left && p_.Top == top && p_.Width == width && p_.Height == height) return;
  p_.Left = left;
  p_.Top = top;
  p_.Width = width;
  p_.Height = height;
  Changed();
}

// Without Touch, a form's constructor can lay out its controls without setting off its own load.
void Control::Place(float left, float top, float width, float height) {
  p_.Left = left;
  p_.Top = top;
  p_.Width = width;
  p_.Height = height;
  Changed();
}

void Control::SetCaption(const std::string& caption) {
  Touch();
  if (p_.Caption == caption) return;
  p_.Caption = caption;
  Changed();
}

void Control::SetVisible(bool v) {
  Touch();
  if (p_.Visible == v) return;
  p_.Visible = v;
  Changed();
}

void Control::SetEnabled(bool v) {
  Touch();
  if (p_.Enabled == v) return;
  p_.Enabled = v;
  Changed();
}

void Control::SetFont(const FontSpec& f) {
  Touch();
  p_.Font = f;
  Changed();
}

void Control::SetBackColor(Color c) {
  Touch();
  p_.BackColor = c;
  Changed();
}

void Control::SetForeColor(Color c) {
  Touch();
  p_.ForeColor = c;
  Changed();
}

void Control::SetMousePointer(int16_t code) {
  Touch();
  if (p_.MousePointer == code) return;
  p_.MousePointer = code;
  Changed();
}

void Control::SetFocus() {
  Touch();
  owner_.SetActiveControl(this);
  CurrentFrontEnd().SetFocus(*this);
}

void Control::Refresh() {
  BeforeDesktop();
  CurrentFrontEnd().Refresh(*this);
}

void Control::SaveDesign() { design_ = p_; }

void Control::ResetToDesign() {
  p_ = design_;
  Changed();
}

void RaiseNoSuchElement(const std::string& arrayName, int16_t index) {
  Raise(ErrGeneral, "コントロール配列の要素 " + arrayName + "(" + std::to_string(index) + ") は存在しません。");
}

}  // namespace selkirn::platform
