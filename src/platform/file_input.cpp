// Reading items and lines from a file open for input.
//
// The reader works on the decoded UTF-8 text; every separator it looks for
// is ASCII, and a CP932 trail byte can never look like one after decoding.
#include <charconv>
#include <cctype>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"

namespace selkirn::platform {

using namespace files_detail;

namespace {

// One item as it stood in the file.
struct RawItem {
  std::string text;
  bool quoted = false;
  bool Empty() const { return !quoted && text.empty(); }
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsItemEnd(char c) { return c == ',' || IsLineEnd(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Steps over a comma or one line end (CR LF, LF or a lone CR).
void SkipSeparator(InputBuffer& in) {
  const std::string& t = in.text;
  size_t& p = in.pos;
  if (p >= t.size()) return;
  if (t[p] == ',' || t[p] == '\n') {
    ++p;
  } else if (t[p] == '\r') {
    ++p;
    if (p < t.size() && t[p] == '\n') ++p;
  }
}

RawItem NextItem(int16_t fileNumber) {
  InputBuffer& in = InputOf(fileNumber);
  const std::string& t = in.text;
  size_t& p = in.pos;
  while (p < t.size() && IsBlank(t[p])) ++p;
  if (p >= t.size()) Raise(ErrInputPastEnd);

  RawItem item;
  if (t[p] == '"') {
    // Commas and line ends inside the quotes belong to the string; what
    // follows the closing quote up to the separator is dropped.
    size_t close = t.find('"', p + 1);
    if (close == std::string::npos) close = t.size();
    item.text = t.substr(p + 1, close - p - 1);
    item.quoted = true;
    p = close < t.size() ? close + 1 : close;
    while (p < t.size() && !IsItemEnd(t[p])) ++p;
  } else {
    size_t end = p;
    while (end < t.size() && !IsItemEnd(t[end])) ++end;
    size_t last = end;
    while (last > p && IsBlank(t[last - 1])) --last;
    item.text = t.substr(p, last - p);
    p = end;
  }
  SkipSeparator(in);
  return item;
}

// A decimal number: optional sign, digits with an optional point (".5" and
// "5." both count), optional exponent with E or D. False when the text is
// anything else.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  std::string clean;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') clean += '-';
    ++i;
  }
  size_t digits = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) clean += s[i];
  if (i < s.size() && s[i] == '.') {
    clean += s[i++];
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) clean += s[i];
  }
  if (digits == 0) return false;
  bool negativeExponent = false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    clean += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negativeExponent = s[i] == '-';
      clean += s[i++];
    }
    size_t expDigits = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++expDigits) clean += s[i];
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;

  const char* end = clean.data() + clean.size();
  const auto [ptr, ec] = std::from_chars(clean.data(), end, out);
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent) Raise(ErrOverflow);
    out = clean.front() == '-' ? -T(0) : T(0);  // too small to hold: zero
    return true;
  }
  return ec == std::errc() && ptr == end;
}

template <class T>
T InputNumber(int16_t fileNumber) {
  const RawItem item = NextItem(fileNumber);
  if (item.Empty()) return T(0);
  T value{};
  if (!ParseNumber(item.text, value)) Raise(ErrTypeMismatch);
  return value;
}

}  // namespace

float InputSingle(int16_t fileNumber) { return InputNumber<float>(fileNumber); }
double InputDouble(int16_t fileNumber) { return InputNumber<double>(fileNumber); }
int16_t InputInteger(int16_t fileNumber) { return CInt(InputNumber<double>(fileNumber)); }
int32_t InputLong(int16_t fileNumber) { return CLng(InputNumber<double>(fileNumber)); }

std::string InputString(int16_t fileNumber) { return NextItem(fileNumber).text; }

Variant InputVariant(int16_t fileNumber) {
  RawItem item = NextItem(fileNumber);
  if (item.Empty()) return Variant();
  double value = 0;
  if (!item.quoted && ParseNumber(item.text, value)) return Variant(value);
  return Variant(std::move(item.text));
}

std::string LineInput(int16_t fileNumber) {
  InputBuffer& in = InputOf(fileNumber);
  const std::string& t = in.text;
  if (in.pos >= t.size()) Raise(ErrInputPastEnd);
  size_t end = in.pos;
  while (end < t.size() && !IsLineEnd(t[end])) ++end;
  std::string line = t.substr(in.pos, end - in.pos);
  in.pos = end;
  SkipSeparator(in);
  return line;
}

}  // namespace selkirn::platform
