#include "platform/picture_header.h"

#include <cstring>
#include <limits>

#include "platform/bmp.h"
#include "platform/files.h"

namespace selkirn::platform {
namespace {

constexpr uint64_t kNoPicture = std::numeric_limits<uint64_t>::max();

bool ReadAt(std::FILE* file, uint64_t offset, uint8_t* out, size_t count) {
  if (offset > uint64_t(std::numeric_limits<long>::max())) return false;
  return std::fseek(file, long(offset), SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
}

// Rows padded to four bytes after the two headers.
uint64_t LeastBmpBytes(std::FILE* file, uint64_t w, uint64_t h) {
  uint8_t head[30];
  if (!ReadAt(file, 0, head, sizeof head)) return kNoPicture;
  const uint32_t infoSize = ReadUInt32LE(head + 14);
  const uint64_t bits = infoSize == 12 ? ReadUInt16LE(head + 24) : ReadUInt16LE(head + 28);
  return 14 + uint64_t(infoSize) + BmpRowBytes(w, bits == 0 ? 1 : int(bits)) * h;
}

// Deflate gives at most 1032 bytes for one: at best two one-bit codes per
// 258-byte match. Each row has its filter byte; one bit a pixel is the least.
uint64_t LeastPngBytes(uint64_t w, uint64_t h) {
  const uint64_t raw = h * (1 + (w + 7) / 8);
  return 8 + 25 + 12 + raw / 1032;  // signature, header chunk, end chunk
}

// Every 8 by 8 block of a component costs at least one bit, and no
// component is sampled coarser than one block for 32 by 32 pixels.
uint64_t LeastJpegBytes(uint64_t w, uint64_t h) { return 2 + ((w + 31) / 32) * ((h + 31) / 32) / 8; }

// The first picture of a GIF: its LZW codes of at most 12 bits give at most
// 4096 pixels each, so a byte carries fewer than 2731 pixels. A file that
// ends before a picture starts has none at all.
uint64_t LeastGifBytes(std::FILE* file, uint64_t fileSize) {
  const auto colourTable = [](uint8_t flags) -> uint64_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
  uint8_t screen[13];
  if (!ReadAt(file, 0, screen, sizeof screen)) return kNoPicture;
  uint64_t pos = sizeof screen + colourTable(screen[10]);
  while (pos < fileSize) {
    uint8_t block[10];
    if (!ReadAt(file, pos, block, 1)) return kNoPicture;
    if (block[0] == 0x2C) {  // picture descriptor
      if (!ReadAt(file, pos, block, sizeof block)) return kNoPicture;
      const uint64_t pixels = uint64_t(ReadUInt16LE(block + 5)) * ReadUInt16LE(block + 7);
      return pos + sizeof block + colourTable(block[9]) + 2 + pixels / 2731;
    }
    if (block[0] != 0x21) return kNoPicture;  // the trailer, or not a GIF block
    pos += 2;                                 // extension: introducer and label, then sub-blocks
    for (uint8_t size = 1; size != 0 && pos < fileSize; pos += size) {
      if (!ReadAt(file, pos++, &size, 1)) return kNoPicture;
    }
  }
  return kNoPicture;
}

}  // namespace

bool PictureSizeIsSane(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         int64_t(width) * int64_t(height) <= kMaxPictureArea;
}

uint64_t LeastPictureFileBytes(std::FILE* file, int width, int height) {
  uint8_t signature[4] = {};
  if (!ReadAt(file, 0, signature, sizeof signature)) return kNoPicture;
  if (std::fseek(file, 0, SEEK_END) != 0) return kNoPicture;
  const long end = std::ftell(file);
  if (end < 0) return kNoPicture;
  const uint64_t w = uint64_t(width), h = uint64_t(height), fileSize = uint64_t(end);
  if (signature[0] == 'B' && signature[1] == 'M') return LeastBmpBytes(file, w, h);
  if (std::memcmp(signature, "\x89PNG", 4) == 0) return LeastPngBytes(w, h);
  if (signature[0] == 0xFF && signature[1] == 0xD8) return LeastJpegBytes(w, h);
  if (std::memcmp(signature, "GIF8", 4) == 0) return LeastGifBytes(file, fileSize);
  return kNoPicture;
}

bool PictureHeaderFits(std::FILE* file, int width, int height) {
  if (!PictureSizeIsSane(width, height)) return false;
  const long at = std::ftell(file);
  if (at < 0) return false;
  const uint64_t least = LeastPictureFileBytes(file, width, height);
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  return std::fseek(file, at, SEEK_SET) == 0 && size >= 0 && uint64_t(size) >= least;
}

}  // namespace selkirn::platform
