#include "platform/picture_header.h"

#include <cstring>
#include <limits>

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
  const uint64_t stride = (w * (bits == 0 ? 1 : bits) + 31) / 32 * 4;
  return 14 + uint64_t(infoSize) + stride * h;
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

// Reads what the file holds of the bytes and the rest as 0, as the decoder
// reads past the end of a file.
void ReadPadded(std::FILE* file, uint64_t offset, uint8_t* out, size_t count) {
  std::memset(out, 0, count);
  if (offset <= uint64_t(std::numeric_limits<long>::max()) && std::fseek(file, long(offset), SEEK_SET) == 0)
    static_cast<void>(std::fread(out, 1, count, file));
}

// The decoder builds each Huffman table of a JPEG into room for 256 codes
// and trusts the table's own count: a table claiming more would be written
// past that room. The walk finds every table the decoder would build, as it
// does: bytes between the segments and a scan's data up to its closing
// marker are stepped over, segments by their lengths.
bool JpegTablesFit(std::FILE* file, uint64_t start, uint64_t fileSize) {
  const auto byteAt = [&](uint64_t at) -> int {
    uint8_t b;
    return ReadAt(file, at, &b, 1) ? b : -1;
  };
  for (uint64_t pos = start; pos + 1 < fileSize;) {
    if (byteAt(pos) != 0xFF) {
      // A plain read on to the next 0xFF, without a seek per byte.
      int c;
      while ((c = std::fgetc(file)) != EOF && c != 0xFF) ++pos;
      if (c == EOF) return true;
      ++pos;
      continue;
    }
    const int marker = byteAt(pos + 1);
    if (marker < 0 || marker == 0xD9) return true;
    if (marker == 0xFF) {
      ++pos;  // fill byte
      continue;
    }
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;  // a stuffed byte, or a marker without a length
      continue;
    }
    uint8_t length[2];
    if (!ReadAt(file, pos + 2, length, 2)) return true;
    const uint64_t end = pos + 2 + ((uint64_t(length[0]) << 8) | length[1]);
    if (marker == 0xC4) {
      for (uint64_t table = pos + 4; table < end;) {  // as the decoder: while any length is left
        uint8_t head[17] = {};
        ReadPadded(file, table, head, sizeof head);
        uint64_t codes = 0;
        for (int i = 1; i <= 16; ++i) codes += head[i];
        if (codes > 256) return false;
        table += 17 + codes;
      }
    }
    pos = end;
  }
  return true;
}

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

bool PictureTablesFit(std::FILE* file) {
  // The decoder takes a file for a JPEG when it starts with 0xFF, any more
  // 0xFF fill bytes and 0xD8.
  uint8_t first = 0;
  if (!ReadAt(file, 0, &first, 1) || first != 0xFF) return true;
  uint64_t at = 1;  // the reads go on from here
  int b;
  while ((b = std::fgetc(file)) == 0xFF) ++at;
  if (b != 0xD8) return true;
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(file);
  return end >= 0 && JpegTablesFit(file, at + 1, uint64_t(end));
}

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

}  // namespace selkirn::platform
