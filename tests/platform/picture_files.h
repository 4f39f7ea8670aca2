// Picture files made byte by byte in a test's own drive C:, for the tests
// of the picture loader.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace selkirn::platform {

inline std::string Le16(uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
inline std::string Be16(uint32_t v) { return {char((v >> 8) & 0xFF), char(v & 0xFF)}; }
inline std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// The two headers of a 24-bit BMP, 54 bytes, followed by `pixels`.
inline std::string Bmp(int32_t w, int32_t h, const std::string& pixels = "") {
  return "BM" + Le32(uint32_t(54 + pixels.size())) + Le32(0) + Le32(54) + Le32(40) + Le32(uint32_t(w)) +
         Le32(uint32_t(h)) + Le16(1) + Le16(24) + Le32(0) + Le32(uint32_t(pixels.size())) + Le32(2835) +
         Le32(2835) + Le32(0) + Le32(0) + pixels;
}

// A BMP with the 40-byte info header (and `headerTail` after it, for the
// longer ones): `between` (palette or masks) lies between the headers and
// the rows.
inline std::string BmpOf(int32_t w, int32_t h, int bits, uint32_t compression, const std::string& between,
                  const std::string& rows, const std::string& headerTail = "") {
  const uint32_t offset = uint32_t(54 + headerTail.size() + between.size());
  return "BM" + Le32(uint32_t(offset + rows.size())) + Le32(0) + Le32(offset) + Le32(uint32_t(40 + headerTail.size())) +
         Le32(uint32_t(w)) + Le32(uint32_t(h)) + Le16(1) + Le16(uint32_t(bits)) + Le32(compression) + Le32(0) +
         Le32(0) + Le32(0) + Le32(0) + Le32(0) + headerTail + between + rows;
}

// A GIF's screen of w by h without a colour table, then `rest`.
inline std::string Gif(uint32_t w, uint32_t h, const std::string& rest = "") {
  return "GIF89a" + Le16(w) + Le16(h) + std::string("\0\0\0", 3) + rest;
}

class PictureFiles : public ::testing::Test {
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
  std::string Read(const std::string& name) const {
    std::ifstream in(base_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path base_;
};

}  // namespace selkirn::platform
