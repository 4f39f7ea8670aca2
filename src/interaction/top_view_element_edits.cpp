// Element edits of the selected row by clicks in any orthographic view:
// copy (10) and move (8) with two right presses, scale (9) and rotate (7)
// with three; left presses preview. The press that executes an edit is its
// undo step.
#include "editing/element_view_edits.h"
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

// A ring of a solid: the solid's step draws it with the column lines to
// its neighbours, which an outline drawn over the old picture cannot move.
bool IsSolidMember(int32_t row) { return IsTableRow(row) && ElementTable(row).ElementType == TypeMember; }

// After an execution: the other two views and the perspective repainted,
// the row in red there; the view of the edit keeps the edit's outlines and
// gets the row in red too when withOwn. A solid's ring instead leaves every
// view, the edit's own included, drawn afresh: the solid as it now stands.
void ShowEditedRow(const ViewEditState& e, int32_t row, bool withOwn) {
  if (IsSolidMember(row)) {
    ShowChangedModel();
    return;
  }
  const OrthoView own = e.view.id;
  if (own != OrthoView::Top) RedrawTopView();
  if (own != OrthoView::Front) RedrawFrontView();
  if (own != OrthoView::Side) RedrawSideView();
  RedrawPerspView();
  if (row < 0) return;  // a refused copy made no row to show
  for (OrthoView v : {OrthoView::Front, OrthoView::Top, OrthoView::Side})
    if (v != own || withOwn) DrawElementInView(ViewOf(v), platform::RGB(255, 0, 0), row);
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
  DrawCurrentElementPersp(255, 0, 0, PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ, row);
}

void EndEdit() {
  InputState = 0;
  EditMode = ModeIdle;
}

// The drag of a copy or move: the last left press from the base point, in
// model units, x right and y down.
double OffsetAcross(const ViewEditState& e) { return (double(e.lastClickX) - e.basePointX) / ViewZoom; }
double OffsetDown(const ViewEditState& e) { return (double(e.lastClickY) - e.basePointY) / ViewZoom; }

}  // namespace

void ElementCopyRightPress(ViewEditState& e, float x, float y) {
  if (TwoClickRightPress(e, x, y) != ClickStage::Execute) return;
  const int32_t row = Selected();
  if (CopyElementInView(e, OffsetAcross(e), OffsetDown(e), row)) {
    ShowEditedRow(e, row + 1, true);
    ShowTreeRowCount();
  } else {
    ShowEditedRow(e, -1, false);
  }
  EndEdit();
}

void ElementCopyLeftPress(ViewEditState& e, float x, float y) { TwoClickLeftPress(e, x, y); }

void ElementMoveRightPress(ViewEditState& e, float x, float y) {
  if (TwoClickRightPress(e, x, y) != ClickStage::Execute) return;
  const int32_t row = Selected();
  MoveElementInView(e, OffsetAcross(e), OffsetDown(e), row);
  ShowEditedRow(e, row, true);
  EndEdit();
}

void ElementMoveLeftPress(ViewEditState& e, float x, float y) { TwoClickLeftPress(e, x, y); }

void ElementScaleRightPress(ViewEditState& e, float x, float y) {
  if (ThreeClickRightPress(e, x, y, true) != ClickStage::Execute) return;
  EraseThreeClickPreview(e);
  const int32_t row = Selected();
  ScaleElementInView(e, row);
  // The side view's scale leaves its own view with the two outlines only.
  ShowEditedRow(e, row, e.view.id != OrthoView::Side);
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
  RotateElementInView(e, PivotRotationX, PivotRotationY, PivotRotationZ, row);
  ShowEditedRow(e, row, false);
}

void ElementRotateLeftPress(ViewEditState& e, float x, float y) {
  ThreeClickLeftPress(e, x, y, PivotPreview::Rotate);
}

}  // namespace selkirn
