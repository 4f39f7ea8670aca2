#include "files/current_file.h"

#include "platform/state_reset.h"

namespace selkirn {

std::string CurrentFileName;
SELKIRN_STATE(CurrentFileName);

}  // namespace selkirn
