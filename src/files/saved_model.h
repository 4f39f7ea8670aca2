// Whether the model differs from the one last opened or saved.
//
// The model as it was last opened or saved (or as a new document starts)
// is kept as the digest of what the model writer would write for it; the
// model differs when the writer would now write something else. So no
// edit needs to mark the model as changed.
#pragma once
#include <cstdint>

namespace selkirn {

// The model as it stands is the one opened, saved or started.
void NoteModelSaved();
// The same with the digest the save made as it wrote.
void NoteModelSaved(uint64_t digest);
// The model's file now holds something else (another kind of file was
// saved over it): the model counts as changed until it is saved again.
void NoteModelFileReplaced();
// True when the model writer would now write other bytes than at the last
// note, or when nothing was noted yet.
bool ModelChangedSinceSaved();

}  // namespace selkirn
