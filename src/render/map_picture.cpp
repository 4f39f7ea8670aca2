#include "render/map_picture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/bmp.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "model/tables.h"
#include "render/form4.h"
#include "views/view_state.h"

namespace selkirn {


std::array<uint8_t, 14> MapFileHeader{};
std::array<uint8_t, 40> MapInfoHeader{};
int32_t MapWidth = 0, MapHeight = 0;
int16_t MapWidthInt = 0, MapHeightInt = 0;
std::vector<platform::Color> MapPixels;
std::vector<platform::Color> MapPixelsWork;
std::string MapFileNameCur;
std::string MapPicturePath;
std::array<float, 4> MapBoxDefault{};
float MapBoxX1 = 0, MapBoxY1 = 0, MapBoxX2 = 0, MapBoxY2 = 0;
SELKIRN_STATE(MapFileHeader, MapInfoHeader, MapWidth, MapHeight, MapWidthInt, MapHeightInt, MapPixels,
              MapPixelsWork, MapFileNameCur, MapPicturePath, MapBoxDefault, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2);

namespace {

constexpr const char* kBadMapPicture = "マップ図の画像が不適当です。24ビットのBMPを指定してください。";

constexpr int kHeaderBytes = 54;  // file header 14, info header 40

// Where the rows of a 24-bit picture lie, from its two headers: a negative
// height stores the top row first; the rows start at the file header's
// pixel offset, or right after the two headers when that points into them.
struct MapRows {
  int32_t w = 0;
  int64_t h = 0;  // rows
  bool topDown = false;
  int64_t at = kHeaderBytes, rowBytes = 0;
  int64_t End() const { return at + rowBytes * h; }
  // The file row that holds picture row `row` (1 the top).
  int64_t FileRow(int32_t row) const { return topDown ? row - 1 : h - row; }
};

MapRows RowsOf(const uint8_t* fileHeader, const uint8_t* info) {
  MapRows r;
  r.w = platform::ReadInt32LE(info + 4);
  const int64_t height = platform::ReadInt32LE(info + 8);
  r.topDown = height < 0;
  r.h = r.topDown ? -height : height;
  r.at = std::max<int64_t>(kHeaderBytes, platform::ReadUInt32LE(fileHeader + 10));
  r.rowBytes = r.w >= 1 ? int64_t(platform::BmpRowBytes(uint64_t(r.w), 24)) : 0;
  return r;
}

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
  // a huge picture or one whose file ends before its rows would size the
  // table from outside input.
  const MapRows rows = RowsOf(fileHeader.data(), infoHeader.data());
  const int32_t w = rows.w;
  const int32_t h = int32_t(std::min<int64_t>(rows.h, kMapPictureLimit + 1));
  const uint16_t bits = platform::ReadUInt16LE(infoHeader.data() + 14);
  const bool sane = fileHeader[0] == 'B' && fileHeader[1] == 'M' && bits == 24 && w > 0 && h > 0 &&
                    w <= kMapPictureLimit && h <= kMapPictureLimit && rows.End() <= fileLength;
  if (!sane) {
    platform::MsgBox(kBadMapPicture, platform::vbExclamation);
    return false;
  }
  (void)Form7.Picture1.ScaleWidth();  // the window loads (its load sets a box) before the box is set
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

//-----------------------------------------------------------------------------
// [SECTION] Texture pictures for the renderer
//-----------------------------------------------------------------------------

namespace {

// The size a refused picture leaves: W and H when only its height is too
// small to hold a picture, else none at all.
struct MapSize {
  int32_t w = 0, h = 0;
};

void SetMapSize(MapSize size) {
  MapWidth = size.w;
  MapHeight = size.h;
  MapWidthInt = int16_t(size.w);
  MapHeightInt = int16_t(size.h);
  const size_t cells = size_t(size.h + 1) * size_t(size.w + 1);
  MapPixels.assign(cells, platform::Color{});
  MapPixelsWork.assign(cells, platform::Color{});
}

void SetMapBox(float border) {
  MapBoxDefault = {border, border, float(MapWidth) - border, float(MapHeight) - border};
  MapBoxX1 = MapBoxDefault[0];
  MapBoxY1 = MapBoxDefault[1];
  MapBoxX2 = MapBoxDefault[2];
  MapBoxY2 = MapBoxDefault[3];
}

void RefuseMapPicture(MapSize size) {
  SetMapSize(size);
  SetMapBox(2);
  platform::MsgBox("画像" + MapPicturePath + "のデータが有りません！！", platform::vbOKOnly);
  platform::MsgBox("プログラム実行の中断可能性有り!!", platform::vbOKOnly);
}

std::string MapPictureName() {
  std::string name = MapFileNameCur;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.size() >= 2 && name[0] == 'C' && name[1] == ':') return name;
  return "C:\\Selkirn\\GXDAT\\mapfile\\" + name;
}

bool IsRegularFile(const std::string& programPath) {
  std::error_code error;
  try {
    return std::filesystem::is_regular_file(platform::MapPath(programPath), error);
  } catch (const platform::RuntimeError&) {
    return false;  // a drive that does not exist
  }
}

void ShowBox(platform::TextBox& x1, platform::TextBox& y1, platform::TextBox& x2, platform::TextBox& y2) {
  x1.SetText(platform::SingleToText(MapBoxX1));
  y1.SetText(platform::SingleToText(MapBoxY1));
  x2.SetText(platform::SingleToText(MapBoxX2));
  y2.SetText(platform::SingleToText(MapBoxY2));
}

}  // namespace

bool ReadMapPictureFile(const std::string& path, int32_t& refusedWidth, int32_t& refusedHeight) {
  platform::CloseAll();
  refusedWidth = refusedHeight = 0;
  std::array<uint8_t, kHeaderBytes> header{};
  std::vector<uint8_t> data;
  int64_t length = 0;
  const int16_t f = platform::FreeFile();
  const bool opened = IsRegularFile(path);
  if (opened) {
    try {
      platform::Open(path, platform::FileMode::Binary, f);
      length = platform::Lof(f);
      platform::GetBytes(f, 1, header.data(), header.size());
    } catch (const platform::RuntimeError&) {
      length = 0;
    }
  }
  const uint8_t* info = header.data() + 14;
  const MapRows rows = RowsOf(header.data(), info);
  const int32_t w = rows.w, h = int32_t(std::min<int64_t>(rows.h, 32768));
  const uint16_t bits = platform::ReadUInt16LE(info + 14);
  const uint32_t compression = platform::ReadUInt32LE(info + 16);
  const bool bitmap = length >= kHeaderBytes && header[0] == 'B' && header[1] == 'M' && bits == 24 &&
                      compression == 0 && w >= 1 && w <= 32767 && h <= 32767;
  // Only a 24-bit picture with rows, of a size the tables take, whose file
  // holds all of them, is read.
  const bool sized = bitmap && h >= 2 && int64_t(w) * h <= kMapPixelBudget;
  if (!sized || length < rows.End()) {
    platform::CloseAll();
    if (bitmap && h <= 1) refusedWidth = w, refusedHeight = h;
    return false;
  }
  const int64_t rowBytes = rows.rowBytes;
  data.resize(size_t(rowBytes) * size_t(h));
  platform::GetBytes(f, rows.at + 1, data.data(), data.size());
  std::memcpy(MapFileHeader.data(), header.data(), MapFileHeader.size());
  std::memcpy(MapInfoHeader.data(), info, MapInfoHeader.size());
  SetMapSize({w, h});
  // Row 1 of the tables is the top of the picture.
  const size_t stride = size_t(w) + 1;
  const platform::BmpRowFormat bgr;  // 24 bits
  std::vector<uint32_t> pixels(static_cast<size_t>(w));
  for (int32_t row = 1; row <= h; ++row) {
    platform::ReadBmpRow(data.data() + size_t(rows.FileRow(row)) * size_t(rowBytes), w, bgr, pixels.data());
    platform::Color* out = MapPixels.data() + size_t(row) * stride;
    for (int32_t col = 1; col <= w; ++col) out[col] = platform::FromPixel(pixels[size_t(col - 1)]);
  }
  MapPixelsWork = MapPixels;
  SetMapBox(5);
  platform::CloseAll();
  return true;
}

void ShowMapBoxes() {
  ShowBox(Form7.Text5, Form7.Text6, Form7.Text7, Form7.Text8);
  DragState = 0;
  InputState = 0;
  ShowBox(Form4.Text5, Form4.Text6, Form4.Text7, Form4.Text8);
  const int32_t node = ToIndex(CurrentRow);
  if (!IsTableRow(node)) return;
  Form4.Text9.SetText(platform::SingleToText(PointTable(node, kSourceStartSlot).X));
  Form4.Text10.SetText(platform::SingleToText(PointTable(node, kSourceStartSlot).Y));
  Form4.Text11.SetText(platform::SingleToText(PointTable(node, kSourceEndSlot).X));
  Form4.Text12.SetText(platform::SingleToText(PointTable(node, kSourceEndSlot).Y));
}

bool LoadMapPicture() {
  // The map window loads first: its load sets a box of its own, which must
  // not replace the picture's box whether or not the window was ever shown.
  (void)Form7.Picture1.ScaleWidth();
  MapPicturePath = MapPictureName();
  int32_t w = 0, h = 0;
  if (!ReadMapPictureFile(MapPicturePath, w, h)) {
    RefuseMapPicture({w, h});
    return false;
  }
  ShowMapBoxes();
  return true;
}

}  // namespace selkirn
