// A font as a window or picture names it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

// The installed fonts that stand in for the desktop's Japanese fonts.
inline constexpr const char* kProportionalFamily = "IPAPGothic";
inline constexpr const char* kFixedPitchFamily = "IPAGothic";

// The family to draw a font name in: the desktop's Japanese gothic and
// mincho names map to the IPA stand-ins (a P or UI before the style word
// means proportional); any other name is returned as given, blanks trimmed.
std::string FontFamilyFor(std::string_view name);

}  // namespace selkirn::platform
