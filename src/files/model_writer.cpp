/*
 * Turns the model tables into the lines of a model file and passes them to a sink. A save and a
 * digest run the same body routine, so the digest covers the lines a save would write. Both note
 * SolidCounter and CurrentSolidColumns before making lines: the digest puts them back afterwards,
 * the save only when the write fails.
 */
#include "files/model_writer.h"

#include "files/camera_block.h"
#include "files/file_digest.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/row_block_writer.h"
#include "files/saved_model.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace selkirn {

namespace {

using platform::ItemLines;

void AddHeader(ItemLines& out) {
  // With RowCount 5 the first item is 4, for rows 2 to 5. The solid counter is worked out ahead,
  // as this line goes to the file before the row blocks.
  out.Add({RowCount - 1, SolidCounterAfterRows(2, ToIndex(RowCount)), CloneCount, HeaderSpareValue, DataVersion});
}

// The lines after the header, in the file's order.
void MakeBody(const LineSink& sink) {
  const RowBlockOptions options{0, DataVersion >= kVersionAnimation};
  MakeRowBlocks(2, ToIndex(RowCount), options, sink);
  ItemLines tail;
  if (DataVersion == kVersionCamera || DataVersion == kVersionLight) AddCameraBlock(tail);
  if (DataVersion == kVersionLight) tail.Add({LightSettings(1), LightSettings(2), LightSettings(3)});
  sink(tail);
}

// The header enters the digest last although it stands first in the file. Both callers add the
// body first, so their values can be compared; changing the order in one alone would break that.
uint64_t WithHeader(FileDigest digest) {
  ItemLines header;
  AddHeader(header);
  digest.Add(header.Bytes());
  return digest.Value();
}

}  // namespace

bool SaveModelFile(const std::string& path) {
  if (RowCount < 1) {
    platform::MsgBox(msg::kNothingToSave, platform::vbOKOnly);
    return false;
  }
  if (DataVersion > kVersionLight) {
    platform::MsgBox(msg::kVersionNotSaved, platform::vbOKOnly);
    return false;
  }
  // A failed save leaves the current solid as it was.
  const float oldSolidCounter = SolidCounter;
  const float oldSolidColumns = CurrentSolidColumns;
  FileDigest digest;
  const bool written = WriteWholeFile(path, [&digest](int16_t f) {
    ItemLines header;
    AddHeader(header);
    platform::WriteLines(f, header);
    MakeBody([f, &digest](const ItemLines& lines) {
      platform::WriteLines(f, lines);
      digest.Add(lines.Bytes());
    });
  });
  if (!written) {
    SolidCounter = oldSolidCounter;
    CurrentSolidColumns = oldSolidColumns;
    return false;
  }
  NoteModelSaved(WithHeader(digest));
  return true;
}

std::optional<uint64_t> ModelFileDigest() {
  const float oldSolidCounter = SolidCounter;
  const float oldSolidColumns = CurrentSolidColumns;
  std::optional<uint64_t> value;
  try {
    FileDigest digest;
    MakeBody([&digest](const ItemLines& lines) { digest.Add(lines.Bytes()); });
    value = WithHeader(digest);
  } catch (const platform::RuntimeError&) {
  }
  SolidCounter = oldSolidCounter;
  CurrentSolidColumns = oldSolidColumns;
  return value;
}

}  // namespace selkirn
