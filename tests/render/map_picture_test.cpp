// The texture picture loader on small BMP files written byte for byte.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "render/map_picture.h"
#include "render_fixture.h"
#include "views/view_state.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;
namespace pt = platform::testing;

// Writes small bitmaps with chosen defects or layouts, loads them as the map or background
// picture, and checks texels, box defaults, messages and state. A Bmp describes one file, WriteBmp
// puts it in the map folder, and the loader finds it through MapFileNameCur, or through an
// argument for a background. The results land in globals that Texel reads, so a load must come
// before any texel check. Each pixel's colour encodes its row and column, which makes a shifted or
// flipped picture show.
struct Bmp {
  int32_t w = 3, h = 2;
  uint16_t bits = 24;
  uint32_t compression = 0;
  char signature[2] = {'B', 'M'};
  int cutPixelBytes = 0;  // bytes dropped from the end of the pixel data
  uint32_t offset = 0;    // the pixel offset the file header gives
  int gap = 0;            // bytes between the headers and the rows
};

// Lowest byte first, as bitmap headers need: 40 becomes 28 00 00 00 in hex. A negative height
// arrives as its two's complement. The four bytes must already exist in b.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// Pixels (row r from the top, column c, both from 1): red 10 c, green 10 r,
// blue 200. The file holds the bottom row first (the top row first for a
// negative height), each row padded to 4 bytes.
void WriteBmp(const std::string& name, const Bmp& m) {
  // Extreme sizes go into the header only: a width of 100 or more gives no pixel bytes, so the
  // 30000 by 30000 case writes a file of just 54 bytes.
  const int32_t rows = m.h > -100 ? std::abs(m.h) : 0, cols = m.w > 0 && m.w < 100 ? m.w : 0;
  // Three columns take 9 bytes and are padded to (9 + 3) / 4 * 4 = 12. The 54 is the 14-byte file
  // header plus the 40-byte info header.
  const size_t rowBytes = (3 * size_t(cols) + 3) / 4 * 4, at = 54 + size_t(m.gap);
  std::vector<uint8_t> b(at + rowBytes * size_t(rows), 0xEE);  // padding bytes are not zero
  std::fill(b.begin(), b.begin() + 54, 0);
  b[0] = uint8_t(m.signature[0]), b[1] = uint8_t(m.signature[1]);
  Put32(b, 10, m.offset), Put32(b, 14, 40), Put32(b, 18, uint32_t(m.w)), Put32(b, 22, uint32_t(m.h));
  b[26] = 1, b[28] = uint8_t(m.bits), b[29] = uint8_t(m.bits >> 8);
  Put32(b, 30, m.compression);
  for (int32_t fileRow = 0; fileRow < rows; ++fileRow)
    for (int32_t c = 1; c <= cols; ++c) {
      // With two rows, file row 0 is picture row 2 when the height is positive and picture row 1
      // when it is negative.
      const int32_t r = m.h < 0 ? fileRow + 1 : rows - fileRow;
      uint8_t* p = &b[at + size_t(fileRow) * rowBytes + 3 * size_t(c - 1)];
      // Bitmap pixels are stored blue, green, red. The values fit a byte up to 25 rows or columns.
      p[0] = 200, p[1] = uint8_t(10 * r), p[2] = uint8_t(10 * c);
    }
  b.resize(b.size() - size_t(m.cutPixelBytes));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a loader opens it.
  std::ofstream(platform::MapPath("C:\\Selkirn\\GXDAT\\mapfile\\" + name), std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Rows are MapWidth + 1 long because row 0 and column 0 exist beside the picture. For 3 by 2,
// Texel(2, 3) is index 2 * 4 + 3 = 11, the last of 12.
platform::Color Texel(int row, int col) { return MapPixels[size_t(row) * size_t(MapWidth + 1) + size_t(col)]; }

class MapPicture : public RenderTest {};

TEST_F(MapPicture, AThreeByTwoPictureDropsItsRowPadding) {
  WriteBmp("small.bmp", {});
  // Padded with blanks to 60 characters; the loader has to drop them to find the file.
  MapFileNameCur = "small.bmp" + std::string(51, ' ');
  CurrentRow = 1;
  PointTable(1, 10) = {7, 8, 0};
  PointTable(1, 11) = {9.5f, 10, 0};
  DragState = 4;
  LoadMapPicture();
  EXPECT_TRUE(pt::Messages().empty());
  ASSERT_EQ(MapWidth, 3);
  ASSERT_EQ(MapHeight, 2);
  EXPECT_EQ(MapPixels.size(), 3u * 4u);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Texel(r, c), RGB(10 * c, 10 * r, 200)) << r << "," << c;
  EXPECT_EQ(Texel(0, 2), platform::kBlack);
  EXPECT_EQ(Texel(1, 0), platform::kBlack);
  EXPECT_EQ(MapPixelsWork, MapPixels);
  // The default box keeps 5 from each side without a lower limit: 3 - 5 = -2 and 2 - 5 = -3, so a
  // tiny picture gets a reversed box.
  EXPECT_EQ(MapBoxDefault, (std::array<float, 4>{5, 5, -2, -3}));
  EXPECT_EQ(Form7.Text7.Text(), "-2");
  EXPECT_EQ(Form4.Text8.Text(), "-3");
  EXPECT_EQ(Form4.Text11.Text(), "9.5");
  EXPECT_EQ(DragState, 0);
  EXPECT_EQ(InputState, 0);
}

// Widths 1 to 4 need 1, 2, 3 and 0 padding bytes. Row 1 comes second in the file, so a wrong row
// length would shift its texels.
TEST_F(MapPicture, EveryPaddingWidthAndTheBoxOfALargerPicture) {
  for (int w = 1; w <= 4; ++w) {
    WriteBmp("w.bmp", {.w = w, .h = 2});
    MapFileNameCur = "w.bmp";
    LoadMapPicture();
    EXPECT_EQ(Texel(2, w), RGB(10 * w, 20, 200)) << w;
    EXPECT_EQ(Texel(1, 1), RGB(10, 10, 200)) << w;
  }
  WriteBmp("big.bmp", {.w = 20, .h = 16});
  MapFileNameCur = "big.bmp";
  LoadMapPicture();
  EXPECT_EQ(MapBoxX2, 15);
  EXPECT_EQ(MapBoxY2, 11);
  EXPECT_EQ(Form7.Text5.Text(), "5");
}

// A picture stored top row first, or with its rows after a gap that the
// file header's pixel offset names (as longer headers leave), gives the
// texels of the plain one; so does a background picture.
TEST_F(MapPicture, PicturesStoredEitherWayUpOrAfterAGapGiveTheSameTexels) {
  // An offset of 138 is the 54 header bytes plus the gap of 84. Offsets of 0 and 14 point into the
  // headers, and the rows are then read from right behind them.
  const struct {
    const char* what;
    Bmp bmp;
  } cases[] = {
      {"bottom row first", {}},
      {"top row first", {.h = -2}},
      {"top row first, after a gap", {.h = -2, .offset = 138, .gap = 84}},
      {"an offset inside the headers", {.offset = 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pt::Reset();
    WriteBmp("way.bmp", c.bmp);
    MapFileNameCur = "way.bmp";
    ASSERT_TRUE(LoadMapPicture());
    ASSERT_EQ(MapWidth, 3);
    ASSERT_EQ(MapHeight, 2);
    for (int r = 1; r <= 2; ++r)
      for (int col = 1; col <= 3; ++col) EXPECT_EQ(Texel(r, col), RGB(10 * col, 10 * r, 200)) << r << "," << col;
    EXPECT_EQ(MapPixelsWork, MapPixels);
    // Emptied so that the texels checked next can only come from the background load.
    MapPixels.clear();
    LoadBackgroundPicture(0, "way.bmp");
    EXPECT_EQ(Texel(1, 3), RGB(30, 10, 200));
    EXPECT_EQ(Texel(2, 1), RGB(10, 20, 200));
    EXPECT_TRUE(pt::Messages().empty());
  }
}

TEST_F(MapPicture, PicturesItCannotHoldAreRefusedWithTheTwoMessages) {
  const struct {
    const char* what;
    Bmp bmp;
    // A single row is refused after its size was taken, so 3 by 1 remains with (3 + 1) * (1 + 1) =
    // 8 black texels; the others leave 0 by 0 and one texel. In the short files the one byte cut
    // is just row padding, and that is enough for a refusal.
    int32_t keptWidth, keptHeight;  // what the refusal leaves
  } cases[] = {
      {"one row", {.w = 3, .h = 1}, 3, 1},
      {"not a bitmap", {.signature = {'P', 'K'}}, 0, 0},
      {"16 bits", {.bits = 16}, 0, 0},
      {"compressed", {.compression = 1}, 0, 0},
      {"no width", {.w = 0}, 0, 0},
      {"one row stored top row first", {.w = 3, .h = -1}, 3, 1},
      {"too wide", {.w = 40000, .h = 2}, 0, 0},
      {"beyond the budget", {.w = 30000, .h = 30000}, 0, 0},
      {"short pixels", {.cutPixelBytes = 1}, 0, 0},
      {"short pixels stored top row first", {.h = -2, .cutPixelBytes = 1}, 0, 0},
      {"rows starting past the end of the file", {.offset = 1000}, 0, 0},
      {"rows after a gap, the file one byte short", {.cutPixelBytes = 1, .offset = 60, .gap = 6}, 0, 0},
  };
  // A marker that a successful load would overwrite, as DragState = 4 is below.
  Form7.Text5.SetText("kept");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pt::Reset();
    WriteBmp("bad.bmp", c.bmp);
    MapFileNameCur = "bad.bmp   ";
    DragState = 4;
    LoadMapPicture();
    EXPECT_EQ(pt::Messages(), (std::vector<std::string>{"画像C:\\Selkirn\\GXDAT\\mapfile\\bad.bmpのデータが有りません！！",
                                                         "プログラム実行の中断可能性有り!!"}));
    EXPECT_EQ(MapWidthInt, c.keptWidth);
    EXPECT_EQ(MapHeightInt, c.keptHeight);
    EXPECT_EQ(MapPixels.size(), size_t(c.keptWidth + 1) * size_t(c.keptHeight + 1));
    EXPECT_EQ(MapPixels, std::vector<platform::Color>(MapPixels.size()));
    EXPECT_EQ(MapBoxX1, 2);
    EXPECT_EQ(Form7.Text5.Text(), "kept");
    EXPECT_EQ(DragState, 4);
  }
}

TEST_F(MapPicture, AMissingFileIsRefusedAndNeverCreated) {
  MapFileNameCur = "missing.bmp";
  LoadMapPicture();
  EXPECT_EQ(pt::Messages().size(), 2u);
  EXPECT_FALSE(platform::FileExists("C:\\Selkirn\\GXDAT\\mapfile\\missing.bmp"));
  // A name starting with "C:" is the path itself.
  WriteBmp("own.bmp", {});
  MapFileNameCur = "C:\\Selkirn\\GXDAT\\mapfile\\own.bmp";
  LoadMapPicture();
  EXPECT_EQ(MapPicturePath, "C:\\Selkirn\\GXDAT\\mapfile\\own.bmp");
  EXPECT_EQ(MapWidth, 3);
  // The drive test is case-sensitive: a small "c:" counts as part of a file name and is put behind
  // the map folder. The path is set even though no such file exists.
  MapFileNameCur = "c:own.bmp";
  LoadMapPicture();
  EXPECT_EQ(MapPicturePath, "C:\\Selkirn\\GXDAT\\mapfile\\c:own.bmp");
}

}  // namespace
}  // namespace selkirn::testrender
