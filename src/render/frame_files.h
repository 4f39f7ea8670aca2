// The files of a rendered sequence: the frame picture, the depth data and
// the camera points, named by a base name and a three-digit frame number.
//
//   frame picture  <bmp folder><base>NNN.BMP   24-bit BMP of Form4.Picture1
//   depth file     <base>NNN.DAT               "H,W", then H x W depths, y outer
//   path list      <base>ICH.DAT               N, then N lines "X,Y,Z"
#pragma once
#include <string>

namespace selkirn {

inline constexpr const char* kFrameFolder = "C:\\Selkirn\\GXDAT\\bmp\\";

// The frame number as text without blank or sign, padded with "0" to three
// characters, the last three taken: 1 -> "001", 1234 -> "234".
std::string FrameNumberText(double frame);

// Writes Form4.Picture1 as <bmp folder><FrameBaseName>NNN.BMP and shows the
// name in Form4.Text16. False (and told) when it could not be written.
bool SaveFramePicture(double frame);
// Writes DepthBuffer (DepthSaveWidth by DepthSaveHeight, held to the
// buffer) to <FrameBaseName>NNN.DAT in the current folder.
bool SaveDepthFile(double frame);
// Writes the path list <FrameBaseName>ICH.DAT of FlyPath 1..count (held to
// the fly path's 800 entries).
bool SaveFramePathFile(double count);

// Reads <FrameReadPrefix>NNN.BMP as the base picture of Form4.Picture1.
bool ReadFramePicture(double frame);
// Reads <FrameReadPrefix>NNN.DAT into DepthBuffer and DepthSaveHeight/Width.
// A missing or short file, or a header beyond the buffer, changes nothing
// and is told.
bool ReadDepthFile(double frame);
// Reads <FrameReadPrefix>ICH.DAT into FlyPath 1..n (entry 0 untouched).
// More than 800 points, or a missing or short file, changes nothing.
bool ReadFramePathFile();

}  // namespace selkirn
