// The control kinds of the program's windows.
//
// Each kind carries the properties, methods and events the program uses.
// Setting a property from code fires its event as the desktop did (Text →
// Change, Value → Click, ListIndex → Click, Drive/Path/Pattern → Change);
// setting a value equal to the current one fires nothing. User actions (from
// the front end or the test driver) arrive through the User* methods.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"

namespace selkirn::platform {

// ---- buttons and texts ----------------------------------------------------

class CommandButton : public Control {
 public:
  CommandButton(Form& owner, std::string name, int16_t index = -1)
      : Control(owner, ControlKind::CommandButton, std::move(name), index) {}
  bool Default = false;  // Enter presses it
  bool Cancel = false;   // Esc presses it
  void SetValue(bool pressed);  // true clicks it, as the desktop did
  // Shown pressed in, as long as the mode it arms stays armed; a click still
  // clicks it. Not a design value: an unload lets it go.
  bool HeldDown() const { return heldDown_; }
  void SetHeldDown(bool held);
  void ResetToDesign() override;

 private:
  bool heldDown_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Form& owner, std::string name, int16_t index = -1);
  const std::string& Text() const { Touch(); return text_; }
  void SetText(const std::string& text);  // fires Change when it differs
  int32_t SelStart() const { return selStart_; }
  int32_t SelLength() const { return selLength_; }
  void SetSelStart(int32_t v);
  void SetSelLength(int32_t v);
  bool MultiLine = false;
  bool Locked = false;
  int16_t Alignment = 0;  // 0 left, 1 right, 2 centre
  int16_t ScrollBars = 0;
  int32_t MaxLength = 0;
  void SaveDesign() override;
  void ResetToDesign() override;
  void CopyFrom(const Control& other) override;

 private:
  std::string text_, designText_;
  int32_t selStart_ = 0, selLength_ = 0;
};

class Label : public Control {
 public:
  Label(Form& owner, std::string name, int16_t index = -1);
  int16_t Alignment = 0;  // 0 left, 1 right, 2 centre
  int16_t BackStyle = 1;  // 0 transparent, 1 opaque
  bool AutoSize = false;
  bool WordWrap = false;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& owner, std::string name, int16_t index = -1)
      : Control(owner, ControlKind::OptionButton, std::move(name), index) {}
  bool Value() const { Touch(); return value_; }
  // Selecting clears the other option buttons of the same container and fires
  // Click; selecting the selected one fires nothing.
  void SetValue(bool v);
  void SaveDesign() override;
  void ResetToDesign() override;
  void CopyFrom(const Control& other) override;

 private:
  bool value_ = false, designValue_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, int16_t index = -1)
      : Control(owner, ControlKind::CheckBox, std::move(name), index) {}
  int16_t Value() const { Touch(); return value_; }  // 0 off, 1 on, 2 grey
  void SetValue(int16_t v);                           // fires Click when it differs
  void SaveDesign() override;
  void ResetToDesign() override;
  void CopyFrom(const Control& other) override;

 private:
  int16_t value_ = 0, designValue_ = 0;
};

class Frame : public Control {
 public:
  Frame(Form& owner, std::string name, int16_t index = -1)
      : Control(owner, ControlKind::Frame, std::move(name), index) {}
};

// ---- lists ------------------------------------------------------------------

class ListBox : public Control {
 public:
  ListBox(Form& owner, std::string name, int16_t index = -1, ControlKind kind = ControlKind::ListBox);
  void AddItem(const std::string& item, int32_t index = -1);
  void RemoveItem(int32_t index);
  void Clear();
  int32_t ListCount() const { Touch(); return int32_t(items_.size()); }
  const std::string& List(int32_t index) const;  // "" outside the list
  void SetList(int32_t index, const std::string& text);
  int32_t ItemData(int32_t index) const;
  void SetItemData(int32_t index, int32_t value);
  int32_t ListIndex() const { Touch(); return listIndex_; }
  void SetListIndex(int32_t index);  // fires Click when it differs; -1 selects nothing
  // The selected item's text ("" when none).
  virtual std::string Text() const;
  bool Sorted = false;
  const std::vector<std::string>& Items() const { return items_; }
  void SaveDesign() override;
  void ResetToDesign() override;
  void CopyFrom(const Control& other) override;

 protected:
  std::vector<std::string> items_, designItems_;
  std::vector<int32_t> itemData_;
  int32_t listIndex_ = -1;
};

class ComboBox : public ListBox {
 public:
  ComboBox(Form& owner, std::string name, int16_t index = -1);
  int16_t Style = 0;  // 0 drop-down combo (typing), 2 drop-down list
  std::string Text() const override;
  void SetText(const std::string& text);  // fires Change when it differs
  void ResetToDesign() override;

 private:
  std::string text_;
};

// ---- drive, folder and file lists (the open/save window) ---------------------

class DriveListBox : public Control {
 public:
  DriveListBox(Form& owner, std::string name, int16_t index = -1);
  // "C:" style; setting takes the drive letter in either case and fires Change
  // when it differs.
  const std::string& Drive() const { Touch(); return drive_; }
  void SetDrive(const std::string& drive);
  std::vector<std::string> List() const;  // the mapped drives
  void ResetToDesign() override;

 private:
  std::string drive_;
};

class DirListBox : public Control {
 public:
  DirListBox(Form& owner, std::string name, int16_t index = -1);
  // A program path ("C:\\Selkirn\\GXDAT"); setting fires Change when it differs.
  const std::string& Path() const { Touch(); return path_; }
  void SetPath(const std::string& path);
  // The shown entries: the ancestors and the folder itself, then its subfolders.
  std::vector<std::string> Entries() const;
  int32_t Depth() const;  // entries before the subfolders
  // The subfolders of Path, as List(0..ListCount-1).
  int32_t ListCount() const;
  std::string List(int32_t index) const;
  // A double click on a shown entry opens it.
  void UserOpenEntry(int32_t entry);
  // Reads the subfolders again.
  void Refresh();
  void ResetToDesign() override;

 private:
  const std::vector<std::string>& Folders() const;
  std::string path_;
  mutable std::vector<std::string> folders_;  // the subfolders of path_, read once per path
  mutable bool foldersRead_ = false;
};

class FileListBox : public Control {
 public:
  FileListBox(Form& owner, std::string name, int16_t index = -1);
  const std::string& Path() const { Touch(); return path_; }
  void SetPath(const std::string& path);  // fires PathChange when it differs
  const std::string& Pattern() const { Touch(); return pattern_; }
  void SetPattern(const std::string& pattern);  // fires PatternChange when it differs
  // The selected file's name without folder ("" when none).
  std::string FileName() const;
  // Parses the text: a folder part moves Path, wildcards set Pattern, a bare
  // name selects that file (the entry spelled so, else the first in another
  // letter case, as the file layer finds names). Afterwards no entry stays
  // selected but that file's: a pattern, a folder alone or a name the folder
  // holds no file of selects none.
  void SetFileName(const std::string& text);
  void Refresh();  // reads the folder again
  int32_t ListCount() const { Touch(); return int32_t(files_.size()); }
  std::string List(int32_t index) const;
  int32_t ListIndex() const { return listIndex_; }
  void SetListIndex(int32_t index);  // fires Click when it differs
  const std::vector<std::string>& Files() const { return files_; }
  ClickHandler PathChange, PatternChange;
  void ResetToDesign() override;

 private:
  std::string path_, pattern_ = "*.*";
  std::vector<std::string> files_;
  int32_t listIndex_ = -1;
};

// ---- pictures ----------------------------------------------------------------

// A picture box: a control over a Canvas whose size follows the control's
// (inner pixels = round(twips / 15)). Hiding or resizing clears the drawing.
class PictureBox : public Control, public Canvas {
 public:
  PictureBox(Form& owner, std::string name, int16_t index = -1);
  void Move(float left, float top, float width, float height) override;
  void SetVisible(bool v) override;
  void SetBackColor(Color c) override;
  void SetForeColor(Color c) override;
  void SetFont(const FontSpec& f) override;
  float ScaleWidth() const { Touch(); return Canvas::ScaleWidth(); }
  float ScaleHeight() const { Touch(); return Canvas::ScaleHeight(); }
  void Cls() { Touch(); Canvas::Cls(); }
  // Loads a picture as the background (AutoSize sizes the box to it). A
  // picture refused, or one whose canvas cannot be had, leaves the box as it was.
  void LoadPictureFile(const std::string& path);
  void SetPicture(Image image);
  bool AutoSize = false;
  bool AutoRedraw = false;
  int16_t ScaleMode = 3;  // pixels
  void ResetToDesign() override;

 private:
  void FitCanvas();
};

// ---- menus ---------------------------------------------------------------------

class Menu : public Control {
 public:
  Menu(Form& owner, std::string name, int16_t index = -1);
  Menu(Form& owner, std::string name, int16_t index, Menu* parent);
  Menu* Parent() const { return parent_; }
  void SetParent(Menu* parent) { parent_ = parent; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  std::string Shortcut;  // shown beside the caption, e.g. "Ctrl+S"
  void SaveDesign() override;
  void ResetToDesign() override;
  void CopyFrom(const Control& other) override;

 private:
  Menu* parent_ = nullptr;
  bool checked_ = false, designChecked_ = false;
};

// ---- the colour chooser ----------------------------------------------------------

class CommonDialog : public Control {
 public:
  CommonDialog(Form& owner, std::string name, int16_t index = -1);
  Color ColorValue = 0;  // the chosen colour (the desktop's .Color)
  int32_t Flags = 0;
  bool CancelError = false;
  std::string DialogTitle;
  // Blocks until the chooser closes; Cancel keeps ColorValue (and raises
  // when CancelError is set).
  void ShowColor();
};

}  // namespace selkirn::platform
