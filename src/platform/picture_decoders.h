// The picture decoders behind LoadPicture, one a format (BMP's is in
// bmp.h). Each reads the file from its start, checks the header's size with
// PictureHeaderFits before anything the size of the picture is allocated,
// and returns false for a file it refuses, with all it allocated freed.
// Pictures come out as rows of 0x00RRGGBB; grey is spread over the three
// colours and any alpha is dropped.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/image.h"

namespace selkirn::platform {

// Sizes the picture with every pixel `fill`; false, never an exception, when
// the memory cannot be had, so that a decoder may call it between the calls
// of its C library.
bool AllocatePicture(Image& image, int width, int height, uint32_t fill = 0) noexcept;

bool ReadJpeg(std::FILE* file, Image& image);
bool ReadPng(std::FILE* file, Image& image);
bool ReadGif(std::FILE* file, Image& image);

// A picture as an 8-bit RGB PNG file; false when it cannot be written.
bool WritePng(const Image& image, const std::string& linuxPath);

}  // namespace selkirn::platform
