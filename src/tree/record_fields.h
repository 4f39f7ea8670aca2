// The fields of one row as the record editor's boxes show them.
//
// Page 1 holds the row record up to the animation values, page 2 the rest
// of the record and the point slots 0 to 13. Each box is bound to one
// stored value; OK checks every box of a page against the value's range
// (and the level against the tree it hangs in) before it writes any, so
// that a refused page changes nothing.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/text.h"

namespace selkirn {

// The value behind one box and the range its number must lie in.
struct RecordBox {
  std::variant<platform::FixedString<12>*, platform::FixedString<2>*, platform::FixedString<60>*, int16_t*, float*>
      target;
  double min, max;      // the number, rounded for 16-bit fields, must lie in [min, max]
  const char* refusal;  // shown when it does not
  // Past the range, whether the model takes the number where the box
  // writes it (none: every number in range), and what is shown when not.
  std::function<bool(double)> fits{};
  const char* misfit = nullptr;
};

inline constexpr int kRecordBoxes = 45;
using RecordPage = std::array<RecordBox, kRecordBoxes>;

// The boxes of page 1 and page 2 for a row of the table.
RecordPage RecordPage1(int32_t row);
RecordPage RecordPage2(int32_t row);
// The labels beside the boxes, in box order.
extern const std::array<const char*, kRecordBoxes> kRecordPage1Labels;
extern const std::array<const char*, kRecordBoxes> kRecordPage2Labels;

// A box's text from its value: texts whole, trailing blanks included;
// numbers as plain decimal, singles to seven significant digits.
std::string RecordBoxText(const RecordBox& box);
// Checks box texts 1..45 against their boxes; shows the first refusal and
// returns false, else writes them all in box order.
bool WriteRecordPage(const RecordPage& page, const std::array<std::string, kRecordBoxes>& texts);

}  // namespace selkirn
