/*
 * Hands out runs of control-grid rows from a plan: the last used row, plus a bit for each row
 * found free below it. A check and the later take run the same search, the check on a copy of the
 * plan and the take on the session's plan or a fresh one. While a session is open its one plan
 * stands in for the model's state, and the command's own nets advance it as they are stored.
 */
#include "model/grid_rows.h"

#include <algorithm>

#include "model/messages.h"

namespace selkirn {

namespace {

GridRowPlanner* g_session = nullptr;  // the planner of the command's session, if one is open

// Sets the rows a solid record names (first to last, or its row count from
// the first) to `free`, within the grid.
void MarkRecordRows(std::bitset<kLastGridRow + 1>& bits, const SolidRecord& solid, bool free) {
  // A record with first 10, last 12 and 5 rows covers 10 to 14, the longer of its two accounts. An
  // all-zero record gives first 1 and last 0, so nothing is marked.
  const int32_t first = std::max(ToIndex(solid.FirstGridRow), 1);
  const int32_t last = std::min(std::max(ToIndex(solid.LastGridRow), first + ToIndex(solid.Rows) - 1), kLastGridRow);
  for (int32_t g = first; g <= last; ++g) bits[static_cast<size_t>(g)] = free;
}

}  // namespace

GridRowPlanner::GridRowPlanner(int32_t lastUsed, bool reuse, int32_t making)
    : lastUsed_(std::max(lastUsed, 0)), reuse_(reuse), making_(making) {}

GridRowPlanner GridRowPlanner::OfModel(int32_t making) { return {ToIndex(LastUsedGridRow), true, making}; }

GridRowPlanner GridRowPlanner::Empty() { return {0, false, 0}; }

void GridRowPlanner::FindFreeRows() {
  if (found_ || !reuse_) return;
  found_ = true;
  const int32_t solids = std::clamp(ToIndex(SolidCounterCopy), 0, kLastSolid);
  // Freeing must come before holding: a row named by both a gone solid and a living one has to end
  // up held. Rows that no record names stay not free.
  for (int32_t s = 1; s <= solids; ++s) MarkRecordRows(free_, SolidTable(s), true);
  const auto hold = [this](float number) {
    const int32_t s = ToIndex(number);
    if (s >= 1 && s <= kLastSolid && s != making_) MarkRecordRows(free_, SolidTable(s), false);
  };
  const int32_t rows = std::clamp(ToIndex(RowCount), 0, kLastRow);
  for (int32_t r = 1; r <= rows; ++r) hold(SolidNumberOf(r));
  if (ClipHeldKind != ClipboardKind::Empty && !ClipHeldFromEarlierModel) {
    const int32_t held = std::clamp<int32_t>(ClipHeldCount, 0, kLastClipPointRow);
    for (int32_t k = 1; k <= held; ++k)
      if (ClipHoldsRowsOf(ToIndex(ClipHeldSolidNumber(k)))) hold(ClipHeldSolidNumber(k));
  }
}

bool ClipHoldsRowsOf(int32_t s) {
  if (ClipHeldKind == ClipboardKind::Empty || ClipHeldFromEarlierModel || s < 1) return false;
  if (ClipHeldKind == ClipboardKind::PendingCut) return true;
  const int32_t held = std::clamp<int32_t>(ClipHeldCount, 0, kLastClipPointRow);
  bool names = false;
  for (int32_t k = 1; k <= held; ++k) {
    if (ToIndex(ClipHeldSolidNumber(k)) != s) continue;
    names = true;
    const int32_t slot = ToIndex(ClipHeldCloneSlot(k));
    // One usable slot is enough to let the rows go, even if other held rows naming s have none.
    if (slot >= 1 && slot <= ToIndex(CloneSlotCounter)) return false;
  }
  return names;
}

ModelGridRows::ModelGridRows() {
  std::vector<char> named(kLastSolid + 1, 0);
  const int32_t rows = std::clamp(ToIndex(RowCount), 0, kLastRow);
  for (int32_t r = 1; r <= rows; ++r) {
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s >= 1 && s <= kLastSolid && !named[static_cast<size_t>(s)]) {
      named[static_cast<size_t>(s)] = 1;
      MarkRecordRows(held_, SolidTable(s), true);
    }
  }
}

bool ModelGridRows::Hold(const SolidRecord& solid) const {
  std::bitset<kLastGridRow + 1> rows;
  MarkRecordRows(rows, solid, true);
  return (rows & held_).any();
}

int32_t GridRowPlanner::Take(int32_t rows) {
  if (rows <= 0) return lastUsed_ + 1;
  if (lastUsed_ + rows <= kLastGridRow) {
    const int32_t first = lastUsed_ + 1;
    lastUsed_ += rows;
    return first;
  }
  if (!reuse_) return 0;
  FindFreeRows();
  int32_t run = 0;
  // The tail past lastUsed_ counts as free, so a run can cross into it: with 8000 rows, lastUsed_
  // at 7995 and rows 7991 to 7995 freed, a net of 10 gets 7991 and lastUsed_ becomes 8000.
  for (int32_t g = 1; g <= kLastGridRow; ++g) {
    run = IsFree(g) ? run + 1 : 0;
    if (run < rows) continue;
    const int32_t first = g - rows + 1;
    for (int32_t t = first; t <= g; ++t) free_[static_cast<size_t>(t)] = false;
    lastUsed_ = std::max(lastUsed_, g);
    return first;
  }
  return 0;
}

GridRowSession::GridRowSession() : planner_(GridRowPlanner::OfModel()), outermost_(g_session == nullptr) {
  if (!outermost_) return;
  // Found now: later the command's own rows, half written, would count.
  planner_.FindFreeRows();
  g_session = &planner_;
}

GridRowSession::~GridRowSession() {
  if (outermost_) g_session = nullptr;
}

namespace {

// Returned by value, so trying a net out leaves the session's plan as it was. With a session open,
// `making` is ignored.
GridRowPlanner CurrentPlanner(int32_t making = 0) { return g_session ? *g_session : GridRowPlanner::OfModel(making); }

}  // namespace

bool GridRowsFit(const std::vector<int32_t>& nets) {
  GridRowPlanner plan = CurrentPlanner();
  return std::all_of(nets.begin(), nets.end(), [&plan](int32_t rows) { return plan.Take(rows) != 0; });
}

bool GridHasRoomFor(const std::vector<int32_t>& nets) { return GridRowsFit(nets) || Refuse(msg::kGridFull); }

bool GridHasRoomFor(int32_t rows) { return GridHasRoomFor(std::vector<int32_t>{rows}); }

int32_t NextGridRowsFor(int32_t rows, float s) { return CurrentPlanner(ToIndex(s)).Take(rows); }

int32_t TakeGridRows(int32_t rows, float s) {
  GridRowPlanner own = GridRowPlanner::OfModel(ToIndex(s));
  // A reference here, unlike CurrentPlanner's copy, so that the session remembers the rows taken
  // when the next net comes.
  GridRowPlanner& plan = g_session ? *g_session : own;
  const int32_t first = plan.Take(rows);
  if (first == 0) return 0;
  NewLastGridRow = static_cast<float>(first - 1) + static_cast<float>(std::max(rows, 0));
  // A net put into a gap, say rows 41 to 45 with 7995 in use, must not lower the mark.
  LastUsedGridRow = std::max(LastUsedGridRow, NewLastGridRow);
  return first;
}

}  // namespace selkirn
