#include "creation/creation_commands.h"

namespace selkirn {

void WireCreationCommands() {}

}  // namespace selkirn
