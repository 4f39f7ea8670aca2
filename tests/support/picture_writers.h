// Picture files of kinds the program itself never writes (grey and alpha
// PNGs, JPEGs), for the tests of the loader and the fuzz seeds: written
// through libpng and libjpeg. Rows top to bottom, `channels` bytes a pixel.
#pragma once
#include <string>

namespace selkirn::testing_support {

// channels: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA; interlaced or not.
bool WritePngFile(const std::string& linuxPath, int width, int height, int channels, const unsigned char* bytes,
                  bool interlaced = false);

// How a JPEG is written: its pixels grey (one byte each), RGB or CMYK as
// such files store it (inverted), its scans one or libjpeg's progression,
// its coding Huffman or arithmetic.
struct JpegKind {
  int quality = 90;
  int channels = 3;  // 1, 3 or 4
  bool progressive = false;
  bool arithmetic = false;
};
bool WriteJpegFile(const std::string& linuxPath, int width, int height, const unsigned char* pixels, JpegKind kind);
// An RGB JPEG at `quality` (1 to 100).
inline bool WriteJpegFile(const std::string& linuxPath, int width, int height, const unsigned char* rgb, int quality) {
  return WriteJpegFile(linuxPath, width, height, rgb, JpegKind{quality});
}

}  // namespace selkirn::testing_support
