/*
 * Gives each kind of control its own state on top of the common properties. A setter with an event
 * loads the form, returns early on an equal value, stores the new one, calls Changed and fires
 * last, so a handler reads finished state; that early return also ends the loop when a handler
 * sets the same value again. Kinds with extra state extend SaveDesign, ResetToDesign or CopyFrom
 * and call the base version first. PictureBox also keeps its control properties and its Canvas in
 * step, since drawing reads only the Canvas side.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace selkirn::platform {

// ---- CommandButton -------------------------------------------------------------

void CommandButton::SetValue(bool pressed) {
  // Setting true stands for a press: Click runs at once and no value is kept, so two calls run it
  // twice. False does nothing beyond loading the form.
  Touch();
  if (pressed) Fire(Click);
}

void CommandButton::SetHeldDown(bool held) {
  Touch();
  if (heldDown_ == held) return;
  heldDown_ = held;
  Changed();
}

void CommandButton::ResetToDesign() {
  Control::ResetToDesign();
  heldDown_ = false;
}

// ---- TextBox -------------------------------------------------------------------

TextBox::TextBox(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::TextBox, std::move(name), index) {
  // Written straight to p_, because SetBackColor would go through Touch and load a form whose
  // constructor may still be running.
  p_.BackColor = kWindowColor;
}

void TextBox::SetText(const std::string& text) {
  Touch();
  if (text_ == text) return;
  text_ = text;
  // The selection is cut to the new text, start first, because the room left for the length
  // depends on it. With start 6 and length 3, a new text of 7 characters leaves start 6 and length
  // 1.
  const int32_t len = int32_t(Len(text_));
  selStart_ = std::min(selStart_, len);
  selLength_ = std::min(selLength_, len - selStart_);
  Changed();
  Fire(Change);
}

void TextBox::SetSelStart(int32_t v) {
  Touch();
  // Moving the start also drops the selection, so a caller sets SelStart first and SelLength after
  // it.
  selStart_ = std::clamp(v, 0, int32_t(Len(text_)));
  selLength_ = 0;
  Changed();
}

void TextBox::SetSelLength(int32_t v) {
  Touch();
  // The upper bound is never negative, since selStart_ is kept within the text. With 5 characters
  // and start 3, a length of 4 becomes 2.
  selLength_ = std::clamp(v, 0, int32_t(Len(text_)) - selStart_);
  Changed();
}

void TextBox::SaveDesign() {
  Control::SaveDesign();
  designText_ = text_;
}

void TextBox::ResetToDesign() {
  Control::ResetToDesign();
  text_ = designText_;
  // The text goes back without Change, so no text handler runs because of a reset.
  selStart_ = selLength_ = 0;
}

void TextBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  // A source of another kind gives only the common properties. The selection isn't copied either.
  if (auto* t = dynamic_cast<const TextBox*>(&other)) {
    text_ = t->text_;
    MultiLine = t->MultiLine;
    Locked = t->Locked;
    Alignment = t->Alignment;
  }
}

// ---- Label -----------------------------------------------------------------------

Label::Label(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::Label, std::move(name), index) {
  p_.BorderStyle = 0;
}

// ---- OptionButton --------------------------------------------------------------

void OptionButton::SetValue(bool v) {
  Touch();
  if (value_ == v) return;
  value_ = v;
  Changed();
  // Clearing a button by code touches no other button and fires nothing, so a group may end up
  // with none set.
  if (!v) return;
  for (Control* c : Owner().Controls()) {
    // A group is the option buttons of one form that share a container; those placed directly on
    // the form share nullptr. The Kind test also makes the static_cast below valid.
    if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != Container()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->value_) {
      o->value_ = false;
      o->Changed();
    }
  }
  // Click comes after the others are cleared, so the handler finds this button as the only one set
  // in its group. The cleared ones get no Click.
  Fire(Click);
}

void OptionButton::SaveDesign() {
  Control::SaveDesign();
  designValue_ = value_;
}

void OptionButton::ResetToDesign() {
  Control::ResetToDesign();
  value_ = designValue_;
}

void OptionButton::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  // A copy starts clear: value_ is written here without clearing the rest of the group, so copying
  // a set button would leave two set.
  value_ = false;
}

// ---- CheckBox ----------------------------------------------------------------------

void CheckBox::SetValue(int16_t v) {
  Touch();
  // Refused before anything is stored, so the old value stands after the error.
  if (v < 0 || v > 2) Raise(ErrGeneral, "プロパティの値が不正です。");
  if (value_ == v) return;
  value_ = v;
  Changed();
  Fire(Click);
}

void CheckBox::SaveDesign() {
  Control::SaveDesign();
  designValue_ = value_;
}

void CheckBox::ResetToDesign() {
  Control::ResetToDesign();
  value_ = designValue_;
}

void CheckBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* c = dynamic_cast<const CheckBox*>(&other)) value_ = c->value_;
}

// ---- ListBox -----------------------------------------------------------------------

ListBox::ListBox(Form& owner, std::string name, int16_t index, ControlKind kind)
    : Control(owner, kind, std::move(name), index) {
  p_.BackColor = kWindowColor;
}

void ListBox::AddItem(const std::string& item, int32_t index) {
  Touch();
  // Only an item without a position is sorted in; an explicit index wins even in a sorted list.
  // Case is ignored and upper_bound puts an equal item after those already there: "b" added to
  // "A", "B", "C" gets index 2.
  if (index < 0 && Sorted) {
    auto pos = std::upper_bound(items_.begin(), items_.end(), item, [](const std::string& a, const std::string& b) {
      return UCase(a) < UCase(b);
    });
    index = int32_t(pos - items_.begin());
  }
  if (index < 0) index = int32_t(items_.size());
  if (index > int32_t(items_.size())) Raise(ErrGeneral);
  items_.insert(items_.begin() + index, item);
  itemData_.insert(itemData_.begin() + index, 0);
  // Keeps the same item selected, not the same row: with row 2 selected, an insert at 1 or 2 moves
  // the selection to 3. No Click fires.
  if (listIndex_ >= index) ++listIndex_;
  Changed();
}

void ListBox::RemoveItem(int32_t index) {
  Touch();
  if (index < 0 || index >= int32_t(items_.size())) Raise(ErrGeneral);
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  // Removing the selected item leaves nothing selected; removing one above it moves the index down
  // by one with its item. Neither fires Click.
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  Changed();
}

void ListBox::Clear() {
  Touch();
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  Changed();
}

const std::string& ListBox::List(int32_t index) const {
  Touch();
  // The result is a reference, so an index out of range needs a string that outlives the call. A
  // reference to a real item holds only until the list changes.
  static const std::string kEmpty;
  if (index < 0 || index >= int32_t(items_.size())) return kEmpty;
  return items_[size_t(index)];
}

void ListBox::SetList(int32_t index, const std::string& text) {
  Touch();
  if (index < 0) Raise(ErrGeneral);
  // Writing past the end grows the list with empty items, and itemData_ with it, as both must stay
  // the same length. In a list of 3, index 5 adds rows 3, 4 and 5, then fills row 5.
  while (int32_t(items_.size()) <= index) {
    items_.emplace_back();
    itemData_.push_back(0);
  }
  items_[size_t(index)] = text;
  Changed();
}

int32_t ListBox::ItemData(int32_t index) const {
  if (index < 0 || index >= int32_t(itemData_.size())) Raise(ErrGeneral);
  return itemData_[size_t(index)];
}

void ListBox::SetItemData(int32_t index, int32_t value) {
  if (index < 0 || index >= int32_t(itemData_.size())) Raise(ErrGeneral);
  itemData_[size_t(index)] = value;
}

void ListBox::SetListIndex(int32_t index) {
  Touch();
  // -1 is valid and means no selection; going to it from a selected row fires Click as well.
  if (index < -1 || index >= int32_t(items_.size())) Raise(ErrGeneral);
  if (listIndex_ == index) return;
  listIndex_ = index;
  Changed();
  Fire(Click);
}

std::string ListBox::Text() const { return List(listIndex_); }

void ListBox::SaveDesign() {
  Control::SaveDesign();
  designItems_ = items_;
}

void ListBox::ResetToDesign() {
  Control::ResetToDesign();
  items_ = designItems_;
  // Item data isn't part of the design values: each restored item starts again with 0, and the new
  // length matches items_.
  itemData_.assign(items_.size(), 0);
  listIndex_ = -1;
}

void ListBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* l = dynamic_cast<const ListBox*>(&other)) {
    items_ = l->items_;
    itemData_ = l->itemData_;
  }
}

// ---- ComboBox ------------------------------------------------------------------------

ComboBox::ComboBox(Form& owner, std::string name, int16_t index)
    : ListBox(owner, std::move(name), index, ControlKind::ComboBox) {}

std::string ComboBox::Text() const {
  Touch();
  // A selected item hides whatever was typed into text_. With Style 2 typed text never counts, so
  // no selection reads as an empty string.
  if (Style == 2 || listIndex_ >= 0) return listIndex_ >= 0 ? items_[size_t(listIndex_)] : std::string();
  return text_;
}

void ComboBox::SetText(const std::string& text) {
  Touch();
  if (Style == 2) {
    // Style 2 takes only text that matches an item exactly, case included. The choice goes through
    // SetListIndex, so it fires Click, not Change.
    auto it = std::find(items_.begin(), items_.end(), text);
    if (it == items_.end()) Raise(ErrGeneral, "'Text' プロパティは読み取り専用です。");
    SetListIndex(int32_t(it - items_.begin()));
    return;
  }
  if (Text() == text) return;
  text_ = text;
  auto it = std::find(items_.begin(), items_.end(), text);
  // Typed text equal to an item selects it, by direct assignment, so only Change fires and not
  // Click.
  listIndex_ = it == items_.end() ? -1 : int32_t(it - items_.begin());
  Changed();
  Fire(Change);
}

void ComboBox::ResetToDesign() {
  ListBox::ResetToDesign();
  text_.clear();
}

// ---- DriveListBox ---------------------------------------------------------------------

DriveListBox::DriveListBox(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::DriveListBox, std::move(name), index) {
  p_.BackColor = kWindowColor;
}

static std::string DriveOf(const std::string& text) { return text.empty() ? std::string() : DriveName(text[0]); }

void DriveListBox::SetDrive(const std::string& drive) {
  Touch();
  // Just the first character counts, so a whole path may be passed. The drive must be in the
  // current list, or the error leaves drive_ as it was.
  const std::string d = DriveOf(drive);
  const auto drives = ListDrives();
  if (std::find(drives.begin(), drives.end(), d) == drives.end()) Raise(ErrDeviceUnavailable);
  if (Drive() == d) return;
  drive_ = d;
  Changed();
  Fire(Change);
}

std::vector<std::string> DriveListBox::List() const { return ListDrives(); }

void DriveListBox::ResetToDesign() {
  Control::ResetToDesign();
  drive_ = CurDrive();
}

// ---- DirListBox ------------------------------------------------------------------------

DirListBox::DirListBox(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::DirListBox, std::move(name), index) {
  p_.BackColor = kWindowColor;
}

// Program paths of the folder list: "C:\" for a drive root, "C:\a\b" below it.
static std::string ParentFolder(const std::string& path) {
  auto pos = path.find_last_of('\\');
  // A root is its own parent, which is how the loops below know where to stop. "C:\a\b" gives
  // "C:\a", while "C:\a" and "C:\" both have their last backslash at position 2 and give "C:\".
  if (pos == std::string::npos || pos <= 2) return path.substr(0, std::min<size_t>(path.size(), 2)) + "\\";
  return path.substr(0, pos);
}

static std::string ChildFolder(const std::string& path, const std::string& child) {
  // A root already ends in a backslash, so "C:\" and "a" give "C:\a" without doubling it.
  if (!path.empty() && path.back() == '\\') return path + child;
  return path + "\\" + child;
}

static std::string NormaliseFolder(const std::string& path) {
  std::string full = ToProgramPath(MapPath(path));
  // One spelling per folder lets SetPath compare plain strings. The size test keeps the backslash
  // of "C:\", which ParentFolder relies on.
  if (full.size() > 3 && full.back() == '\\') full.pop_back();
  return full;
}

void DirListBox::SetPath(const std::string& path) {
  Touch();
  const std::string full = NormaliseFolder(path);
  if (path_ == full) return;
  path_ = full;
  // The folders are read again only when Folders is next called, so a path change alone doesn't
  // list them.
  foldersRead_ = false;
  Changed();
  Fire(Change);
}

const std::vector<std::string>& DirListBox::Folders() const {
  if (!foldersRead_) {
    folders_ = ListFolders(Path());
    // Set after the read, so if ListFolders throws, the next call tries again.
    foldersRead_ = true;
  }
  return folders_;
}

void DirListBox::Refresh() {
  foldersRead_ = false;
  Changed();
}

std::vector<std::string> DirListBox::Entries() const {
  std::vector<std::string> chain;
  std::string p = Path();
  while (true) {
    chain.push_back(p);
    std::string parent = ParentFolder(p);
    if (parent == p) break;
    p = parent;
  }
  std::reverse(chain.begin(), chain.end());
  std::vector<std::string> entries;
  // The rows are the root in full, then the bare name of each folder down to the current one, then
  // its subfolders. "C:\a\b" gives "C:\", "a", "b" and whatever b contains.
  for (size_t i = 0; i < chain.size(); ++i) {
    if (i == 0) entries.push_back(chain[i]);
    else entries.push_back(chain[i].substr(chain[i].find_last_of('\\') + 1));
  }
  for (auto& f : Folders()) entries.push_back(f);
  return entries;
}

int32_t DirListBox::Depth() const {
  // Counts the rows Entries puts before the subfolders, so both must walk the path alike: 1 for
  // "C:\", 3 for "C:\a\b".
  int32_t depth = 1;
  std::string p = Path();
  for (std::string parent = ParentFolder(p); parent != p; p = parent, parent = ParentFolder(p)) ++depth;
  return depth;
}

int32_t DirListBox::ListCount() const { return int32_t(Folders().size()); }

std::string DirListBox::List(int32_t index) const {
  const auto& folders = Folders();
  if (index < 0 || index >= int32_t(folders.size())) return {};
  return ChildFolder(Path(), folders[size_t(index)]);
}

void DirListBox::UserOpenEntry(int32_t entry) {
  const int32_t depth = Depth();
  if (entry < 0) return;
  // Rows above depth are the path itself, the rest index List. In "C:\a\b" (depth 3) row 1 climbs
  // 3 - 1 - 1 = 1 level to "C:\a", row 2 is the current folder and changes nothing, and row 3
  // opens subfolder 0.
  if (entry < depth) {
    std::string p = Path();
    for (int32_t up = depth - 1 - entry; up > 0; --up) p = ParentFolder(p);
    SetPath(p);
  } else {
    std::string child = List(entry - depth);
    if (!child.empty()) SetPath(child);
  }
}

void DirListBox::ResetToDesign() {
  Control::ResetToDesign();
  path_ = NormaliseFolder(CurDir());
  foldersRead_ = false;
}

// ---- FileListBox -------------------------------------------------------------------------

FileListBox::FileListBox(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::FileListBox, std::move(name), index) {
  p_.BackColor = kWindowColor;
}

void FileListBox::SetPath(const std::string& path) {
  Touch();
  const std::string full = NormaliseFolder(path);
  if (path_ == full) return;
  path_ = full;
  // The files are read before PathChange fires, so its handler sees the new folder's list with
  // nothing selected.
  Refresh();
  Fire(PathChange);
}

void FileListBox::SetPattern(const std::string& pattern) {
  Touch();
  if (pattern_ == pattern) return;
  pattern_ = pattern;
  Refresh();
  Fire(PatternChange);
}

std::string FileListBox::FileName() const {
  Touch();
  if (listIndex_ < 0 || listIndex_ >= int32_t(files_.size())) return {};
  return files_[size_t(listIndex_)];
}

void FileListBox::SetFileName(const std::string& text) {
  Touch();
  std::string name = text;
  auto sep = name.find_last_of("\\/");
  if (sep != std::string::npos || (name.size() >= 2 && name[1] == ':')) {
    // A separator at position 2 stays with the folder: "C:\g.txt" splits into "C:\" and "g.txt",
    // but "C:\a\g.txt" into "C:\a" and "g.txt". "C:g.txt" has no separator and gives "C:".
    std::string folder = sep == std::string::npos ? name.substr(0, 2) : name.substr(0, sep == 2 ? 3 : sep);
    name = sep == std::string::npos ? name.substr(2) : name.substr(sep + 1);
    // Must come before the name is looked up, because SetPath replaces files_. A PathChange
    // handler therefore runs before the file is selected.
    if (!folder.empty()) SetPath(folder);
  }
  if (name.find_first_of("*?") != std::string::npos) {
    SetPattern(name);
    // Needed when the pattern is the one already set: SetPattern then returns early without the
    // Refresh that would drop the selection.
    SetListIndex(-1);
    return;
  }
  // The entry spelled as typed wins; another letter case is taken only
  // without one, as the file layer looks names up, so the selection always
  // names the file a read or write of the name reaches (g.txt, not G.TXT).
  const auto exact = std::find(files_.begin(), files_.end(), name);
  if (exact != files_.end()) {
    SetListIndex(int32_t(exact - files_.begin()));
    return;
  }
  for (size_t i = 0; i < files_.size(); ++i) {
    if (AsciiLower(files_[i]) == AsciiLower(name)) {
      SetListIndex(int32_t(i));
      return;
    }
  }
  // No file of that name (or none named): an entry picked before must not
  // stand for the file the name is about.
  SetListIndex(-1);
}

void FileListBox::Refresh() {
  files_ = ListFiles(path_, pattern_);
  // An index into the old list means nothing in the new one. The selection goes without a Click.
  listIndex_ = -1;
  Changed();
}

std::string FileListBox::List(int32_t index) const {
  Touch();
  if (index < 0 || index >= int32_t(files_.size())) return {};
  return files_[size_t(index)];
}

void FileListBox::SetListIndex(int32_t index) {
  Touch();
  if (index < -1 || index >= int32_t(files_.size())) Raise(ErrGeneral);
  if (listIndex_ == index) return;
  listIndex_ = index;
  Changed();
  Fire(Click);
}

void FileListBox::ResetToDesign() {
  Control::ResetToDesign();
  // Pattern and folder return to fixed starting points, not to saved design values.
  pattern_ = "*.*";
  path_ = NormaliseFolder(CurDir());
  // Only a load reads the disk: an unload never fails on a folder that has gone.
  if (Owner().IsLoaded()) {
    Refresh();
  } else {
    files_.clear();
    listIndex_ = -1;
  }
}

// ---- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::PictureBox, std::move(name), index) {
  p_.BackColor = kWindowColor;
  Canvas::BackColor = kWindowColor;
}

void PictureBox::FitCanvas() {
  const int w = int(std::lround(p_.Width / kTwipsPerPixel));
  const int h = int(std::lround(p_.Height / kTwipsPerPixel));
  // Resize wipes the drawing, so it is called only when the rounded pixel size differs; a change
  // in twips too small to move the rounding leaves the buffer alone.
  if (w != PixelWidth() || h != PixelHeight()) Resize(w, h);
}

void PictureBox::Move(float left, float top, float width, float height) {
  if (p_.Width != width || p_.Height != height) {
    // The base call comes first because FitCanvas reads the new size from p_.
    Control::Move(left, top, width, height);
    FitCanvas();
    // Clears even when FitCanvas found the same pixel size, so any change of size wipes the
    // drawing, while a move alone keeps it.
    Canvas::Cls();
  } else {
    Control::Move(left, top, width, height);
  }
}

void PictureBox::SetVisible(bool v) {
  Control::SetVisible(v);
  // Hiding wipes the drawing, also when the box was hidden already, as the early return in
  // Control::SetVisible doesn't skip this line.
  if (!v) Canvas::Cls();
}

void PictureBox::SetBackColor(Color c) {
  Control::SetBackColor(c);
  // Set before Cls, which fills with this colour when there is no background picture.
  Canvas::BackColor = c;
  Canvas::Cls();  // the desktop clears a picture when its back colour changes
}

void PictureBox::SetForeColor(Color c) {
  Control::SetForeColor(c);
  Canvas::ForeColor = c;
}

void PictureBox::SetFont(const FontSpec& f) {
  Control::SetFont(f);
  Canvas::Font = f;
}

void PictureBox::LoadPictureFile(const std::string& path) {
  Touch();
  SetPicture(LoadPicture(path));  // raises before anything changes
}

// The picture becomes the background itself, not a copy of it; the box
// takes its size only once the canvas of that size is had.
void PictureBox::SetPicture(Image image) {
  Touch();
  if (AutoSize && !image.Empty()) {
    // Read before std::move hands the image over.
    const int width = image.Width, height = image.Height;
    Canvas::SetPicture(std::move(image), width, height);
    // The base version is named on purpose: the canvas already has this size, and PictureBox::Move
    // would clear it a second time.
    Control::Move(p_.Left, p_.Top, float(width * kTwipsPerPixel), float(height * kTwipsPerPixel));
  } else {
    Canvas::SetPicture(std::move(image));
  }
  // Control::Move reports nothing when the size stays the same, so the new picture is announced
  // here in either case.
  Changed();
}

void PictureBox::ResetToDesign() {
  Control::ResetToDesign();
  Canvas::ClearPicture();
  // p_ was restored directly, past the setters that keep the two sides in step, so colours and
  // font are copied to the Canvas by hand. This must precede the final Cls, which uses the back
  // colour.
  Canvas::BackColor = p_.BackColor;
  Canvas::ForeColor = p_.ForeColor;
  Canvas::Font = p_.Font;
  // The pen and fill state goes back to the Canvas defaults, as SaveDesign doesn't record it.
  DrawMode = DrawCopyPen;
  DrawWidth = 1;
  DrawStyle = 0;
  FillStyle = 1;
  FitCanvas();
  Canvas::Cls();
}

// ---- Menu ------------------------------------------------------------------------------------

Menu::Menu(Form& owner, std::string name, int16_t index) : Control(owner, ControlKind::Menu, std::move(name), index) {}

Menu::Menu(Form& owner, std::string name, int16_t index, Menu* parent)
    : Control(owner, ControlKind::Menu, std::move(name), index), parent_(parent) {}

void Menu::SetChecked(bool v) {
  Touch();
  if (checked_ == v) return;
  checked_ = v;
  Changed();
}

void Menu::SaveDesign() {
  Control::SaveDesign();
  designChecked_ = checked_;
}

void Menu::ResetToDesign() {
  Control::ResetToDesign();
  checked_ = designChecked_;
}

void Menu::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* m = dynamic_cast<const Menu*>(&other)) {
    // A copied element hangs under the same parent menu, but starts without the check mark.
    parent_ = m->parent_;
    checked_ = false;
  }
}

// ---- CommonDialog ---------------------------------------------------------------------------

CommonDialog::CommonDialog(Form& owner, std::string name, int16_t index)
    : Control(owner, ControlKind::CommonDialog, std::move(name), index) {
  p_.Visible = false;
}

void CommonDialog::ShowColor() {
  Touch();
  // The dialog works on a copy that starts from the present colour, so cancelling leaves
  // ColorValue untouched. A cancel is silent unless CancelError is set.
  Color chosen = ColorValue;
  BeforeDesktop();
  if (CurrentFrontEnd().ChooseColor(chosen)) {
    ColorValue = chosen;
    return;
  }
  if (CancelError) Raise(ErrCancelled);
}

}  // namespace selkirn::platform
