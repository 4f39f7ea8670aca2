// The map source picture: the window Form7 ("マップ図") that shows it, the
// two bitmap headers and the size read from it, the pixel table sized to
// it, and the source box.
//
// A stand-in for the map commands: Form7 holds the picture, the four boxes
// of the source box and "画像読込", which opens a picture through the
// open/save window; the pixels are filled when a mapped row is rendered.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class Form7Window : public platform::Form {
 public:
  Form7Window();
  platform::PictureBox Picture1{*this, "Picture1"};  // sizes itself to its picture
  platform::TextBox Text5{*this, "Text5"};           // source box x1
  platform::TextBox Text6{*this, "Text6"};           // y1
  platform::TextBox Text7{*this, "Text7"};           // x2
  platform::TextBox Text8{*this, "Text8"};           // y2
  platform::TextBox Text1{*this, "Text1"};           // the box stored in the node: x1
  platform::TextBox Text2{*this, "Text2"};           // y1
  platform::TextBox Text3{*this, "Text3"};           // x2
  platform::TextBox Text4{*this, "Text4"};           // y2
  platform::CommandButton Command1{*this, "Command1"};  // 画像読込
};

extern Form7Window Form7;

extern std::array<uint8_t, 14> MapFileHeader;
extern std::array<uint8_t, 40> MapInfoHeader;
extern int32_t MapWidth, MapHeight;        // of the map picture, pixels
extern int16_t MapWidthInt, MapHeightInt;  // their 16-bit copies for the fills
// Rows 0..MapHeight, columns 0..MapWidth, row-major, row 1 the top of the
// picture; row 0 and column 0 stay black. MapPixelsWork holds the same.
extern std::vector<platform::Color> MapPixels;
extern std::vector<platform::Color> MapPixelsWork;
extern std::string MapFileNameCur;  // the map file name of the row rendered (60 characters, padded)
extern std::string MapPicturePath;  // the path of the picture opened last
extern std::array<float, 4> MapBoxDefault;  // x1, y1, x2, y2
extern float MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2;

// The map window's picture mouse: a press (but with the right button)
// picks a corner of the source box, a drag in EditMode 21 moves it with the
// XOR pen, the release commits it, and the right button stores the box in
// the node CurrentNode names.
void WireMapWindowMouse(Form7Window& form);

// The largest map picture the pixel table takes, each way.
inline constexpr int32_t kMapPictureLimit = 8192;

// Reads the two headers of the BMP at `path` and, when it is a 24-bit
// picture of a size the table takes whose file holds all of its rows, sizes
// MapPixels to it and resets the
// source box to (2, 2, W - 2, H - 2), shown in Form7.Text5..Text8. False
// (and told) otherwise, with everything as it was.
bool ReadMapPictureHeader(const std::string& path);

// The pixel budget of a texture picture: larger pictures are refused.
inline constexpr int64_t kMapPixelBudget = int64_t(4096) * 4096;

// Reads the picture MapFileNameCur names (under "C:\Selkirn\GXDAT\mapfile\"
// unless it starts with "C:") into MapPixels and MapPixelsWork, sets the
// source box and MapBoxDefault to (5, 5, W - 5, H - 5), shows it in
// Form7.Text5..8 and Form4.Text5..8 and CurrentRow's stored source box in
// Form4.Text9..12, and clears DragState and InputState. A picture that is
// missing, shorter than its pixels, not an uncompressed 24-bit BMP, less
// than 1 by 2 pixels or beyond the budget is refused with the two messages
// and leaves zeroed tables (a picture of no pixels, unless only its height
// was too small) and the boxes as they were.
void LoadMapPicture();

}  // namespace selkirn
