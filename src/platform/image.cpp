// Picture files through stb: BMP, JPEG, PNG and GIF in, 24-bit BMP and PNG out.
#include "platform/image.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/runtime.h"

// stb is third-party code: its own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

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

struct FileSink {
  std::FILE* File;
  bool Ok = true;
};

void WriteToSink(void* context, void* data, int size) {
  FileSink& sink = *static_cast<FileSink*>(context);
  if (std::fwrite(data, 1, size_t(size), sink.File) != size_t(size)) sink.Ok = false;
}

}  // namespace

Image LoadPicture(const std::string& path) {
  if (path.empty()) return Image{};  // LoadPicture("") is the empty picture
  const std::string file = MapPath(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) Raise(ErrFileNotFound);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) Raise(ErrFileNotFound);
  int w = 0, h = 0, channels = 0;
  unsigned char* rgb = stbi_load_from_file(in.get(), &w, &h, &channels, 3);
  if (!rgb) Raise(ErrInvalidPicture);
  Image image;
  image.Width = w;
  image.Height = h;
  image.Pixels.resize(size_t(w) * size_t(h));
  for (size_t i = 0; i < image.Pixels.size(); ++i)
    image.Pixels[i] = (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | uint32_t(rgb[3 * i + 2]);
  stbi_image_free(rgb);
  return image;
}

// The picture goes to a temporary file beside the target, renamed over it
// once complete: a failed save leaves the old file as it was.
void SavePicture(const Image& image, const std::string& path) {
  if (!Wellformed(image)) Raise(ErrInvalidPicture);
  const std::filesystem::path target = MapPath(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) Raise(ErrPathNotFound);
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".XXXXXX";  // mkstemp's pattern
  std::string temp = (folder / hidden).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) Raise(ErrPathNotFound);
  fchmod(fd, 0644);
  std::FILE* out = fdopen(fd, "wb");
  bool ok = out != nullptr;
  if (ok) {
    const std::vector<unsigned char> rgb = ToRgbBytes(image);
    FileSink sink{out};
    ok = stbi_write_bmp_to_func(&WriteToSink, &sink, image.Width, image.Height, 3, rgb.data()) != 0 && sink.Ok;
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
  } else {
    close(fd);
  }
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    std::remove(temp.c_str());
    Raise(ErrDeviceUnavailable);
  }
}

bool SavePng(const Image& image, const std::string& linuxPath) {
  if (!Wellformed(image)) return false;
  const std::vector<unsigned char> rgb = ToRgbBytes(image);
  return stbi_write_png(linuxPath.c_str(), image.Width, image.Height, 3, rgb.data(), image.Width * 3) != 0;
}

}  // namespace selkirn::platform
