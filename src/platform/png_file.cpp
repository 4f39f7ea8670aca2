// PNG pictures through libpng, read and written. Its errors long-jump back
// here (a C++ exception must not cross its C frames); the structures are
// then destroyed and the caller raises the picture error.
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include <png.h>

#include "platform/picture_decoders.h"
#include "platform/picture_header.h"

namespace selkirn::platform {
namespace {

// The pixels are read straight into the picture, as blue, green, red and a
// filler byte: 0x00RRGGBB in memory.
static_assert(std::endian::native == std::endian::little);

// Text and other chunks beside the pixels are held to this much room.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
// The file goes to the decoder in pieces this large.
constexpr size_t kFeedBytes = 16u << 10;

[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Where libpng hands over the last row the file stores: its pass (0 for a
// picture not interlaced) and the picture row it is given for. It comes
// after every other row of every pass.
struct LastRow {
  int pass = 0;
  png_uint_32 y = 0;
};

// What the reader's callbacks share: the picture, its rows, and whether the
// last row the file stores is in.
struct PngRead {
  std::FILE* file = nullptr;
  Image* image = nullptr;
  std::vector<png_bytep> rows;
  LastRow last;
  bool complete = false;
};

bool Allocate(PngRead& read, int width, int height) noexcept {
  Image& image = *read.image;
  if (!AllocatePicture(image, width, height)) return false;
  try {
    read.rows.resize(size_t(height));
    for (int y = 0; y < height; ++y)
      read.rows[size_t(y)] = reinterpret_cast<png_bytep>(&image.Pixels[size_t(y) * size_t(width)]);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The last of the seven interlace passes that holds pixels, and its last row.
LastRow LastStoredRow(png_uint_32 width, png_uint_32 height, bool interlaced) {
  if (!interlaced) return {0, height - 1};
  static constexpr png_uint_32 kStartX[7] = {0, 4, 0, 2, 0, 1, 0};
  static constexpr png_uint_32 kStartY[7] = {0, 0, 4, 0, 2, 0, 1}, kStepY[7] = {8, 8, 8, 4, 4, 2, 2};
  int pass = 6;
  while (width <= kStartX[pass] || height <= kStartY[pass]) --pass;  // pass 0 always has pixels
  return {pass, kStartY[pass] + (height - 1 - kStartY[pass]) / kStepY[pass] * kStepY[pass]};
}

PngRead& ReadOf(png_structp png) { return *static_cast<PngRead*>(png_get_progressive_ptr(png)); }

// The header is in: checked against the bounds and the file's length, then
// the picture is allocated for the rows to come.
void OnPngHeader(png_structp png, png_infop info) {
  PngRead& read = ReadOf(png);
  const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
  if (!PictureHeaderFits(read.file, width, height)) png_longjmp(png, 1);
  // 16 bits to their high 8, palettes and low-bit grey to 8-bit colour,
  // no alpha, grey spread over the three colours.
  png_set_strip_16(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  read.last = LastStoredRow(png_uint_32(width), png_uint_32(height), png_get_interlace_type(png, info) != PNG_INTERLACE_NONE);
  if (png_get_rowbytes(png, info) != size_t(width) * 4 || !Allocate(read, width, height)) png_longjmp(png, 1);
}

// Interlaced rows come as libpng shows them growing: each pass's row for
// every picture row it covers, nothing for those it leaves as they were.
void OnPngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
  PngRead& read = ReadOf(png);
  if (!row || y >= read.rows.size()) return;
  png_progressive_combine_row(png, read.rows[y], row);
  if (pass == read.last.pass && y >= read.last.y) read.complete = true;
}

// The setjmp frame: only C structures and what the caller owns live here.
// The file is handed to libpng piece by piece, and no piece after the one
// that completes the rows: whatever the compressed stream holds after them
// is never inflated (libpng itself inflates nothing past the last row).
bool Decode(PngRead& read, std::vector<png_byte>& buffer) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // What comes after the last row, damaged or not, is no part of the
  // picture, wherever the piece that held the row ended.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return read.complete;
  }
  // Damaged check sums are read through, as pictures always were read.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_progressive_read_fn(png, &read, OnPngHeader, OnPngRow, nullptr);
  while (!read.complete) {
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), read.file);
    if (got == 0) break;  // the file ends before its rows do
    png_process_data(png, info, buffer.data(), got);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return read.complete;
}

bool Encode(std::FILE* file, const Image& image, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);  // the fourth byte of each pixel is dropped
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool ReadPng(std::FILE* file, Image& image) {
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  PngRead read;
  read.file = file;
  read.image = &image;
  std::vector<png_byte> buffer(kFeedBytes);
  return Decode(read, buffer);
}

bool WritePng(const Image& image, const std::string& linuxPath) {
  std::vector<png_bytep> rows(size_t(image.Height));
  for (int y = 0; y < image.Height; ++y)
    rows[size_t(y)] = reinterpret_cast<png_bytep>(const_cast<uint32_t*>(&image.Pixels[size_t(y) * size_t(image.Width)]));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(linuxPath.c_str(), "wb"), &std::fclose);
  if (!out || !Encode(out.get(), image, rows)) return false;
  return std::fclose(out.release()) == 0;
}

}  // namespace selkirn::platform
