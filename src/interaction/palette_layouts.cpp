// The design layouts of the three palettes: every button's place (twips of
// the client area) and caption, all in the dialog font.
#include "interaction/palettes.h"
#include "views/dialog_layout.h"

namespace selkirn {

// These constructors run at start-up and read the grids defined further down; that works because
// the grids are constexpr and so need no run-time initialisation.
ElementPaletteWindow Form36;
ObjectPaletteWindow Form37;
DisplayPaletteWindow Form38;

namespace {

// One button's place; the height is left out because all buttons share kButtonHeight.
struct ButtonPlace {
  platform::CommandButton* button;
  const char* caption;
  float left, top, width;
};
constexpr float kButtonHeight = 255;

template <size_t N>
void PlaceAll(const ButtonPlace (&places)[N]) {
  for (const ButtonPlace& p : places) PlaceControl(*p.button, p.caption, p.left, p.top, p.width, kButtonHeight);
}

// Form37 and Form38: two columns of equal buttons, the first half of the
// numbers down the left column, the rest down the right.
constexpr float kColumnTop = 120, kRowStep = 300, kMargin = 120, kColumnGap = 45;
// Maps a 0-based button index to its place and derives the client size from the same constants, so
// a changed width or row count resizes the window too. It holds at most 2 * rows buttons: a higher
// index would wrap onto the right column again.
struct TwoColumns {
  float width;
  int rows;
  float Left(int i) const { return i < rows ? kMargin : kMargin + width + kColumnGap; }
  // With 13 rows, index 12 is the last on the left at 3720 and index 13 starts the right column at
  // 120.
  float Top(int i) const { return kColumnTop + kRowStep * float(i % rows); }
  float ClientWidth() const { return 2 * kMargin + 2 * width + kColumnGap; }
  // The last row adds its button height instead of a full step: 13 rows give 120 + 3600 + 255 +
  // 120 = 4095.
  float ClientHeight() const { return kColumnTop + kRowStep * float(rows - 1) + kButtonHeight + kMargin; }
};

// Pairs buttons and captions by index. Both arrays share N, so lists of different length do not
// compile, but a wrong order goes unnoticed.
template <size_t N>
void PlaceInColumns(const TwoColumns& grid, platform::CommandButton* const (&buttons)[N],
                    const char* const (&captions)[N]) {
  for (size_t i = 0; i < N; ++i)
    PlaceControl(*buttons[i], captions[i], grid.Left(int(i)), grid.Top(int(i)), grid.width, kButtonHeight);
}

// 25 buttons, 13 on the left and 12 on the right; the client width is 240 + 2430 + 45 = 2715.
constexpr TwoColumns kObjectGrid{1215, 13};
// 20 buttons, ten in each column.
constexpr TwoColumns kDisplayGrid{975, 10};

}  // namespace

// The client size is typed in to suit the table in PlaceButtons: the right column ends at 840 +
// 615 = 1455 of 1530, and the bottom button at 2280 + 255 = 2535 of 2580. A button placed further
// out needs a larger size here.
ElementPaletteWindow::ElementPaletteWindow() : Form("Form36") {
  Design("要素作成修正", platform::OuterWidthFor(1530), platform::OuterHeightFor(2580, false));
  ClosesOnEscape = true;  // its buttons arm modes; none closes it
  SetFont(DialogFont());
  PlaceButtons();
  WireButtons();
  EndDesign();
}

// Creation on the left, selection and editing on the right, "中止" below both.
void ElementPaletteWindow::PlaceButtons() {
  // Each line pairs a left and a right button at the same top. Every entry names its button and
  // place, so moving one leaves the others where they are.
  const ButtonPlace places[] = {
      {&Command1, "開線", 120, 120, 615},   {&Command9, "調査", 840, 120, 615},
      {&Command2, "閉線", 120, 360, 615},   {&Command10, "修正", 840, 360, 615},
      {&Command3, "OK", 120, 600, 615},     {&Command11, "移動", 840, 600, 615},
      {&Command4, "円形", 120, 960, 615},   {&Command12, "拡大", 840, 960, 615},
      {&Command5, "正方", 120, 1200, 615},  {&Command13, "回転", 840, 1200, 615},
      {&Command6, "球体", 120, 1440, 615},  {&Command14, "複写", 840, 1440, 615},
      {&Command7, "柱体", 120, 1680, 615},  {&Command15, "原点", 840, 1680, 615},
      {&Command8, "分割設", 120, 1920, 615}, {&Command16, "数変", 840, 1920, 615},
      {&Command17, "中止", 360, 2280, 735},
  };
  PlaceAll(places);
}

// Unlike Form36, the size follows from the grid, so it needs no change while the buttons fit in
// its rows.
ObjectPaletteWindow::ObjectPaletteWindow() : Form("Form37") {
  Design("物体修正", platform::OuterWidthFor(kObjectGrid.ClientWidth()),
         platform::OuterHeightFor(kObjectGrid.ClientHeight(), false));
  ClosesOnEscape = true;  // its buttons arm modes; none closes it
  SetFont(DialogFont());
  PlaceButtons();
  WireButtons();
  EndDesign();
}

void ObjectPaletteWindow::PlaceButtons() {
  // The position in this list decides the place, so inserting a button in the middle shifts all
  // later ones and needs its caption at the same index.
  platform::CommandButton* const buttons[] = {
      &Command1,  &Command2,  &Command3,  &Command4,  &Command5,  &Command6,  &Command7,  &Command8,  &Command9,
      &Command10, &Command11, &Command12, &Command13, &Command14, &Command15, &Command16, &Command17, &Command18,
      &Command19, &Command20, &Command21, &Command22, &Command23, &Command24, &Command25};
  const char* const captions[] = {
      "横線調査",     "横線修正",     "縦線調査",     "縦線修正",     "数値変更",     "物体回転",     "物体拡大",
      "変形移動",     "物体複写",     "物体配置",     "１点全座記憶", "１点全座転写", "単座を点群へ", "横線記憶",
      "横線転写",     "部分複写",     "数値調整",     "点群単座複写", "１点全座数値", "１点単座数値", "点群単座数値",
      "横縁調査",     "２分割",       "２結合",       "立体縦数値"};
  PlaceInColumns(kObjectGrid, buttons, captions);
}

DisplayPaletteWindow::DisplayPaletteWindow() : Form("Form38") {
  Design("表示（加工）", platform::OuterWidthFor(kDisplayGrid.ClientWidth()),
         platform::OuterHeightFor(kDisplayGrid.ClientHeight(), false));
  ClosesOnEscape = true;  // its buttons arm modes; none closes it
  SetFont(DialogFont());
  PlaceButtons();
  WireButtons();
  EndDesign();
}

void DisplayPaletteWindow::PlaceButtons() {
  // Command10 ends the left column at 120 + 2700 = 2820, and Command11 heads the right one at 120
  // + 975 + 45 = 1140 across.
  platform::CommandButton* const buttons[] = {&Command1,  &Command2,  &Command3,  &Command4,  &Command5,
                                              &Command6,  &Command7,  &Command8,  &Command9,  &Command10,
                                              &Command11, &Command12, &Command13, &Command14, &Command15,
                                              &Command16, &Command17, &Command18, &Command19, &Command20};
  const char* const captions[] = {"表示位置", "拡大縮小", "部分拡大", "部分縮小", "全画面", "上面",   "正面",
                                  "側面",     "ﾊﾟｰｽ",     "配置復帰", "回転復帰", "図読込", "レンダー", "ﾐﾗｰ複写",
                                  "ﾌﾗｲﾃｽﾄ",   "掃引体",   "N複写",    "N移動",    "N拡大",  "N回転"};
  PlaceInColumns(kDisplayGrid, buttons, captions);
}

}  // namespace selkirn
