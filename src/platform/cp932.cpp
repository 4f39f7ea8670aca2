// CP932 <-> UTF-8 through glibc's iconv.
//
// A character that cannot be converted becomes "?" and the conversion goes
// on: a model file with one odd character still loads and saves.
#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/files_internal.h"

namespace selkirn::platform::files_detail {

namespace {

// One open conversion, kept for the life of the thread.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 conversion");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // skipBad(p, left) gives how many input bytes one unconvertible
  // character takes.
  template <class SkipBad>
  std::string Run(std::string_view in, SkipBad skipBad) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    auto grow = [&] {
      const size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
    };
    while (srcLeft > 0) {
      if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        grow();
        continue;
      }
      // EILSEQ or EINVAL (cut short at the end): one "?" for the character.
      const size_t skip = std::min(srcLeft, skipBad(src, srcLeft));
      src += skip;
      srcLeft -= skip;
      if (dstLeft == 0) grow();
      *dst++ = '?';
      --dstLeft;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
  }

 private:
  iconv_t cd_;
};

// The length of the UTF-8 character at p (1 for a stray byte).
size_t Utf8CharLength(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(p[0]);
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (n > left) n = left;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return i;
  return n;
}

}  // namespace

bool IsAscii(std::string_view s) {
  // Whole model files pass through here: the high bits of 64 bytes at a
  // time are gathered with no branch between them.
  const char* p = s.data();
  size_t n = s.size();
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  for (; n >= 64; p += 64, n -= 64) {
    uint64_t any = 0;
    for (int i = 0; i < 8; ++i) {
      uint64_t word;
      std::memcpy(&word, p + 8 * i, 8);
      any |= word;
    }
    if (any & kHighBits) return false;
  }
  for (; n > 0; ++p, --n)
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
  return true;
}

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);  // the common case: numbers and commas
  thread_local Converter toCp932("CP932", "UTF-8");
  return toCp932.Run(utf8, Utf8CharLength);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  thread_local Converter toUtf8("UTF-8", "CP932");
  return toUtf8.Run(cp932, [](const char*, size_t) -> size_t { return 1; });
}

}  // namespace selkirn::platform::files_detail
