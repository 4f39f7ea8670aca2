// The handlers of the main window's buttons and menus: the layout, scroll,
// grid and fit commands of the views, the openers of other windows, and for
// the commands of subsystems not built yet their explanation in the status
// line alone.
#include "camera/fly_path.h"
#include "camera/view_cone_edit.h"
#include "creation/sweeps.h"
#include "editing/clone_replacement.h"
#include "editing/edit_commands.h"
#include "editing/element_offsets.h"
#include "editing/form12.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/point_memory.h"
#include "editing/undo_history.h"
#include "files/camera_files.h"
#include "files/file_menu.h"
#include "help/form19.h"
#include "help/help_windows.h"
#include "interaction/palette_commands.h"
#include "interaction/palettes.h"
#include "interaction/top_view_state.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/text.h"
#include "render/form4.h"
#include "render/map_paste_rect.h"
#include "render/map_paste_state.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/form2.h"
#include "views/main_window.h"
#include "views/persp.h"
#include "views/persp_rotation.h"
#include "views/redraw.h"
#include "views/view_grid.h"
#include "views/view_layout.h"
#include "views/view_scroll.h"
#include "views/view_state.h"

namespace selkirn {

// Connects the buttons and menu items of the main window to their commands by filling their Click
// slots with lambdas. WireCommands does this for the buttons and WireMenus for the menus; most
// lambdas make one call into another module, while those that open the tree, the view popup or the
// help pages go through helpers here. The paste view is shared state: the popup buttons and
// Command34 both change ActiveView through SetPasteView, which also echoes it in Text8. The
// selection boxes are likewise plain copies, so code that changes SelectedRow or SelectedPoint
// must call ShowSelection for them to keep up.
void ShowSelection() {
  Form1.Text9.SetText(platform::DoubleToText(SelectedRow));
  Form1.Text10.SetText(platform::DoubleToText(SelectedPoint));
}

// Callers change the paste view here instead of assigning ActiveView, since the box would
// otherwise go on showing the old number. The value is stored as given, with no range check; the
// callers in this file pass 1 to 3 when they start from a view in that range.
void SetPasteView(int16_t view) {
  ActiveView = view;
  Form1.Text8.SetText(platform::IntegerToText(ActiveView));
}

namespace {

// "Node" and the tools menu's "ノード": shows the tree window, or closes it
// and discards its state, in turn.
void ToggleTreeWindow() {
  ShowStatus("ノードツリービューの表示");
  // The flag runs opposite to its name: 0 leads to Unload and leaves 1, and 1 leads to Show and
  // leaves 0. Whatever else sets it must keep to that sense, or the next press repeats the last
  // action. Any other value changes nothing but the status line.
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
  // The perspective view, number 4, becomes the display target but is no paste view, so ActiveView
  // and Text8 keep their last orthographic view.
  if (view <= 3) SetPasteView(view);
  // A picture's place is relative to the main window, so the window's own place is added before
  // the offset. With Picture1 at top 600 and left 1080, Form2 opens 1600 below and 1580 right of
  // the window's corner.
  Form2.SetTop(picture.Top() + Form1.Top() + 1000);
  Form2.SetLeft(picture.Left() + Form1.Left() + 500);
  Form2.Show();
}

void ShowHelpPages() {
  Form32.Show();
  // The picture is wiped before printing so that text left from an earlier opening does not show
  // through, and reading starts again at page 1.
  Form32.Picture1.Cls();
  HelpPage = 1;
  PrintHelpPage(HelpPage);
}

}  // namespace

void MainWindow::WireCommands() {
  // The perspective view's rotation display.
  Command8.Click = [] { StartRotationDisplay(); };
  Command9.Click = [] { StopRotationDisplay(); };
  Command10.Click = [] { ResetRotationDisplay(); };
  Command87.Click = [] { SetObjectRotationFromBoxes(); };
  // Layout (enlarge and restore).
  Command14.Click = Command17.Click = [] { EnlargeOrthoView(1); };
  Command5.Click = Command27.Click = [] { EnlargeOrthoView(2); };
  Command15.Click = Command22.Click = [] { EnlargeOrthoView(3); };
  Command16.Click = [] { EnlargePerspView(false); };
  // The flag tells the two perspective buttons apart: true comes from the one on Picture4's own
  // bar, false from the one in the top row.
  Command97.Click = [] { EnlargePerspView(true); };
  Command6.Click = [] { RestoreFourViews(); };
  Command7.Click = [] { RestoreFourViewsFromPerspBar(); };
  Command84.Click = Command85.Click = Command86.Click = [] { RestoreFourViewsFromViewBar(); };
  // Scrolling, zoom boxes, grid and centre lines.
  for (int16_t n : {12, 13, 18, 19, 28, 29, 30, 31, 20, 21, 23, 24})
    static_cast<platform::CommandButton*>(FindControl("Command" + std::to_string(n)))->Click = [n] {
      // The number is captured by value, so each button keeps its own after the loop has ended. It
      // is all the handler gets to tell view and direction by: 12 is "上" on Picture1's bar, 30 is
      // "左" on Picture2's.
      ScrollViewButton(n);
    };
  Command50.Click = [] { StartZoomInBox(); };
  Command51.Click = [] { StartZoomOutBox(); };
  Command32.Click = [] { ToggleViewGrid(); };
  Command78.Click = [] { DrawViewCentreLines(); };
  // Openers of other windows.
  Command1.Click = [] {
    ShowStatus("物体表示及び加工");
    Form37.Show();
  };
  Command101.Click = [] { Form36.Show(); };
  Command26.Click = [] { Form38.Show(); };
  Command57.Click = [] { Form12.Show(); };
  Command60.Click = [] {
    ShowStatus("ポリゴン等のレンダリングを行なう");
    Form4.Show();
  };
  Command37.Click = [] { ToggleTreeWindow(); };
  Command81.Click = [] { ShowViewPopup(1, Form1.Picture1); };
  Command82.Click = [] { ShowViewPopup(2, Form1.Picture2); };
  Command83.Click = [] { ShowViewPopup(3, Form1.Picture3); };
  // Passes 4, which ShowViewPopup treats apart from the three orthographic views.
  Command11.Click = [] { ShowViewPopup(4, Form1.Picture4); };
  // The map commands.
  Command70.Click = [] { StartMapPastePlacement(); };
  Command71.Click = [] { ShowMapSourceWindow(); };
  // File buttons.
  Command64.Click = [] { LoadViewPictureCommand(); };
  Command75.Click = [] { OpenCameraCommand(); };
  Command79.Click = [] { SaveCameraCommand(); };
  Command69.Click = [] { SaveCameraFile(); };
  Command73.Click = [] { LoadCameraFile(); };
  Command77.Click = [] { SaveFlyPathFile(); };
  // The element, line-tool, object and node commands the palettes share.
  Command52.Click = [] { StartElementMove(); };
  Command53.Click = [] { StartElementScale(); };
  Command54.Click = [] { StartElementCopy(); };
  Command55.Click = [] { StartElementRotate(); };
  Command56.Click = [] { MoveSelectedElementToOrigin(); };
  Command92.Click = [] { StartLineFix(); };
  Command38.Click = Command80.Click = [] { StartLineSelect(); };
  Command39.Click = [] { StartLineFix(); };
  Command2.Click = [] { StartColumnSelect(); };
  Command25.Click = [] { StartColumnFix(); };
  Command66.Click = [] { StartEdgeSelect(); };
  Command67.Click = [] { SplitSelectedEdge(); };
  Command68.Click = [] { JoinSelectedEdges(); };
  Command62.Click = [] { RememberAllPoints(); };
  Command65.Click = [] { ShowPartialCopyWindow(); };
  // The four node buttons share one entry and differ only in the mode constant they pass.
  Command104.Click = [] { StartNodeEdit(ModeCopyNode); };
  Command103.Click = [] { StartNodeEdit(ModeMoveNode); };
  Command46.Click = [] { StartNodeEdit(ModeScaleNode); };
  Command100.Click = [] { StartNodeEdit(ModeRotateNode); };
  Command3.Click = [] { MirrorCopySelectedObject(); };
  Command72.Click = [] { ResetSolidPlacement(); };
  Command76.Click = [] { StartCloneReplacement(); };
  Command63.Click = [] { MoveSelectedElementNumerically(); };
  Command58.Click = [] { CopySelectedElementNumerically(); };
  Command41.Click = [] { StepUndoForward(); };  // "Undo" steps forward again
  Command42.Click = [] { StepUndoBack(); };     // "Redo" steps back
  Command95.Click = [] { ResetRotationDisplay(); };
  Command59.Click = [] { FlyTestCommand(); };
  Command61.Click = [] { ToggleViewConeMode(1); };
  Command35.Click = [] { ResetCamera(); };
  Command4.Click = [] { LightPositionCommand("光源位置の表示及び変更を行なう"); };
  Command74.Click = [] { FlyPositionCommand(); };
  Command34.Click = [] {
    // Steps through the orthographic views in a ring: 1 gives 2, 2 gives 3, and 3 gives 4, which
    // wraps to 1. The cast is there because the sum is an int.
    const int16_t next = int16_t(ActiveView + 1);
    SetPasteView(next == 4 ? int16_t(1) : next);
  };
}

void MainWindow::WireMenus() {
  mnuFileItem.Click = [](int16_t index) { FileMenuItemClick(index); };
  mnuVerson.Click = [] { VersionMenuClick(); };
  mnuEditItem.Click = [](int16_t index) { EditMenuItemClick(index); };
  mnuFixItem.Click = [](int16_t index) { FixMenuClick(index); };
  // Items are told apart by their index; one outside 1 to 3 does nothing. The first two start the
  // same zoom boxes as Command50 and Command51.
  mnuDispItem.Click = [](int16_t index) {
    if (index == 1) StartZoomInBox();
    if (index == 2) StartZoomOutBox();
    if (index == 3) OpenViewPositionWindow();
  };
  mnuToolItem.Click = [](int16_t index) {
    // Item 1 is taken here because the tree toggle is local to this file; all other indexes pass
    // on unchanged.
    if (index == 1) ToggleTreeWindow();
    else ToolMenuItemClick(index);
  };
  mnuSettei.Click = [] { Form19.Show(); };
  mnuHelpItem.Click = [](int16_t index) {
    if (index == 1) ShowHelpPages();
    if (index == 2) Form16.Show();
  };
}

}  // namespace selkirn
