#include "editing/undo_history.h"

#include <algorithm>

#include "editing/edit_boxes.h"
#include "editing/point_memory.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

platform::Table2<int16_t, kLastUndoSlot + 1, kUndoInfoFields> UndoRowInfo;
platform::Table2<Point3, kLastUndoSlot + 1, kLastUndoPoint + 1> UndoPoints;
platform::Table2<Point3, kLastUndoSlot + 1, kLastUndoControlPoint + 1> UndoControlPoints;
SELKIRN_STATE(UndoRowInfo, UndoPoints, UndoControlPoints);

namespace {

void CopySlot(int from, int to) {
  for (int f = 0; f < kUndoInfoFields; ++f) UndoRowInfo(to, f) = UndoRowInfo(from, f);
  std::copy_n(UndoPoints.Row(from), kLastUndoPoint + 1, UndoPoints.Row(to));
  std::copy_n(UndoControlPoints.Row(from), kLastUndoControlPoint + 1, UndoControlPoints.Row(to));
}

void WriteSnapshot(int slot, int32_t row) {
  if (IsTableRow(row)) {
    const int32_t n = PointSlotsOf(row);
    for (int32_t k = 0; k <= n; ++k) UndoPoints(slot, k) = PointTable(row, k);
  }
  UndoRowInfo(slot, UndoBezierFlag) = 0;
  UndoRowInfo(slot, UndoRow) = int16_t(row);
  UndoRowInfo(slot, UndoEditMode) = EditMode;
  UndoRowInfo(slot, UndoSolidNumber) = 0;
  UndoRowInfo(slot, UndoControlRow) = 0;
  UndoRowInfo(slot, UndoColumns) = 0;
  if (!CurrentRowIsBezier()) return;
  const int32_t head = ToIndex(CurrentRow);
  const int32_t gridRow = KnotGridRowOf(row);  // no control points from outside the grid
  if (gridRow < 0) return;
  const int32_t solid = ToIndex(SolidNumberOf(head));
  const int32_t columns = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
  UndoRowInfo(slot, UndoBezierFlag) = 1;
  UndoRowInfo(slot, UndoSolidNumber) = int16_t(solid);
  UndoRowInfo(slot, UndoControlRow) = int16_t(CurrentControlRow);
  UndoRowInfo(slot, UndoColumns) = int16_t(columns);
  for (int32_t c = 1; c <= columns; ++c) UndoControlPoints(slot, c) = ControlGrid(gridRow, c);
}

// The slot after the newest, the oldest dropped when all are taken.
int NextUndoSlot() {
  UndoNewest = int16_t(UndoNewest + 1);
  if (UndoNewest > UndoLimit) {
    for (int s = 1; s < UndoLimit; ++s) CopySlot(s + 1, s);
    UndoNewest = UndoLimit;
  }
  return std::clamp<int>(UndoNewest, 0, kLastUndoSlot);
}

}  // namespace

void PushUndoSnapshot(double row) {
  const int slot = NextUndoSlot();
  WriteSnapshot(slot, ToIndex(row));
  UndoRowInfo(slot, UndoCurrentRow) = int16_t(ToIndex(CurrentRow));
  UndoPosition = UndoNewest;
}

void RetakeUndoSnapshot(double row) {
  WriteSnapshot(std::clamp<int>(UndoNewest, 0, kLastUndoSlot), ToIndex(row));
  UndoPosition = UndoNewest;
}

bool PressesRetakeSnapshot(int16_t mode) {
  return mode == ModeEditLinePoints || mode == ModeRotateElement || mode == ModeMoveElement ||
         mode == ModeScaleElement;
}

void PushSnapshotAfterTypedChange(double row) {
  if (PressesRetakeSnapshot(EditMode)) PushUndoSnapshot(row);
}

namespace {

// The control row a Bezier slot restores into: inside its solid's own net,
// else -1 (the solid was dropped or rebuilt since the snapshot).
int32_t RestorableGridRow(int16_t slot) {
  const int32_t solid = UndoRowInfo(slot, UndoSolidNumber);
  if (solid < 0 || solid > kLastSolid) return -1;
  const SolidRecord& net = SolidTable(solid);
  const int32_t g = ToIndex(net.FirstGridRow) + UndoRowInfo(slot, UndoControlRow) - 1;
  return g >= std::max(ToIndex(net.FirstGridRow), 0) && g <= std::min(ToIndex(net.LastGridRow), kLastGridRow)
             ? g
             : -1;
}

// Where a slot restores: its row and, for a Bezier slot, its control row
// (-1 for none). False when either no longer stands in the model: the slot
// is then passed over whole rather than written into whatever is there now.
bool RestoreTargetOf(int16_t slot, int32_t& row, int32_t& gridRow) {
  row = UndoRowInfo(slot, UndoRow);
  const bool bezier = UndoRowInfo(slot, UndoBezierFlag) == 1;
  gridRow = bezier ? RestorableGridRow(slot) : -1;
  return row >= 2 && IsModelRow(row) && !(bezier && gridRow < 0);
}

// The control points a slot holds: its columns for a Bezier slot, else none.
int32_t SlotColumns(int16_t slot, int32_t gridRow) {
  return gridRow < 0 ? 0 : std::clamp<int32_t>(UndoRowInfo(slot, UndoColumns), 0, kLastGridColumn);
}

}  // namespace

void ClearUndoHistory() { UndoNewest = UndoPosition = 0; }

void RestoreUndoSnapshot(int16_t slot) {
  if (slot < 1 || slot > kLastUndoSlot) return;
  int32_t row = 0, g = -1;
  if (!RestoreTargetOf(slot, row, g)) return;
  const int32_t n = std::clamp(ToIndex(UndoPoints(slot, 0).Z), 0, int32_t{kLastPointSlot});
  for (int32_t k = 0; k <= n; ++k) PointTable(row, k) = UndoPoints(slot, k);
  const int32_t columns = SlotColumns(slot, g);
  for (int32_t c = 1; c <= columns; ++c) ControlGrid(g, c) = UndoControlPoints(slot, c);
}

namespace {

bool SamePoint(const Point3& a, const Point3& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// The slot's row (and control row) as they stand in the model are what the
// slot holds: its header with its point count, its points and its control
// points.
bool ModelHoldsSlot(int16_t slot, int32_t row, int32_t gridRow) {
  const int32_t n = std::clamp(ToIndex(UndoPoints(slot, 0).Z), 0, int32_t{kLastPointSlot});
  for (int32_t k = 0; k <= n; ++k)
    if (!SamePoint(PointTable(row, k), UndoPoints(slot, k))) return false;
  const int32_t columns = SlotColumns(slot, gridRow);
  for (int32_t c = 1; c <= columns; ++c)
    if (!SamePoint(ControlGrid(gridRow, c), UndoControlPoints(slot, c))) return false;
  return true;
}

// A step to a slot that would leave the model as it is (a snapshot taken
// before and after an edit that changed nothing of its row, the pair a
// typed edit leaves, a slot whose row is gone) undoes nothing the user
// sees: the step goes on past it.
bool RestoringChanges(int16_t slot) {
  int32_t row = 0, g = -1;
  return RestoreTargetOf(slot, row, g) && !ModelHoldsSlot(slot, row, g);
}

}  // namespace

void StepUndoForward() {
  int16_t slot = int16_t(UndoPosition + 1);
  while (slot <= UndoNewest && !RestoringChanges(slot)) ++slot;
  if (slot > UndoNewest) {
    UndoPosition = UndoNewest;
    platform::MsgBox("これ以上進めません！");
  } else {
    UndoPosition = slot;
    RestoreUndoSnapshot(slot);
  }
  RedrawFourViews();
}

namespace {

// A snapshot is taken before an edit: the first step back from the newest
// keeps the model as the user left it, the newest slot's row (and control
// row) as they stand now, in a slot after it, so that the step undoes the
// last edit alone and a step forward comes back to where the user was.
// Nothing is kept when the row is as the slot holds it, or no longer
// stands where the slot would restore it.
void KeepModelAfterNewest() {
  const int16_t newest = int16_t(std::clamp<int>(UndoNewest, 1, kLastUndoSlot));
  int32_t row = 0, g = -1;
  if (!RestoreTargetOf(newest, row, g)) return;
  if (ModelHoldsSlot(newest, row, g)) return;
  const int32_t n = PointSlotsOf(row);
  const int32_t columns = SlotColumns(newest, g);
  const int slot = NextUndoSlot();  // with a full history the newest moved down to slot - 1
  CopySlot(slot - 1, slot);
  for (int32_t k = 0; k <= n; ++k) UndoPoints(slot, k) = PointTable(row, k);
  for (int32_t c = 1; c <= columns; ++c) UndoControlPoints(slot, c) = ControlGrid(g, c);
  UndoPosition = UndoNewest;
}

}  // namespace

void StepUndoBack() {
  if (UndoPosition >= 1 && UndoPosition == UndoNewest) KeepModelAfterNewest();
  int16_t slot = int16_t(UndoPosition - 1);
  while (slot >= 1 && !RestoringChanges(slot)) --slot;
  if (slot < 1) {
    // Past the oldest snapshot: the history stays, to step forward again.
    platform::MsgBox("これ以上戻れません");
  } else {
    UndoPosition = slot;
    RestoreUndoSnapshot(slot);
  }
  RedrawFourViews();
}

namespace {

void StartElementEdit(int16_t mode, const char* status, bool snapshot) {
  ShowStatus(status);
  EditMode = mode;
  PrepareElementEditBoxes(SelectedRow);
  if (snapshot) PushUndoSnapshot(SelectedRow);
}

}  // namespace

void PrepareElementEditBoxes(double row) {
  const int32_t r = ToIndex(row);
  if (IsTableRow(r)) {
    CurrentPointCount = PointCountOf(r);
    SetRowOffsetOf(r);
    const int32_t n = PointSlotsOf(r);
    Point3 lo = PointTable(r, 1), hi = lo;
    for (int32_t i = 2; i <= n; ++i) {
      const Point3& p = PointTable(r, i);
      lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
      hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
    }
    SetAndDrawEditBoxes(lo, hi);
  }
  EditModeStep = 1;
}

void StartElementMove() { StartElementEdit(ModeMoveElement, "選択された要素（連続線、ポリゴン）の移動を行う", true); }
void StartElementScale() {
  StartElementEdit(ModeScaleElement, "選択された要素（連続線、ポリゴン）の拡大縮小を行う", true);
}
void StartElementRotate() {
  StartElementEdit(ModeRotateElement, "選択された要素（連続線、ポリゴン）の回転を行う", true);
}
void StartElementCopy() { StartElementEdit(ModeCopyElement, "選択された要素（連続線、ポリゴン）の複写を行う", false); }

}  // namespace selkirn
