// A font as a window or picture names it.
#pragma once
#include <cstdint>
#include <string>

namespace selkirn::platform {

struct FontSpec {
  std::string Name = "ＭＳ Ｐゴシック";
  float Size = 9.0f;       // points
  int16_t Charset = 128;   // 128 = Japanese
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const FontSpec&) const = default;
};

}  // namespace selkirn::platform
