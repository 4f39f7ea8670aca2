// The palettes' windows as the user sees them: captions, places and fonts.
#include "palette_fixture.h"

#include "platform/font.h"

namespace selkirn::testpalette {
namespace {

// The tests compare the live controls of the three palettes with literal tables, after the fixture
// has opened the windows by clicks on the main window. A Place row carries what differs between
// buttons, while the height is one value checked in the loop. No palette button is pressed here,
// so the checks read the windows as they open.
struct Place {
  platform::CommandButton* button;
  const char* caption;
  float left, top, width;
};

TEST_F(PaletteTest, ElementPaletteStandsInTwoColumnsWithAbortBelow) {
  // The left column spans 120 to 735 and the right 840 to 1455, inside the client width of 1530. A
  // sample of the buttons is listed, not the full set.
  const Place places[] = {
      {&Form36.Command1, "開線", 120, 120, 615},   {&Form36.Command3, "OK", 120, 600, 615},
      {&Form36.Command4, "円形", 120, 960, 615},   {&Form36.Command8, "分割設", 120, 1920, 615},
      {&Form36.Command9, "調査", 840, 120, 615},   {&Form36.Command12, "拡大", 840, 960, 615},
      {&Form36.Command15, "原点", 840, 1680, 615}, {&Form36.Command16, "数変", 840, 1920, 615},
      {&Form36.Command17, "中止", 360, 2280, 735},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.caption);
    EXPECT_EQ(p.button->Caption(), p.caption);
    EXPECT_FLOAT_EQ(p.button->Left(), p.left);
    EXPECT_FLOAT_EQ(p.button->Top(), p.top);
    EXPECT_FLOAT_EQ(p.button->Width(), p.width);
    // The lowest button, at top 2280, therefore ends at 2535, within the client height of 2580.
    EXPECT_FLOAT_EQ(p.button->Height(), 255);
  }
  EXPECT_EQ(Form36.Caption(), "要素作成修正");
  EXPECT_FLOAT_EQ(Form36.ScaleWidth(), 1530);
  EXPECT_FLOAT_EQ(Form36.ScaleHeight(), 2580);
}

// Every button of every palette fits its window, in the dialog font.
TEST_F(PaletteTest, PalettesHoldTheirButtonsInTheDialogFont) {
  const struct {
    platform::Form* form;
    const char* caption;
    const char* lastCaption;  // the caption of the button with the highest number
  } palettes[] = {{&Form36, "要素作成修正", "中止"}, {&Form37, "物体修正", "立体縦数値"}, {&Form38, "表示（加工）", "N回転"}};
  for (const auto& p : palettes) {
    SCOPED_TRACE(p.caption);
    EXPECT_EQ(p.form->Caption(), p.caption);
    std::vector<platform::Control*> buttons;
    for (platform::Control* c : p.form->Controls())
      if (c->Name().rfind("Command", 0) == 0) buttons.push_back(c);
    // The count serves as the highest number, so buttons must be numbered from 1 without gaps:
    // Form36 needs 17 for the lookup to reach Command17, "中止".
    EXPECT_EQ(p.form->FindControl("Command" + std::to_string(buttons.size()))->Caption(), p.lastCaption);
    for (platform::Control* b : buttons) {
      EXPECT_EQ(b->Font().Name, "ＭＳ Ｐゴシック");
      EXPECT_FLOAT_EQ(b->Font().Size, 8.25f);
      EXPECT_EQ(b->Font().Charset, 128);
      // Touching the edge still passes.
      EXPECT_LE(b->Left() + b->Width(), p.form->ScaleWidth());
      EXPECT_LE(b->Top() + b->Height(), p.form->ScaleHeight());
    }
  }
}

TEST_F(PaletteTest, ObjectAndDisplayPaletteCaptions) {
  // Half-width and full-width characters differ here: "ﾊﾟｰｽ" is half-width, the digit in "２分割"
  // full-width.
  const std::pair<platform::CommandButton*, const char*> captions[] = {
      {&Form37.Command1, "横線調査"},  {&Form37.Command11, "１点全座記憶"}, {&Form37.Command14, "横線記憶"},
      {&Form37.Command23, "２分割"},   {&Form37.Command24, "２結合"},        {&Form38.Command2, "拡大縮小"},
      {&Form38.Command9, "ﾊﾟｰｽ"},      {&Form38.Command14, "ﾐﾗｰ複写"},      {&Form38.Command16, "掃引体"},
      {&Form38.Command17, "N複写"},
  };
  for (const auto& [button, caption] : captions) EXPECT_EQ(button->Caption(), caption);
}

}  // namespace
}  // namespace selkirn::testpalette
