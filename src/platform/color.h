// Colours as the program stores them: red | green << 8 | blue << 16.
#pragma once
#include <cstdint>

namespace selkirn::platform {

using Color = int32_t;

constexpr Color RGB(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// Pixels in memory are 0x00RRGGBB (the order Qt's RGB32 images use).
constexpr uint32_t ToPixel(Color c) {
  return (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | uint32_t(BlueOf(c));
}
constexpr Color FromPixel(uint32_t p) {
  return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

inline constexpr Color kWhite = RGB(255, 255, 255);
inline constexpr Color kBlack = RGB(0, 0, 0);
inline constexpr Color kButtonFace = RGB(240, 240, 240);  // the system's button face
inline constexpr Color kWindowColor = kWhite;             // the system's window colour

}  // namespace selkirn::platform
