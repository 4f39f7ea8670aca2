#include "views/main_window.h"

#include "creation/creation_commands.h"
#include "files/file_menu.h"
#include "interaction/front_view_mouse.h"
#include "interaction/side_view_mouse.h"
#include "views/persp_rotation.h"
#include "interaction/top_view_mouse.h"
#include "views/document_defaults.h"
#include "views/dialog_layout.h"
#include "views/form1.h"
#include "views/view_layout.h"

namespace selkirn {
namespace {

struct MenuLayout {
  platform::Menu MainWindow::*menu;
  const char* caption;
  platform::ControlArray<platform::Menu> MainWindow::*items;  // nullptr for a single item
  std::initializer_list<const char*> itemCaptions;
};

}  // namespace

MainWindow Form1;

MainWindow::MainWindow() : Form("Form1") {
  // The client area is 12945 by 9045 twips under the title and menu bars,
  // grown where the controls need more.
  Design("Grahpic", 480, 1635, 12945, 9045);
  SetFont(DialogFont());
  LayOutControls();
  BuildMenus();
  MouseDown = MainBackgroundMouseDown;  // the splitter between the views
  MouseMove = MainBackgroundMouseMove;
  MouseUp = MainBackgroundMouseUp;
  WireCommands();
  WireMenus();
  // The handlers owned by the editing subsystems replace the status-only ones.
  WireCreationCommands();
  WireTopViewMouse();
  WireFrontViewMouse();
  WireSideViewMouse();
  WirePerspectiveMouse();
  EndDesign();
}

void MainWindow::OnLoad() { InitDocumentDefaults(); }

void MainWindow::OnQueryUnload(bool& cancel, int16_t unloadMode) {
  if (unloadMode == platform::vbFormControlMenu && !MayDropModel()) cancel = true;
}

void MainWindow::BuildMenus() {
  const MenuLayout menus[] = {
      {&MainWindow::mnuFile, "ﾌｱｲﾙ", &MainWindow::mnuFileItem,
       {"新規作成", "開く", "追加読込", "名前付け保存", "上書保存", "部品保存", "終了"}},
      {&MainWindow::mnuEdit, "編集", &MainWindow::mnuEditItem,
       {"物体移動直線", "物体移動回転", "物体移動拡大", "物体移動縮小", "物体複写直線", "物体配置", "物体鏡面複写",
        "ノード全体数値移動", "ノード全体数値複写", "ノード全体数値回転", "ノード全体数値拡大小"}},
      {&MainWindow::mnuDisp, "表示", &MainWindow::mnuDispItem, {"拡大", "縮小", "位置変更"}},
      {&MainWindow::mnuSakusei, "作成", &MainWindow::mnuSakuseiIt,
       {"折れ線", "多角形", "円形", "正方", "球体", "柱体"}},
      {&MainWindow::mnuFix, "修正", &MainWindow::mnuFixItem,
       {"横線調査", "横線修正", "縁調査", "分割", "結合", "縦線調査", "縦線修正"}},
      {&MainWindow::mnuTool, "ツール", &MainWindow::mnuToolItem,
       {"ノード", "カメラ", "ライト", "表面色", "マッピング", "フライスルー", "回転表示", "レンダリング", "掃引体"}},
      {&MainWindow::mnuHelp, "ヘルプ", &MainWindow::mnuHelpItem, {"項目別表示", "ヴァージョン"}},
  };
  for (const MenuLayout& entry : menus) {
    platform::Menu& menu = this->*entry.menu;
    menu.SetCaption(entry.caption);
    int16_t index = 0;
    for (const char* caption : entry.itemCaptions) {
      platform::Menu& item = (this->*entry.items).Add(++index);
      item.SetParent(&menu);
      item.SetCaption(caption);
    }
  }
  // The two last items of the tools menu are controls of their own; they are
  // registered again so that the menu lists them after the array.
  for (platform::Menu* item : {&mnuSettei, &mnuVerson}) {
    Unregister(item);
    Register(item);
  }
  mnuSettei.SetParent(&mnuTool);
  mnuSettei.SetCaption("設定");
  mnuVerson.SetParent(&mnuTool);
  mnuVerson.SetCaption("Ver2");
}

}  // namespace selkirn
