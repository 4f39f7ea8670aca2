#include "editing/line_fix_commands.h"

#include <algorithm>

#include "editing/edge_split_join.h"
#include "editing/line_fix_drawing.h"
#include "editing/undo_history.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/point_markers.h"

namespace selkirn {
namespace {

// Mode 6 on the current selection: the markers of a plain row, or the
// handles of a Bezier solid's control row, in the top, front and side
// views; then the undo snapshot, which so records mode 6.
void ArmLinePointEdit(bool gridRowHandles) {
  EditMode = ModeEditLinePoints;
  const double r = SelectedRow, k = SelectedPoint;
  ShowStatus("現在選択された線を修正する（小ボックスをドラッグ）");
  LineFixEntryColumn = k;
  if (!CurrentRowIsBezier()) {
    MarkElementPointsTop(ToIndex(r), ToIndex(k));
    MarkElementPointsFront(ToIndex(r), ToIndex(k));
    MarkElementPointsSide(ToIndex(r), ToIndex(k));
  } else if (gridRowHandles) {
    DrawHorizontalLineHandlesDirectTop(r, k);
    DrawHorizontalLineHandlesDirectFront(r, k);
    DrawHorizontalLineHandlesDirectSide(r, k);
  } else {
    DrawHorizontalLineHandlesTop(r, k);
    DrawHorizontalLineHandlesFront(r, k);
    DrawHorizontalLineHandlesSide(r, k);
  }
  PushLineFixSnapshot(r);
}

bool ControlLinesEditable() { return CurrentRowIsBezier() && ControlLineDisplay == 1; }

// Turns the newest snapshot, just taken of the solid's head row, into one
// of the edited control row: restoring it puts back the head's own slots
// as they stand and that control row. A row outside the solid's net keeps
// no control points.
void KeepControlRowInNewestSnapshot(double gridRow) {
  const int slot = std::clamp<int>(UndoNewest, 0, kLastUndoSlot);
  UndoRowInfo(slot, UndoBezierFlag) = 0;
  const int32_t solid = ToIndex(SolidNumberOf(ToIndex(CurrentRow)));
  if (!SolidTable.InRange(solid)) return;
  const SolidRecord& record = SolidTable(solid);
  const int32_t g = ToIndex(gridRow), first = ToIndex(record.FirstGridRow);
  if (g < first || g > ToIndex(record.LastGridRow) || g < 0 || g > kLastGridRow) return;
  const int32_t columns = std::clamp(ToIndex(record.Columns), 0, kLastGridColumn);
  UndoRowInfo(slot, UndoBezierFlag) = 1;
  UndoRowInfo(slot, UndoSolidNumber) = int16_t(solid);
  UndoRowInfo(slot, UndoControlRow) = int16_t(g - first + 1);
  UndoRowInfo(slot, UndoColumns) = int16_t(columns);
  for (int32_t c = 1; c <= columns; ++c) UndoControlPoints(slot, c) = ControlGrid(g, c);
}

}  // namespace

void StartLineSelect() {
  ShowStatus("マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）");
  EditMode = ControlLineDisplay == 1 ? ModeSelectControlLine : ModeSelectLine;
  DragState = 0;
}

void StartLineFix() { ArmLinePointEdit(ControlLineDisplay == 1); }
void StartElementPointEdit() { ArmLinePointEdit(false); }

void StartEdgeSelect() {
  ShowStatus("ラインの中の構成要素１本を選ぶ（ドラッグ）");
  EditMode = ModeSelectEdge;
  DragState = 0;
}

void StartColumnSelect() {
  ShowStatus("ポリゴンの縦ラインを選択する");
  EditMode = ModeSelectColumn;
  DragState = 0;
}

void StartColumnFix() {
  ShowStatus("ポリゴンの選択された縦ラインを修正する");
  EditMode = ModeEditColumn;
  DrawVerticalLineHandlesTop(SelectedRow, SelectedPoint);
  DrawVerticalLineHandlesFront(SelectedRow, SelectedPoint);
  DrawVerticalLineHandlesSide(SelectedRow, SelectedPoint);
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

void PushLineFixSnapshot(double row) {
  if (!ControlLinesEditable()) {
    PushUndoSnapshot(row);
    return;
  }
  PushUndoSnapshot(CurrentRow);
  KeepControlRowInNewestSnapshot(row);
}

void RetakeLineFixSnapshot(double row) {
  if (!ControlLinesEditable()) {
    RetakeUndoSnapshot(row);
    return;
  }
  RetakeUndoSnapshot(CurrentRow);
  KeepControlRowInNewestSnapshot(row);
}

}  // namespace selkirn
