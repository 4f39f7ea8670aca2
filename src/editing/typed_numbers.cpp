#include "editing/typed_numbers.h"

#include <cmath>

#include "model/messages.h"
#include "platform/text.h"

namespace selkirn {

std::optional<std::vector<double>> TypedNumbers(std::initializer_list<const platform::TextBox*> boxes) {
  std::vector<double> values;
  for (const platform::TextBox* box : boxes) {
    const std::string text = box->Text();
    const double v = platform::IsNumeric(text) ? platform::Val(text) : NAN;
    if (!std::isfinite(v) || std::fabs(v) >= 1e30) {
      Refuse(kNotANumber);
      return std::nullopt;
    }
    values.push_back(v);
  }
  return values;
}

void ShowPointInBoxes(const Point3& p, platform::TextBox& x, platform::TextBox& y, platform::TextBox& z) {
  x.SetText(platform::SingleToText(p.X));
  y.SetText(platform::SingleToText(p.Y));
  z.SetText(platform::SingleToText(p.Z));
}

}  // namespace selkirn
