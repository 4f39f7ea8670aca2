#include "platform/testing.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "platform/treeview.h"
#include "platform/window_places.h"

namespace selkirn::platform {
namespace {

struct Script {
  std::deque<int16_t> msgAnswers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<Color>> colorAnswers;
  std::map<std::string, std::deque<std::function<void(Form&)>>> modalScripts;
  std::vector<testing::ShownBox> boxes;
  bool endRequested = false;
};

Script& State() {
  static Script s;
  return s;
}

// The windows as the desktop stacks them: each brought to the front goes
// first. Destroyed or hidden ones are passed over when read. The keyboard
// goes to the window last shown or pressed; a modal window, once closed,
// gives it back to the window that had it when the modal one was shown. A
// message or input box leaves it where it was.
std::vector<const Form*> g_stack;
const Form* g_keyboard = nullptr;
std::map<const Form*, const Form*> g_shownFrom;   // each shown window: who had the keyboard then
std::map<const Form*, const Form*> g_modalOpener;  // each modal window up: who gets the keyboard back
SELKIRN_STATE(g_stack, g_keyboard, g_shownFrom, g_modalOpener);

// A window shown while a modal one is up goes behind the modal ones: the
// keyboard stays with the window to answer.
void BringToFront(const Form& form) {
  std::erase(g_stack, &form);
  auto at = g_stack.begin();
  if (!form.IsModal())
    while (at != g_stack.end() && std::ranges::count(Form::All(), *at) && (*at)->IsModal() && (*at)->Visible()) ++at;
  const bool front = at == g_stack.begin();
  g_stack.insert(at, &form);
  if (front) g_keyboard = &form;
}

bool Shown(const Form* form) {
  return std::ranges::count(Form::All(), form) && form->IsLoaded() && form->Visible();
}

void Forget(const Form& form) {
  std::erase(g_stack, &form);
  const Form* opener = g_modalOpener.contains(&form) ? g_modalOpener[&form] : nullptr;
  g_modalOpener.erase(&form);
  g_shownFrom.erase(&form);
  if (g_keyboard != &form) return;
  // Not raised: the main window stays beneath the others.
  g_keyboard = opener && Shown(opener) ? opener : nullptr;
}

// A press anywhere on a shown window brings it up, as a desktop does; the
// main window takes the keyboard but stays beneath the others.
void Pressed(const Form& form) {
  if (!form.IsLoaded() || !form.Visible()) return;
  if (&form == MainWindow()) g_keyboard = &form;
  else BringToFront(form);
}

class HeadlessDriver : public FrontEnd {
 public:
  void FormShown(Form& form) override {
    if (!std::ranges::count(g_stack, &form)) g_shownFrom[&form] = testing::KeyboardWindow();
    BringToFront(form);
  }
  void FormHidden(Form& form) override { Forget(form); }
  void FormUnloaded(Form& form) override { Forget(form); }

  void RunModal(Form& form) override {
    if (!g_modalOpener.contains(&form) && g_shownFrom[&form] != &form) g_modalOpener[&form] = g_shownFrom[&form];
    BringToFront(form);  // modal now: over the modal one that showed it, if any
    auto& scripts = State().modalScripts[form.Name()];
    if (scripts.empty()) return;  // no script: the modal show returns at once
    auto script = std::move(scripts.front());
    scripts.pop_front();
    script(form);
    if (form.Visible()) form.Hide();
  }

  int16_t ShowMessage(const MsgBoxRequest& r) override {
    auto& s = State();
    int16_t answer = DefaultResult(r.Style);
    if (!s.msgAnswers.empty()) {
      answer = s.msgAnswers.front();
      s.msgAnswers.pop_front();
    }
    s.boxes.push_back({testing::ShownBox::Message, r.Prompt, r.Title, r.Style, std::to_string(answer)});
    return answer;
  }

  std::optional<std::string> ShowInput(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
    auto& s = State();
    std::optional<std::string> answer = defaultText;
    if (!s.inputAnswers.empty()) {
      answer = s.inputAnswers.front();
      s.inputAnswers.pop_front();
    }
    s.boxes.push_back({testing::ShownBox::Input, prompt, title, 0, answer ? *answer : "<cancel>"});
    return answer;
  }

  bool ChooseColor(Color& color) override {
    auto& s = State();
    std::optional<Color> answer;
    if (!s.colorAnswers.empty()) {
      answer = s.colorAnswers.front();
      s.colorAnswers.pop_front();
    }
    s.boxes.push_back({testing::ShownBox::ColorChooser, "", "", 0, answer ? std::to_string(*answer) : "<cancel>"});
    if (!answer) return false;
    color = *answer;
    return true;
  }

  void EndProgram() override { State().endRequested = true; }
};

}  // namespace

FrontEnd& HeadlessFrontEnd() {
  static HeadlessDriver driver;
  return driver;
}

namespace testing {

void Reset() {
  State() = Script{};
  InstallFrontEnd(nullptr);
}

void AnswerMsgBox(int16_t result) { State().msgAnswers.push_back(result); }
void AnswerInputBox(const std::string& text) { State().inputAnswers.emplace_back(text); }
void CancelInputBox() { State().inputAnswers.emplace_back(std::nullopt); }
void AnswerColor(Color color) { State().colorAnswers.emplace_back(color); }
void CancelColor() { State().colorAnswers.emplace_back(std::nullopt); }

void OnModal(const std::string& formName, std::function<void(Form&)> script) {
  State().modalScripts[formName].push_back(std::move(script));
}

const std::vector<ShownBox>& Boxes() { return State().boxes; }

std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (auto& b : State().boxes)
    if (b.kind == ShownBox::Message) out.push_back(b.Prompt);
  return out;
}

void ClearBoxes() { State().boxes.clear(); }

size_t PendingAnswers() {
  auto& s = State();
  size_t n = s.msgAnswers.size() + s.inputAnswers.size() + s.colorAnswers.size();
  for (auto& [name, q] : s.modalScripts) n += q.size();
  return n;
}

bool ProgramEndRequested() { return State().endRequested; }

std::vector<const Form*> FrontToBack() {
  std::vector<const Form*> shown;
  for (const Form* f : g_stack)
    if (Shown(f)) shown.push_back(f);
  for (const Form* f : Form::All())  // shown before the driver was watching
    if (f->IsLoaded() && f->Visible() && !std::ranges::count(shown, f)) shown.push_back(f);
  return shown;
}

const Form* KeyboardWindow() {
  const std::vector<const Form*> shown = FrontToBack();
  if (std::ranges::count(shown, g_keyboard)) return g_keyboard;
  return shown.empty() ? nullptr : shown.front();
}

void Click(Control& control) {
  Pressed(control.Owner());
  UserClick(control);
}
void DblClick(Control& control) {
  Pressed(control.Owner());
  UserDblClick(control);
}
void Type(TextBox& box, const std::string& text) {
  Pressed(box.Owner());
  UserTypeText(box, text);
}
void Select(ListBox& list, int32_t index) {
  Pressed(list.Owner());
  UserSelectItem(list, index);
}
void SelectFile(FileListBox& files, int32_t index) {
  Pressed(files.Owner());
  UserSelectFile(files, index);
}
void DblClickFile(FileListBox& files, int32_t index) {
  Pressed(files.Owner());
  UserDblClickFile(files, index);
}
void OpenFolderEntry(DirListBox& folders, int32_t entry) {
  Pressed(folders.Owner());
  UserOpenFolder(folders, entry);
}
void SelectDrive(DriveListBox& drives, const std::string& drive) {
  Pressed(drives.Owner());
  UserSelectDrive(drives, drive);
}
void ClickNode(TreeView& tree, int16_t index) {
  Pressed(tree.Owner());
  UserClickNode(tree, index);
}
void MouseDown(Control& c, int16_t b, int16_t s, float x, float y) {
  Pressed(c.Owner());
  UserMouseDown(c, b, s, x, y);
}
void MouseMove(Control& c, int16_t b, int16_t s, float x, float y) { UserMouseMove(c, b, s, x, y); }
void MouseUp(Control& c, int16_t b, int16_t s, float x, float y) { UserMouseUp(c, b, s, x, y); }

void FormMouseDown(Form& f, int16_t b, int16_t s, float x, float y) {
  Pressed(f);
  UserFormMouseDown(f, b, s, x, y);
}
void FormMouseMove(Form& f, int16_t b, int16_t s, float x, float y) { UserFormMouseMove(f, b, s, x, y); }
void FormMouseUp(Form& f, int16_t b, int16_t s, float x, float y) { UserFormMouseUp(f, b, s, x, y); }

void Drag(Control& picture, int16_t button, int16_t shift, float x1, float y1, float x2, float y2, int steps) {
  MouseDown(picture, button, shift, x1, y1);
  for (int i = 1; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    UserMouseMove(picture, button, shift, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  UserMouseUp(picture, button, shift, x2, y2);
}

void KeyDown(Control& control, int16_t keyCode, int16_t shift) { UserKeyDown(control, keyCode, shift); }
void KeyUp(Control& control, int16_t keyCode, int16_t shift) { UserKeyUp(control, keyCode, shift); }
void PressEnter(Form& form) { UserPressEnter(form); }
void PressEscape(Form& form) { UserPressEscape(form); }
void CloseForm(Form& form) { UserCloseForm(form); }
void MoveForm(Form& form, float left, float top) {
  Pressed(form);
  form.UserMove(left, top);
}

bool SavePng(const PictureBox& picture, const std::string& path) {
  return platform::SavePng(picture.Snapshot(), path);
}

}  // namespace testing
}  // namespace selkirn::platform
