#include "editing/line_fix_commands.h"

#include "bezier_edit/drag_window.h"
#include "editing/edge_split_join.h"
#include "editing/line_fix_drawing.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/point_markers.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

// Mode 6 on the current selection: the markers of a plain row, or the
// handles of a Bezier solid's control row, in the top, front and side
// views.
void ArmLinePointEdit(bool gridRowHandles) {
  if (!CurrentRowIsBezier()) ClearArmedModeMarks();
  else EndArmedCameraMode();  // a solid's views are drawn afresh below
  EditMode = ModeEditLinePoints;
  const double r = SelectedRow, k = SelectedPoint;
  ShowStatus("現在選択された線を修正する（小ボックスをドラッグ）");
  LineFixEntryColumn = k;
  if (!CurrentRowIsBezier()) {
    if (!IsModelRow(ToIndex(r))) return;  // no row picked, or its row went: nothing to fix
    MarkElementPointsTop(ToIndex(r), ToIndex(k));
    MarkElementPointsFront(ToIndex(r), ToIndex(k));
    MarkElementPointsSide(ToIndex(r), ToIndex(k));
    return;
  }
  // The row's own curve goes over the model's drawing (the pick's red
  // highlight goes), so that it shows under the handle lines that run along
  // it and the drag steps take off and put back exactly what they move.
  RedrawOrthoViews();
  DrawLineFixRowCurve(r, gridRowHandles);
  if (gridRowHandles) {
    DrawHorizontalLineHandlesDirectTop(r, k);
    DrawHorizontalLineHandlesDirectFront(r, k);
    DrawHorizontalLineHandlesDirectSide(r, k);
  } else {
    DrawHorizontalLineHandlesTop(r, k);
    DrawHorizontalLineHandlesFront(r, k);
    DrawHorizontalLineHandlesSide(r, k);
  }
}

}  // namespace

void StartLineSelect() {
  ClearArmedModeMarks();
  ShowStatus("マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）");
  EditMode = ControlLineDisplay == 1 ? ModeSelectControlLine : ModeSelectLine;
  DragState = 0;
}

void StartLineFix() { ArmLinePointEdit(ControlLineDisplay == 1); }
void StartElementPointEdit() { ArmLinePointEdit(false); }

void StartEdgeSelect() {
  ClearArmedModeMarks();
  ShowStatus("ラインの中の構成要素１本を選ぶ（ドラッグ）");
  EditMode = ModeSelectEdge;
  DragState = 0;
}

void StartColumnSelect() {
  ClearArmedModeMarks();
  ShowStatus("ポリゴンの縦ラインを選択する");
  EditMode = ModeSelectColumn;
  DragState = 0;
}

void StartColumnFix() {
  ClearArmedModeMarks();
  ShowStatus("ポリゴンの選択された縦ラインを修正する");
  EditMode = ModeEditColumn;
  double row = SelectedRow, point = SelectedPoint;  // the members hand a corrected column on
  DrawVerticalLineHandlesTop(row, point);
  DrawVerticalLineHandlesFront(row, point);
  DrawVerticalLineHandlesSide(row, point);
}

void FixMenuClick(int16_t index) {
  switch (index) {
    case 1: StartLineSelect(); break;
    case 2: StartLineFix(); break;
    case 3: StartEdgeSelect(); break;
    case 4: SplitSelectedEdge(); break;
    case 5: JoinSelectedEdges(); break;
    case 6: StartColumnSelect(); break;
    case 7: StartColumnFix(); break;
    default: break;
  }
}

}  // namespace selkirn
