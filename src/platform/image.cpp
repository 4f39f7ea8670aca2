// Picture files: BMP (the program's own reader and writer), JPEG (libjpeg),
// PNG (libpng) and GIF (giflib) in, 24-bit BMP and PNG out.
#include "platform/image.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "platform/bmp.h"
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/picture_decoders.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/testing.h"

namespace selkirn::platform {
namespace {

bool Wellformed(const Image& image) {
  return !image.Empty() && image.Pixels.size() >= size_t(image.Width) * size_t(image.Height);
}

// The decoder of a file, by its first bytes; nullptr for none.
using Decoder = bool (*)(std::FILE*, Image&);
Decoder DecoderOf(std::FILE* file) {
  unsigned char start[8] = {};
  if (std::fread(start, 1, sizeof start, file) != sizeof start) return nullptr;
  if (start[0] == 'B' && start[1] == 'M') return ReadBmp;
  if (start[0] == 0xFF && start[1] == 0xD8) return ReadJpeg;
  if (std::memcmp(start, "\x89PNG\r\n\x1a\n", 8) == 0) return ReadPng;
  if (std::memcmp(start, "GIF87a", 6) == 0 || std::memcmp(start, "GIF89a", 6) == 0) return ReadGif;
  return nullptr;
}

// The picture allocations from now until one fails as memory running out
// would (0: none fails).
int allocationsUntilFailure = 0;
SELKIRN_STATE(allocationsUntilFailure);

}  // namespace

namespace testing {
void FailPictureAllocation(int nth) { allocationsUntilFailure = nth; }
}  // namespace testing

std::vector<uint32_t> PictureMemory(size_t pixels, uint32_t fill) {
  if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) throw std::bad_alloc();
  return std::vector<uint32_t>(pixels, fill);
}

bool AllocatePicture(Image& image, int width, int height, uint32_t fill) noexcept {
  try {
    image.Pixels = PictureMemory(size_t(width) * size_t(height), fill);
  } catch (const std::bad_alloc&) {
    return false;
  }
  image.Width = width;
  image.Height = height;
  return true;
}

Image LoadPicture(const std::string& path) {
  if (path.empty()) return Image{};  // LoadPicture("") is the empty picture
  const std::string file = MapPath(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) Raise(ErrFileNotFound);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) Raise(ErrFileNotFound);
  // Each decoder checks its header against the bounds and the file's length
  // (PictureHeaderFits) before it decodes a pixel.
  const Decoder decode = DecoderOf(in.get());
  Image image;
  if (!decode || !decode(in.get(), image) || !Wellformed(image)) Raise(ErrInvalidPicture);
  return image;
}

// The picture goes through a temporary file renamed over the target: a
// failed save leaves the old file as it was.
void SavePicture(const Image& image, const std::string& path) {
  if (!Wellformed(image)) Raise(ErrInvalidPicture);
  files_detail::ReplaceFile(MapPath(path), EncodeBmp24(image));
}

bool SavePng(const Image& image, const std::string& linuxPath) {
  return Wellformed(image) && WritePng(image, linuxPath);
}

}  // namespace selkirn::platform
