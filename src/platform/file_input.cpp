// Reading items and lines from a file open for input.
//
// The reader works on the decoded UTF-8 text; every separator it looks for
// is ASCII, and a CP932 trail byte can never look like one after decoding.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cctype>
#include <cmath>
#include <cstring>

#include <fast_float/fast_float.h>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"

namespace selkirn::platform {

using namespace files_detail;

namespace {

// One item as it stood in the file: a view into the decoded text, valid
// until the file is read again.
struct RawItem {
  std::string_view text;
  bool quoted = false;
  bool Empty() const { return !quoted && text.empty(); }
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsItemEnd(char c) { return c == ',' || IsLineEnd(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Steps over a comma or one line end (CR LF, LF or a lone CR) at p in t.
void SkipSeparator(const std::string& t, size_t& p) {
  if (p >= t.size()) return;
  if (t[p] == ',' || t[p] == '\n') {
    ++p;
  } else if (t[p] == '\r') {
    ++p;
    if (p < t.size() && t[p] == '\n') ++p;
  }
}

RawItem NextItemIn(const std::string& t, size_t& p) {
  while (p < t.size() && IsBlank(t[p])) ++p;
  if (p >= t.size()) Raise(ErrInputPastEnd);

  RawItem item;
  if (t[p] == '"') {
    // Commas and line ends inside the quotes belong to the string; what
    // follows the closing quote up to the separator is dropped.
    size_t close = t.find('"', p + 1);
    if (close == std::string::npos) close = t.size();
    item.text = std::string_view(t).substr(p + 1, close - p - 1);
    item.quoted = true;
    p = close < t.size() ? close + 1 : close;
    while (p < t.size() && !IsItemEnd(t[p])) ++p;
  } else {
    size_t end = p;
    while (end < t.size() && !IsItemEnd(t[end])) ++end;
    size_t last = end;
    while (last > p && IsBlank(t[last - 1])) --last;
    item.text = std::string_view(t).substr(p, last - p);
    p = end;
  }
  SkipSeparator(t, p);
  return item;
}

RawItem NextItem(int16_t fileNumber) {
  InputBuffer& in = InputOf(fileNumber);
  return NextItemIn(in.text, in.pos);
}

// A decimal number: optional sign, digits with an optional point (".5" and
// "5." both count), optional exponent with E or D. One scan checks the form
// and gathers the digits.
struct Decimal {
  bool negative = false;
  uint64_t mantissa = 0;  // the significant digits, while they fit
  int digits = 0;         // significant digits seen
  int power = 0;          // value = mantissa * 10^power (while digits fit)
  // True when the value is at least 1: out of range, it is an overflow, else
  // an underflow. The mantissa's leading digit stands at 10^(kept - 1 + power).
  bool AtLeastOne() const { return mantissa != 0 && std::min(digits, 19) - 1 + power >= 0; }
};

bool ScanDecimal(std::string_view s, Decimal& d) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
  size_t count = 0;  // all digits of the mantissa, zeros included
  const auto take = [&](char c, bool afterPoint) {
    ++count;
    if (d.mantissa == 0 && c == '0') {  // leading zeros carry no digit
      if (afterPoint) --d.power;
      return;
    }
    if (++d.digits <= 19) {
      d.mantissa = d.mantissa * 10 + uint64_t(c - '0');
      if (afterPoint) --d.power;
    } else if (!afterPoint) {
      ++d.power;  // digits past what the mantissa holds
    }
  };
  for (; i < s.size() && isDigit(s[i]); ++i) take(s[i], false);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isDigit(s[i]); ++i) take(s[i], true);
  if (count == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    bool exponentNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponentNegative = s[i++] == '-';
    int exponent = 0;
    size_t expDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++expDigits)
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    if (expDigits == 0) return false;
    d.power += exponentNegative ? -exponent : exponent;
  }
  return i == s.size();
}

// True when s starts like a decimal number that fast_float reads as it
// stands: digits or a point, after at most a minus sign.
bool PlainDecimalStart(std::string_view s) {
  const size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  return i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.');
}

template <class T>
bool ParseNumber(std::string_view s, T& out) {
  // Models hold millions of plain decimals: fast_float reads them whole,
  // correctly rounded, as from_chars does. The rest (a plus sign, a D
  // exponent, a malformed text, a value beyond the normal range, where
  // fast_float reports no range error) takes the checking path below.
  if (PlainDecimalStart(s)) {
    const char* const end = s.data() + s.size();
    const auto [ptr, ec] = fast_float::from_chars(s.data(), end, out);
    if (ec == std::errc() && ptr == end && (std::isnormal(out) || out == 0)) return true;
  }
  Decimal d;
  if (!ScanDecimal(s, d)) return false;
  // The general conversion, on the text in the form from_chars reads.
  std::string clean;
  for (char c : s) {
    if (c == 'D' || c == 'd') c = 'e';
    if (c != '+') clean += c;
  }
  const char* end = clean.data() + clean.size();
  const auto [ptr, ec] = std::from_chars(clean.data(), end, out);
  if (ec == std::errc::result_out_of_range) {
    if (d.AtLeastOne()) Raise(ErrOverflow);
    out = d.negative ? -T(0) : T(0);  // too small to hold: zero
    return true;
  }
  return ec == std::errc() && ptr == end;
}

// The common item, read in one pass: a plain decimal that fast_float takes
// up to blanks and the item's end, of a normal value or zero. It is what
// NextItem and ParseNumber make of it; anything else is left unread.
template <class T>
bool PlainNumberItem(const std::string& t, size_t& pos, T& out) {
  size_t p = pos;
  while (p < t.size() && IsBlank(t[p])) ++p;
  if (p >= t.size() || !PlainDecimalStart(std::string_view(t).substr(p))) return false;
  const char* const text = t.data();
  const auto [ptr, ec] = fast_float::from_chars(text + p, text + t.size(), out);
  if (ec != std::errc() || !(std::isnormal(out) || out == 0)) return false;
  size_t end = size_t(ptr - text);
  while (end < t.size() && IsBlank(t[end])) ++end;
  if (end < t.size() && !IsItemEnd(t[end])) return false;
  pos = end;
  SkipSeparator(t, pos);
  return true;
}

template <class T>
T ReadNumber(const std::string& t, size_t& p) {
  T fast{};
  if (PlainNumberItem(t, p, fast)) return fast;
  const RawItem item = NextItemIn(t, p);
  if (item.Empty()) return T(0);
  T value{};
  if (!ParseNumber(item.text, value)) Raise(ErrTypeMismatch);
  return value;
}

template <class T>
T InputNumber(int16_t fileNumber) {
  InputBuffer& in = InputOf(fileNumber);
  return ReadNumber<T>(in.text, in.pos);
}

}  // namespace

float InputSingle(int16_t fileNumber) { return InputNumber<float>(fileNumber); }
double InputDouble(int16_t fileNumber) { return InputNumber<double>(fileNumber); }
int16_t InputInteger(int16_t fileNumber) { return CInt(InputNumber<double>(fileNumber)); }
int32_t InputLong(int16_t fileNumber) { return CLng(InputNumber<double>(fileNumber)); }

std::string InputString(int16_t fileNumber) { return std::string(NextItem(fileNumber).text); }

Variant InputVariant(int16_t fileNumber) {
  RawItem item = NextItem(fileNumber);
  if (item.Empty()) return Variant();
  double value = 0;
  if (!item.quoted && ParseNumber(item.text, value)) return Variant(value);
  return Variant(std::string(item.text));
}

std::string LineInput(int16_t fileNumber) {
  InputBuffer& in = InputOf(fileNumber);
  const std::string& t = in.text;
  if (in.pos >= t.size()) Raise(ErrInputPastEnd);
  size_t end = in.pos;
  while (end < t.size() && !IsLineEnd(t[end])) ++end;
  std::string line = t.substr(in.pos, end - in.pos);
  in.pos = end;
  SkipSeparator(t, in.pos);
  return line;
}

InputCursor::InputCursor(int16_t fileNumber) : text_(&InputOf(fileNumber).text), pos_(InputOf(fileNumber).pos) {}

float InputCursor::Single() { return ReadNumber<float>(*text_, pos_); }
int16_t InputCursor::Integer() { return CInt(ReadNumber<double>(*text_, pos_)); }
std::string InputCursor::String() { return std::string(NextItemIn(*text_, pos_).text); }

bool InputCursor::SkipLines(int64_t n) {
  const char* const start = text_->data();
  const char* const end = start + text_->size();
  const char* p = start + pos_;
  for (; n > 0; --n) {
    const void* lineEnd = std::memchr(p, '\n', size_t(end - p));
    if (!lineEnd) return false;
    p = static_cast<const char*>(lineEnd) + 1;
  }
  pos_ = size_t(p - start);
  return true;
}

void SetInputPosition(int16_t fileNumber, const InputCursor& cursor) {
  InputBuffer& in = InputOf(fileNumber);
  if (&in.text != cursor.text_) Raise(ErrBadFileNumber);  // a cursor of another file
  in.pos = cursor.Position();
}

}  // namespace selkirn::platform
