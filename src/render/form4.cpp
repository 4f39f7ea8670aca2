// The render window: its layout, its load and its buttons.
#include "render/form4.h"

#include <algorithm>

#include "files/camera_files.h"
#include "files/current_file.h"
#include "files/file_menu.h"
#include "files/open_save_dispatch.h"
#include "files/open_save_window.h"
#include "editing/typed_numbers.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "render/depth_buffer.h"
#include "render/frame_settings.h"
#include "render/map_picture.h"
#include "render/render_run.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form4Window Form4;

namespace {

// Picture1 is 917 by 517 pixels at 15 layout units each, so it measures 13755 by 7755. The first
// field row then starts at 960 + 7755 + 120 = 8835, and changing the picture size moves those rows
// with it.
constexpr float kPictureTop = 960;
constexpr float kPictureWidth = 917 * 15, kPictureHeight = 517 * 15;
constexpr float kBelow = kPictureTop + kPictureHeight + 120;  // first row under the picture

// The picture-file window as the picture buttons show it.
void ShowPictureFileWindow(int16_t openKind, int16_t saveKind) {
  // The modes are shared variables, so they are set before the modal Show. Each picture button
  // passes one kind and 0 for the other, which keeps a mode left from an earlier use from staying
  // set.
  TextFileExpected = 0;
  SaveMode = saveKind;
  OpenMode = openKind;
  frmOpenSave.SetCaption("開く");
  frmOpenSave.txtOpenSave.SetText("*.*");
  // Start 0 and length 3 select the whole "*.*", so typing replaces it.
  frmOpenSave.txtOpenSave.SetSelStart(0);
  frmOpenSave.txtOpenSave.SetSelLength(3);
  frmOpenSave.Show(platform::Modal);
}

void ShowFlyDataFileWindow() {
  platform::MsgBox("C:\\Selkirn\\CGXDAT\\flyData\\内を指定すること");
  TextFileExpected = 1;
  SaveMode = 0;
  OpenMode = kOpenFlyPath;
  frmOpenSave.Show(platform::Modal);
}

bool EndsWithBmp(const std::string& name) {
  // Without this test size() - 4 would wrap around for a short name and substr would throw.
  if (name.size() < 4) return false;
  const std::string tail = name.substr(name.size() - 4);
  return tail == ".bmp" || tail == ".BMP";
}

}  // namespace

void AskRenderBackground() {
  std::string name = platform::InputBox("背景画像名称を入力してください。", "InputBox 画像", "soraA2");
  // An ending is added only where none was typed: the default "soraA2" becomes "soraA2.bmp", while
  // "sky.BMP" stays as it is.
  if (!EndsWithBmp(name)) name += ".bmp";
  MapFileNameCur = name;
  const double mode = TypedVal(platform::InputBox("表示画面に合わせる場合は１を入力してください。", "InputBox 画像", "1"));
  LoadBackgroundPicture(mode, MapFileNameCur);
}

Form4Window::Form4Window() : Form("Form4") {
  Design("レンダリング", 14160, 10560);
  // Two rows of buttons over the picture.
  const struct {
    platform::CommandButton* button;
    const char* caption;
  } buttons[] = {{&Command1, "実行"},       {&Command8, "中止"},      {&Command15, "一時停止"},
                 {&Command2, "保存"},       {&Command11, "画像保存"}, {&Command10, "画像読込"},
                 {&Command3, "保存設定"},   {&Command9, "読込設定"},  {&Command12, "背景読"},
                 {&Command7, "画像消去"},   {&Command5, "Z buf=0"},   {&Command6, "Z buf=1"},
                 {&Command13, "フライデータ読"}, {&Command14, "視野読込"}, {&Command16, "フライDAT指定読込"},
                 {&Command4, "終了"}};
  // Eight buttons to a row: i = 9 (画像消去) gets column 1 and row 1, so left 1860 and top 540. The
  // second row ends at 915, just above the picture at 960. The bound 16 must match the table's
  // length.
  for (int i = 0; i < 16; ++i)
    PlaceControl(*buttons[i].button, buttons[i].caption, 120 + 1740 * float(i % 8), 120 + 420 * float(i / 8), 1695,
                 375);
  Picture1.Place(120, kPictureTop, kPictureWidth, kPictureHeight);
  Picture1.SetBackColor(platform::kBlack);
  Picture1.AutoRedraw = true;
  Picture1.AutoSize = true;

  // Under the picture: each label above its box or boxes.
  struct Field {
    platform::Label* label;
    const char* caption;
    // The list only refers to its elements. They live as long as the table below, which is
    // initialised in place, so a Field must not be kept beyond this constructor.
    std::initializer_list<platform::TextBox*> boxes;
    float width;  // of each box
  };
  const Field rows[2][8] = {
      {{&Label1, "最大行", {&Text4}, 855},
       {&Label2, "現在行", {&Text1}, 855},
       {&Label3, "説明", {&Text2}, 3255},
       {&Label4, "距離", {&Text3}, 1095},
       {&Label5, "Z位置", {&Text15}, 1095},
       {&Label6, "合計番号/現在行", {&Text13, &Text14}, 735},
       {&Label7, "データ名", {&Text22}, 1815},
       {&Label8, "視野", {&Text23}, 2295}},
      {{&Label9, "元図", {&Text5, &Text6, &Text7, &Text8}, 615},
       {&Label10, "物体", {&Text9, &Text10, &Text11, &Text12}, 615},
       {&Label11, "保名", {&Text16}, 3015},
       {&Label12, "親番号", {&Text18}, 735},
       {&Label13, "親行数", {&Text19}, 735},
       {&Label14, "子番号", {&Text20}, 735},
       {&Label15, "子行数", {&Text21}, 735},
       {&Label16, "", {}, 0}}};
  for (int row = 0; row < 2; ++row) {
    float left = 120;
    const float top = kBelow + 660 * float(row);
    for (const Field& f : rows[row]) {
      // The Label16 entry has no boxes. It only fills the eighth place of the second row and takes
      // no width.
      if (f.boxes.size() == 0) continue;
      // Each box brings a gap of 60 and the last gap is taken off: four boxes of 615 span 4 * 675
      // - 60 = 2640. A group takes at least 855, so a single box of 735 still leaves its label
      // room.
      const float span = (f.width + 60) * float(f.boxes.size()) - 60;
      PlaceControl(*f.label, f.caption, left, top, std::max(span, 855.0f), 255);
      float x = left;
      for (platform::TextBox* box : f.boxes) {
        PlaceControl(*box, "", x, top + 270, f.width, 270);
        x += f.width + 60;
      }
      left += std::max(span, 855.0f) + 120;
    }
  }
  Label16.SetVisible(false);

  Command1.Click = [] { RunRender(); };
  // Stopping only clears the flag; the picture and the depth buffer stay as they are.
  Command8.Click = [] { RenderRunning = 0; };
  Command15.Click = [] { RenderRunning = 0; };
  Command2.Click = [] { ShowPictureFileWindow(0, kSaveRenderPicture); };
  Command11.Click = [] { ShowPictureFileWindow(0, kSaveRenderPicture2); };
  Command10.Click = [] { ShowPictureFileWindow(kOpenRenderBackground, 0); };
  Command3.Click = [] { Form6.Show(); };
  Command9.Click = [] { Form34.Show(); };
  Command12.Click = [] { AskRenderBackground(); };
  Command7.Click = [this] { Picture1.Cls(); };
  Command5.Click = [] { DepthTestOn = 0; };
  Command6.Click = [] { DepthTestOn = 1; };
  Command13.Click = [] { LoadFlyPathFile(); };
  Command14.Click = [] { OpenCameraCommand(); };
  Command16.Click = [] { ShowFlyDataFileWindow(); };
  Command4.Click = [this] { Hide(); };
  EndDesign();
}

void Form4Window::OnLoad() {
  // Nothing is cleared while the start procedure has not yet set the area.
  const int32_t w = std::min(ToIndex(DepthClearWidth), kDepthBufferLastX);
  // The area is held to the buffer's last index because the loops below count from 1 up to and
  // including w and h. A width or height of 0 runs no pass.
  const int32_t h = std::min(ToIndex(DepthClearHeight), kDepthBufferLastY);
  for (int32_t i = 1; i <= w; ++i)
    for (int32_t j = 1; j <= h; ++j) DepthBuffer(i, j) = kDepthFar;
  // Reading saved frames and depths starts switched off; the options of Form34 switch them on.
  DepthReadFlag = 0;
  FrameReadOn = 0;
  Text4.SetText(platform::DoubleToText(RowCountVar));
  Text22.SetText(CurrentFileName);
}

}  // namespace selkirn
