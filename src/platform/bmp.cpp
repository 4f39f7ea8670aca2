#include "platform/bmp.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/files.h"
#include "platform/picture_decoders.h"
#include "platform/picture_header.h"

namespace selkirn::platform {
namespace {

constexpr uint32_t kFileHeaderBytes = 14;

// A masked value widened to 8 bits by repeating its bits, as pictures with
// fewer bits a channel are shown everywhere: 5 bits abcde become abcdeabc.
uint32_t Widen(uint32_t value, int shift, int count) {
  static constexpr uint32_t kMultiplier[9] = {0, 0xff, 0x55, 0x49, 0x11, 0x21, 0x41, 0x81, 0x01};
  static constexpr int kShift[9] = {0, 0, 0, 1, 0, 2, 4, 6, 0};
  value = shift < 0 ? value << -shift : value >> shift;
  value >>= 8 - count;
  return (value * kMultiplier[count]) >> kShift[count];
}

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF); }

uint32_t PaletteColour(const BmpRowFormat& format, unsigned index) {
  return int(index) < format.colours ? format.palette[index] : 0;
}

}  // namespace

bool SetBmpMasks(BmpRowFormat& format, uint32_t red, uint32_t green, uint32_t blue) {
  format.masks = {red, green, blue};
  format.plain = false;
  for (int c = 0; c < 3; ++c) {
    const uint32_t mask = format.masks[c];
    if (mask == 0 || std::popcount(mask) > 8) return false;
    format.shifts[c] = (31 - std::countl_zero(mask)) - 7;  // the top bit to bit 7
    format.counts[c] = std::popcount(mask);
  }
  return true;
}

void ReadBmpRow(const uint8_t* row, int width, const BmpRowFormat& format, uint32_t* out) {
  switch (format.bits) {
    case 1:
      for (int x = 0; x < width; ++x) out[x] = PaletteColour(format, (row[x >> 3] >> (7 - (x & 7))) & 1);
      return;
    case 4:
      for (int x = 0; x < width; ++x) out[x] = PaletteColour(format, (row[x >> 1] >> (x & 1 ? 0 : 4)) & 15);
      return;
    case 8:
      for (int x = 0; x < width; ++x) out[x] = PaletteColour(format, row[x]);
      return;
    case 24:
      for (int x = 0; x < width; ++x, row += 3) out[x] = Pack(row[2], row[1], row[0]);
      return;
    default:
      break;
  }
  const int bytes = format.bits / 8;  // 16 or 32 bits
  if (format.plain) {
    for (int x = 0; x < width; ++x, row += bytes) out[x] = Pack(row[2], row[1], row[0]);
    return;
  }
  for (int x = 0; x < width; ++x, row += bytes) {
    const uint32_t v = bytes == 2 ? ReadUInt16LE(row) : ReadUInt32LE(row);
    uint32_t c[3];
    for (int i = 0; i < 3; ++i) c[i] = Widen(v & format.masks[i], format.shifts[i], format.counts[i]);
    out[x] = Pack(c[0], c[1], c[2]);
  }
}

bool ReadBmp(std::FILE* file, Image& image) {
  // The file header, the largest info header and the three masks after the
  // 40-byte one; what the file does not hold reads as 0.
  uint8_t head[kFileHeaderBytes + 124 + 12] = {};
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  const size_t got = std::fread(head, 1, sizeof head, file);
  if (got < kFileHeaderBytes + 4 || head[0] != 'B' || head[1] != 'M') return false;
  const uint32_t pixelsAt = ReadUInt32LE(head + 10);
  const uint32_t infoSize = ReadUInt32LE(head + 14);
  if (infoSize != 12 && infoSize != 40 && infoSize != 56 && infoSize != 108 && infoSize != 124) return false;
  if (got < kFileHeaderBytes + infoSize) return false;
  const uint8_t* info = head + kFileHeaderBytes;
  const bool os2 = infoSize == 12;
  const int width = os2 ? ReadUInt16LE(info + 4) : ReadInt32LE(info + 4);
  // A negative height stores the top row first (the OS/2 header's is unsigned).
  const int64_t storedHeight = os2 ? ReadUInt16LE(info + 6) : ReadInt32LE(info + 8);
  const bool topDown = storedHeight < 0;
  const int64_t rows = topDown ? -storedHeight : storedHeight;
  const int height = rows > kMaxPictureSide ? 0 : int(rows);  // refused below either way
  const uint16_t planes = ReadUInt16LE(info + (os2 ? 8 : 12));
  BmpRowFormat format;
  format.bits = ReadUInt16LE(info + (os2 ? 10 : 14));
  const uint32_t compression = os2 ? 0 : ReadUInt32LE(info + 16);
  const int bits = format.bits;
  if (planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) return false;
  // Run-length and embedded JPEG or PNG pictures are not read; masks only
  // for 16 and 32 bits.
  const bool masked = compression == 3;
  if ((compression != 0 && !masked) || (masked && bits != 16 && bits != 32)) return false;
  uint32_t headersEnd = kFileHeaderBytes + infoSize;
  if (masked) {
    const uint8_t* m = info + 40;  // after the 40-byte header, or its own fields in the longer ones
    if (infoSize == 40) headersEnd += 12;
    const uint32_t r = ReadUInt32LE(m), g = ReadUInt32LE(m + 4), b = ReadUInt32LE(m + 8);
    if ((r == g && g == b) || !SetBmpMasks(format, r, g, b)) return false;
    if (r == 0xFF0000 && g == 0xFF00 && b == 0xFF && bits == 32) format.plain = true;
  } else if (bits == 16) {
    SetBmpMasks(format, 31u << 10, 31u << 5, 31u);
  }
  if (bits <= 8) {
    // The header's count of colours (none given: all the bits can index),
    // as far as the room between the headers and the pixels holds them.
    const uint32_t entry = os2 ? 3 : 4;
    const uint64_t room = pixelsAt > headersEnd ? pixelsAt - headersEnd : 0;
    const uint32_t indexed = 1u << bits, given = os2 ? 0 : ReadUInt32LE(info + 32);
    format.colours = int(std::min<uint64_t>({given == 0 ? indexed : std::min(given, indexed), room / entry}));
    if (format.colours == 0) return false;
    std::vector<uint8_t> palette(size_t(format.colours) * entry, 0);
    if (std::fseek(file, long(headersEnd), SEEK_SET) != 0) return false;
    static_cast<void>(std::fread(palette.data(), 1, palette.size(), file));
    for (int i = 0; i < format.colours; ++i) {
      const uint8_t* p = palette.data() + size_t(i) * entry;
      format.palette[size_t(i)] = Pack(p[2], p[1], p[0]);
    }
  } else if (pixelsAt < headersEnd) {
    return false;
  }
  if (!PictureHeaderFits(file, width, height)) return false;

  if (!AllocatePicture(image, width, height)) return false;
  std::vector<uint8_t> row(size_t(BmpRowBytes(uint64_t(width), bits)));
  if (std::fseek(file, long(pixelsAt), SEEK_SET) != 0) return false;
  for (int i = 0; i < height; ++i) {
    const int y = topDown ? i : height - 1 - i;
    const size_t read = std::fread(row.data(), 1, row.size(), file);
    std::fill(row.begin() + long(read), row.end(), uint8_t(0));  // past the end of the file: 0
    ReadBmpRow(row.data(), width, format, image.Pixels.data() + size_t(y) * size_t(width));
  }
  return true;
}

std::string EncodeBmp24(const Image& image) {
  const uint32_t w = uint32_t(image.Width), h = uint32_t(image.Height);
  const uint32_t rowBytes = uint32_t(BmpRowBytes(w, 24));
  const uint32_t headers = kFileHeaderBytes + 40;
  std::string bytes;
  bytes.reserve(headers + size_t(rowBytes) * h);
  const auto le16 = [&](uint32_t v) { bytes.append({char(v & 0xFF), char((v >> 8) & 0xFF)}); };
  const auto le32 = [&](uint32_t v) { le16(v & 0xFFFF), le16(v >> 16); };
  bytes += "BM";
  le32(headers + rowBytes * h);
  le32(0);
  le32(headers);
  le32(40), le32(w), le32(h), le16(1), le16(24);
  for (int i = 0; i < 6; ++i) le32(0);  // no compression, and no sizes or colours given
  for (uint32_t y = h; y-- > 0;) {
    const uint32_t* p = image.Pixels.data() + size_t(y) * w;
    for (uint32_t x = 0; x < w; ++x) bytes.append({char(p[x] & 0xFF), char((p[x] >> 8) & 0xFF), char((p[x] >> 16) & 0xFF)});
    bytes.append(rowBytes - 3 * w, '\0');
  }
  return bytes;
}

}  // namespace selkirn::platform
