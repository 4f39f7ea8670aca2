// Picture files as the loader meets them, each a few bytes written here.
// Files whose headers claim more than they hold are refused with the picture
// error before their pixels are decoded (a decoder trusting them would
// allocate gigabytes); pictures that are large but honest still load; each
// kind of bitmap the loader reads comes out as its pixels, the others and
// damaged files are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "expect_error.h"
#include "picture_files.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "picture_writers.h"

namespace selkirn::platform {
namespace {

using testing_support::ExpectError;
using testing_support::WriteJpegFile;
using testing_support::WritePngFile;

class PictureHeaders : public PictureFiles {};

TEST_F(PictureHeaders, AHeaderClaimingMoreThanTheFileHoldsIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"a 54-byte BMP of 16777216 x 40", Bmp(16777216, 40)},
      {"a BMP wider than any picture taken", Bmp(16385, 1, std::string(49164, '\0'))},
      {"a BMP of 16384 x 8192: more pixels than any picture taken", Bmp(16384, -8192)},
      {"a 54-byte BMP of 100 x 100", Bmp(100, 100)},
      {"a 2 x 2 BMP one byte short", Bmp(2, 2, std::string(15, '\0'))},
      {"a 10-byte GIF of 56283 x 8193", Gif(56283, 8193).substr(0, 10)},
      {"a GIF of 4000 x 4000 that ends before its picture", Gif(4000, 4000, ";")},
      {"a GIF whose 4000 x 4000 picture has one byte of codes",
       Gif(4000, 4000, "\x2c" + Le16(0) + Le16(0) + Le16(4000) + Le16(4000) + std::string("\0\x02\x01\x44\0;", 6))},
      {"a PNG header of 4000 x 4000 and nothing else",
       "\x89PNG\r\n\x1a\n" + Be32(13) + "IHDR" + Be32(4000) + Be32(4000) + std::string("\x08\x02\0\0\0", 5) + Be32(0)},
      {"a JPEG frame header of 8000 x 4000 and nothing else",
       "\xff\xd8\xff\xc0" + Be16(17) + "\x08" + Be16(4000) + Be16(8000) +
           std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("claim.bin", c.bytes);
    ExpectError(ErrInvalidPicture, [] { LoadPicture("C:\\claim.bin"); });
  }
}

TEST_F(PictureHeaders, HonestPicturesLoad) {
  // The 2 x 2 BMP with its two padded rows: white over red, from the bottom.
  Write("two.bmp", Bmp(2, 2, std::string("\0\0\xff\0\0\xff\0\0\xff\xff\xff\xff\xff\xff\0\0", 16)));
  const Image two = LoadPicture("C:\\two.bmp");
  EXPECT_EQ(two.Pixels, (std::vector<uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFF0000, 0xFF0000}));
  // A 1 x 1 GIF of two colours, its one pixel the second.
  Write("one.gif", "GIF89a" + Le16(1) + Le16(1) + std::string("\x80\0\0\0\0\0\xff\xff\xff", 9) + "\x2c" + Le16(0) +
                       Le16(0) + Le16(1) + Le16(1) + std::string("\0\x02\x02\x4c\x01\0;", 7));
  EXPECT_EQ(LoadPicture("C:\\one.gif").Pixels, std::vector<uint32_t>{0xFFFFFF});
  // Grey and grey-with-alpha become their grey; the alpha of a colour is dropped.
  const unsigned char grey[] = {0x10, 0xF0}, greyAlpha[] = {0x20, 0x00}, rgba[] = {1, 2, 3, 4};
  ASSERT_TRUE(WritePngFile(Linux("grey.png"), 2, 1, 1, grey));
  ASSERT_TRUE(WritePngFile(Linux("ga.png"), 1, 1, 2, greyAlpha));
  ASSERT_TRUE(WritePngFile(Linux("rgba.png"), 1, 1, 4, rgba));
  EXPECT_EQ(LoadPicture("C:\\grey.png").Pixels, (std::vector<uint32_t>{0x101010, 0xF0F0F0}));
  EXPECT_EQ(LoadPicture("C:\\ga.png").Pixels, std::vector<uint32_t>{0x202020});
  EXPECT_EQ(LoadPicture("C:\\rgba.png").Pixels, std::vector<uint32_t>{0x010203});
  // Large flat pictures compress far below their pixels, and still load.
  const int side = 2000;
  const std::vector<unsigned char> white(size_t(side) * side * 3, 255);
  ASSERT_TRUE(WritePngFile(Linux("flat.png"), side, side, 3, white.data()));
  ASSERT_TRUE(WriteJpegFile(Linux("flat.jpg"), side, side, white.data(), 90));
  for (const char* name : {"C:\\flat.png", "C:\\flat.jpg"}) {
    SCOPED_TRACE(name);
    const Image flat = LoadPicture(name);
    EXPECT_EQ(flat.Width, side);
    EXPECT_EQ(flat.Height, side);
  }
  // Arithmetic coding takes a flat grey picture of 4096 x 4096 to a few
  // hundred bytes, below what Huffman codes could.
  const int large = 4096;
  const std::vector<unsigned char> flatGrey(size_t(large) * large, 0x80);
  ASSERT_TRUE(WriteJpegFile(Linux("arith.jpg"), large, large, flatGrey.data(), {.quality = 75, .channels = 1, .arithmetic = true}));
  EXPECT_LT(Read("arith.jpg").size(), 400u);
  const Image arith = LoadPicture("C:\\arith.jpg");
  ASSERT_EQ(arith.Width, large);
  ASSERT_EQ(arith.Height, large);
  EXPECT_EQ(std::count(arith.Pixels.begin(), arith.Pixels.end(), 0x808080u), int64_t(large) * large);
}

TEST_F(PictureHeaders, BitmapsOfEachStoredKindLoadToTheirPixels) {
  // Each is 2 x 2, stored bottom row first unless told; the pixels are read
  // top row first.
  const std::string palette = Le32(0x102030) + Le32(0xF0E0D0) + Le32(0x0A0B0C);  // blue, green, red, 0
  std::string fullPalette;  // colour i is blue i
  for (uint32_t i = 0; i < 256; ++i) fullPalette += Le32(i);
  const auto colourCount = [](std::string bmp, uint32_t colours) { return bmp.replace(46, 4, Le32(colours)); };
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<uint32_t> pixels;
  } const cases[] = {
      {"1 bit", BmpOf(2, 2, 1, 0, palette.substr(0, 8), Le32(0x80) + Le32(0x40)), {0x102030, 0xF0E0D0, 0xF0E0D0, 0x102030}},
      {"4 bits", BmpOf(2, 2, 4, 0, palette, Le32(0x20) + Le32(0x12)), {0xF0E0D0, 0x0A0B0C, 0x0A0B0C, 0x102030}},
      {"8 bits, an index past the palette black", BmpOf(2, 2, 8, 0, palette.substr(0, 8), Le32(0x0501) + Le32(0x0100)),
       {0x102030, 0xF0E0D0, 0xF0E0D0, 0}},
      {"16 bits of 5-5-5", BmpOf(2, 2, 16, 0, "", Le16(0x7C00) + Le16(0x03E0) + Le16(0x001F) + Le16(0x4210)),
       {0x0000FF, 0x848484, 0xFF0000, 0x00FF00}},
      {"16 bits of 5-6-5 masks", BmpOf(2, 2, 16, 3, Le32(0xF800) + Le32(0x07E0) + Le32(0x001F),
                                       Le16(0xF800) + Le16(0x07E0) + Le16(0x0010) + Le16(0x0400)),
       {0x000084, 0x008200, 0xFF0000, 0x00FF00}},
      {"32 bits, the fourth byte dropped", BmpOf(2, 2, 32, 0, "", Le32(0x80332211) + Le32(0x01) + Le32(0xFF000100) + Le32(0)),
       {0x000100, 0, 0x332211, 0x000001}},
      {"32 bits in red, green, blue order by the masks of a 124-byte header",
       BmpOf(2, 2, 32, 3, "", Le32(0x112233) + Le32(0x01) + Le32(0x010000) + Le32(0),
             Le32(0xFF) + Le32(0xFF00) + Le32(0xFF0000) + std::string(72, '\0')),
       {0x000001, 0, 0x332211, 0x010000}},
      {"8 bits, a full palette and a gap before the rows", BmpOf(2, 2, 8, 0, fullPalette + std::string(16, '\x77'),
                                                              Le32(0x02ff) + Le32(0x8001)),
       {0x000001, 0x000080, 0x0000ff, 0x000002}},
      {"4 bits, the header's two colours of a palette of 16 then a gap", colourCount(BmpOf(2, 2, 4, 0,
                                                              fullPalette.substr(0, 64) + std::string(8, '\x77'),
                                                              Le32(0x21) + Le32(0x10)), 2),
       {0x000001, 0, 0, 0x000001}},
      {"24 bits stored top row first (a negative height)",
       BmpOf(2, -2, 24, 0, "", std::string("\x01\x02\x03\x04\x05\x06\0\0\x07\x08\x09\x0a\x0b\x0c\0\0", 16)),
       {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
      {"8 bits stored top row first", BmpOf(2, -2, 8, 0, palette.substr(0, 8), Le32(0x0101) + Le32(0)),
       {0xF0E0D0, 0xF0E0D0, 0x102030, 0x102030}},
      {"24 bits after a 12-byte header",
       "BM" + Le32(26 + 16) + Le32(0) + Le32(26) + Le32(12) + Le16(2) + Le16(2) + Le16(1) + Le16(24) +
           std::string("\x01\x02\x03\x04\x05\x06\0\0\x07\x08\x09\x0a\x0b\x0c\0\0", 16),
       {0x090807, 0x0C0B0A, 0x030201, 0x060504}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("kind.bmp", c.bytes);
    const Image image = LoadPicture("C:\\kind.bmp");
    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Pixels, c.pixels);
  }
}

// A BMP whose file header gives `offset` as the start of its rows.
std::string OffsetAt(std::string bmp, uint32_t offset) { return bmp.replace(10, 4, Le32(offset)); }

TEST_F(PictureHeaders, BitmapsOfOtherKindsAndDamagedPicturesAreRefused) {
  const std::string rows(16, '\x40');
  std::vector<unsigned char> noise(size_t(64) * 64 * 3);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 7919 % 251);
  ASSERT_TRUE(WriteJpegFile(Linux("noise.jpg"), 64, 64, noise.data(), 90));
  ASSERT_TRUE(WritePngFile(Linux("noise.png"), 64, 64, 3, noise.data()));
  const auto firstHalf = [this](const char* name) {
    std::ifstream in(base_ / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.substr(0, bytes.size() / 2);
  };
  struct Case {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"a run-length 8-bit BMP", BmpOf(2, 2, 8, 1, Le32(0) + Le32(0xFFFFFF), rows)},
      {"a BMP whose rows start past the end of the file", OffsetAt(BmpOf(2, 2, 24, 0, "", rows), 1000)},
      {"a BMP whose rows start inside the file and end past it", OffsetAt(BmpOf(2, 2, 24, 0, "", rows), 62)},
      {"a BMP stored top row first, one byte short", BmpOf(2, -2, 24, 0, "", rows.substr(1))},
      {"a 24-bit BMP with masks", BmpOf(2, 2, 24, 3, Le32(0xFF0000) + Le32(0xFF00) + Le32(0xFF), rows)},
      {"an 8-bit BMP without room for a palette", BmpOf(2, 2, 8, 0, "", rows)},
      {"a JPEG cut in its scan", firstHalf("noise.jpg")},
      {"a PNG cut in its pixels", firstHalf("noise.png")},
      {"a GIF whose picture lies past its screen",
       Gif(1, 1, "\x2c" + Le16(1) + Le16(0) + Le16(1) + Le16(1) + std::string("\0\x02\x02\x4c\x01\0;", 7))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("damaged.bin", c.bytes);
    ExpectError(ErrInvalidPicture, [] { LoadPicture("C:\\damaged.bin"); });
  }
}

TEST_F(PictureHeaders, AGifShowsItsBackgroundAroundItsPictureAndBlackForItsTransparentColour) {
  // A screen of 3 x 1 whose background is colour 2; its picture, the two
  // pixels from x = 1, is colour 1 and the transparent colour 3.
  const std::string colours = std::string("\0\0\0\x11\x22\x33\xa0\xb0\xc0\xff\xff\xff", 12);
  const std::string transparent3 = std::string("\x21\xf9\x04\x01\0\0\x03\0", 8);
  Write("screen.gif", "GIF89a" + Le16(3) + Le16(1) + std::string("\x81\x02\0", 3) + colours + transparent3 + "\x2c" +
                          Le16(1) + Le16(0) + Le16(2) + Le16(1) + std::string("\0\x02\x02\xcc\x0a\0;", 7));
  EXPECT_EQ(LoadPicture("C:\\screen.gif").Pixels, (std::vector<uint32_t>{0xA0B0C0, 0x112233, 0}));
}

}  // namespace
}  // namespace selkirn::platform
