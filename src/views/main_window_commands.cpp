// The handlers of the main window's buttons and menus: the layout, scroll,
// grid and fit commands of the views, the openers of other windows, and for
// the commands of subsystems not built yet their explanation in the status
// line alone.
#include "editing/form12.h"
#include "files/camera_files.h"
#include "files/file_menu.h"
#include "help/form19.h"
#include "help/help_windows.h"
#include "interaction/palettes.h"
#include "model/startup.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/map_paste_state.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/form2.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/main_window.h"
#include "views/view_grid.h"
#include "views/view_layout.h"
#include "views/view_state.h"
#include "views/view_scroll.h"

namespace selkirn {
namespace {

void Status(const char* text) { Form1.Text13.SetText(text); }

// The explanations of commands whose work belongs to subsystems not built
// yet: the button writes its text and does nothing else.
struct StatusOnly {
  int16_t command;
  const char* text;
};
constexpr StatusOnly kStatusOnlyButtons[] = {
    {36, "連続線を作成する"},
    {40, "閉じた線（ポリゴン）を作成する"},
    {44, "円を作成する"},
    {45, "正方形を作成する"},
    {47, "球体を作成する"},
    {48, "円柱を作成する"},
    {52, "選択された要素（連続線、ポリゴン）の移動を行う"},
    {53, "選択された要素（連続線、ポリゴン）の拡大縮小を行う"},
    {54, "選択された要素（連続線、ポリゴン）の複写を行う"},
    {55, "選択された要素（連続線、ポリゴン）の回転を行う"},
    {56, "選択された要素（連続線、ポリゴン）の配置を原点にする"},
    {38, "マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）"},
    {80, "マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）"},
    {39, "現在選択された線を修正する（小ボックスをドラッグ）"},
    {92, "現在選択された線を修正する（小ボックスをドラッグ）"},
    {66, "ラインの中の構成要素１本を選ぶ（ドラッグ）"},
    {67, "選択されたエッジ（構成要素１本）を２分割する"},
    {68, "選択された線と次の線とをつなぐ"},
    {2, "ポリゴンの縦ラインを選択する"},
    {25, "ポリゴンの選択された縦ラインを修正する"},
    {100, "ノードの回転を行なう"},
    {103, "現在選択されているノード（子含む）を移動させる"},
    {104, "現在選択されているノード（子含む）を複写する"},
    {46, "ノードの拡大縮小を行なう"},
    {3, "現在選択されている物体のミラー複写を行なう"},
    {76, "現在選択されているノード（子含む）を移動させる"},
    {72, "現在選定のノード立体の配置を原点に戻す"},
    {58, "移動量数値指定による複写"},
    {63, "要素の数値移動を行う"},
    {61, "カメラ位置表示変更（視野コーン）"},
    {9, "３次元立体図（パース）の回転を止める"},
};

constexpr const char* kEditMenuTexts[] = {
    "現在選択されている物体を移動させる", "現在選択されている物体を回転させる",
    "現在選択されている物体の拡大縮小をする", "現在選択されている物体の拡大縮小をする",
    "現在選択されている物体を複写する", "現在選択されている物体を配置する",
    "現在選択されている物体のミラー複写を行なう", "現在選択されているノード（子含む）を数値指定で移動させる",
    "現在選択されているノード（子含む）を複写する（回数指定）", "現在選択されているノード（子含む）を回転する",
    "現在選択されているノード（子含む）を拡大または縮小する（倍率指定）",
};
constexpr const char* kCreateMenuTexts[] = {"連続線を作成する", "閉じた線（ポリゴン）を作成する", "円を作成する",
                                            "正方形を作成する", "球体を作成する", "円柱を作成する"};
constexpr const char* kFixMenuTexts[] = {
    "マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）", "現在選択された線を修正する（小ボックスをドラッグ）",
    "ラインの中の構成要素１本を選ぶ（ドラッグ）", "選択されたエッジ（構成要素１本）を２分割する",
    "選択された線と次の線とをつなぐ", "ポリゴンの縦ラインを選択する", "ポリゴンの選択された縦ラインを修正する"};

template <size_t N>
void StatusFromTable(const char* const (&texts)[N], int16_t index) {
  if (index >= 1 && size_t(index) <= N) Status(texts[index - 1]);
}

// "Node" and the tools menu's "ノード": shows the tree window, or closes it
// and discards its state, in turn.
void ToggleTreeWindow() {
  Status("ノードツリービューの表示");
  if (TreeWindowShown == 0) {
    TreeWindowShown = 1;
    TreeViewForm.Unload();
  } else if (TreeWindowShown == 1) {
    TreeWindowShown = 0;
    TreeViewForm.Show();
  }
}

// The "表示" bar buttons: Form2 opens beside the view that asked for it.
void ShowViewPopup(int16_t view, const platform::PictureBox& picture) {
  DisplayTargetView = view;
  if (view <= 3) ActiveView = view;
  Form2.SetTop(picture.Top() + Form1.Top() + 1000);
  Form2.SetLeft(picture.Left() + Form1.Left() + 500);
  Form2.Show();
}

void ShowHelpPages() {
  Form32.Show();
  Form32.Picture1.Cls();
  HelpPage = 1;
  PrintHelpPage(HelpPage);
}

}  // namespace

void MainWindow::WireCommands() {
  for (const StatusOnly& s : kStatusOnlyButtons) {
    auto* button = static_cast<platform::CommandButton*>(FindControl("Command" + std::to_string(s.command)));
    const char* text = s.text;
    button->Click = [text] { Status(text); };
  }
  // Layout (enlarge and restore).
  Command14.Click = Command17.Click = [] { EnlargeOrthoView(1); };
  Command5.Click = Command27.Click = [] { EnlargeOrthoView(2); };
  Command15.Click = Command22.Click = [] { EnlargeOrthoView(3); };
  Command16.Click = [] { EnlargePerspView(false); };
  Command97.Click = [] { EnlargePerspView(true); };
  Command6.Click = [] { RestoreFourViews(); };
  Command7.Click = [] { RestoreFourViewsFromPerspBar(); };
  Command84.Click = Command85.Click = Command86.Click = [] { RestoreFourViewsFromViewBar(); };
  // Scrolling, zoom boxes, grid and centre lines.
  for (int16_t n : {12, 13, 18, 19, 28, 29, 30, 31, 20, 21, 23, 24})
    static_cast<platform::CommandButton*>(FindControl("Command" + std::to_string(n)))->Click = [n] {
      ScrollViewButton(n);
    };
  Command50.Click = [] { StartZoomInBox(); };
  Command51.Click = [] { StartZoomOutBox(); };
  Command32.Click = [] { ToggleViewGrid(); };
  Command78.Click = [] { DrawViewCentreLines(); };
  // Openers of other windows.
  Command1.Click = [] {
    Status("物体表示及び加工");
    Form37.Show();
  };
  Command101.Click = [] { Form36.Show(); };
  Command26.Click = [] { Form38.Show(); };
  Command57.Click = [] { Form12.Show(); };
  Command60.Click = [] {
    Status("ポリゴン等のレンダリングを行なう");
    Form4.Show();
  };
  Command37.Click = [] { ToggleTreeWindow(); };
  Command81.Click = [] { ShowViewPopup(1, Form1.Picture1); };
  Command82.Click = [] { ShowViewPopup(2, Form1.Picture2); };
  Command83.Click = [] { ShowViewPopup(3, Form1.Picture3); };
  Command11.Click = [] { ShowViewPopup(4, Form1.Picture4); };
  // The map commands as far as the views rely on them.
  Command70.Click = [] {
    Status("現在選択されている物体に対するマップ範囲を指定する");
    ViewPictureLoaded = 1;
  };
  // File buttons.
  Command64.Click = [] { LoadViewPictureCommand(); };
  Command75.Click = [] { OpenCameraCommand(); };
  Command79.Click = [] { SaveCameraCommand(); };
  Command69.Click = [] { SaveCameraFile(); };
  Command73.Click = [] { LoadCameraFile(); };
  Command77.Click = [] { SaveFlyPathFile(); };
  Command34.Click = [] {
    ActiveView = int16_t(ActiveView + 1);
    if (ActiveView == 4) ActiveView = 1;
    Form1.Text8.SetText(platform::IntegerToText(ActiveView));
  };
}

void MainWindow::WireMenus() {
  mnuFileItem.Click = [](int16_t index) { FileMenuItemClick(index); };
  mnuVerson.Click = [] { VersionMenuClick(); };
  mnuEditItem.Click = [](int16_t index) { StatusFromTable(kEditMenuTexts, index); };
  mnuSakuseiIt.Click = [](int16_t index) { StatusFromTable(kCreateMenuTexts, index); };
  mnuFixItem.Click = [](int16_t index) { StatusFromTable(kFixMenuTexts, index); };
  mnuDispItem.Click = [](int16_t index) {
    if (index == 1) StartZoomInBox();
    if (index == 2) StartZoomOutBox();
    if (index == 3) OpenViewPositionWindow();
  };
  mnuToolItem.Click = [](int16_t index) {
    if (index == 1) ToggleTreeWindow();
    if (index == 2) Status("カメラ位置表示変更（視野コーン）");
  };
  mnuSettei.Click = [] { Form19.Show(); };
  mnuHelpItem.Click = [](int16_t index) {
    if (index == 1) ShowHelpPages();
    if (index == 2) Form16.Show();
  };
}

}  // namespace selkirn
