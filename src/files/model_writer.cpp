#include "files/model_writer.h"

#include "files/camera_block.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/row_block_writer.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace selkirn {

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
  const bool written = WriteWholeFile(path, [](int16_t f) {
    platform::WriteItems(f, {RowCount - 1, SolidCounter, CloneCount, HeaderSpareValue, DataVersion});
    const RowBlockOptions options{0, DataVersion >= kVersionAnimation};
    WriteRowBlocks(f, 2, ToIndex(RowCount), options);
    if (DataVersion == kVersionCamera || DataVersion == kVersionLight) WriteCameraBlock(f);
    if (DataVersion == kVersionLight)
      platform::WriteItems(f, {LightSettings(1), LightSettings(2), LightSettings(3)});
  });
  if (!written) {
    SolidCounter = oldSolidCounter;
    CurrentSolidColumns = oldSolidColumns;
  }
  return written;
}

}  // namespace selkirn
