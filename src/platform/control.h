// The base of every control on a form, and control arrays.
//
// A control belongs to one form and registers itself with it when it is
// built. Its properties are set in the form's constructor (the design
// layout); the form keeps those values and restores them on Unload. Reading
// or writing a property of a control whose form is not loaded loads the form
// first, as the desktop did. Geometry is in twips, relative to the container.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace selkirn::platform {

class Form;

enum class ControlKind {
  CommandButton, TextBox, Label, OptionButton, CheckBox, Frame, ListBox, ComboBox,
  DriveListBox, DirListBox, FileListBox, PictureBox, TreeView, CommonDialog, Menu,
};

// Mouse buttons and shift keys as events report them.
enum MouseButton : int16_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftMask : int16_t { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
// Mouse pointer codes.
enum MousePointerCode : int16_t { PointerDefault = 0, PointerArrow = 1, PointerCross = 2,
                                  PointerIBeam = 3, PointerSizeAll = 5, PointerHourglass = 11 };

using ClickHandler = std::function<void()>;
using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;
using KeyHandler = std::function<void(int16_t& keyCode, int16_t shift)>;
using KeyPressHandler = std::function<void(int16_t& keyAscii)>;

// Properties every control has.
struct ControlProps {
  float Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::string Caption;
  bool Visible = true;
  bool Enabled = true;
  FontSpec Font;
  Color BackColor = kButtonFace;
  Color ForeColor = kBlack;
  int16_t TabIndex = 0;
  int16_t MousePointer = PointerDefault;
  int16_t BorderStyle = 1;
  std::string Tag;
  std::string ToolTipText;
};

class Control {
 public:
  Control(Form& owner, ControlKind kind, std::string name, int16_t index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int16_t Index() const { return index_; }  // -1 when not in an array
  Form& Owner() const { return owner_; }
  // The frame or picture box that contains this control, or nullptr.
  Control* Container() const { return container_; }
  void SetContainer(Control* container) { container_ = container; }

  // ---- common properties ----
  float Left() const { Touch(); return p_.Left; }
  float Top() const { Touch(); return p_.Top; }
  float Width() const { Touch(); return p_.Width; }
  float Height() const { Touch(); return p_.Height; }
  void SetLeft(float v) { Move(v, p_.Top, p_.Width, p_.Height); }
  void SetTop(float v) { Move(p_.Left, v, p_.Width, p_.Height); }
  void SetWidth(float v) { Move(p_.Left, p_.Top, v, p_.Height); }
  void SetHeight(float v) { Move(p_.Left, p_.Top, p_.Width, v); }
  virtual void Move(float left, float top, float width, float height);
  // Design-time placement, without side effects.
  void Place(float left, float top, float width, float height);

  const std::string& Caption() const { Touch(); return p_.Caption; }
  void SetCaption(const std::string& caption);
  bool Visible() const { Touch(); return p_.Visible; }
  virtual void SetVisible(bool v);
  bool Enabled() const { Touch(); return p_.Enabled; }
  void SetEnabled(bool v);
  const FontSpec& Font() const { Touch(); return p_.Font; }
  virtual void SetFont(const FontSpec& f);
  void SetFontSize(float points) { FontSpec f = p_.Font; f.Size = points; SetFont(f); }
  void SetFontBold(bool bold) { FontSpec f = p_.Font; f.Bold = bold; SetFont(f); }
  Color BackColor() const { Touch(); return p_.BackColor; }
  virtual void SetBackColor(Color c);
  Color ForeColor() const { Touch(); return p_.ForeColor; }
  virtual void SetForeColor(Color c);
  int16_t MousePointer() const { Touch(); return p_.MousePointer; }
  void SetMousePointer(int16_t code);
  int16_t TabIndex() const { return p_.TabIndex; }
  void SetTabIndex(int16_t i) { p_.TabIndex = i; Changed(); }
  int16_t BorderStyle() const { return p_.BorderStyle; }
  void SetBorderStyle(int16_t s) { p_.BorderStyle = s; Changed(); }
  const std::string& Tag() const { return p_.Tag; }
  void SetTag(const std::string& t) { p_.Tag = t; }
  const std::string& ToolTipText() const { return p_.ToolTipText; }
  void SetToolTipText(const std::string& t) { p_.ToolTipText = t; Changed(); }
  void SetFocus();
  void Refresh();  // paints this control now

  // ---- events (set by the form) ----
  ClickHandler Click, DblClick, Change, GotFocus, LostFocus;
  MouseHandler MouseDown, MouseMove, MouseUp;
  KeyHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;

  // Changes with every property change; the front end applies what moved.
  uint64_t Version() const { return version_; }

  // ---- form machinery ----
  // Remembers the current properties as the design values.
  virtual void SaveDesign();
  // Restores the design values (on Unload).
  virtual void ResetToDesign();
  // True for controls added at run time to an array (removed on Unload).
  bool AddedAtRunTime() const { return addedAtRunTime_; }
  void MarkAddedAtRunTime() { addedAtRunTime_ = true; }
  // Copies the common properties of another control (array element load).
  void CopyPropsFrom(const Control& other) { p_ = other.p_; Changed(); }
  virtual void CopyFrom(const Control& other) { CopyPropsFrom(other); }

 protected:
  // Loads the form if needed (property access of an unloaded form).
  void Touch() const;
  void Changed() { ++version_; }
  static void Fire(const ClickHandler& h) { if (h) h(); }

  ControlProps p_;

 private:
  Form& owner_;
  ControlKind kind_;
  std::string name_;
  int16_t index_;
  Control* container_ = nullptr;
  ControlProps design_;
  uint64_t version_ = 1;
  bool addedAtRunTime_ = false;
};

// A control array: elements by index, one handler per event with the Index.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  // Design-time element.
  T& Add(int16_t index) {
    auto element = std::make_unique<T>(owner_, name_, index);
    Bind(*element);
    T& ref = *element;
    elements_[index] = std::move(element);
    return ref;
  }
  // Run-time Load of a new element: a copy of the lowest element, hidden.
  T& Load(int16_t index);
  // Run-time Unload of an element added by Load.
  void Unload(int16_t index);
  bool Exists(int16_t index) const { return elements_.count(index) != 0; }
  T& operator()(int16_t index) const;
  T& operator[](int16_t index) const { return (*this)(index); }
  int16_t LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int16_t UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  size_t Count() const { return elements_.size(); }
  const std::string& Name() const { return name_; }
  std::vector<T*> Elements() const {
    std::vector<T*> v;
    for (auto& [i, e] : elements_) v.push_back(e.get());
    return v;
  }
  void RemoveRunTimeElements() {
    for (auto it = elements_.begin(); it != elements_.end();) {
      if (it->second->AddedAtRunTime()) it = elements_.erase(it);
      else ++it;
    }
  }

  // ---- events with the element's Index ----
  std::function<void(int16_t index)> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int16_t index, int16_t button, int16_t shift, float x, float y)> MouseDown,
      MouseMove, MouseUp;
  std::function<void(int16_t index, int16_t& keyCode, int16_t shift)> KeyDown, KeyUp;

 private:
  void Bind(T& e) {
    const int16_t i = e.Index();
    e.Click = [this, i] { if (Click) Click(i); };
    e.DblClick = [this, i] { if (DblClick) DblClick(i); };
    e.Change = [this, i] { if (Change) Change(i); };
    e.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
    e.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
    e.MouseDown = [this, i](int16_t b, int16_t s, float x, float y) { if (MouseDown) MouseDown(i, b, s, x, y); };
    e.MouseMove = [this, i](int16_t b, int16_t s, float x, float y) { if (MouseMove) MouseMove(i, b, s, x, y); };
    e.MouseUp = [this, i](int16_t b, int16_t s, float x, float y) { if (MouseUp) MouseUp(i, b, s, x, y); };
    e.KeyDown = [this, i](int16_t& k, int16_t s) { if (KeyDown) KeyDown(i, k, s); };
    e.KeyUp = [this, i](int16_t& k, int16_t s) { if (KeyUp) KeyUp(i, k, s); };
  }

  Form& owner_;
  std::string name_;
  std::map<int16_t, std::unique_ptr<T>> elements_;
};

[[noreturn]] void RaiseNoSuchElement(const std::string& arrayName, int16_t index);

template <class T>
T& ControlArray<T>::operator()(int16_t index) const {
  auto it = elements_.find(index);
  if (it == elements_.end()) RaiseNoSuchElement(name_, index);
  return *it->second;
}

template <class T>
T& ControlArray<T>::Load(int16_t index) {
  if (Exists(index)) return (*this)(index);
  if (elements_.empty()) RaiseNoSuchElement(name_, index);
  T& first = *elements_.begin()->second;
  T& e = Add(index);
  e.CopyFrom(first);
  e.MarkAddedAtRunTime();
  e.SetVisible(false);
  return e;
}

template <class T>
void ControlArray<T>::Unload(int16_t index) {
  auto it = elements_.find(index);
  if (it != elements_.end() && it->second->AddedAtRunTime()) elements_.erase(it);
}

}  // namespace selkirn::platform
