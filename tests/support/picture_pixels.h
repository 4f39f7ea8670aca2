// Pixel reads of the pictures, shared by the drawing tests' fixtures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"

namespace selkirn::testing_support {

// The pixels of a picture, for comparing whole pictures.
inline std::vector<uint32_t> PixelsOf(const platform::PictureBox& p) { return p.Pixels(); }

// One pixel of a picture, and white, as Pixels holds them.
inline uint32_t PixelAt(const platform::PictureBox& p, int x, int y) { return p.Pixels()[size_t(y) * p.PixelWidth() + x]; }
inline constexpr uint32_t kWhitePixel = platform::ToPixel(platform::kWhite);

// How many pixels two pictures of one size hold unlike.
inline int CountUnlikePixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// How many pixels of the picture have the colour.
inline int CountColour(const platform::PictureBox& p, platform::Color c) {
  int n = 0;
  for (uint32_t px : p.Pixels()) n += px == platform::ToPixel(c);
  return n;
}

// The centre of the pixels that `pick` takes, as offsets from (cx, cy),
// and how many they are.
struct PixelSpot {
  double x = 0, y = 0;
  int pixels = 0;
};
template <class Pick>
PixelSpot SpotOf(const std::vector<uint32_t>& pixels, int width, double cx, double cy, Pick pick) {
  PixelSpot s;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (pick(pixels[i])) s.x += double(int(i) % width), s.y += double(int(i) / width), ++s.pixels;
  if (s.pixels > 0) s.x = s.x / s.pixels - cx, s.y = s.y / s.pixels - cy;
  return s;
}

}  // namespace selkirn::testing_support
