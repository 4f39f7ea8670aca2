// The node content pages: every stored value of one row as four pages of
// labelled lines (42, 42, 42 and 23), which Form9 prints (help/form9.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace selkirn {

// The lines of page 1..4 of the row (0..24000, rounded halves to even),
// label and value each; none for any other page or a row outside the table.
std::vector<std::string> NodeContentLines(double row, double page);

// A number as the pages print it: a leading blank when not negative (a
// minus sign otherwise), floats with up to 7 significant digits, and one
// trailing blank.
using platform::PrintedNumber;

}  // namespace selkirn
