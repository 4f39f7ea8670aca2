#include "files/current_file.h"

namespace selkirn {

std::string CurrentFileName;

}  // namespace selkirn
