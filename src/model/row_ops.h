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

namespace selkirn {

// Moves rows s..RowCountVar to s+n.., opening a gap of n rows that keeps
// copies of the moved rows; RowCount and RowCountVar grow by n. The tree
// list is the caller's. Returns false (with a message) when the rows would
// pass row 24000.
bool ShiftElementRows(double s, double n);
// Adds an empty group node after CurrentNode's subtree, as its last child
// (PastePlacement 1) or its next sibling (2). The caller refreshes the tree.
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

// Keeps a row number held elsewhere on its row: it moves with the row when
// a shift or a delete moves the row, and becomes 0 when the row is removed.
// Registered once, at start-up; returns true.
bool FollowRowMoves(int32_t& row);

// ---- row moves shared by the clipboard and the pastes ----
// Row dst := row src: the record and slots 0..PointCount of src.
void MoveRow(int32_t src, int32_t dst);
// True when n more rows fit after RowCount (and in the tree list); shows
// the refusal otherwise.
bool RowsFit(int32_t n);

}  // namespace selkirn
