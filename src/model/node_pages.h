// The node content pages: every stored value of one row, printed as four
// pages of labelled lines (42, 42, 42 and 23) into Form9.Picture1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace selkirn {

// Prints page 1..4 of the row (0..24000, rounded halves to even) from the
// picture's print position on; the callers clear the picture first. Any
// other page, or a row outside the table, prints nothing.
void PrintNodeContent(double row, double page);
// The lines PrintNodeContent prints, label and value each.
std::vector<std::string> NodeContentLines(double row, double page);

// A number as the pages print it: a leading blank when not negative (a
// minus sign otherwise), floats with up to 7 significant digits, and one
// trailing blank.
using platform::PrintedNumber;

}  // namespace selkirn
