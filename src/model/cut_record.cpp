#include "model/cut_record.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/selection_state.h"
#include "model/tables.h"
#include "platform/state_reset.h"

namespace selkirn {

namespace {

// The part of the model the history does not hold, as the cut found it.
struct CutFound {
  std::vector<TreeRecord> tree;  // entry t - 1 for tree record t
  int16_t treeRows = 0;
  SelectionState selection;
};

enum class RecordState { None, Recorded, Sealed };
RecordState g_state = RecordState::None;
CutFound g_found;
SELKIRN_STATE(g_state, g_found);

// Wiring made once at start-up, not program state.
CutChangesKeeper& Keeper() {
  static CutChangesKeeper keeper;
  return keeper;
}

}  // namespace

bool KeepCutChanges(CutChangesKeeper keeper) {
  Keeper() = std::move(keeper);
  return true;
}

void RecordModelBeforeCut() {
  DropCutRecord();
  g_found.treeRows = TreeRowCount;
  for (int32_t t = 1; t <= std::clamp<int32_t>(TreeRowCount, 0, kLastTreeRecord); ++t)
    g_found.tree.push_back(TreeList(t));
  g_found.selection = TakeSelection();
  g_state = RecordState::Recorded;
}

void SealCutRecord() {
  if (g_state != RecordState::Recorded || !Keeper().seal) return;
  Keeper().seal();
  g_state = RecordState::Sealed;
}

bool RestoreModelBeforeCut() {
  const bool back = g_state == RecordState::Sealed && Keeper().putBack();
  if (back) {
    g_state = RecordState::None;  // nothing left to drop
    TreeRowCount = g_found.treeRows;
    for (int32_t t = 1; t <= static_cast<int32_t>(g_found.tree.size()); ++t) TreeList(t) = g_found.tree[size_t(t - 1)];
    // The selection is given back whole, the cut rows it named named again;
    // the views, drawn afresh after a put-back, show the mark where it stood.
    GiveBackSelection(g_found.selection);
    MarkedRow = g_found.selection.markedRow;
  }
  DropCutRecord();
  return back;
}

void DropCutRecord() {
  if (g_state == RecordState::Sealed) Keeper().drop();
  g_state = RecordState::None;
  g_found = CutFound{};
}

}  // namespace selkirn
