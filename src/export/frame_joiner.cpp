// The frame joiner: numbered ".x" files of the export folder become frames
// of one file. Every exported file starts with the same 133 header lines,
// so the joined file takes them once and each frame the lines after them.
#include <cmath>
#include <string>
#include <vector>

#include "editing/typed_numbers.h"
#include "export/export_messages.h"
#include "export/form40.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "export/x_number_text.h"
#include "files/file_guard.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form40Window Form40;

Form40Window::Form40Window() : Form("Form40") {
  Design("Form40", platform::OuterWidthFor(4320), platform::OuterHeightFor(2640, false));
  PlaceControl(Label3, "下記ファイル名の", 120, 120, 1935, 255);
  PlaceControl(Text1, "", 120, 420, 2295, 270);
  Text1.SetText("test");
  PlaceControl(Text2, "", 120, 840, 855, 270);
  Text2.SetText("1");
  PlaceControl(Label1, "から", 1095, 870, 495, 255);
  PlaceControl(Text3, "", 1680, 840, 855, 270);
  Text3.SetText("1");
  PlaceControl(Label2, "迄で", 2655, 870, 495, 255);
  PlaceControl(Text4, "", 120, 1260, 2295, 270);
  Text4.SetText("sample");
  PlaceControl(Label5, "名で", 2535, 1290, 495, 255);
  PlaceControl(Label4, "連結されたＸファイルを作成", 120, 1680, 2895, 255);
  PlaceControl(Command1, "ＯＫ", 1560, 2100, 1215, 375);
  PlaceControl(Command2, "キャンセル", 2940, 2100, 1215, 375);
  Command1.Click = [] { JoinXFileFrames(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

void Form40Window::OnLoad() { Text1.SetText(TreeViewForm.Text7.Text()); }

namespace {

// More frames than the six-character numbers can tell apart.
constexpr double kMaxJoinedFiles = 999999;

// The lines of a file after its header; false when it is missing or has
// fewer than the header's lines.
bool ReadFrameLines(const std::string& path, std::vector<std::string>* lines) {
  if (!platform::IsFile(path)) return false;
  const int16_t in = platform::FreeFile();
  int32_t count = 0;
  try {
    platform::Open(path, platform::FileMode::Input, in);
    while (!platform::Eof(in)) {
      std::string line = platform::LineInput(in);
      if (++count > kXHeaderLines && lines) lines->push_back(std::move(line));
    }
  } catch (const platform::RuntimeError&) {
    count = 0;
  }
  platform::Close(in);
  return count >= kXHeaderLines;
}

}  // namespace

void JoinXFileFrames() {
  const std::string stem = Form40.Text1.Text(), name = Form40.Text4.Text();
  const double first = TypedVal(Form40.Text2.Text()), last = TypedVal(Form40.Text3.Text());
  // The joined file is named as every save is, by the name as typed: one
  // that ends in ".x" already is checked with that ending, so "", "   ",
  // ".x" and "   .x" name no file (nor ".x.x"), while ".sample" names
  // ".sample.x".
  const bool typedEnding = name.ends_with(".x") || name.ends_with(".X");
  // Its length is that of the file written, always name + ".x".
  if (!CheckXBaseName(stem) || !CheckXBaseName(name) ||
      !NameCanBeSaved(typedEnding ? name : name + ".x", name + ".x") || !CheckXExportFolder())
    return;
  // The numbers step by 1 from the first: beyond 2^53 the step is lost.
  if (!std::isfinite(first) || !std::isfinite(last) || first + 1 == first ||
      (last >= first && last - first >= kMaxJoinedFiles)) {
    platform::MsgBox(kMsgJoinBadRange);
    return;
  }
  std::vector<std::string> out;
  if (!ReadXHeaderLines(out)) return;

  // Every input is checked before anything is written, and none may be the
  // output, which would be emptied before it is read.
  const std::string folder = kXExportFolder;
  const std::string outputName = platform::AsciiLower(name);
  for (double i = first; i <= last; i += 1) {
    const std::string inputName = stem + JoinerNumberText(i);
    if (platform::AsciiLower(inputName) == outputName) {
      platform::MsgBox(kMsgJoinOutputIsInput);
      return;
    }
    if (!ReadFrameLines(folder + inputName + ".x", nullptr)) {
      platform::MsgBox(kMsgJoinMissingInput + folder + inputName + ".x");
      return;
    }
  }

  out.push_back("Frame rout{");
  for (double i = first; i <= last; i += 1) {
    const std::string number = JoinerNumberText(i);
    out.push_back("Frame san" + number + "{");
    if (!ReadFrameLines(folder + stem + number + ".x", &out)) {
      platform::MsgBox(kMsgJoinMissingInput + folder + stem + number + ".x");
      return;
    }
    out.push_back("}");
  }
  out.push_back("}");
  // The joined file may carry the name of an export or an earlier join.
  const std::string path = folder + name + ".x";
  if (!MayReplaceFile(path)) return;
  if (!WriteXLines(path, out)) return;
  platform::MsgBox(path);
  Form40.Hide();
}

}  // namespace selkirn
