// The render window's 背景読 as the user meets it, with a map window that
// was never shown before.
#include <string>

#include "platform/testing.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render_fixture.h"
#include "render_scene.h"
#include "views/form1.h"

namespace selkirn::testrender {
namespace {

namespace pt = platform::testing;

class BackgroundPicture : public RenderTest {};

// The picture's source box (5, 5, W - 5, H - 5) is what both windows show
// and what 範囲確定 and the right button then store in the node; the map
// window's own start box never mixes into it.
TEST_F(BackgroundPicture, TheFirstLoadShowsAndStoresThePicturesOwnSourceBox) {
  testing_support::SaveCheckerPicture("C:\\Selkirn\\GXDAT\\mapfile\\sky.bmp", 100, 50);
  const int32_t node = testing_support::AppendSceneRow("solid", 2, TypeSolid, KindSolidNode, 13);
  CurrentNode = float(node);
  for (const char* mode : {"0", "1"}) {
    SCOPED_TRACE(mode);
    ASSERT_FALSE(Form7.IsLoaded());
    Form4.Show();
    pt::AnswerInputBox("sky");
    pt::AnswerInputBox(mode);
    pt::Click(Form4.Command12);  // 背景読
    ASSERT_EQ(MapWidth, 100);
    const char* box[] = {"5", "5", "95", "45"};
    platform::TextBox* shown[] = {&Form7.Text5, &Form7.Text6, &Form7.Text7, &Form7.Text8,
                                  &Form4.Text5, &Form4.Text6, &Form4.Text7, &Form4.Text8};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[i]->Text(), box[i % 4]) << shown[i]->Name();

    pt::Click(Form1.Command71);  // the map window
    PointTable(node, 10) = PointTable(node, 11) = {};
    pt::Click(Form7.Command4);  // 範囲確定
    EXPECT_EQ(PointTable(node, 10).X, 5);
    EXPECT_EQ(PointTable(node, 10).Y, 5);
    EXPECT_EQ(PointTable(node, 11).X, 95);
    EXPECT_EQ(PointTable(node, 11).Y, 45);
    PointTable(node, 10) = PointTable(node, 11) = {};
    pt::MouseDown(Form7.Picture1, 2, 0, 0, 0);
    EXPECT_EQ(PointTable(node, 10).Y, 5);
    EXPECT_EQ(PointTable(node, 11).X, 95);
    Form7.Unload();  // the next round starts again from a window never shown
  }
}

}  // namespace
}  // namespace selkirn::testrender
