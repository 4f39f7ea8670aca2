#include "render/map_picture.h"

#include <cstring>

#include "files/file_menu.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"

namespace selkirn {

Form7Window Form7;

std::array<uint8_t, 14> MapFileHeader{};
std::array<uint8_t, 40> MapInfoHeader{};
int32_t MapWidth = 0, MapHeight = 0;
int16_t MapWidthInt = 0, MapHeightInt = 0;
std::vector<platform::Color> MapPixels;
std::array<float, 4> MapBoxDefault{};
float MapBoxX1 = 0, MapBoxY1 = 0, MapBoxX2 = 0, MapBoxY2 = 0;
SELKIRN_STATE(MapFileHeader, MapInfoHeader, MapWidth, MapHeight, MapWidthInt, MapHeightInt, MapPixels,
              MapBoxDefault, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2);

Form7Window::Form7Window() : Form("Form7") {
  Design("マップ図", 0, 0, 9600, 7200);
  Picture1.Place(120, 600, 6000, 6000);
  Picture1.AutoSize = true;
  Text5.Place(120, 120, 855, 270);
  Text6.Place(1080, 120, 855, 270);
  Text7.Place(2040, 120, 855, 270);
  Text8.Place(3000, 120, 855, 270);
  Command1.Place(4080, 120, 1095, 270);
  Command1.SetCaption("画像読込");
  Command1.Click = [] { LoadMapPictureCommand(); };
  EndDesign();
}

namespace {

constexpr const char* kBadMapPicture = "マップ図の画像が不適当です。24ビットのBMPを指定してください。";

}  // namespace

bool ReadMapPictureHeader(const std::string& path) {
  std::array<uint8_t, 14> fileHeader{};
  std::array<uint8_t, 40> infoHeader{};
  int16_t f = 0;
  int64_t fileLength = 0;
  try {
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Binary, f);
    fileLength = platform::Lof(f);
    platform::GetBytes(f, 1, fileHeader.data(), fileHeader.size());
    platform::GetBytes(f, -1, infoHeader.data(), infoHeader.size());
    platform::Close(f);
  } catch (const platform::RuntimeError& error) {
    if (f != 0) platform::Close(f);
    platform::MsgBox(error.what(), platform::vbExclamation);
    return false;
  }
  // Only what the size comes from is trusted, and only after these checks:
  // a top-down picture (negative height), a huge one or one whose file ends
  // before its rows would size the table from outside input.
  const int32_t w = platform::ReadInt32LE(infoHeader.data() + 4);
  const int32_t h = platform::ReadInt32LE(infoHeader.data() + 8);
  const uint16_t bits = platform::ReadUInt16LE(infoHeader.data() + 14);
  const uint32_t pixelsAt = platform::ReadUInt32LE(fileHeader.data() + 10);
  const bool sane = fileHeader[0] == 'B' && fileHeader[1] == 'M' && bits == 24 && w > 0 && h > 0 &&
                    w <= kMapPictureLimit && h <= kMapPictureLimit &&
                    int64_t(pixelsAt) + int64_t(h) * ((int64_t(w) * 3 + 3) / 4 * 4) <= fileLength;
  if (!sane) {
    platform::MsgBox(kBadMapPicture, platform::vbExclamation);
    return false;
  }
  MapFileHeader = fileHeader;
  MapInfoHeader = infoHeader;
  MapWidth = w;
  MapHeight = h;
  MapPixels.assign(size_t(h + 1) * size_t(w + 1), platform::Color{});
  MapWidthInt = int16_t(w);
  MapHeightInt = int16_t(h);
  MapBoxDefault = {2.0f, 2.0f, float(w - 2), float(h - 2)};
  MapBoxX1 = MapBoxDefault[0];
  MapBoxY1 = MapBoxDefault[1];
  MapBoxX2 = MapBoxDefault[2];
  MapBoxY2 = MapBoxDefault[3];
  Form7.Text5.SetText(platform::SingleToText(MapBoxX1));
  Form7.Text6.SetText(platform::SingleToText(MapBoxY1));
  Form7.Text7.SetText(platform::SingleToText(MapBoxX2));
  Form7.Text8.SetText(platform::SingleToText(MapBoxY2));
  return true;
}

}  // namespace selkirn
