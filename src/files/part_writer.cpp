/*
 * Writes one node's subtree as a file of its own: the subtree is counted, its row range checked,
 * then header and row blocks go out in one write. SolidCounter and CurrentSolidColumns are put
 * back only when that write fails.
 */
#include "files/part_writer.h"

#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/row_block_writer.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace selkirn {

bool SavePartFile(const std::string& path, int32_t node) {
  if (RowCount < 1) {
    platform::MsgBox(msg::kNothingToSave, platform::vbOKOnly);
    return false;
  }
  const int16_t count = IsModelRow(node) ? CountSubtreeOfRow(node) : int16_t(0);  // sets SubtreeCount
  // Node 5 with count 3 ends at row 7, so a RowCount of 6 refuses it. The 0 given for a node that
  // is no model row is refused here too.
  if (count < 1 || node + count - 1 > ToIndex(RowCount)) {
    platform::MsgBox(msg::kBadPartNode, platform::vbOKOnly);
    return false;
  }
  // The node is written at level 2, its rows under it as they hang.
  const RowBlockOptions options{static_cast<int16_t>(TreeLevelOfRow(node) - 2), false};
  const float oldSolidCounter = SolidCounter;
  const float oldSolidColumns = CurrentSolidColumns;
  const int32_t last = node + count - 1;
  const bool written = WriteWholeFile(path, [&](int16_t f) {
    platform::WriteItems(f, {count, SolidCounterAfterRows(node, last), 0.0f, HeaderSpareValue, DataVersion});
    WriteRowBlocks(f, node, last, options);
  });
  if (!written) {
    SolidCounter = oldSolidCounter;
    CurrentSolidColumns = oldSolidColumns;
  }
  return written;
}

}  // namespace selkirn
