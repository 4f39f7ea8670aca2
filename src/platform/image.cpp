// Picture files through stb: BMP, JPEG, PNG and GIF in, 24-bit BMP and PNG out.
#include "platform/image.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/picture_header.h"
#include "platform/runtime.h"

// stb is third-party code: its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
// The decoder copies zero bytes from or to a null buffer on some damaged
// files (undefined, though harmless, for memcpy); its copies go through
// one that skips empty copies.
#include <cstring>
static void* StbCopy(void* to, const void* from, size_t n) { return n == 0 ? to : std::memcpy(to, from, n); }
#define memcpy(to, from, n) StbCopy(to, from, n)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_MAX_DIMENSIONS 16384  // kMaxPictureSide: the decoder's own guard as well
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#undef memcpy
#pragma GCC diagnostic pop
static_assert(STBI_MAX_DIMENSIONS == selkirn::platform::kMaxPictureSide);

namespace selkirn::platform {
namespace {

// Rows of R, G, B bytes, as stb reads and writes them.
std::vector<unsigned char> ToRgbBytes(const Image& image) {
  std::vector<unsigned char> rgb(size_t(image.Width) * size_t(image.Height) * 3);
  for (size_t i = 0, n = size_t(image.Width) * size_t(image.Height); i < n; ++i) {
    const uint32_t p = image.Pixels[i];
    rgb[3 * i] = (p >> 16) & 0xFF;
    rgb[3 * i + 1] = (p >> 8) & 0xFF;
    rgb[3 * i + 2] = p & 0xFF;
  }
  return rgb;
}

bool Wellformed(const Image& image) {
  return !image.Empty() && image.Pixels.size() >= size_t(image.Width) * size_t(image.Height);
}

}  // namespace

Image LoadPicture(const std::string& path) {
  if (path.empty()) return Image{};  // LoadPicture("") is the empty picture
  const std::string file = MapPath(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) Raise(ErrFileNotFound);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) Raise(ErrFileNotFound);
  // The header first: a picture too large to take, or a file too short for
  // the pixels its header claims, is refused before its pixels are decoded.
  int w = 0, h = 0, channels = 0;
  if (!PictureTablesFit(in.get()) || std::fseek(in.get(), 0, SEEK_SET) != 0) Raise(ErrInvalidPicture);
  if (!stbi_info_from_file(in.get(), &w, &h, &channels) || !PictureSizeIsSane(w, h)) Raise(ErrInvalidPicture);
  const uint64_t least = LeastPictureFileBytes(in.get(), w, h);
  const uint64_t size = std::filesystem::file_size(file, ec);
  if (ec || size < least || std::fseek(in.get(), 0, SEEK_SET) != 0) Raise(ErrInvalidPicture);
  // The file's own channels, so that the pixels are copied once, here.
  unsigned char* bytes = stbi_load_from_file(in.get(), &w, &h, &channels, 0);
  if (!bytes) Raise(ErrInvalidPicture);
  std::unique_ptr<unsigned char, void (*)(void*)> owned(bytes, &stbi_image_free);
  if (!PictureSizeIsSane(w, h) || channels < 1 || channels > 4) Raise(ErrInvalidPicture);  // read again
  Image image;
  image.Width = w;
  image.Height = h;
  image.Pixels.resize(size_t(w) * size_t(h));
  const bool grey = channels < 3;  // grey, or grey and alpha
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    const unsigned char* p = bytes + i * size_t(channels);
    const uint32_t r = p[0], g = grey ? p[0] : p[1], b = grey ? p[0] : p[2];
    image.Pixels[i] = (r << 16) | (g << 8) | b;
  }
  return image;
}

// The picture goes through a temporary file renamed over the target: a
// failed save leaves the old file as it was.
void SavePicture(const Image& image, const std::string& path) {
  if (!Wellformed(image)) Raise(ErrInvalidPicture);
  const std::string target = MapPath(path);
  const std::vector<unsigned char> rgb = ToRgbBytes(image);
  std::string bytes;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  if (stbi_write_bmp_to_func(append, &bytes, image.Width, image.Height, 3, rgb.data()) == 0)
    Raise(ErrInvalidPicture);
  files_detail::ReplaceFile(target, bytes);
}

bool SavePng(const Image& image, const std::string& linuxPath) {
  if (!Wellformed(image)) return false;
  const std::vector<unsigned char> rgb = ToRgbBytes(image);
  return stbi_write_png(linuxPath.c_str(), image.Width, image.Height, 3, rgb.data(), image.Width * 3) != 0;
}

}  // namespace selkirn::platform
