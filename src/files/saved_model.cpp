/*
 * Keeps one optional digest that the notes set or clear, and compares it with a freshly made one
 * on demand; where either is missing, the model counts as changed.
 */
#include "files/saved_model.h"

#include <optional>

#include "files/model_writer.h"
#include "platform/state_reset.h"

namespace selkirn {

namespace {
std::optional<uint64_t> SavedModelDigest;
SELKIRN_STATE(SavedModelDigest);
}  // namespace

void NoteModelSaved() { SavedModelDigest = ModelFileDigest(); }
void NoteModelSaved(uint64_t digest) { SavedModelDigest = digest; }

void NoteModelFileReplaced() { SavedModelDigest.reset(); }

bool ModelChangedSinceSaved() {
  if (!SavedModelDigest) return true;
  const std::optional<uint64_t> now = ModelFileDigest();
  return !now || *now != *SavedModelDigest;
}

}  // namespace selkirn
