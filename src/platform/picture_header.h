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

// False for a JPEG with a Huffman table of more codes than the decoder has
// room for, which it would write past that room: checked before the decoder
// reads even the header. `file` is left at an unknown position.
bool PictureTablesFit(std::FILE* file);

// True when a width and height from a header lie within those bounds.
bool PictureSizeIsSane(int width, int height);

// The fewest bytes a BMP, PNG, JPEG or GIF file of width by height pixels
// can have, read from the format's own header fields in `file` (left at an
// unknown position): exact for a BMP, the best compression the format allows
// for the others, and more than any file holds for a GIF without a picture.
uint64_t LeastPictureFileBytes(std::FILE* file, int width, int height);

}  // namespace selkirn::platform
