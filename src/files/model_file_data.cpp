/*
 * Gives the file-only values their single storage; the + 1 admits index 5300 itself.
 */
#include "files/model_file_data.h"

#include "platform/state_reset.h"

namespace selkirn {

platform::Table<SolidRecord, kLastSecondSolid + 1> SecondSolidTable;
float HeaderSpareValue = 0;
SELKIRN_STATE(SecondSolidTable, HeaderSpareValue);

}  // namespace selkirn
