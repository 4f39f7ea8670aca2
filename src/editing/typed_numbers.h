// The typed values of the numeric dialogs and of the main window's offset
// boxes: every box is read before anything changes, so that one box that
// holds no number refuses the whole command. And the other way: a point
// shown in three boxes.
#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "geometry/point3.h"
#include "platform/controls.h"

namespace selkirn {

inline constexpr const char* kNotANumber = "数値でない欄があるので中止";

// The boxes' numbers in order; nothing, after the message kNotANumber,
// when a box is empty, holds anything but one number, or a number too
// large for a coordinate (1e30 or more).
std::optional<std::vector<double>> TypedNumbers(std::initializer_list<const platform::TextBox*> boxes);

// X, Y and Z of the point in the three boxes, as single-precision texts.
void ShowPointInBoxes(const Point3& p, platform::TextBox& x, platform::TextBox& y, platform::TextBox& z);

}  // namespace selkirn
