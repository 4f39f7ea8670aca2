// What the cut of 連続移動 changed, so that putting the cut back gives the
// model back as it stood, byte for byte.
//
// The cut does more than take rows out: it lowers its container's count,
// moves every later row up, and a member cut out of a Bezier solid has the
// solid made again from the members left (a new number and net). Putting
// the rows back one by one cannot undo the last of these, so the cut
// records the model before it (RecordModelBeforeCut, as the copy begins)
// and, once the whole cut has run, keeps only what it changed, before and
// after (SealCutRecord), with the selection as the cut found it
// (model/selection_state.h). RestoreModelBeforeCut writes the before side back
// while the model still holds the after side of every change; once any of
// it was changed since (or the record was never sealed) it changes nothing
// and the caller puts the rows back itself. Written back, the selection is
// given back with the rows: the cut rows it named are named again.
#pragma once

namespace selkirn {

void RecordModelBeforeCut();
void SealCutRecord();
// True when the model is as before the cut again; the record is gone then.
bool RestoreModelBeforeCut();
void DropCutRecord();

}  // namespace selkirn
