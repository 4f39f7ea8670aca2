// Opening and closing gaps in the rows: shift, insert and delete.
//
// Rows stand in tree order (a node followed by its subtree), so adding a row
// inside the model opens a gap and deleting a subtree closes one. A row move
// carries the whole record, the animation group included, and the point
// slots 0..PointCount of the source; higher slots of the target keep their
// values. The clone links move with their masters' rows (a removed master's
// link goes). An operation that would pass a table bound is refused, with a
// message, before it changes anything.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace selkirn {

// Moves rows s..RowCountVar to s+n.., opening a gap of n rows that keeps
// copies of the moved rows; RowCount and RowCountVar grow by n. The tree
// list is the caller's. Returns false (with a message) when the rows would
// pass row 24000.
bool ShiftElementRows(double s, double n);
// Adds an empty group node after CurrentNode's subtree, as its last child
// (PastePlacement 1) or its next sibling (2); refused among a solid's
// rings (after or under a ring, under a solid). The caller refreshes the
// tree.
bool InsertEmptyNode();
// Writes an empty group node "Node" into row r from tree record r's level
// and index; every other field of the row is cleared.
void InitGroupNodeRow(double r);
// Removes CurrentNode and the ClipRowCount rows of its subtree (collected
// by the caller) by moving every later row back. The root is refused.
bool DeleteSelectedRows();
// Removes the n model rows first.. and their tree records by moving every
// later row back; the caller checks the range and refreshes the tree.
void RemoveRows(int32_t first, int32_t n);

// ---- the values that name rows ----
// Every value of the program's state that names a row (or a point of a
// row) is registered here once, at start-up, and follows the row moves: a
// moved row carries its references, a removed row leaves them 0 (none).
// A step back or forward follows the moves its command made, back or
// again, and then gives the selection back as its command found or left
// it (model/selection_state.h); a new document or an opened model forgets
// them all. The values, and who registers them:
//   model (row_ops.cpp):
//     CurrentNode          the tree's selected node, target of node commands
//     SelectedRow, SelectedPoint (現在選行, 現在選点) and CurrentRow, the
//                          solid the picked row belongs to; while the control
//                          lines are editable SelectedRow names a control
//                          row of CurrentRow's net, and goes with the solid
//     LastClickedNode      the row of the last tree click
//     SubtreeStartRow      the row whose subtree the red walk shows
//     ClipSourceRow        the row an armed tree click copied or cut
//     ClipCutRow           where a pending cut goes back (a place: when the
//                          row standing there goes, the place stays)
//     ClipCutLoweredRow    the container whose child count the cut lowered
//   model (selection_state.cpp): MarkedRow, the row the red mark stands on
//   creation (line_creation.cpp): the row of the line being drawn
//   editing (point_memory.cpp): CopySourceRow, CopySourcePoint
// Not registered, as they name no row beyond one command: counts (the
// clipboard's, SubtreeCount), the drawing walks' ranges (PerspRangeFirst
// and Last) and the undo history, whose steps hold rows as they stood
// before and after each command.

// Rows [gone, first) removed and rows from `first` on moved by `by`.
struct RowMove {
  int32_t gone = 0, first = 0, by = 0;
};
// The number `row` has after the move: 0 when it was removed, or was 0.
int32_t RowAfterMove(int32_t row, const RowMove& move);

// How a registered value names rows.
enum class RowReference : int8_t {
  Row,    // a row, 0 none: a removed row leaves 0
  Place,  // a place before a row, 0 none: removing the rows there keeps it
};

// One registered value: how to read it, follow a move and forget it.
struct FollowedRow {
  const char* name = "";
  RowReference kind = RowReference::Row;
  // The row it names now, 0 none; -1 while it names no row of the model
  // (a control row of a net).
  std::function<int32_t()> row;
  std::function<void(const RowMove&)> follow;
  std::function<void()> forget;
};

// Registers a value; returns true (for a registration at namespace scope).
bool FollowRowMoves(FollowedRow value);
// A plain row number, 0 none.
bool FollowRowMoves(const char* name, int32_t& row, RowReference kind = RowReference::Row);
bool FollowRowMoves(const char* name, float& row, RowReference kind = RowReference::Row);
// A row and a point of it: the point goes with the row, and to 0 with it.
bool FollowRowMoves(const char* name, double& row, double& point);

// Every registered value, for the checks of the model's ties.
const std::vector<FollowedRow>& FollowedRows();
// Tells `watch` of every row move (the undo history keeps a command's
// moves with its step); returns true.
bool WatchRowMoves(std::function<void(const RowMove&)> watch);
// A step forward makes the moves of its command again, a step back undoes
// them, last first: the registered values follow them (the clone links are
// the step's own). A row a move removed comes back named by none.
void FollowStepMoves(const std::vector<RowMove>& moves, bool forward);
// After a step: what names a row past the model names none, a place past
// the model's end the end.
void DropRowsPastModel();
// A new or opened document: no value names a row.
void ForgetFollowedRows();

// ---- row moves shared by the clipboard and the pastes ----
// Row dst := row src: the record and slots 0..PointCount of src.
void MoveRow(int32_t src, int32_t dst);
// True when n more rows fit after RowCount (and in the tree list); shows
// the refusal otherwise.
bool RowsFit(int32_t n);

}  // namespace selkirn
