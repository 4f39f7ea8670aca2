// The undo history of single rows, and the set-up of the element edits
// (move, scale, rotate, copy) that the main window and the element palette
// share.
//
// Up to UndoLimit (20) snapshots in slots 1..20; slot 0 is written only by a
// retake on an empty history. A snapshot holds the row's header and points
// (relative to its Position) and, when CurrentRow is a Bezier solid, the
// control-grid row of the saved member. UndoNewest, UndoLimit, UndoPosition
// are in model/state.h. A new document empties the history.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

inline constexpr int kLastUndoSlot = 20;
inline constexpr int kLastUndoPoint = 100;
inline constexpr int kLastUndoControlPoint = 600;
inline constexpr int kUndoInfoFields = 11;

// Fields of UndoRowInfo by number.
inline constexpr int UndoBezierFlag = 0;   // 1 when the slot holds control points
inline constexpr int UndoRow = 1;          // the row saved
inline constexpr int UndoEditMode = 2;     // the edit mode that pushed the slot (not read back)
inline constexpr int UndoCurrentRow = 3;   // CurrentRow at the push (not read back; a retake keeps it)
inline constexpr int UndoSolidNumber = 4;  // Bezier slot: the solid of CurrentRow
inline constexpr int UndoControlRow = 5;   // Bezier slot: the control row 3m - 2 within the solid
inline constexpr int UndoColumns = 6;      // Bezier slot: the solid's column count

extern platform::Table2<int16_t, kLastUndoSlot + 1, kUndoInfoFields> UndoRowInfo;
extern platform::Table2<Point3, kLastUndoSlot + 1, kLastUndoPoint + 1> UndoPoints;
extern platform::Table2<Point3, kLastUndoSlot + 1, kLastUndoControlPoint + 1> UndoControlPoints;

// Appends a snapshot of the row after the newest one (the oldest is dropped
// when all 20 slots are taken); UndoPosition := UndoNewest. A row outside
// the table, or a control row outside the control grid, saves what lies
// inside (the header only, or no control points).
void PushUndoSnapshot(double row);
// Writes the snapshot of the row into the newest slot instead (field 3
// keeps its value); UndoPosition := UndoNewest.
void RetakeUndoSnapshot(double row);

// Writes the slot's header and points back into the row it recorded and,
// for a Bezier slot, its control points into the grid row they came from.
// The row record (position, bounds) and the selection stay. A slot whose
// row is outside 2..RowCount, or whose control row lies outside its
// solid's net, restores nothing.
void RestoreUndoSnapshot(int16_t slot);
// Empties the history (a new document, an opened model).
void ClearUndoHistory();
// "Undo" (Command41): the next slot towards the newest, restored; with none
// left "これ以上進めません！". "Redo" (Command42): the next slot back,
// restored; from the newest slot it first keeps the model's state of that
// slot's row in a slot after it, when the row has changed since; with none
// left before it "これ以上戻れません", the history kept. Either step passes
// over every slot whose restore would leave the model as it is, so that
// each press shows one edit undone or redone. Both redraw the four views.
void StepUndoForward();
void StepUndoBack();

// True in the edit modes (6 to 9) whose every press in a view writes the
// newest snapshot again.
bool PressesRetakeSnapshot(int16_t mode);
// A typed change of one row (the line fix windows, the edge split and
// join, the memory transfers): the row is recorded before it, as
// the mouse edits record theirs, and while an edit mode is armed whose next
// press would write the newest snapshot again, after it too, so that the
// state from before the change stays in the history. The steps pass over
// the second snapshot as one with the first.
void PushSnapshotAfterTypedChange(double row);
template <typename Change>
void RecordTypedChange(double row, Change change) {
  PushUndoSnapshot(row);
  change();
  PushSnapshotAfterTypedChange(row);
}

// The element edit set-up of the row: CurrentPointCount, RowOffset*, the
// view centres and cross positions; the rubber boxes of the front, top and
// side views from the row's point extents, drawn in cyan with the XOR pen;
// EditModeStep := 1.
void PrepareElementEditBoxes(double row);

// The element edit commands "移動" (mode 8), "拡大" (9), "回転" (7) and
// "複写" (10) on SelectedRow: status text, mode, the edit boxes, and for all
// but the copy a snapshot.
void StartElementMove();
void StartElementScale();
void StartElementRotate();
void StartElementCopy();

}  // namespace selkirn
