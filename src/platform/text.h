// Text and number conversions of the program.
//
// Every subsystem converts numbers to text and back through this module, so
// that a text box, a message and a model file all show a number the same way.
// Strings are UTF-8; lengths and positions count characters (code points).
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace selkirn::platform {

// ---- numbers as text -------------------------------------------------------
// A Single as text: at most 7 significant digits, no trailing zeros, no
// leading zero before the point (".5", "-.25"), no leading blank, exponent
// form at the extremes ("1.234568E+07", "1E-05"). Integral values have no point.
std::string SingleToText(float v);
// A Double as text: the same rules with 15 significant digits.
std::string DoubleToText(double v);
// A 16- or 32-bit integer as text ("-12").
std::string IntegerToText(int64_t v);
// Str: the text form with a leading blank when the number is not negative.
std::string Str(float v);
std::string Str(double v);
std::string Str(int16_t v);
std::string Str(int32_t v);
// A number as Print writes it: the Str form followed by one blank (" 5 ", "-3 ").
std::string PrintedNumber(float v);
std::string PrintedNumber(int16_t v);

// ---- text as numbers -------------------------------------------------------
// Val: reads the leading number of a text. Blanks, tabs and line feeds are
// skipped wherever they stand; an optional sign, digits, one point and an
// optional exponent (E or D); reading stops at the first character that
// cannot continue the number. No number gives 0. "&H" and "&O" prefixes read
// hexadecimal and octal.
double Val(std::string_view text);
// Val held to the range of a Single (a larger number gives the largest Single).
float SingleVal(std::string_view text);
// True when the whole text (blanks around it allowed) is one number.
bool IsNumeric(std::string_view text);
// A typed text with the full-width forms a Japanese input method types in
// numbers made plain: digits ０-９, signs ＋ － and the minus sign −, the point
// ．, the exponent letters Ｅ ｅ and the full-width blank. Everything else
// stays. Typed numbers pass through this before Val; files never do.
std::string FoldWidth(std::string_view text);

// ---- checked conversions (round half to even, range-checked) ----------------
// Out of range raises RuntimeError ErrOverflow.
int16_t CInt(double v);
int32_t CLng(double v);
uint8_t CByte(double v);
float CSng(double v);  // overflow beyond the float range raises too
// Int (floor) and Fix (toward zero) as the desktop defines them.
double Int(double v);
double Fix(double v);

// ---- strings by characters -------------------------------------------------
size_t Len(std::string_view s);                          // characters
std::string Left(std::string_view s, size_t n);          // first n characters
std::string Right(std::string_view s, size_t n);         // last n characters
std::string Mid(std::string_view s, size_t start1);      // from character start1 (1-based)
std::string Mid(std::string_view s, size_t start1, size_t n);
size_t InStr(std::string_view s, std::string_view find); // 1-based, 0 when absent
size_t InStr(size_t start1, std::string_view s, std::string_view find);
std::string Trim(std::string_view s);                    // blanks only, as the desktop does
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);                   // ASCII letters (and full-width a-z)
std::string LCase(std::string_view s);
// ASCII letters only, as file names and font names compare.
std::string AsciiLower(std::string_view s);
std::string Space(size_t n);
// Pads with blanks or cuts to exactly n characters.
std::string FitToLength(std::string_view s, size_t n);

// ---- fixed-length strings ----------------------------------------------------
// A text of exactly N characters: assignment pads with blanks or cuts.
// It holds the UTF-8 of the text without its trailing blanks in a fixed
// buffer, zero bytes after it; so an all-zero FixedString is N blanks, and a
// table of records holding them costs nothing until a row is used.
template <size_t N>
class FixedString {
 public:
  constexpr FixedString() = default;  // N blanks
  FixedString(std::string_view s) { Assign(s); }  // NOLINT: like the desktop's assignment
  FixedString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  // The text, padded with blanks to N characters.
  std::string str() const {
    std::string text(bytes_.data(), Stored());
    return text + Space(N - Len(text));
  }
  operator std::string() const { return str(); }  // NOLINT
  static constexpr size_t Length() { return N; }
  bool operator==(const FixedString& o) const { return bytes_ == o.bytes_; }
  bool operator==(std::string_view s) const { return str() == s; }

 private:
  void Assign(std::string_view s) {
    const std::string fitted = RTrim(FitToLength(s, N));
    bytes_.fill(0);
    std::copy(fitted.begin(), fitted.end(), bytes_.begin());
  }
  size_t Stored() const {
    size_t n = 0;
    while (n < bytes_.size() && bytes_[n] != 0) ++n;
    return n;
  }
  std::array<char, N * 4> bytes_{};  // a character takes at most 4 bytes
};

}  // namespace selkirn::platform
