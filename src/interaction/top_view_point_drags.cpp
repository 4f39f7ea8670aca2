// Dragging the points of the selected line (mode 6) or column (mode 17): a
// left press on a point picks it, a left press beside the points places the
// picked point at the mouse, a held drag moves it, a right press commits.
//
// Plain rows store the point as they go. Bezier solids move their
// control points through the Bezier drags, in whichever orthographic view
// the mouse is, and write the knots back into the rings at the end of
// every drag, as the commit does. DragPoint(1, 1) holds the new place
// relative to the row's Position; for a Bezier solid that is the solid's
// (CurrentRow's) Position, on press and move alike.
#include <algorithm>
#include <cstring>
#include <vector>

#include "bezier_edit/bezier_point_drags.h"
#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
#include "editing/undo_history.h"
#include "geometry/patch_interior.h"
#include "interaction/bezier_point_picks.h"
#include "interaction/point_drag_preview.h"
#include "interaction/top_view_blocks.h"
#include "model/bounds.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "views/element_drawing.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/point_markers.h"
#include "views/point_pick.h"
#include "views/redraw.h"
#include "views/solid_drag_preview.h"

namespace selkirn {
namespace {

// The net of the Bezier solid being fixed as the left press found it, to
// tell at the release whether the press moved any of its points.
bool g_pressOnNet = false;
std::vector<Point3> g_netAtPress;
SELKIRN_STATE(g_pressOnNet, g_netAtPress);

int32_t Head() { return ToIndex(CurrentRow); }
bool HeadIsSolid() { return IsTableRow(Head()) && IsSolidNode(ElementTable(Head()).ElementType); }
// The control lines are editable: SelectedRow names a ControlGrid row.
bool GridRowsEditable() { return CurrentRowIsBezier() && ControlLineDisplay == 1; }

Point3 PositionOf(int32_t row) { return IsTableRow(row) ? ElementTable(row).Position : Point3{}; }

// The position the dragged point is relative to: a Bezier solid's control
// points lie relative to the solid (r names a member or a grid row, whose
// own Position plays no part); a plain row's to where the row is drawn (a
// grid solid's member at its solid's).
Point3 DragOrigin(int32_t r) { return CurrentRowIsBezier() ? PositionOf(Head()) : DrawnPositionOf(r); }

// The stored coordinate of the point on the axis the view does not show.
float StoredHidden(const ViewDescriptor& v, int32_t r, int32_t p) {
  if (GridRowsEditable())
    return (r >= 0 && r <= kLastGridRow && p >= 0 && p <= kLastGridColumn) ? AxisOf(ControlGrid(r, p), v.hiddenAxis) : 0;
  return (IsTableRow(r) && p >= 0 && p <= kLastPointSlot) ? AxisOf(PointTable(r, p), v.hiddenAxis) : 0;
}

// DragPoint := the mouse's model point on the two axes the view shows,
// relative to the origin; the third keeps the stored value (the Bezier
// drags take it from the grid themselves).
void SetDragPointFromMouse(const ViewDescriptor& v, int32_t r, int32_t p) {
  const Point3 origin = DragOrigin(r);
  Point3& d = DragPoint(1, 1);
  AxisOf(d, v.hiddenAxis) = StoredHidden(v, r, p);
  for (int8_t a : {v.axisX, v.axisY}) AxisOf(d, a) = CursorModel(a) - AxisOf(origin, a);
}

// A point to place: slot 0 of a row is its header; the row is one of the
// model (a control row of the net while the control lines are editable).
bool HasPointToPlace(int32_t r, int32_t p) {
  return p >= 1 && r != 0 && (GridRowsEditable() || IsModelRow(r));
}

// The drag of one step by the variant the selection calls for.
void DragLinePoint(const ViewDescriptor& v, int32_t r, int32_t p) {
  if (CurrentRowIsBezier()) {
    // The perspective row curves are drawn before and after each step: under
    // the XOR pen from the first step on, so that each pair erases itself.
    Form1.Picture4.DrawMode = platform::DrawXorPen;
    if (ControlLineDisplay == 1) DragGridRowPoint(v.id, r, p);
    else if (ShiftHeld == 1) DragAnchorRowPoint(v.id, r, p);
    else DragBezierControlPoint(v.id, r, p);
    return;
  }
  PreviewElementPointDragTop(r, p);
  PreviewElementPointDragFront(r, p);
  PreviewElementPointDragSide(r, p);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, r, p);  // erases the old state
  // The previews hand the new place back for lines and polygons only; a
  // point of any other kind goes to the same place.
  CursorModelX = DragPoint(1, 1).X;
  CursorModelY = DragPoint(1, 1).Y;
  CursorModelZ = DragPoint(1, 1).Z;
  StoreCursorPoint(r, p);
  // The row's box holds the point as it goes (the commit measures the rest).
  if (IsTableRow(r) && ElementTable(r).ElementType <= TypeMember) UpdateElementBounds(r);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, r, p);
}

void SetPerspRange(int32_t r) {
  if (HeadIsSolid()) {
    PerspRangeFirst = int16_t(Head());
    PerspRangeLast = int16_t(Head() + ToIndex(ChildCountOf(Head())));
  } else {
    PerspRangeFirst = PerspRangeLast = int16_t(r);
  }
}

// The control points of the current Bezier solid's net, row by row;
// empty for any other row.
std::vector<Point3> NetOfCurrentSolid() {
  std::vector<Point3> net;
  const int32_t s = ToIndex(SolidNumberOf(Head()));
  if (!CurrentRowIsBezier() || s < 0 || s > kLastSolid) return net;
  const SolidRecord& solid = SolidTable(s);
  const int32_t first = std::max(ToIndex(solid.FirstGridRow), int32_t{0});
  const int32_t last = std::min(ToIndex(solid.LastGridRow), int32_t{kLastGridRow});
  const int32_t columns = std::min(ToIndex(solid.Columns), int32_t{kLastGridColumn});
  for (int32_t g = first; g <= last; ++g)
    for (int32_t c = 1; c <= columns; ++c) net.push_back(ControlGrid(g, c));
  return net;
}

bool SameNet(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  // Compared bit for bit: a drag that moved nothing leaves the net as it was.
  // Two empty nets are equal (memcmp may not be given their null data).
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Point3)) == 0);
}

// A left press of the fix: the net as it stands, for its release.
void KeepNetAtPress() {
  g_netAtPress = NetOfCurrentSolid();
  g_pressOnNet = CurrentRowIsBezier();
}

// Rebuilds the inner control points of every patch of the current solid's
// net, in place in ControlGrid, so that a net of any size ControlGrid can
// hold gets them (its rows up to the record's Rows).
void RebuildPatchInteriors() {
  const int32_t s = ToIndex(SolidNumberOf(Head()));
  if (s < 0 || s > kLastSolid) return;
  SolidCounter = float(s);
  const SolidRecord& solid = SolidTable(s);
  const int32_t columns = ToIndex(solid.Columns), rows = ToIndex(solid.Rows);
  const int32_t first = ToIndex(solid.FirstGridRow), last = ToIndex(solid.LastGridRow);
  const int32_t n = std::min(rows, last - first + 1);
  if (first < 0 || last > kLastGridRow || n < 1 || columns < 1 || columns > kLastGridColumn) return;
  BuildPatchInteriorPointsInGrid(ControlGrid, first, n, columns);
}

// The boxes of what the edit moved: the edited row, and a solid's members
// with the solid's own box, which the fit and the paste rectangle read.
// (A Bezier solid's selection may name a control row, never measured.)
void RemeasureEditedRows(int32_t r) {
  if (HeadIsSolid()) {
    const int32_t head = Head();
    UpdateMemberAndNodeBounds(head, MembersOf(head));
  } else if (!CurrentRowIsBezier() && r != 0 && IsTableRow(r) && ElementTable(r).ElementType <= TypeMember) {
    UpdateElementBounds(r);
  }
}

// An edit ends with all four views drawn afresh and the status line
// cleared, so that no marker, XOR curve or overlay of the mode stays behind.
void ShowEditedModel() {
  ShowStatus("");
  RedrawFourViews();
}

// A Bezier solid after a change of its net: the patch interiors rebuilt
// (the point fix only while the control lines are hidden; the inner points
// of lines shown stay as dragged) and the knots written back into the
// rings. The commits do this, and so does every release of a drag, so that
// the rings never lag behind the net: a drag is one step of the whole
// solid, and however the fix is left (its right click, 中止, another
// command, a save, a step back) the model holds one solid.
void TakeNetIntoSolid(bool rebuildInteriors) {
  g_pressOnNet = false;
  g_netAtPress.clear();
  if (!CurrentRowIsBezier()) return;
  if (rebuildInteriors) RebuildPatchInteriors();
  WriteBackControlPoints(Head());
}

void SyncJoinIfInRange() {
  const int32_t r = ToIndex(SelectedRow), p = ToIndex(SelectedPoint);
  if (!IsTableRow(r)) return;
  const ElementRecord& row = ElementTable(r);
  if (row.JoinGroup != 0 && row.JoinFirstPoint <= p && p <= row.JoinLastPoint)
    SyncJoinedPoints(Head(), r, p, row.JoinGroup);
}

void EndDrag() {
  EditMode = ModeIdle;
  DragState = 0;
  InputState = 0;
}

}  // namespace

void LinePointsPickOrPlace(ViewEditState& e, float x, float y) {
  const ViewDescriptor& v = e.view;
  const int32_t r = ToIndex(SelectedRow), old = ToIndex(SelectedPoint);
  int32_t p = 0;
  if (!GridRowsEditable() && !IsModelRow(r)) return;  // no row to fix
  KeepNetAtPress();
  Form1.Text9.SetText(platform::DoubleToText(SelectedRow));
  Form1.Text10.SetText(platform::DoubleToText(SelectedPoint));
  if (GridRowsEditable()) {
    PickGridRowPoint(v, x, y, r, p);
  } else if (CurrentRowIsBezier()) {
    PickAnchorRowPointInView(v, x, y, r, p);
  } else {
    float a = CursorModel(v.axisX), b = CursorModel(v.axisY);
    PickElementPointInView(v, a, b, r, p);
  }
  if (p != 0) {
    Form1.Text9.SetText(platform::IntegerToText(r));
    Form1.Text10.SetText(platform::IntegerToText(p));
    if (p == old) return;
    SelectedPoint = p;
    if (GridRowsEditable()) {
      DrawControlHandlesDirectTop(r, old, p);
      DrawControlHandlesDirectEmpty(r, old, p);
      DrawControlHandlesDirectEmpty(r, old, p);
    } else if (CurrentRowIsBezier()) {
      DrawControlHandlesTop(r, old, p);
      DrawControlHandlesFront(r, old, p);
      DrawControlHandlesSide(r, old, p);
    } else {
      MarkTwoPointsTop(r, old, p);
      MarkTwoPointsFront(r, old, p);
      MarkTwoPointsSide(r, old, p);
    }
    return;
  }
  // Beside the points: the selected point jumps to the mouse.
  if (!HasPointToPlace(r, old)) return;
  SetDragPointFromMouse(v, r, old);
  DragLinePoint(v, r, old);
}

void LinePointsDrag(ViewEditState& e) {
  const int32_t r = ToIndex(SelectedRow), p = ToIndex(SelectedPoint);
  if (!HasPointToPlace(r, p)) return;
  SetDragPointFromMouse(e.view, r, p);
  SetPerspRange(r);
  DragLinePoint(e.view, r, p);
  if (CurrentRowIsBezier()) PreviewTransformPersp(0, 0, 0, 0, 0, 0, r, p);
}

void LinePointsCommit(ViewEditState&) {
  const int32_t r = ToIndex(SelectedRow), p = ToIndex(SelectedPoint);
  FinishNewestUndoStep();  // the rebuild and the boxes belong to the drag before
  if (CurrentRowIsBezier()) {
    EraseHorizontalLineHandles(r, p, GridRowsEditable());
  } else {
    DrawSelectedElementSide(r, p);
    DrawSelectedElementFront(r, p);
    DrawSelectedElementTop(r, p);
  }
  EndDrag();
  TakeNetIntoSolid(ControlLineDisplay == 0);
  SyncJoinIfInRange();
  RemeasureEditedRows(r);
  ShowEditedModel();
}

namespace {

// The position a column's dragged point is relative to: a Bezier column
// names control rows, placed by their solid; a grid solid's column drag
// takes the mouse's model point as it is and places it by the solid itself.
Point3 ColumnOrigin() { return CurrentRowIsBezier() ? PositionOf(Head()) : Point3{}; }

// DragPoint := the mouse on the two axes the view shows, relative to the
// column's origin.
void SetColumnDragPoint(const ViewDescriptor& v) {
  const Point3 origin = ColumnOrigin();
  for (int8_t a : {v.axisX, v.axisY}) AxisOf(DragPoint(1, 1), a) = CursorModel(a) - AxisOf(origin, a);
}

// A skipped column step ends the drag, so that its message shows once.
void EndDragIfSkipped(bool ran) {
  if (!ran) DragState = 0;
}

}  // namespace

void ColumnPointsPickOrPlace(ViewEditState& e, float x, float y) {
  const ViewDescriptor& v = e.view;
  int32_t p = ToIndex(SelectedPoint), r = ToIndex(SelectedRow);
  int32_t before = r;
  KeepNetAtPress();
  PickBezierColumnPointInView(v, x, y, r, p);
  if (r == 0) {  // beside the column: its selected point comes to the mouse
    SetColumnDragPoint(v);
    if (CurrentRowIsBezier()) EndDragIfSkipped(PreviewBezierColumnDragDown(before, p, int16_t(v.id)));
    else PreviewSolidPointDragFrom(v, before, p);
    SelectedPoint = p;
    SelectedRow = before;
    return;
  }
  if (r != before) {
    SelectedRow = r;
    MoveRowMarkerTop(p, before, r);
    MoveRowMarkerFront(p, before, r);
    MoveRowMarkerSide(p, before, r);
  }
}

void ColumnPointsDrag(ViewEditState& e) {
  const ViewDescriptor& v = e.view;
  int32_t r = ToIndex(SelectedRow), p = ToIndex(SelectedPoint);
  SetColumnDragPoint(v);
  if (!CurrentRowIsBezier()) PreviewSolidPointDragFrom(v, r, p);
  else if (ShiftHeld == 1) EndDragIfSkipped(PreviewBezierColumnDragMove(r, p, int16_t(v.id)));
  else EndDragIfSkipped(DragBezierColumnPoint(r, p, int16_t(v.id)));
}

void ColumnPointsCommit(ViewEditState&) {
  const int32_t r = ToIndex(SelectedRow), p = ToIndex(SelectedPoint);
  FinishNewestUndoStep();  // the rebuild and the boxes belong to the drag before
  SwitchControlLineOverlay(r, p);
  // A grid solid has no net: rebuilding one would rewrite whatever grid
  // rows its solid record names.
  TakeNetIntoSolid(true);
  if (!CurrentRowIsBezier()) {
    DrawSelectedElementTop(r, p);
    DrawSelectedElementFront(r, p);
    DrawSelectedElementSide(r, p);
  }
  SyncJoinIfInRange();
  EndDrag();
  RemeasureEditedRows(r);
  ShowEditedModel();
}

void PointsDragRelease() {
  const bool moved = g_pressOnNet && !SameNet(NetOfCurrentSolid(), g_netAtPress);
  g_pressOnNet = false;
  g_netAtPress.clear();
  if (!moved) return;
  TakeNetIntoSolid(EditMode == ModeEditColumn || ControlLineDisplay == 0);
  RemeasureEditedRows(ToIndex(SelectedRow));
}

}  // namespace selkirn
