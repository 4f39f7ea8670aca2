/*
 * Turns the texts of input boxes into doubles and checks their range before a caller uses them.
 * Each text passes FoldWidth first, then the whole-number test or the leading-number reading, then
 * TypedNumberFits. The list readers stop at the first box refused and drop the values gathered so
 * far, so a caller gets all the numbers or none.
 */
#include "editing/typed_numbers.h"

#include <cfloat>
#include <cmath>

#include "model/messages.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace selkirn {

double TypedVal(std::string_view text) {
  const std::string plain = platform::FoldWidth(text);
  try {
    return platform::Val(plain);
  } catch (const platform::RuntimeError&) {
    // Val's overflow beyond the Double range: a number too large, refused
    // as such by the caller rather than shown as an overflow.
    return HUGE_VAL;
  }
}

bool IsTypedNumber(std::string_view text) { return platform::IsNumeric(platform::FoldWidth(text)); }

// The bound is exclusive: 1e30 is refused, -9e29 passes. Infinity, which TypedVal returns on
// overflow, and NaN fail isfinite.
bool TypedNumberFits(double v) { return std::isfinite(v) && std::fabs(v) < kTypedNumberLimit; }

// Here the bound is inclusive: FLT_MAX itself can be stored.
bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }
bool FitsSingle(const Point3& p) { return FitsSingle(p.X) && FitsSingle(p.Y) && FitsSingle(p.Z); }

std::optional<std::vector<double>> TypedNumbers(std::initializer_list<const platform::TextBox*> boxes,
                                                const char* refusal) {
  std::vector<double> values;
  for (const platform::TextBox* box : boxes) {
    const std::string& text = box->Text();
    // Tested before TypedVal, which would read "12abc" as 12 and let it through.
    if (!IsTypedNumber(text)) {
      Refuse(refusal);
      return std::nullopt;
    }
    // A number the model cannot hold is told as such, not as no number.
    const double v = TypedVal(text);
    if (!TypedNumberFits(v)) {
      Refuse(msg::kNumberOutOfRange);
      return std::nullopt;
    }
    values.push_back(v);
  }
  return values;
}

bool TypedNumbersFit(std::initializer_list<const platform::TextBox*> boxes) {
  // The whole-number test comes first, so "abc" is skipped while "1e31" is refused.
  for (const platform::TextBox* box : boxes)
    if (IsTypedNumber(box->Text()) && !TypedNumberFits(TypedVal(box->Text()))) return Refuse(msg::kNumberOutOfRange);
  return true;
}

std::optional<std::vector<double>> TypedValues(std::span<const platform::TextBox* const> boxes) {
  std::vector<double> values;
  for (const platform::TextBox* box : boxes) {
    const double v = TypedVal(box->Text());
    // Only the range can refuse a box here: "12abc" counts as 12.
    if (!TypedNumberFits(v)) {
      Refuse(msg::kNumberOutOfRange);
      return std::nullopt;
    }
    values.push_back(v);
  }
  return values;
}

std::optional<std::vector<double>> TypedValues(std::initializer_list<const platform::TextBox*> boxes) {
  // The span only views the list's array, which outlives this call; the result holds copies of the
  // numbers.
  return TypedValues(std::span<const platform::TextBox* const>(boxes.begin(), boxes.size()));
}

void ShowPointInBoxes(const Point3& p, platform::TextBox& x, platform::TextBox& y, platform::TextBox& z) {
  x.SetText(platform::SingleToText(p.X));
  y.SetText(platform::SingleToText(p.Y));
  z.SetText(platform::SingleToText(p.Z));
}

}  // namespace selkirn
