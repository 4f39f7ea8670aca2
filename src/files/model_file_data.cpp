#include "files/model_file_data.h"

namespace selkirn {

platform::Table<SolidRecord, kLastSecondSolid + 1> SecondSolidTable;
float HeaderSpareValue = 0;

}  // namespace selkirn
