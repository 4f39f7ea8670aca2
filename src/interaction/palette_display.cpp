// The display and processing palette Form38 "表示（加工）": view position
// and zoom, the layouts, the placement and rotation resets, the picture
// load, the render window, the mirror copy, the fly test, the sweep along
// a line and the node edits.
#include <algorithm>

#include "camera/fly_path.h"
#include "creation/sweeps.h"
#include "files/file_menu.h"
#include "editing/typed_numbers.h"
#include "interaction/palette_commands.h"
#include "interaction/palettes.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/form4.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_rotation.h"
#include "views/point_markers.h"
#include "views/redraw.h"
#include "views/view_grid.h"
#include "views/view_layout.h"
#include "views/view_scroll.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

void GridIfOn() {
  if (GridOn == 1) DrawViewGrid();
}

// The zoom the orthographic views keep to.
constexpr double kMinZoom = 0.0001, kMaxZoom = 400;

}  // namespace

void ZoomByInputBox() {
  ShowStatus("現在表示されている物体の表示倍率を変更する（物体中心の倍率）");
  const std::string answer =
      platform::InputBox("拡大縮小の倍率(0.1-10)値を入力してください。", "InputBox 倍率", "1");
  double zoom = TypedVal(answer);
  zoom = zoom == 0 ? 1 : std::clamp(zoom, kMinZoom, kMaxZoom);
  ViewZoom = float(zoom);
  Form1.Text12.SetText(platform::SingleToText(ViewZoom));
  RedrawFrontView();
  RedrawTopView();
  RedrawSideView();
  RedrawPerspView();
  if (EditMode == ModeEditLinePoints) {
    const int32_t row = ToIndex(SelectedRow), point = ToIndex(SelectedPoint);
    MarkElementPointsFront(row, point);
    MarkElementPointsTop(row, point);
    MarkElementPointsSide(row, point);
  }
  GridIfOn();
}

void RestoreFourViewsFromPalette() {
  // The perspective bar's "全画面" restores only from an enlarged view and
  // then draws the grid itself; the palette's draws it in either case.
  const bool fourShown = SingleViewLayout == 0;
  RestoreFourViewsFromPerspBar();
  if (fourShown) GridIfOn();
}

void ResetViewRotation() {
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
  Form1.Picture4.DrawMode = platform::DrawCopyPen;
  Form1.Picture4.Cls();
  const int32_t last = std::clamp<int32_t>(ToIndex(RowCountVar), 0, kLastRow);
  for (int32_t r = 1; r <= last; ++r) {
    const int16_t type = ElementTable(r).ElementType;
    if (type == TypeElement || IsSolidNode(type)) {
      ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
      break;
    }
  }
  RedrawPerspView();
}

void RunFlyTest() {
  // Each step hands control to the event loop; a second start of either
  // walk meanwhile would interleave two walks along the path.
  if (FlyWalkRunning) return;
  FlyWalkRunning = true;
  struct Done {  // an error in a step must not keep the test from running again
    ~Done() { FlyWalkRunning = false; }
  } done;
  ShowStatus("現在選択されている線に沿ってフライスルーを行う");
  const int32_t n = std::clamp(ToIndex(FlyPath(0).Z), 0, kLastFlyPathPoint);
  for (int32_t i = 1; i <= n - 1; ++i) {
    // The look-ahead stops at the path's last point: entries beyond it are
    // left over from earlier paths.
    AimCameraFromPathPoint(FlyPath(i), FlyPath(std::min(i + 2, n)));
    EditMode = ModeIdle;
    if (ConeHeight != 0) {
      ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
      RenderScale = float(Form4.Picture1.ScaleHeight() / ConeHeight);
    }
    RedrawPerspView();
    Form1.Text10.SetText(platform::IntegerToText(i));
  }
}

void DisplayPaletteWindow::WireButtons() {
  Command1.Click = [] { OpenViewPositionWindow(); };
  Command2.Click = [] { ZoomByInputBox(); };
  Command3.Click = [] { StartZoomInBox(); };
  Command4.Click = [] { StartZoomOutBox(); };
  Command5.Click = [] { RestoreFourViewsFromPalette(); };
  Command6.Click = [] {
    // The main window's "上面" without its explanation.
    const std::string status = Form1.Text13.Text();
    EnlargeOrthoView(1);
    ShowStatus(status);
  };
  Command7.Click = [] { EnlargeOrthoView(2); };
  Command8.Click = [] { EnlargeOrthoView(3); };
  Command9.Click = [] { EnlargePerspView(false); };
  Command10.Click = [] { ResetSolidPlacement(); };
  Command11.Click = [] { ResetViewRotation(); };
  Command12.Click = [] { LoadViewPictureCommand(); };
  Command13.Click = [] {
    ShowStatus("ポリゴン等のレンダリングを行なう");
    Form4.Show();
  };
  Command14.Click = [] { MirrorCopySelectedObject(); };
  Command15.Click = [] { RunFlyTest(); };
  Command16.Click = [] {
    ShowStatus("指定ポリゴン（線要素）を指定線に沿って掃引");
    SweepAlongSelectedLine();
  };
  Command17.Click = [] { StartNodeEdit(ModeCopyNode); };
  Command18.Click = [] { StartNodeEdit(ModeMoveNode); };
  Command19.Click = [] { StartNodeEdit(ModeScaleNode); };
  Command20.Click = [] { StartNodeEdit(ModeRotateNode); };
}

}  // namespace selkirn
