#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/runtime.h"

namespace selkirn::platform {

namespace {

// ---- numbers as text -------------------------------------------------------

// 10^digits for the digit counts in use (7 for a Single, 15 for a Double).
constexpr double kWholeLimit[16] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The 7 significant digits of a Single's exact value, rounded half to even
// as to_chars rounds it, for 1e-5 <= |v| < 1e7, where saves spend their time:
// v = f * 2^-s with f < 2^24 and s <= 40, so v * 10^p (p <= 11) is the
// integer f * 10^p (below 2^61) over 2^s, rounded in integers. False
// outside that range (to_chars does the rest).
bool SingleDigits(double v, char (&digits)[7], int& exponent) {
  const double a = std::fabs(v);
  if (!(a >= 1e-5 && a < 1e7) || double(float(v)) != v) return false;
  const float single = float(a);
  uint32_t bits = 0;
  std::memcpy(&bits, &single, sizeof bits);
  const uint64_t f = (bits & 0x7FFFFFu) | 0x800000u;  // a normal Single: 1.fraction * 2^23
  const int s = 150 - int(bits >> 23);                // a = f * 2^-s
  if (s < 0 || s > 40) return false;
  uint64_t scaled = f;
  int p = 0;
  while ((scaled >> s) < 1000000) scaled *= 10, ++p;  // the first 7 digits before the point
  uint64_t q = scaled >> s;
  if (s > 0) {
    const uint64_t rest = scaled - (q << s), half = uint64_t(1) << (s - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
  }
  exponent = 6 - p;
  if (q == 10000000) q = 1000000, ++exponent;
  for (int i = 6; i >= 0; --i) digits[i] = char('0' + q % 10), q /= 10;
  return true;
}

// Formats v with at most `digits` significant digits in the desktop's style.
// to_chars rounds the exact binary value and ignores the locale (a front end
// may have switched it to one with a decimal comma).

std::string FormatNumber(double v, int digits) {
  if (std::isnan(v)) return "-1.#IND";
  if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
  if (v == 0) return "0";  // also negative zero
  // A whole number of at most `digits` digits is its own text: models are
  // full of them, and the general conversion below costs far more.
  if (std::fabs(v) < kWholeLimit[digits] && v == std::trunc(v)) {
    char whole[24];
    return std::string(whole, std::to_chars(whole, whole + sizeof whole, int64_t(v)).ptr);
  }

  // Saves write millions of numbers: the text is built in stack buffers.
  const bool negative = v < 0;
  char mantissa[32];
  size_t m = 0;
  int exponent = 0;
  char seven[7];
  if (digits == 7 && SingleDigits(v, seven, exponent)) {
    for (char c : seven) mantissa[m++] = c;
  } else {
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, digits - 1);
    const char* p = sci + (negative ? 1 : 0);  // "-1.234568e+07"
    const char* const end = res.ptr;
    for (; p < end && *p != 'e'; ++p)
      if (*p != '.') mantissa[m++] = *p;
    ++p;  // past the 'e'
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  while (m > 1 && mantissa[m - 1] == '0') --m;

  char out[64];
  size_t n = 0;
  const auto put = [&](char c) { out[n++] = c; };
  const auto putDigits = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) put(mantissa[i]);
  };
  if (negative) put('-');
  // Exponent form once the fixed form would need more than `digits` places
  // before the point or more than four zeros after it (1E+07, 1E-05).
  if (exponent < -4 || exponent >= digits) {
    put(mantissa[0]);
    if (m > 1) {
      put('.');
      putDigits(1, m);
    }
    put('E');
    put(exponent < 0 ? '-' : '+');
    const int mag = std::abs(exponent);
    if (mag < 10) put('0');
    n = size_t(std::to_chars(out + n, out + sizeof out, mag).ptr - out);
  } else if (exponent < 0) {
    put('.');
    for (int i = -exponent - 1; i > 0; --i) put('0');
    putDigits(0, m);
  } else {
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (m <= intDigits) {
      putDigits(0, m);
      for (size_t i = m; i < intDigits; ++i) put('0');
    } else {
      putDigits(0, intDigits);
      put('.');
      putDigits(intDigits, m);
    }
  }
  return std::string(out, n);
}

std::string WithSignBlank(std::string text) {
  if (text.front() != '-') text.insert(text.begin(), ' ');
  return text;
}

// ---- text as numbers -------------------------------------------------------

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the digits of a "&H" or "&O" number. Like the desktop, a value that
// fits 16 bits is a 16-bit Integer ("&HFFFF" is -1), otherwise a 32-bit Long.
double ReadRadixNumber(std::string_view s, size_t i, int radix) {
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (IsValBlank(c)) continue;
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    if (d >= radix) break;
    value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    if (value > 0xFFFFFFFFu) Raise(ErrOverflow);
  }
  if (value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent (position of the first significant digit, 1 for the units)
// of a gathered number such as "-0.00012e5"; decides whether a number out of
// the double range is too large or too small.
long DecimalMagnitude(std::string_view number) {
  size_t e_pos = number.find('e');
  std::string_view mantissa = number.substr(0, e_pos);
  long exponent = 0;
  if (e_pos != std::string_view::npos) {
    std::string_view exp_text = number.substr(e_pos + 1);
    bool negative = !exp_text.empty() && exp_text.front() == '-';
    if (!exp_text.empty() && (exp_text.front() == '-' || exp_text.front() == '+')) exp_text.remove_prefix(1);
    for (char c : exp_text) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return std::numeric_limits<long>::min();
  long position = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
  return position + exponent;
}

// ---- strings by characters -------------------------------------------------

bool IsCharStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte offset of character `index` (0-based); s.size() when past the end.
size_t ByteOffset(std::string_view s, size_t index) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsCharStart(s[i])) {
      if (count == index) return i;
      ++count;
    }
  }
  return s.size();
}

size_t CharIndex(std::string_view s, size_t byte_offset) {
  return Len(s.substr(0, byte_offset));
}

// Full-width letters are U+FF21..FF3A (EF BC A1..BA) and U+FF41..FF5A
// (EF BD 81..9A); the third bytes of the pairs differ by 0x20.
std::string ChangeCase(std::string_view s, bool upper) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    else if (static_cast<unsigned char>(c) == 0xEF && i + 2 < out.size()) {
      auto b1 = static_cast<unsigned char>(out[i + 1]);
      auto b2 = static_cast<unsigned char>(out[i + 2]);
      if (upper && b1 == 0xBD && b2 >= 0x81 && b2 <= 0x9A) {
        out[i + 1] = static_cast<char>(0xBC);
        out[i + 2] = static_cast<char>(b2 + 0x20);
      } else if (!upper && b1 == 0xBC && b2 >= 0xA1 && b2 <= 0xBA) {
        out[i + 1] = static_cast<char>(0xBD);
        out[i + 2] = static_cast<char>(b2 - 0x20);
      }
      i += 2;
    }
  }
  return out;
}

// Rounds half to even independently of the floating-point rounding mode.
double RoundHalfEven(double v) {
  double f = std::floor(v);
  double diff = v - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <class T>
T CheckedRound(double v) {
  double r = RoundHalfEven(v);
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max())))
    Raise(ErrOverflow);  // also NaN
  return static_cast<T>(r);
}

}  // namespace

std::string SingleToText(float v) { return FormatNumber(v, 7); }
std::string DoubleToText(double v) { return FormatNumber(v, 15); }
std::string IntegerToText(int64_t v) { return std::to_string(v); }

std::string Str(float v) { return WithSignBlank(SingleToText(v)); }
std::string Str(double v) { return WithSignBlank(DoubleToText(v)); }
std::string Str(int16_t v) { return WithSignBlank(IntegerToText(v)); }
std::string Str(int32_t v) { return WithSignBlank(IntegerToText(v)); }

float SingleVal(std::string_view text) {
  return static_cast<float>(std::clamp(Val(text), double(-FLT_MAX), double(FLT_MAX)));
}

double Val(std::string_view s) {
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && IsValBlank(s[i])) ++i;
  };
  skip();
  if (i + 1 < s.size() && s[i] == '&') {
    char r = s[i + 1];
    if (r == 'H' || r == 'h') return ReadRadixNumber(s, i + 2, 16);
    if (r == 'O' || r == 'o') return ReadRadixNumber(s, i + 2, 8);
  }

  // Gather the characters of the number without the blanks, then convert.
  std::string number;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    if (s[i] == '-') number += '-';
    ++i;
  }
  bool seen_point = false, seen_digit = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (IsValBlank(c)) continue;
    if (IsDigit(c)) {
      number += c;
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      number += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return 0;
  // The exponent counts only when digits follow it ("1e" is 1).
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exponent = "e";
    size_t j = i + 1;
    auto skip_exp = [&] {
      while (j < s.size() && IsValBlank(s[j])) ++j;
    };
    skip_exp();
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exponent += s[j++];
    bool exp_digit = false;
    for (; j < s.size(); ++j) {
      if (IsValBlank(s[j])) continue;
      if (!IsDigit(s[j])) break;
      exponent += s[j];
      exp_digit = true;
    }
    if (exp_digit) number += exponent;
  }
  double value = 0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small is zero; too large is the desktop's overflow.
    if (DecimalMagnitude(number) > 0) Raise(ErrOverflow);
    return 0;
  }
  return value;
}

std::string FoldWidth(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (i + 2 < s.size() && byte(0) == 0xEF && (byte(1) == 0xBC || byte(1) == 0xBD)) {
      // U+FF00 to U+FF7F: the full-width forms of ASCII 0x20 to 0x9F.
      const unsigned code = (byte(1) == 0xBC ? 0x00u : 0x40u) + (byte(2) & 0x3Fu);
      const char plain = static_cast<char>(0x20 + code);
      if ((plain >= '0' && plain <= '9') || plain == '+' || plain == '-' || plain == '.' || plain == 'E' ||
          plain == 'e') {
        out += plain;
        i += 2;
        continue;
      }
    }
    if (i + 2 < s.size() && byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) {  // U+2212 minus sign
      out += '-';
      i += 2;
      continue;
    }
    if (i + 2 < s.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000 blank
      out += ' ';
      i += 2;
      continue;
    }
    out += s[i];
  }
  return out;
}

bool IsNumeric(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  std::string_view t = s.substr(b, e - b);
  if (t.empty()) return false;

  size_t i = 0;
  if (t.size() > 2 && t[0] == '&') {
    int radix = (t[1] == 'H' || t[1] == 'h') ? 16 : (t[1] == 'O' || t[1] == 'o') ? 8 : 0;
    if (radix == 0) return false;
    for (i = 2; i < t.size(); ++i) {
      char c = t[i];
      bool ok = radix == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                            : (c >= '0' && c <= '7');
      if (!ok) return false;
    }
    return true;
  }
  if (t[i] == '-' || t[i] == '+') ++i;
  bool digit = false;
  while (i < t.size() && IsDigit(t[i])) ++i, digit = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, digit = true;
  }
  if (!digit) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool exp_digit = false;
    while (i < t.size() && IsDigit(t[i])) ++i, exp_digit = true;
    if (!exp_digit) return false;
  }
  return i == t.size();
}

int16_t CInt(double v) { return CheckedRound<int16_t>(v); }
int32_t CLng(double v) { return CheckedRound<int32_t>(v); }
uint8_t CByte(double v) { return CheckedRound<uint8_t>(v); }

float CSng(double v) {
  if (std::isfinite(v) && std::fabs(v) > FLT_MAX) Raise(ErrOverflow);
  return static_cast<float>(v);
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

size_t Len(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if (IsCharStart(c)) ++n;
  return n;
}

std::string Left(std::string_view s, size_t n) { return std::string(s.substr(0, ByteOffset(s, n))); }

std::string Right(std::string_view s, size_t n) {
  size_t len = Len(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, size_t start1) {
  size_t start = start1 > 0 ? start1 - 1 : 0;
  return std::string(s.substr(ByteOffset(s, start)));
}

std::string Mid(std::string_view s, size_t start1, size_t n) { return Left(Mid(s, start1), n); }

size_t InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

size_t InStr(size_t start1, std::string_view s, std::string_view find) {
  if (start1 == 0) start1 = 1;
  if (find.empty()) return start1;
  size_t from = ByteOffset(s, start1 - 1);
  if (from >= s.size()) return 0;
  size_t at = s.find(find, from);
  // A UTF-8 match always begins on a character boundary.
  return at == std::string_view::npos ? 0 : CharIndex(s, at) + 1;
}

std::string LTrim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) { return ChangeCase(s, true); }
std::string LCase(std::string_view s) { return ChangeCase(s, false); }

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Space(size_t n) { return std::string(n, ' '); }

std::string FitToLength(std::string_view s, size_t n) {
  std::string out = Left(s, n);
  size_t len = Len(out);
  if (len < n) out += Space(n - len);
  return out;
}

}  // namespace selkirn::platform

namespace selkirn::platform {
std::string PrintedNumber(float v) { return Str(v) + " "; }
std::string PrintedNumber(int16_t v) { return Str(v) + " "; }
}  // namespace selkirn::platform
