#include "model/window_hooks.h"

namespace selkirn {

// Not part of the run's state: connected once at start-up, they stay when
// a test resets the program.
void (*RedrawViewsHook)() = nullptr;
void (*FillNodeTreeHook)(const std::string& rootText, const std::string& badLevelMessage) = nullptr;
platform::TreeNode* (*TreeNodeOfRowHook)(int32_t row) = nullptr;
void (*ShowSolidNumberHook)(SolidNumberBox box, float number) = nullptr;

}  // namespace selkirn
