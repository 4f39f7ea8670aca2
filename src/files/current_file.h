// The name of the model file in use ("" for a new document).
//
// Set by the open/save dispatch only after a load or save of a model has
// succeeded, and emptied by File > 新規作成 and 開く; File > 上書保存
// writes to it.
#pragma once
#include <string>

namespace selkirn {

extern std::string CurrentFileName;

}  // namespace selkirn
