/*
 * Writes raw 8-bit pixels to a PNG or JPEG file through libpng and libjpeg, and reports the
 * outcome as a bool. Each public writer opens the file and passes it to its encoder, which returns
 * false when the library raises an error. Both libraries report errors through a callback that
 * must not return, so the callbacks jump back to a setjmp point in the encoder, which frees the
 * library's structs. Pixels are packed row after row, top row first, without padding.
 */
#include "picture_writers.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace selkirn::testing_support {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Lands at the setjmp in EncodePng, where the value 1 tells the error path from the first pass.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The row pointers come from the caller, so no object with a destructor is created here for a
// longjmp to skip.
bool EncodePng(std::FILE* file, int width, int height, int channels, bool interlaced, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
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
  // Indexed by channel count; entry 0 is a filler that WritePngFile's range check keeps out of
  // use.
  static constexpr int kTypes[5] = {0, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                    PNG_COLOR_TYPE_RGB_ALPHA};
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, kTypes[channels],
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (interlaced) png_set_interlace_handling(png);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// The manager must stay the first member: OnJpegError gets only a pointer to it and casts that
// back to the whole struct.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

bool EncodeJpeg(std::FILE* file, int width, int height, const unsigned char* pixels, const JpegKind& kind) {
  jpeg_compress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = kind.channels;
  info.in_color_space = kind.channels == 1 ? JCS_GRAYSCALE : kind.channels == 4 ? JCS_CMYK : JCS_RGB;
  // The defaults depend on the input colour space, so that is set before; quality, progression and
  // arithmetic coding come after, or they would be overwritten.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kind.quality, TRUE);
  if (kind.progressive) jpeg_simple_progression(&info);
  info.arith_code = kind.arithmetic;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // At width 5 with 3 channels, scanline 2 starts at byte 2 * 5 * 3 = 30. Writing a line
    // advances next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(pixels + size_t(info.next_scanline) * size_t(width) * size_t(kind.channels));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& linuxPath, int width, int height, int channels, const unsigned char* bytes,
                  bool interlaced) {
  if (channels < 1 || channels > 4) return false;
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[size_t(y)] = const_cast<png_bytep>(bytes + size_t(y) * size_t(width * channels));
  File out(std::fopen(linuxPath.c_str(), "wb"), &std::fclose);
  // Closing by hand after release makes a failed final flush count as failure; if encoding fails,
  // the File closes itself.
  return out && EncodePng(out.get(), width, height, channels, interlaced, rows) && std::fclose(out.release()) == 0;
}

bool WriteJpegFile(const std::string& linuxPath, int width, int height, const unsigned char* pixels, JpegKind kind) {
  File out(std::fopen(linuxPath.c_str(), "wb"), &std::fclose);
  return out && EncodeJpeg(out.get(), width, height, pixels, kind) && std::fclose(out.release()) == 0;
}

}  // namespace selkirn::testing_support
