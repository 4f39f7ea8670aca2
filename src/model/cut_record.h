// What the cut of 連続移動 changed, so that putting the cut back gives the
// model back as it stood, byte for byte, with the selection.
//
// The cut does more than take rows out: it lowers its container's count,
// moves every later row up, and a member cut out of a Bezier solid has the
// solid made again from the members left (a new number and net). Putting
// the rows back one by one cannot undo the last of these. The undo history
// holds the model as the cut found it anyway (the cut's step stays open
// until its paste), so it keeps the cut's record: once the whole cut has
// run (SealCutRecord) it takes what the cut changed, before and after, out
// of the open step, and RestoreModelBeforeCut writes the before side back
// while nothing was changed since. Beside it the record keeps what the
// history does not: the tree records and the selection as the cut found
// them (RecordModelBeforeCut, as the copy begins), given back with the
// rows. Once anything was changed since (or the record was never sealed)
// RestoreModelBeforeCut changes nothing and the caller puts the rows back
// itself; a cut that lands or is given up leaves its changes to the step.
#pragma once
#include <functional>

namespace selkirn {

void RecordModelBeforeCut();
void SealCutRecord();
// True when the model is as before the cut again; the record is gone then.
bool RestoreModelBeforeCut();
void DropCutRecord();

// Who keeps what the cut changed (the undo history registers at start-up;
// without it a put-back gives the rows back one by one).
struct CutChangesKeeper {
  std::function<void()> seal;     // the cut has run: take what it changed
  std::function<bool()> putBack;  // its before side written back, unless changed since
  std::function<void()> drop;     // its changes are the open step's again
};
bool KeepCutChanges(CutChangesKeeper keeper);

}  // namespace selkirn
