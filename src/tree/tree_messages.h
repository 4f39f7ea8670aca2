// The texts of the tree window's own message boxes.
#pragma once

namespace selkirn::msg {

inline constexpr const char* kCannotCopyOntoClone = "このノードには複写できません。";

}  // namespace selkirn::msg
