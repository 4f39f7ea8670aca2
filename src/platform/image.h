// Pictures in memory, and loading and saving them as files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace selkirn::platform {

// A picture of Width by Height pixels, rows top to bottom, 0x00RRGGBB.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  bool Empty() const { return Width <= 0 || Height <= 0; }
  uint32_t At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

// Room for a picture of `pixels` pixels, each `fill`. Throws std::bad_alloc
// when the memory cannot be had (or a test has made it so).
std::vector<uint32_t> PictureMemory(size_t pixels, uint32_t fill = 0);

// Loads a BMP, JPEG, PNG or GIF picture. The path is a program path (drive
// letters and "\" are mapped). Raises RuntimeError ErrFileNotFound or
// ErrInvalidPicture.
Image LoadPicture(const std::string& path);
// Saves a picture as a 24-bit BMP, through a temporary file and a rename.
// Raises RuntimeError on failure.
void SavePicture(const Image& image, const std::string& path);
// Saves a picture as PNG to a plain Linux path (for tests and screenshots).
bool SavePng(const Image& image, const std::string& linuxPath);

}  // namespace selkirn::platform
