// What a picture file must hold before its pixels are decoded: the bounds
// of a picture the program takes, and the least file size its header's
// pixels need, so that a short or lying header is refused before anything
// the size of the picture is allocated.
#pragma once
#include <cstdint>
#include <cstdio>

namespace selkirn::platform {

// The largest picture LoadPicture takes: each side, and the pixels in all.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPictureArea = int64_t(8192) * 8192;  // 256 MB as 0x00RRGGBB

// True when a width and height from a header lie within those bounds.
bool PictureSizeIsSane(int width, int height);

// The fewest bytes a BMP, PNG, JPEG or GIF file of width by height pixels
// can have, read from the format's own header fields in `file` (left at an
// unknown position): exact for a BMP, the best compression the format allows
// for the others, and more than any file holds for a GIF without a picture.
uint64_t LeastPictureFileBytes(std::FILE* file, int width, int height);

// Both, for the width and height a decoder read from the header of the
// picture in `file`: true when the picture lies within the bounds and the
// file is at least as long as its pixels need. The file's position is kept
// for the decoder reading on.
bool PictureHeaderFits(std::FILE* file, int width, int height);

}  // namespace selkirn::platform
