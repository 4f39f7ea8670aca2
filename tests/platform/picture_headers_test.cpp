// Picture files whose headers claim more than they hold: each is a few bytes
// written here, and each is refused with the picture error before its pixels
// are decoded (a decoder trusting them would allocate gigabytes). Pictures
// that are large but honest still load.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "expect_error.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace selkirn::platform {
namespace {

using testing_support::ExpectError;

std::string Le16(uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be16(uint32_t v) { return {char((v >> 8) & 0xFF), char(v & 0xFF)}; }
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// The two headers of a 24-bit BMP, 54 bytes, followed by `pixels`.
std::string Bmp(int32_t w, int32_t h, const std::string& pixels = "") {
  return "BM" + Le32(uint32_t(54 + pixels.size())) + Le32(0) + Le32(54) + Le32(40) + Le32(uint32_t(w)) +
         Le32(uint32_t(h)) + Le16(1) + Le16(24) + Le32(0) + Le32(uint32_t(pixels.size())) + Le32(2835) +
         Le32(2835) + Le32(0) + Le32(0) + pixels;
}

// A GIF's screen of w by h without a colour table, then `rest`.
std::string Gif(uint32_t w, uint32_t h, const std::string& rest = "") {
  return "GIF89a" + Le16(w) + Le16(h) + std::string("\0\0\0", 3) + rest;
}

class PictureHeaders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "selkirn-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    setenv("SELKIRN_DRIVE_C", base_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(base_); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(base_ / name, std::ios::binary) << bytes;
  }
  std::string Linux(const std::string& name) const { return (base_ / name).string(); }
  std::filesystem::path base_;
};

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
  ASSERT_TRUE(stbi_write_png(Linux("grey.png").c_str(), 2, 1, 1, grey, 2));
  ASSERT_TRUE(stbi_write_png(Linux("ga.png").c_str(), 1, 1, 2, greyAlpha, 2));
  ASSERT_TRUE(stbi_write_png(Linux("rgba.png").c_str(), 1, 1, 4, rgba, 4));
  EXPECT_EQ(LoadPicture("C:\\grey.png").Pixels, (std::vector<uint32_t>{0x101010, 0xF0F0F0}));
  EXPECT_EQ(LoadPicture("C:\\ga.png").Pixels, std::vector<uint32_t>{0x202020});
  EXPECT_EQ(LoadPicture("C:\\rgba.png").Pixels, std::vector<uint32_t>{0x010203});
  // Large flat pictures compress far below their pixels, and still load.
  const int side = 2000;
  const std::vector<unsigned char> white(size_t(side) * side * 3, 255);
  ASSERT_TRUE(stbi_write_png(Linux("flat.png").c_str(), side, side, 3, white.data(), side * 3));
  ASSERT_TRUE(stbi_write_jpg(Linux("flat.jpg").c_str(), side, side, 3, white.data(), 90));
  for (const char* name : {"C:\\flat.png", "C:\\flat.jpg"}) {
    SCOPED_TRACE(name);
    const Image flat = LoadPicture(name);
    EXPECT_EQ(flat.Width, side);
    EXPECT_EQ(flat.Height, side);
  }
}

}  // namespace
}  // namespace selkirn::platform
