// The numbers the user types, read by one rule: full-width digits, signs,
// point and blanks as their plain forms (platform::FoldWidth), then the
// window's own reading; and nothing goes into the model that it cannot
// hold, so every model the program saves opens again.
//
// Two readings: the numeric dialogs and the main window's offset boxes
// want one whole number in every box; the windows that read a box's
// leading number (Val) keep doing so. Either way every box is read before
// anything changes, so that one box refused refuses the whole command.
// And the other way: a point shown in three boxes.
#pragma once
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/point3.h"
#include "model/messages.h"
#include "platform/controls.h"

namespace selkirn {

inline constexpr const char* kNotANumber = "数値でない欄があるので中止";

// The bound of a typed coordinate, offset, angle or factor: below half a
// unit in the last place of the largest Single (about 1e31), so that adding
// a typed value to a coordinate never makes it infinite. Products can still
// leave the range: the commands that multiply check their results
// (FitsSingle) before they change a row.
inline constexpr double kTypedNumberLimit = 1e30;

// The leading number of a typed text as Val reads it, after FoldWidth. A
// number beyond the Double range gives infinity, never an error.
double TypedVal(std::string_view text);
// True when the typed text, after FoldWidth, is one number as a whole.
bool IsTypedNumber(std::string_view text);
// True when a typed value may go into the model: finite, below kTypedNumberLimit.
bool TypedNumberFits(double v);
// True when a computed value can be stored as a finite Single.
bool FitsSingle(double v);
bool FitsSingle(const Point3& p);

// The boxes' numbers in order; nothing, after the message `refusal`, when a
// box is empty or holds anything but one number, or after
// msg::kNumberOutOfRange when it holds a number that does not fit. Boxes
// are read in order: the first box refused says why.
std::optional<std::vector<double>> TypedNumbers(std::initializer_list<const platform::TextBox*> boxes,
                                                const char* refusal = kNotANumber);
// False, after msg::kNumberOutOfRange, when a box holds one number (as a
// whole) that does not fit; a box with no number passes, for the windows
// that keep what such a box would set.
bool TypedNumbersFit(std::initializer_list<const platform::TextBox*> boxes);
// The boxes' leading numbers (TypedVal: no number is 0); nothing, after
// msg::kNumberOutOfRange, when one does not fit.
std::optional<std::vector<double>> TypedValues(std::span<const platform::TextBox* const> boxes);
std::optional<std::vector<double>> TypedValues(std::initializer_list<const platform::TextBox*> boxes);

// X, Y and Z of the point in the three boxes, as single-precision texts.
void ShowPointInBoxes(const Point3& p, platform::TextBox& x, platform::TextBox& y, platform::TextBox& z);

}  // namespace selkirn
