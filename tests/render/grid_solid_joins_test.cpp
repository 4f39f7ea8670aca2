// A grid solid as the user makes and renders it: rings under a node made a
// solid with 立体化, one frame rendered with 実行. The faces of one solid
// meet along their shared edges without letting the black picture through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "render_scene.h"
#include "platform/testing.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

// A node over three octagons, one above the other and each smaller than the
// one below, turned a little off the view's axes, made a grid solid: two
// bands of eight faces, which meet along slanting edges in the picture.
int32_t MakeOctagonBand() {
  const int32_t node = testing_support::AppendTestRow("band", 2, TypeGroup, KindPointSet, 13);
  ChildCountOf(node) = 3;
  for (int i = 0; i < 3; ++i) {
    const int32_t row = testing_support::AppendTestRow("ring", 3, TypeElement, KindClosedPolygon, 8);
    const double r = 45 * (1 - 0.2 * i);
    for (int k = 0; k < 8; ++k) {
      const double a = 2 * 3.14159265358979 * k / 8 + 0.3;
      PointTable(row, k + 1) = {float(r * std::cos(a)), -40.0f + 40.0f * float(i), float(r * std::sin(a))};
    }
  }
  RebuildNodeTree();
  TreeViewForm.Show();
  drv::ClickNode(TreeViewForm.TreeView1, int16_t(node));
  drv::Click(TreeViewForm.Command13);  // 立体化
  drv::ClearBoxes();
  return node;
}

// A checker picture pasted flat from the front view over the band.
void PasteCheckerPicture(int32_t node) {
  testing_support::SaveCheckerPicture("C:\\Selkirn\\GXDAT\\mapfile\\check.bmp", 128, 96);
  testing_support::PasteMapFromFront(node, "check.bmp", 127, 95, {-45, -40, -45}, {45, 40, 45});
}

// Black pixels between the first and the last lit pixel of their row. Seen
// from the start camera (above and in front), the band and the inner faces
// shown through its open top cover one unbroken run of every row.
int HolesBetweenLitPixels(const platform::PictureBox& picture) {
  const std::vector<uint32_t> pixels = picture.Pixels();
  const int w = int(picture.ScaleWidth()), h = int(picture.ScaleHeight());
  int holes = 0;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = &pixels[size_t(y) * size_t(w)];
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[x] & 0xFFFFFF) {
        if (first < 0) first = x;
        last = x;
      }
    for (int x = first + 1; first >= 0 && x < last; ++x) holes += (row[x] & 0xFFFFFF) == 0;
  }
  return holes;
}

TEST(GridSolidJoins, TheFacesOfAGridSolidCoverItsOutlineWithoutHoles) {
  const struct {
    const char* what;
    bool textured;
  } cases[] = {{"lit flat", false}, {"painted with the map picture", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::StartProgramForTest("grid-joins");
    const int32_t node = MakeOctagonBand();
    if (c.textured) PasteCheckerPicture(node);
    drv::Click(Form1.mnuToolItem(8));  // レンダリング
    drv::Click(Form4.Command1);        // 実行
    ASSERT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
    const int lit = int(Form4.Picture1.Pixels().size()) - testing_support::CountColour(Form4.Picture1, platform::kBlack);
    EXPECT_GT(lit, 10000) << "the band fills a good part of the picture";
    EXPECT_EQ(HolesBetweenLitPixels(Form4.Picture1), 0);
  }
}

}  // namespace
}  // namespace selkirn
