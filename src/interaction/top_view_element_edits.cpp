// Element edits of the selected row by clicks: copy (10) and move (8) with
// two right presses, scale (9) and rotate (7) with three; left presses
// preview. After every press in modes 6 to 9 the selected row is saved again
// into the newest undo slot.
#include <algorithm>

#include "bezier_edit/bezier_edit_context.h"
#include "editing/element_view_edits.h"
#include "editing/undo_history.h"
#include "interaction/top_view_blocks.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/element_drawing.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

int32_t Selected() { return ToIndex(SelectedRow); }

// The other two views and the perspective view repainted after an edit in
// this one, whose own picture keeps what the edit drew.
void RedrawOtherViews(const ViewDescriptor& own) {
  if (own.id != OrthoView::Top) RedrawTopView();
  if (own.id != OrthoView::Front) RedrawFrontView();
  if (own.id != OrthoView::Side) RedrawSideView();
  RedrawPerspView();
}

// After an execution: the other views repainted, the row in red in all
// views (the view's own procedure drew it there already when skipOwn).
void ShowEditedRow(const ViewDescriptor& own, int32_t row, bool skipOwn) {
  RedrawOtherViews(own);
  for (const ViewDescriptor* v : {&FrontView(), &TopView(), &SideView()})
    if (!skipOwn || v != &own) DrawElementInView(*v, platform::RGB(255, 0, 0), row);
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
  DrawCurrentElementPersp(255, 0, 0, PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ, row);
}

void EndEdit() {
  InputState = 0;
  EditMode = ModeIdle;
}

// The offset of a copy or move: the last left press from the base point.
float OffsetAcross(const ViewEditState& e) { return (e.lastClickX - e.basePointX) / ViewZoom; }
float OffsetDown(const ViewEditState& e) { return (e.lastClickY - e.basePointY) / ViewZoom; }

}  // namespace

void ElementCopyRightPress(ViewEditState& e, float x, float y) {
  if (TwoClickRightPress(e, x, y) != ClickStage::Execute) return;
  const int32_t row = Selected();
  if (CopyElementInView(e.view.id, OffsetAcross(e), OffsetDown(e), row)) {
    ShowEditedRow(e.view, row + 1, false);
  } else {  // a refused copy made no row to show in red
    RedrawOtherViews(e.view);
  }
  EndEdit();
}

void ElementCopyLeftPress(ViewEditState& e, float x, float y) { TwoClickLeftPress(e, x, y); }

void ElementMoveRightPress(ViewEditState& e, float x, float y) {
  if (TwoClickRightPress(e, x, y) != ClickStage::Execute) return;
  const int32_t row = Selected();
  MoveElementInView(e.view.id, OffsetAcross(e), OffsetDown(e), row);
  ShowEditedRow(e.view, row, false);
  EndEdit();
}

void ElementMoveLeftPress(ViewEditState& e, float x, float y) { TwoClickLeftPress(e, x, y); }

void ElementScaleRightPress(ViewEditState& e, float x, float y) {
  if (ThreeClickRightPress(e, x, y, true) != ClickStage::Execute) return;
  EraseThreeClickPreview(e);
  const int32_t row = Selected();
  ScaleElementInView(e.view.id, row);
  ShowEditedRow(e.view, row, false);
  EndEdit();
}

void ElementScaleLeftPress(ViewEditState& e, float x, float y) {
  ThreeClickLeftPress(e, x, y, PivotPreview::Scale);
}

// The rotation keeps its mode at step 6: later presses do nothing for it
// until a command starts it again.
void ElementRotateRightPress(ViewEditState& e, float x, float y) {
  if (ThreeClickRightPress(e, x, y, false) != ClickStage::Execute) return;
  EraseThreeClickPreview(e);
  const int32_t row = Selected();
  RotateElementInView(e.view.id, PivotRotationX, PivotRotationY, PivotRotationZ, row);
  ShowEditedRow(e.view, row, true);
}

void ElementRotateLeftPress(ViewEditState& e, float x, float y) {
  ThreeClickLeftPress(e, x, y, PivotPreview::Rotate);
}

// Saves the selected row into the newest undo slot again. Not after an
// executed rotation (step 6): the slot must keep the shape from before the
// rotation, or Undo could no longer bring it back.
//
// With the intermediate control lines editable the point edit's SelectedRow
// is a grid row of the solid, not a table row: the slot takes the member
// whose knot row is at or above it, and the grid row itself as its control
// points, so that Undo brings back the row the drag changes.
void ElementUndoRetake() {
  if (EditMode == ModeRotateElement && EditModeStep == 6) return;
  if (EditMode != ModeEditLinePoints || !CurrentRowIsBezier() || ControlLineDisplay != 1) {
    RetakeUndoSnapshot(SelectedRow);
    return;
  }
  BezierEditContext ctx;
  const int32_t g = ToIndex(SelectedRow);
  if (!ReadBezierEditContext(ctx) || !ctx.HasGridRow(g)) return;
  const int32_t controlRow = g - ctx.firstGridRow + 1;
  const int32_t members = std::max(ToIndex(ChildCountOf(ctx.head)), 1);
  const int32_t member = ctx.head + std::min((controlRow + 2) / 3, members);
  RetakeUndoSnapshot(member);
  const int slot = std::clamp<int>(UndoNewest, 0, kLastUndoSlot);
  const int32_t columns = std::clamp(ctx.columns, 0, kLastUndoControlPoint);
  UndoRowInfo(slot, UndoBezierFlag) = 1;
  UndoRowInfo(slot, UndoSolidNumber) = int16_t(ToIndex(SolidNumberOf(ctx.head)));
  UndoRowInfo(slot, UndoControlRow) = int16_t(controlRow);
  UndoRowInfo(slot, UndoColumns) = int16_t(columns);
  for (int32_t c = 1; c <= columns; ++c) UndoControlPoints(slot, c) = ControlGrid(g, c);
}

}  // namespace selkirn
