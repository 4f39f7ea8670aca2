// GIF pictures through giflib: the first picture of the file on its
// screen. giflib reports errors by its return codes; the file is closed on
// every path.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "platform/picture_decoders.h"
#include "platform/picture_header.h"

namespace selkirn::platform {
namespace {

// What the file does not hold reads as 0, as it always did: a file cut
// short in its codes keeps the rows before the cut.
int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  const size_t read = std::fread(out, 1, size_t(count), static_cast<std::FILE*>(gif->UserData));
  std::memset(out + read, 0, size_t(count) - read);
  return count;
}

struct CloseGif {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

uint32_t Colour(const ColorMapObject* map, int index) {
  if (!map || index < 0 || index >= map->ColorCount) return 0;  // past the table: black
  const GifColorType& c = map->Colors[index];
  return uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
}

// The row of the picture that the n-th stored row is: interlaced pictures
// store every 8th row from 0, every 8th from 4, every 4th from 2, then
// every 2nd from 1.
int StoredRow(int n, int height, bool interlaced) {
  if (!interlaced) return n;
  static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    const int rows = kStart[pass] < height ? (height - kStart[pass] + kStep[pass] - 1) / kStep[pass] : 0;
    if (n < rows) return kStart[pass] + n * kStep[pass];
    n -= rows;
  }
  return -1;
}

}  // namespace

bool ReadGif(std::FILE* file, Image& image) {
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  int error = 0;
  const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(file, ReadBytes, &error));
  if (!gif || !PictureHeaderFits(file, gif->SWidth, gif->SHeight)) return false;
  int transparent = -1;  // from the last graphic control block before the picture
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return false;
    if (record == TERMINATE_RECORD_TYPE) return false;  // no picture
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return false;
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4) transparent = block[1] & 1 ? block[4] : -1;
      while (block)
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return false;
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) return false;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return false;
    break;
  }
  const GifImageDesc& frame = gif->Image;
  const int screenW = gif->SWidth, screenH = gif->SHeight;
  if (frame.Left < 0 || frame.Top < 0 || frame.Width < 0 || frame.Height < 0 || frame.Left + frame.Width > screenW ||
      frame.Top + frame.Height > screenH)
    return false;
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours) return false;
  // The screen around the picture is its background colour (black for
  // colour 0, or none); the transparent colour is black.
  const uint32_t background = gif->SBackGroundColor > 0 ? Colour(gif->SColorMap, gif->SBackGroundColor) : 0;
  if (!AllocatePicture(image, screenW, screenH, background)) return false;
  // A picture whose codes end early keeps the rows it has, as it always
  // did; the rest show the background.
  std::vector<GifPixelType> line(size_t(frame.Width) + 1);
  for (int n = 0; frame.Width > 0 && n < frame.Height; ++n) {
    if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return gif->Error != D_GIF_ERR_NOT_ENOUGH_MEM;
    const int y = frame.Top + StoredRow(n, frame.Height, frame.Interlace);
    uint32_t* out = image.Pixels.data() + size_t(y) * size_t(screenW) + size_t(frame.Left);
    for (int x = 0; x < frame.Width; ++x) out[x] = line[size_t(x)] == transparent ? 0 : Colour(colours, line[size_t(x)]);
  }
  return true;
}

}  // namespace selkirn::platform
