/*
 * Reads a cell as a number or as text by switching on the kind it holds, and orders two cells
 * through those readings. Compare looks at both kinds first and then uses either the text or the
 * number reading for the pair.
 */
#include "platform/variant.h"

#include "platform/text.h"

namespace selkirn::platform {

double Variant::ToDouble() const {
  switch (GetKind()) {
    case Kind::Empty: return 0;
    case Kind::Integer: return std::get<int16_t>(value_);
    case Kind::Long: return std::get<int32_t>(value_);
    case Kind::Single: return std::get<float>(value_);
    case Kind::Double: return std::get<double>(value_);
    case Kind::String: return Val(std::get<std::string>(value_));
  }
  return 0;
}

std::string Variant::ToText() const {
  switch (GetKind()) {
    case Kind::Empty: return "";
    case Kind::Integer: return IntegerToText(std::get<int16_t>(value_));
    case Kind::Long: return IntegerToText(std::get<int32_t>(value_));
    case Kind::Single: return SingleToText(std::get<float>(value_));
    case Kind::Double: return DoubleToText(std::get<double>(value_));
    case Kind::String: return std::get<std::string>(value_);
  }
  return "";
}

int Compare(const Variant& a, const Variant& b) {
  if (a.IsString() || b.IsString()) {
    if (a.IsNumber()) return -1;
    if (b.IsNumber()) return 1;
    // Only String and Empty get here, as IsNumber is false for both. Bytes decide, so the text 10
    // sorts before the text 9.
    int c = a.ToText().compare(b.ToText());
    return (c > 0) - (c < 0);
  }
  double x = a.ToDouble(), y = b.ToDouble();
  return (x > y) - (x < y);
}

}  // namespace selkirn::platform
