#include "platform/picture_header.h"

#include <algorithm>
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

// Rows padded to four bytes from the pixel offset the file header gives
// (never inside the two headers).
uint64_t LeastBmpBytes(std::FILE* file, uint64_t w, uint64_t h) {
  uint8_t head[30];
  if (!ReadAt(file, 0, head, sizeof head)) return kNoPicture;
  const uint32_t pixelsAt = ReadUInt32LE(head + 10);
  const uint32_t infoSize = ReadUInt32LE(head + 14);
  const uint64_t bits = infoSize == 12 ? ReadUInt16LE(head + 24) : ReadUInt16LE(head + 28);
  const uint64_t headers = 14 + uint64_t(infoSize);
  return std::max<uint64_t>(pixelsAt, headers) + BmpRowBytes(w, bits == 0 ? 1 : int(bits)) * h;
}

// Deflate gives at most 1032 bytes for one: at best two one-bit codes per
// 258-byte match. Each row has its filter byte; one bit a pixel is the least.
uint64_t LeastPngBytes(uint64_t w, uint64_t h) {
  const uint64_t raw = h * (1 + (w + 7) / 8);
  return 8 + 25 + 12 + raw / 1032;  // signature, header chunk, end chunk
}

// A file read forward from an offset through one buffer: the headers walked
// here may be millions of tiny blocks, so no block costs a seek.
class ForwardReader {
 public:
  ForwardReader(std::FILE* file, uint64_t offset) : file_(file), pos_(offset) {
    ok_ = offset <= uint64_t(std::numeric_limits<long>::max()) && std::fseek(file, long(offset), SEEK_SET) == 0;
  }
  uint64_t Position() const { return pos_; }
  bool Byte(uint8_t& out) { return Read(&out, 1); }
  bool Read(uint8_t* out, size_t count) {
    for (; count > 0; --count, ++out) {
      if (at_ == held_ && !Fill()) return false;
      *out = buffer_[at_++];
      ++pos_;
    }
    return true;
  }
  bool Skip(uint64_t count) {
    while (count > 0) {
      if (at_ == held_ && !Fill()) return false;
      const size_t step = size_t(std::min<uint64_t>(count, held_ - at_));
      at_ += step, pos_ += step, count -= step;
    }
    return true;
  }

 private:
  bool Fill() {
    if (!ok_) return false;
    held_ = std::fread(buffer_, 1, sizeof buffer_, file_), at_ = 0;
    return held_ > 0;
  }
  std::FILE* file_;
  bool ok_ = false;
  uint64_t pos_;
  uint8_t buffer_[1 << 16];
  size_t held_ = 0, at_ = 0;
};

// Huffman codes give every 8 by 8 block of a component at least one bit, and
// no component is sampled coarser than one block for 32 by 32 pixels.
// Arithmetic coding narrows its interval by as little as 2^-15 for a likely
// decision, so a flat picture costs a bit for every 32768 blocks.
uint64_t LeastJpegBytes(bool arithmetic, uint64_t w, uint64_t h) {
  const uint64_t blocks = ((w + 31) / 32) * ((h + 31) / 32);
  return 2 + (arithmetic ? blocks / (32768 * 8) : blocks / 8);
}

// Whether the frame of a JPEG is arithmetic coded: the markers up to its
// frame header, as the decoder reads them (bytes between segments skipped).
bool ArithmeticJpeg(std::FILE* file) {
  ForwardReader in(file, 2);
  uint8_t byte = 0;
  while (in.Byte(byte)) {
    if (byte != 0xFF) continue;
    uint8_t marker = 0xFF;
    while (marker == 0xFF)
      if (!in.Byte(marker)) return false;
    if (marker == 0 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) continue;  // no segment
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker >= 0xC9;
    if (marker == 0xDA || marker == 0xD9) return false;  // a scan or the end before any frame
    uint8_t length[2];
    if (!in.Read(length, 2) || !in.Skip(std::max((length[0] << 8 | length[1]), 2) - 2)) return false;
  }
  return false;
}

// The first picture of a GIF: its LZW codes of at most 12 bits give at most
// 4096 pixels each, so a byte carries fewer than 2731 pixels. A file that
// ends before a picture starts has none at all.
uint64_t LeastGifBytes(std::FILE* file) {
  const auto colourTable = [](uint8_t flags) -> uint64_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
  ForwardReader in(file, 0);
  uint8_t screen[13];
  if (!in.Read(screen, sizeof screen) || !in.Skip(colourTable(screen[10]))) return kNoPicture;
  for (;;) {
    uint8_t block[10];
    if (!in.Byte(block[0])) return kNoPicture;
    if (block[0] == 0x2C) {  // picture descriptor
      if (!in.Read(block + 1, sizeof block - 1)) return kNoPicture;
      const uint64_t pixels = uint64_t(ReadUInt16LE(block + 5)) * ReadUInt16LE(block + 7);
      return in.Position() + colourTable(block[9]) + 2 + pixels / 2731;
    }
    if (block[0] != 0x21 || !in.Skip(1)) return kNoPicture;  // the trailer, or not a GIF block
    // An extension: its label, then sub-blocks up to one of no bytes.
    for (uint8_t size = 1; size != 0;)
      if (!in.Byte(size) || !in.Skip(size)) return kNoPicture;
  }
}

}  // namespace

bool PictureSizeIsSane(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         int64_t(width) * int64_t(height) <= kMaxPictureArea;
}

uint64_t LeastPictureFileBytes(std::FILE* file, int width, int height) {
  uint8_t signature[4] = {};
  if (!ReadAt(file, 0, signature, sizeof signature)) return kNoPicture;
  const uint64_t w = uint64_t(width), h = uint64_t(height);
  if (signature[0] == 'B' && signature[1] == 'M') return LeastBmpBytes(file, w, h);
  if (std::memcmp(signature, "\x89PNG", 4) == 0) return LeastPngBytes(w, h);
  if (signature[0] == 0xFF && signature[1] == 0xD8) return LeastJpegBytes(ArithmeticJpeg(file), w, h);
  if (std::memcmp(signature, "GIF8", 4) == 0) return LeastGifBytes(file);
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
