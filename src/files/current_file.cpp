#include "files/current_file.h"

#include "platform/state_reset.h"

namespace selkirn {

std::string CurrentFileName;
std::string CurrentFilePath;
SELKIRN_STATE(CurrentFileName, CurrentFilePath);

void SetCurrentFile(const std::string& name, const std::string& path) {
  CurrentFileName = name;
  CurrentFilePath = path;
}

void ClearCurrentFile() { SetCurrentFile("", ""); }

}  // namespace selkirn
