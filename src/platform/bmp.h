// Windows bitmaps, read and written by the program itself: the layout of
// one row of pixels, a whole file into a picture, and the 24-bit file the
// program saves.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/image.h"

namespace selkirn::platform {

// How the pixels of one row are stored.
struct BmpRowFormat {
  int bits = 24;  // 1, 4 and 8 (palette), 16, 24 or 32
  // 1 to 8 bits: the palette as 0x00RRGGBB; an index past `colours` is black.
  std::array<uint32_t, 256> palette{};
  int colours = 0;
  // 16 and 32 bits: each of red, green and blue is the bits of its mask,
  // widened to 8 bits. Plain blue, green, red (and a fourth byte) when
  // `plain` is set.
  bool plain = true;
  std::array<uint32_t, 3> masks{};
  std::array<int, 3> shifts{}, counts{};
};

// Sets red, green and blue masks: false for a mask of no bits or more than 8.
bool SetBmpMasks(BmpRowFormat& format, uint32_t red, uint32_t green, uint32_t blue);

// Bytes in one stored row of `width` pixels, padded to four.
inline uint64_t BmpRowBytes(uint64_t width, int bits) { return (width * uint64_t(bits) + 31) / 32 * 4; }

// One stored row of `width` pixels into 0x00RRGGBB values.
void ReadBmpRow(const uint8_t* row, int width, const BmpRowFormat& format, uint32_t* out);

// Reads the BMP in `file` into `image`: uncompressed 1-, 4-, 8-, 16-, 24-
// and 32-bit pictures stored bottom row first, or top row first (a
// negative height), with the 12-, 40-, 56-, 108- and 124-byte info headers
// and 16- and 32-bit masks. The header is checked by PictureHeaderFits
// before anything the size of the picture is allocated: a file that ends
// before all of its rows, counted from its pixel offset, is refused. False
// for any other file.
bool ReadBmp(std::FILE* file, Image& image);

// The 24-bit BMP file of a picture, bottom row first.
std::string EncodeBmp24(const Image& image);

}  // namespace selkirn::platform
