// Form6 and Form34: how the render run saves and reads frame sequences.
#include "render/frame_settings.h"

#include "camera/fly_path.h"
#include "editing/typed_numbers.h"
#include "files/current_file.h"
#include "files/file_guard.h"
#include "model/messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/render_run.h"
#include "render/render_run_flags.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form6Window Form6;
Form34Window Form34;

std::string FrameBase() {
  if (!FrameBaseName.empty()) return FrameBaseName;
  // The model's name without its folder: the frames go to their own folders.
  const size_t cut = CurrentFileName.find_last_of("\\/:");
  return cut == std::string::npos ? CurrentFileName : CurrentFileName.substr(cut + 1);
}

Form6Window::Form6Window() : Form("Form6") {
  Design("連続保存名設定", 5400, 3720);
  PlaceControl(Label1, "連続保存ファイル名設定", 120, 120, 2895, 255);
  PlaceControl(Label2, "連続画像枚数", 120, 540, 1335, 255);
  PlaceControl(Text1, "", 1560, 480, 855, 270);
  PlaceControl(Label3, "区間指定", 120, 900, 1335, 255);
  PlaceControl(Text5, "", 1560, 840, 855, 270);
  PlaceControl(Label4, "から", 2520, 900, 495, 255);
  PlaceControl(Text6, "", 3120, 840, 855, 270);
  PlaceControl(Label5, "ファイル名称", 120, 1260, 1335, 255);
  PlaceControl(Text2, "", 1560, 1200, 2415, 270);
  Text2.SetText("Text2");
  PlaceControl(Label6, "画像横値、縦値", 120, 1620, 1335, 255);
  PlaceControl(Text3, "", 1560, 1560, 855, 270);
  PlaceControl(Text4, "", 2520, 1560, 855, 270);
  PlaceControl(Frame1, "Z値保存設定", 120, 1980, 2535, 975);
  Option1.SetContainer(&Frame1);
  Option2.SetContainer(&Frame1);
  PlaceControl(Option1, "保存しない", 240, 300, 1455, 255);
  PlaceControl(Option2, "保存する", 240, 600, 1455, 255);
  Option1.SetValue(true);
  Option1.Click = [] { DepthSaveOn = 0; };
  Option2.Click = [] { DepthSaveOn = 1; };
  PlaceControl(Command1, "OK", 2880, 2040, 1095, 375);
  PlaceControl(Command2, "キャンセル", 4080, 2040, 1095, 375);
  PlaceControl(Command3, "連続保存取消", 2880, 2520, 2295, 375);
  Command1.Click = [this] {
    // A section is 0 (the whole path) or frames the camera can stand on: a
    // frame past the path's table would run without end (a huge number
    // never steps on) or render the same view again and again.
    const double first = TypedVal(Text5.Text()), last = TypedVal(Text6.Text());
    for (double frame : {first, last})
      if (frame != 0 && !IsFlyFrame(frame)) return void(Refuse(msg::kNumberOutOfRange));
    // Each frame is saved as the base name, three digits and an ending
    // ("001.BMP", "ICH.DAT"): a base name that leaves them no room is told
    // so here, not once the run has rendered a frame it cannot save.
    if (!NameFitsFolders(Text2.Text() + "001.BMP")) return;
    if (FlyPathReady != 1) {
      platform::MsgBox("フライスルー設定後実行のこと");
      platform::MsgBox("連続保存は中止します");
      ContinuousSaveOn = 0;
    }
    // The frames' own base name: the model keeps its file name.
    FrameBaseName = Text2.Text();
    FlyPath(0).X = float(first);
    FlyPath(0).Y = float(last);
    if (FlyPathReady == 1) ContinuousSaveOn = FlyPath(0).Z > 0 ? 1 : 0;
    Hide();
  };
  Command2.Click = [this] {
    ContinuousSaveOn = 0;
    Hide();
  };
  Command3.Click = [] {
    FlyPathReady = 0;
    ContinuousSaveOn = 0;
  };
  EndDesign();
}

void Form6Window::OnLoad() {
  Text1.SetText(platform::SingleToText(FlyPath(0).Z));
  Text5.SetText("0");
  Text6.SetText("0");
  DepthSaveWidth = Form4.Picture1.ScaleWidth();
  DepthSaveHeight = Form4.Picture1.ScaleHeight();
  Text3.SetText(platform::SingleToText(DepthSaveWidth));
  Text4.SetText(platform::SingleToText(DepthSaveHeight));
}

Form34Window::Form34Window() : Form("Form34") {
  Design("読込設定", 4800, 2880);
  PlaceControl(Label1, "背景用画像名", 120, 180, 1215, 255);
  PlaceControl(Text1, "", 1440, 120, 3135, 270);
  Text1.SetText("Text1");
  PlaceControl(Frame2, "背景画像", 120, 540, 2175, 975);
  PlaceControl(Frame1, "Z値設定", 2400, 540, 2175, 975);
  const struct {
    platform::Frame* frame;
    platform::OptionButton* option;
    const char* caption;
    float top;
  } options[] = {{&Frame2, &Option3, "上記名で使用", 300},
                 {&Frame2, &Option4, "使用しない", 600},
                 {&Frame1, &Option1, "Z値読込む", 300},
                 {&Frame1, &Option2, "Z値読込まない", 600}};
  for (const auto& o : options) {
    o.option->SetContainer(o.frame);
    PlaceControl(*o.option, o.caption, 240, o.top, 1815, 255);
  }
  Option4.SetValue(true);
  Option2.SetValue(true);
  Option3.Click = [] { FrameReadOn = 1; };
  Option4.Click = [] { FrameReadOn = 0; };
  Option1.Click = [] { DepthReadFlag = 1; };
  Option2.Click = [] { DepthReadFlag = 0; };
  PlaceControl(Command1, "OK", 1200, 1800, 1095, 375);
  PlaceControl(Command2, "キャンセル", 2520, 1800, 1095, 375);
  Command1.Click = [this] {
    FrameReadPrefix = Text1.Text();
    Hide();
  };
  Command2.Click = [this] {
    FrameReadPrefix.clear();
    Hide();
  };
  EndDesign();
}

void Form34Window::OnLoad() {
  FrameReadOn = 0;
  DepthReadFlag = 0;
}

}  // namespace selkirn
