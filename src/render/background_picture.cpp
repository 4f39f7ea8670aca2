// The render background: a map-folder picture drawn into the render
// picture at its own size or stretched over the render area, and made the
// texture picture.
#include <algorithm>
#include <cmath>

#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/form4.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"

namespace selkirn {

namespace {

constexpr const char* kBackgroundNotRead = "背景画像が無いか24ビットのBMPではありません: ";
constexpr const char* kBackgroundTooSmall = "背景画像が小さすぎて画面に合わせられません: ";

// What a refused background must leave as it was.
struct MapTables {
  std::array<uint8_t, 14> fileHeader;
  std::array<uint8_t, 40> infoHeader;
  int32_t width, height;
  int16_t widthInt, heightInt;
  std::vector<platform::Color> pixels, work;
  std::array<float, 4> boxDefault;
  float x1, y1, x2, y2;
};

MapTables Keep() {
  return {MapFileHeader, MapInfoHeader, MapWidth, MapHeight, MapWidthInt, MapHeightInt, MapPixels, MapPixelsWork,
          MapBoxDefault, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2};
}

void PutBack(MapTables&& t) {
  MapFileHeader = t.fileHeader, MapInfoHeader = t.infoHeader;
  MapWidth = t.width, MapHeight = t.height, MapWidthInt = t.widthInt, MapHeightInt = t.heightInt;
  MapPixels = std::move(t.pixels), MapPixelsWork = std::move(t.work);
  MapBoxDefault = t.boxDefault;
  MapBoxX1 = t.x1, MapBoxY1 = t.y1, MapBoxX2 = t.x2, MapBoxY2 = t.y2;
}

const platform::Color& Texel(int32_t r, int32_t c) { return MapPixelsWork[size_t(r) * size_t(MapWidth + 1) + size_t(c)]; }

}  // namespace

void LoadBackgroundPicture(double mode, const std::string& name) {
  const float w0 = RenderWidth, h0 = RenderHeight;
  const std::string path = "C:\\Selkirn\\GXDAT\\mapfile\\" + name;
  // The map window loads first, as for a texture picture: its load puts a
  // source box of its own, which must not mix into the picture's.
  Form7.EnsureLoaded();
  MapTables before = Keep();
  int32_t ignoredW = 0, ignoredH = 0;
  if (!ReadMapPictureFile(path, ignoredW, ignoredH)) {
    PutBack(std::move(before));
    platform::MsgBox(kBackgroundNotRead + path, platform::vbOKOnly);
    return;
  }
  const bool stretched = mode == 1;
  if (stretched && (MapWidth <= 10 || MapHeight <= 10)) {
    PutBack(std::move(before));
    platform::MsgBox(kBackgroundTooSmall + path, platform::vbOKOnly);
    return;
  }
  platform::PictureBox& pic = Form4.Picture1;
  if (!stretched) {
    for (int32_t r = 1; r <= MapHeight; ++r)
      for (int32_t c = 1; c <= MapWidth; ++c) pic.PSet(float(c), float(r), Texel(r, c));
  }
  ShowMapBoxes();
  if (!stretched) return;
  MapBoxX1 = MapBoxDefault[0], MapBoxY1 = MapBoxDefault[1], MapBoxX2 = MapBoxDefault[2], MapBoxY2 = MapBoxDefault[3];
  PasteMinX = PasteMinY = 2;
  PasteMaxX = w0, PasteMaxY = h0;
  MapBoxWidth = MapBoxX2 - MapBoxX1;
  MapBoxHeight = MapBoxY2 - MapBoxY1;
  const double rx = (double(w0) - 2) / MapBoxWidth, ry = (double(h0) - 2) / MapBoxHeight;
  for (int32_t y = 2; y <= int32_t(h0); ++y) {
    const int32_t r = std::min(int32_t(std::floor(y / ry)), MapHeight);
    for (int32_t x = 2; x <= int32_t(w0); ++x) {
      const int32_t c = std::min(int32_t(std::floor(x / rx)), MapWidth);
      pic.PSet(float(x), float(y), Texel(r, c));
    }
  }
}

}  // namespace selkirn
