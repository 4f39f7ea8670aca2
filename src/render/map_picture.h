// The map source picture: the window Form7 ("マップ図") that shows it and
// lets the user choose the source box of the current node's texture, the
// two bitmap headers and the size read from it, the pixel tables sized to
// it, and the source box.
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
  platform::CommandButton Command1{*this, "Command1"};  // 画像読込
  platform::CommandButton Command2{*this, "Command2"};  // 範囲指定
  platform::CommandButton Command6{*this, "Command6"};  // 全範囲指定
  platform::CommandButton Command4{*this, "Command4"};  // 範囲確定
  platform::CommandButton Command8{*this, "Command8"};  // 範囲初期化
  platform::CommandButton Command7{*this, "Command7"};  // 再指定
  platform::CommandButton Command5{*this, "Command5"};  // Help
  platform::CommandButton Command3{*this, "Command3"};  // END
  platform::Label Label1{*this, "Label1"};   // 現在指定
  platform::Label Label2{*this, "Label2"};   // 原点X,Y値
  platform::TextBox Text1{*this, "Text1"};   // the source box: x1
  platform::TextBox Text2{*this, "Text2"};   // y1
  platform::Label Label3{*this, "Label3"};   // 範囲XY値
  platform::TextBox Text3{*this, "Text3"};   // x2
  platform::TextBox Text4{*this, "Text4"};   // y2
  platform::Label Label4{*this, "Label4"};   // 読み込み
  platform::Label Label5{*this, "Label5"};   // 画像ｻｲｽﾞ
  platform::Label Label6{*this, "Label6"};   // 原点XY値
  platform::TextBox Text5{*this, "Text5"};   // the whole-picture box of the last load: x1
  platform::TextBox Text6{*this, "Text6"};   // y1
  platform::Label Label7{*this, "Label7"};   // 範囲XY値
  platform::TextBox Text7{*this, "Text7"};   // x2
  platform::TextBox Text8{*this, "Text8"};   // y2

 protected:
  void OnLoad() override;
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

// The map window's buttons and picture mouse: a press (but with the right
// button) picks a corner of the source box, a drag in EditMode 21 moves
// (corner 1) or sizes (corner 2) it with the XOR pen, the release makes the
// dragged box the current one, and the right button stores it in the node
// CurrentNode names.
void WireMapWindow(Form7Window& form);

// The largest map picture the pixel table takes, each way.
inline constexpr int32_t kMapPictureLimit = 8192;

// Reads the two headers of the BMP at `path` and, when it is a 24-bit
// picture (stored either way up) of a size the table takes whose file holds
// all of its rows from its pixel offset, sizes MapPixels to it and resets
// the source box to (2, 2, W - 2, H - 2), shown in Form7.Text5..Text8.
// False (and told) otherwise, with everything as it was.
bool ReadMapPictureHeader(const std::string& path);

// The pixel budget of a texture picture: larger pictures are refused.
inline constexpr int64_t kMapPixelBudget = int64_t(4096) * 4096;

// Reads the picture MapFileNameCur names (under "C:\Selkirn\GXDAT\mapfile\"
// unless it starts with "C:") into MapPixels and MapPixelsWork, sets the
// source box and MapBoxDefault to (5, 5, W - 5, H - 5), shows it in
// Form7.Text5..8 and Form4.Text5..8 and CurrentRow's stored source box in
// Form4.Text9..12, and clears DragState and InputState. The rows are read
// from the file header's pixel offset (right after the headers when it
// points into them), the bottom row first or, for a negative height, the
// top row first. A picture that is missing, shorter than its pixels, not
// an uncompressed 24-bit BMP, less than 1 by 2 pixels or beyond the budget
// is refused with the two messages and leaves zeroed tables (a picture of
// no pixels, unless only its height was too small) and the boxes as they
// were. True when the picture was read.
bool LoadMapPicture();

// The reading behind LoadMapPicture: the picture at path into the two
// pixel tables, MapWidth/Height and the source box (5, 5, W - 5, H - 5).
// False, with the tables untouched, for a picture LoadMapPicture refuses;
// refusedWidth/Height then hold the size such a refusal keeps (W and H of a
// picture too low to hold rows, else 0).
bool ReadMapPictureFile(const std::string& path, int32_t& refusedWidth, int32_t& refusedHeight);
// The source box into Form7.Text5..8 and Form4.Text5..8, CurrentRow's
// stored source box into Form4.Text9..12; DragState and InputState := 0.
void ShowMapBoxes();

// 背景読: the picture "C:\Selkirn\GXDAT\mapfile\" + name becomes the texture
// picture (as LoadMapPicture reads it) and is drawn into Form4.Picture1,
// stretched over the render area when mode is 1, else at its own size from
// (1, 1). A picture that cannot be read, or one of 10 pixels or less across
// or down for the stretched mode, is told and changes nothing.
void LoadBackgroundPicture(double mode, const std::string& name);

}  // namespace selkirn
