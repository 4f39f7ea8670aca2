// A general number cell: Empty until assigned, then an Integer, Long, Single,
// Double or String. Callers do arithmetic through ToDouble(); the cell only
// keeps the type so that it reads back as text the way it was stored.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace selkirn::platform {

class Variant {
 public:
  enum class Kind { Empty, Integer, Long, Single, Double, String };

  Variant() = default;
  Variant(int16_t v) : value_(v) {}  // NOLINT: assignment from any number, as the desktop does
  Variant(int32_t v) : value_(v) {}  // NOLINT
  Variant(float v) : value_(v) {}    // NOLINT
  Variant(double v) : value_(v) {}   // NOLINT
  Variant(std::string v) : value_(std::move(v)) {}          // NOLINT
  Variant(const char* v) : value_(std::string(v)) {}        // NOLINT

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsEmpty() const { return GetKind() == Kind::Empty; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsNumber() const { return !IsEmpty() && !IsString(); }

  // Empty reads 0, a String reads through Val.
  double ToDouble() const;
  // Empty reads "", numbers in their type's text form (SingleToText, ...).
  std::string ToText() const;

  // The desktop's comparison: two numbers (Empty counting as 0) numerically,
  // two texts (Empty counting as "") by their bytes, and a number sorts
  // before a text. Returns -1, 0 or 1.
  friend int Compare(const Variant& a, const Variant& b);
  friend bool operator==(const Variant& a, const Variant& b) { return Compare(a, b) == 0; }

 private:
  // The order of the alternatives follows Kind.
  std::variant<std::monostate, int16_t, int32_t, float, double, std::string> value_;
};

}  // namespace selkirn::platform
