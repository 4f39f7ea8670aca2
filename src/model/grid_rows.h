// Where new control nets go in ControlGrid.
//
// A new net goes after LastUsedGridRow while the grid has room there. When
// it has not, the net takes the first run of free rows that holds it. Free
// are the rows past LastUsedGridRow and the rows of solids gone from the
// model (deleted, cut, released, dissolved): rows that a record of solids
// 1..SolidCounterCopy names and that no longer belong to anything, i.e.
//   - no row of the model names a solid whose record names them (any row's
//     solid number counts, not only a solid head's), and
//   - no solid the clipboard holds for its paste names them: a pending cut
//     (a refused paste puts it back as it stood), and a held solid whose
//     net the copy could not save (its paste has no other net to give it).
//     A deleted solid whose net waits saved in the clone buffer holds no
//     rows: a new net may take them, and its paste then gives it a net of
//     its own (model/paste.h).
// The undo history keeps the values a step changed in the control rows, not
// the rows, so a step back still gives a deleted solid its net back after
// its rows went to another one.
//
// The makers check the room first and take the rows when they store the
// net, so a refusal changes nothing. A command that makes several nets
// opens a GridRowSession around its check and its nets: both then see the
// grid as it stood when the command began, with the rows its own nets took,
// so the nets go where the check placed them.
#pragma once
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/tables.h"

namespace selkirn {

// Free rows of the grid and the places new nets take there.
class GridRowPlanner {
 public:
  // The grid as the model and the clipboard hold it now. The record of
  // solid `making` does not hold its rows: its net is about to be written.
  static GridRowPlanner OfModel(int32_t making = 0);
  // An empty grid: the one a file read into a new document starts from.
  static GridRowPlanner Empty();

  // The first row of a new net of `rows` rows, taken: after the last row
  // in use when it fits there, else the first free run that holds it; 0
  // when none does. A net of no rows takes nothing and names the row after
  // the last in use.
  int32_t Take(int32_t rows);
  // The free rows are found now rather than at the first Take that needs them.
  void FindFreeRows();

 private:
  GridRowPlanner(int32_t lastUsed, bool reuse, int32_t making);
  bool IsFree(int32_t row) const { return row > lastUsed_ || free_[static_cast<size_t>(row)]; }

  int32_t lastUsed_;
  bool reuse_;      // rows up to lastUsed_ may be free
  int32_t making_;  // the solid whose record holds nothing
  bool found_ = false;
  std::bitset<kLastGridRow + 1> free_;  // rows up to lastUsed_ found free
};

// Plans the nets of one command while it lives (the outermost one counts).
class GridRowSession {
 public:
  GridRowSession();
  ~GridRowSession();
  GridRowSession(const GridRowSession&) = delete;
  GridRowSession& operator=(const GridRowSession&) = delete;

 private:
  GridRowPlanner planner_;
  bool outermost_;
};

// Whether the clipboard holds the rows of solid s for its paste (above).
bool ClipHoldsRowsOf(int32_t s);

// The grid rows the records of the solids that the model's rows name hold.
class ModelGridRows {
 public:
  ModelGridRows();
  // Whether any row the record names is among them.
  bool Hold(const SolidRecord& solid) const;

 private:
  std::bitset<kLastGridRow + 1> held_;
};

// True when new nets of these sizes, made in this order, all fit.
bool GridRowsFit(const std::vector<int32_t>& nets);
// As GridRowsFit, with the message of a full grid when they do not.
bool GridHasRoomFor(const std::vector<int32_t>& nets);
bool GridHasRoomFor(int32_t rows);
// The first row a new net of `rows` rows for solid s would take now (0: it
// does not fit); nothing is taken.
int32_t NextGridRowsFor(int32_t rows, float s);
// Takes the rows of a new net of `rows` rows for solid s, whose record is
// about to name them: NewLastGridRow becomes the net's last row and
// LastUsedGridRow moves up to it. Returns the first row, 0 when the net
// does not fit (nothing changes then).
int32_t TakeGridRows(int32_t rows, float s);

}  // namespace selkirn
