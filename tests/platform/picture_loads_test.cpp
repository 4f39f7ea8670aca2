// Picture files made to hold the loader, and a load that runs out of memory
// part way. A PNG whose compressed stream runs on after its rows is read no
// further than its rows; a progressive JPEG whose scans come to far more
// work than its pixels need is refused, while honest progressions load; the
// headers before a picture, however many tiny blocks they are, are walked
// without a seek each; a picture box takes a picture only once everything
// it needs is had, and keeps the picture it is given rather than a copy.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/types.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "expect_error.h"
#include "picture_files.h"
#include "picture_writers.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/picture_decoders.h"
#include "platform/picture_header.h"
#include "platform/runtime.h"
#include "platform/testing.h"

namespace selkirn::platform {
namespace {

using testing_support::ExpectError;
using testing_support::JpegKind;
using testing_support::WriteJpegFile;
using testing_support::WritePngFile;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

class PictureLoads : public PictureFiles {};

// ---- PNG -----------------------------------------------------------------

std::string PngChunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  return Be32(uint32_t(data.size())) + body +
         Be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// What deflate makes of `in` up to a full flush (or the stream's end).
std::string Deflate(z_stream& z, const std::string& in, int flush) {
  std::string out;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = uInt(in.size());
  char piece[1 << 16];
  do {
    z.next_out = reinterpret_cast<Bytef*>(piece);
    z.avail_out = sizeof piece;
    deflate(&z, flush);
    out.append(piece, sizeof piece - z.avail_out);
  } while (z.avail_out == 0);
  return out;
}

// A 16 x 16 RGB PNG whose one compressed stream holds its rows and then
// `zeroMegabytes` MB of zeros, in IDAT chunks of 8 KB. A full flush makes
// each megabyte of zeros the same bytes, so they are compressed once.
std::string PngRunningOn(const std::string& rows, int zeroMegabytes) {
  z_stream z{};
  deflateInit(&z, 9);
  std::string stream = Deflate(z, rows, Z_FULL_FLUSH);
  const std::string megabyte(1 << 20, '\0');
  const std::string zeros = Deflate(z, megabyte, Z_FULL_FLUSH);
  for (int i = 0; i < zeroMegabytes; ++i) stream += zeros;
  std::string end = Deflate(z, "", Z_FINISH);
  deflateEnd(&z);
  uLong adler = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), uInt(rows.size()));
  for (int i = 0; i < zeroMegabytes; ++i)
    adler = adler32(adler, reinterpret_cast<const Bytef*>(megabyte.data()), uInt(megabyte.size()));
  stream += end.substr(0, end.size() - 4) + Be32(uint32_t(adler));
  std::string png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", Be32(16) + Be32(16) + std::string("\x08\x02\0\0\0", 5));
  for (size_t at = 0; at < stream.size(); at += 8192) png += PngChunk("IDAT", stream.substr(at, 8192));
  return png + PngChunk("IEND", "");
}

TEST_F(PictureLoads, APngIsReadNoFurtherThanItsRows) {
  std::string rows;
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 16; ++y) {
    rows += '\0';  // no filter
    for (int x = 0; x < 16; ++x) {
      rows += {char(x * 16), char(y * 16), '\x5a'};
      pixels.push_back(uint32_t(x * 16) << 16 | uint32_t(y * 16) << 8 | 0x5A);
    }
  }
  const std::string png = PngRunningOn(rows, 256);  // 256 MB of zeros after the rows
  ASSERT_GT(png.size(), 256u << 10);
  Write("running.png", png);
  EXPECT_EQ(LoadPicture("C:\\running.png").Pixels, pixels);
  // The reader's own file stops short of the stream after the rows.
  File in(std::fopen(Linux("running.png").c_str(), "rb"), &std::fclose);
  Image image;
  ASSERT_TRUE(ReadPng(in.get(), image));
  EXPECT_EQ(image.Pixels, pixels);
  EXPECT_LE(std::ftell(in.get()), 32 << 10);
}

TEST_F(PictureLoads, InterlacedPngsLoadTheirPixels) {
  // Sizes where some of the seven passes hold no pixels.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {1, 9}, {3, 2}, {5, 5}, {9, 17}, {33, 4}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    std::vector<unsigned char> rgb;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char r = uint8_t(x * 7 + 1), g = uint8_t(y * 13 + 2), b = uint8_t(x * y + 3);
        rgb.insert(rgb.end(), {r, g, b});
        pixels.push_back(uint32_t(r) << 16 | uint32_t(g) << 8 | b);
      }
    ASSERT_TRUE(WritePngFile(Linux("adam7.png"), w, h, 3, rgb.data(), true));
    EXPECT_EQ(LoadPicture("C:\\adam7.png").Pixels, pixels);
  }
}

// ---- progressive JPEG ----------------------------------------------------

// A progressive JPEG with its last scan repeated up to `scans` scans: each
// repeat is decoded again over all its blocks.
std::string WithScans(const std::string& jpeg, int scans) {
  int have = 0;
  for (size_t at = jpeg.find("\xff\xda"); at != std::string::npos; at = jpeg.find("\xff\xda", at + 2)) ++have;
  const size_t last = jpeg.rfind("\xff\xda"), end = jpeg.size() - 2;  // before the end marker
  std::string out = jpeg.substr(0, end);
  for (; have < scans; ++have) out.append(jpeg, last, end - last);
  return out + "\xff\xd9";
}

TEST_F(PictureLoads, ProgressiveJpegsAreHeldToTheWorkOfTheirPixels) {
  struct Case {
    const char* what;
    int side, channels;
    bool arithmetic;
    int scans;  // 0: libjpeg's own progression
    bool loads;
  } const cases[] = {
      {"1024 x 1024 grey, arithmetic coded, in libjpeg's scans", 1024, 1, true, 0, true},
      {"1024 x 1024 CMYK in libjpeg's scans", 1024, 4, false, 0, true},
      {"2048 x 2048 grey, arithmetic coded, in 200 scans", 2048, 1, true, 200, false},
      {"2048 x 2048 CMYK in 300 scans", 2048, 4, false, 300, false},
      {"256 x 256 grey, arithmetic coded, in 400 scans", 256, 1, true, 400, true},
      {"256 x 256 grey in 501 scans", 256, 1, false, 501, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Squares of 48 pixels: the blocks across their edges have detail.
    std::vector<unsigned char> bytes;
    for (int y = 0; y < c.side; ++y)
      for (int x = 0; x < c.side; ++x) bytes.insert(bytes.end(), size_t(c.channels), (x / 48 + y / 48) % 2 ? 40 : 200);
    JpegKind kind{.quality = 80, .channels = c.channels, .arithmetic = c.arithmetic};
    if (!c.scans) ASSERT_TRUE(WriteJpegFile(Linux("baseline.jpg"), c.side, c.side, bytes.data(), kind));
    kind.progressive = true;
    ASSERT_TRUE(WriteJpegFile(Linux("progressive.jpg"), c.side, c.side, bytes.data(), kind));
    Write("scans.jpg", c.scans ? WithScans(Read("progressive.jpg"), c.scans) : Read("progressive.jpg"));
    if (!c.loads) {
      ExpectError(ErrInvalidPicture, [] { LoadPicture("C:\\scans.jpg"); });
      continue;
    }
    const Image image = LoadPicture("C:\\scans.jpg");
    EXPECT_EQ(image.Width, c.side);
    // The same coefficients as one scan gives them: the same pixels.
    if (!c.scans) EXPECT_EQ(image.Pixels, LoadPicture("C:\\baseline.jpg").Pixels);
  }
}

// ---- headers of many tiny blocks -----------------------------------------

// A file in memory that counts the seeks made on it.
struct CountedFile {
  std::string bytes;
  size_t at = 0;
  int seeks = 0;
};

ssize_t CountedRead(void* cookie, char* out, size_t size) {
  auto& f = *static_cast<CountedFile*>(cookie);
  const size_t n = std::min(size, f.bytes.size() - f.at);
  std::copy_n(f.bytes.data() + f.at, n, out);
  f.at += n;
  return ssize_t(n);
}

int CountedSeek(void* cookie, off64_t* offset, int whence) {
  auto& f = *static_cast<CountedFile*>(cookie);
  ++f.seeks;
  const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(f.at) : off64_t(f.bytes.size());
  if (base + *offset < 0) return -1;
  f.at = std::min(size_t(base + *offset), f.bytes.size());
  *offset = off64_t(f.at);
  return 0;
}

TEST_F(PictureLoads, HeadersOfManyTinyBlocksAreWalkedWithoutASeekEach) {
  const std::string comments = "\x21\xfe" + [] {
    std::string blocks;
    for (int i = 0; i < 100000; ++i) blocks += "\x01x";
    return blocks;
  }() + std::string(1, '\0');
  std::string jpegComments;
  for (int i = 0; i < 100000; ++i) jpegComments += std::string("\xff\xfe\0\x02", 4);
  const std::vector<unsigned char> white(8 * 8 * 3, 255);
  ASSERT_TRUE(WriteJpegFile(Linux("small.jpg"), 8, 8, white.data(), 90));
  struct Case {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"a GIF of 100000 one-byte comment blocks before its picture",
       "GIF89a" + Le16(1) + Le16(1) + std::string("\x80\0\0\0\0\0\xff\xff\xff", 9) + comments + "\x2c" + Le16(0) +
           Le16(0) + Le16(1) + Le16(1) + std::string("\0\x02\x02\x4c\x01\0;", 7)},
      {"a JPEG of 100000 empty comments before its frame", Read("small.jpg").insert(2, jpegComments)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountedFile counted{c.bytes};
    File file(fopencookie(&counted, "rb", {CountedRead, nullptr, CountedSeek, nullptr}), &std::fclose);
    ASSERT_TRUE(file);
    EXPECT_LT(LeastPictureFileBytes(file.get(), 1, 1), c.bytes.size());
    EXPECT_LE(counted.seeks, 4);
    Write("blocks.bin", c.bytes);
    const Image image = LoadPicture("C:\\blocks.bin");
    EXPECT_EQ(image.Pixels, std::vector<uint32_t>(image.Pixels.size(), 0xFFFFFF));
  }
}

// ---- the picture box -----------------------------------------------------

class PictureForm : public Form {
 public:
  PictureForm() : Form("PictureForm") {
    Design("絵", 0, 0, 9000, 6000);
    Picture1.Place(0, 0, 600, 450);
    Picture1.AutoSize = true;
    EndDesign();
  }
  PictureBox Picture1{*this, "Picture1"};
};

// A BMP of w x h whose pixel (x, y) has the low byte of x in blue, y in green.
std::string CountingBmp(int w, int h) {
  std::string rows;
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) rows += {char(x), char(y), '\0'};
    rows.append(size_t((4 - w * 3 % 4) % 4), '\0');
  }
  return Bmp(w, h, rows);
}

TEST_F(PictureLoads, ALoadThatRunsOutOfMemoryLeavesThePictureBoxAsItWas) {
  testing::Reset();
  PictureForm f;
  PictureBox& box = f.Picture1;
  Write("small.bmp", CountingBmp(3, 2));
  Write("large.bmp", CountingBmp(300, 200));
  box.LoadPictureFile("C:\\small.bmp");
  ASSERT_EQ(box.PixelWidth(), 3);
  const std::vector<uint32_t> picture = box.Picture().Pixels, pixels = box.Pixels();
  const uint32_t* buffer = box.Pixels().data();
  // The first picture allocation is the decoded picture (refused as a
  // picture the loader cannot take), the second the box's canvas.
  struct Case {
    int nth;
    const char* message;
  } const cases[] = {{1, "ピクチャが不正です。"}, {2, "メモリが不足しています。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nth);
    testing::ClearBoxes();
    testing::FailPictureAllocation(c.nth);
    EXPECT_FALSE(Dispatch([&] { box.LoadPictureFile("C:\\large.bmp"); }));
    EXPECT_EQ(testing::Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(box.Width(), 45.0f);
    EXPECT_EQ(box.Height(), 30.0f);
    EXPECT_EQ(box.PixelWidth(), 3);
    EXPECT_EQ(box.PixelHeight(), 2);
    EXPECT_EQ(box.Pixels().data(), buffer);
    EXPECT_EQ(box.Pixels(), pixels);
    EXPECT_EQ(box.Picture().Width, 3);
    EXPECT_EQ(box.Picture().Pixels, picture);
    // A redraw over the picture the box did not take touches only its own.
    box.Line(0, 0, 299, 199, RGB(255, 0, 0));
    box.Cls();
    EXPECT_EQ(box.Pixels(), pixels);
  }
  // The two are all a load allocates the size of its picture: a third
  // never comes, and the box keeps the picture itself, not a copy.
  testing::FailPictureAllocation(3);
  box.LoadPictureFile("C:\\large.bmp");
  testing::FailPictureAllocation(0);
  EXPECT_EQ(box.PixelWidth(), 300);
  EXPECT_EQ(box.PixelHeight(), 200);
  EXPECT_EQ(box.Width(), 4500.0f);
  EXPECT_EQ(box.Pixels()[size_t(199) * 300 + 299], 0x00C72Bu);
  Image image = LoadPicture("C:\\small.bmp");
  const uint32_t* decoded = image.Pixels.data();
  box.SetPicture(std::move(image));
  EXPECT_EQ(box.Picture().Pixels.data(), decoded);
}

}  // namespace
}  // namespace selkirn::platform
