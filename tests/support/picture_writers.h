// Picture files of kinds the program itself never writes (grey and alpha
// PNGs, JPEGs), for the tests of the loader and the fuzz seeds: written
// through libpng and libjpeg. Rows top to bottom, `channels` bytes a pixel.
#pragma once
#include <string>

namespace selkirn::testing_support {

// channels: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
bool WritePngFile(const std::string& linuxPath, int width, int height, int channels, const unsigned char* bytes);
// An RGB JPEG at `quality` (1 to 100).
bool WriteJpegFile(const std::string& linuxPath, int width, int height, const unsigned char* rgb, int quality);

}  // namespace selkirn::testing_support
