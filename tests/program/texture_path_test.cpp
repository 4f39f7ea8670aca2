// The texture map as the help pages walk a user through it: a 24-bit
// picture read in the map window and made the node's map picture, its
// source box chosen and fixed with a right click, the paste rectangle
// placed in a view with 貼付位置, the paste method taken in the map
// settings, and a frame rendered. And the same commands on an element row,
// whose point slots are not node values: each is refused and the row keeps
// every point.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/open_save_window.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "platform/treeview.h"
#include "render/form15.h"
#include "render/form4.h"
#include "render/map_picture.h"
#include "render_scene.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

constexpr const char* kPicture = "C:\\Selkirn\\GXDAT\\mapfile\\check.bmp";
// The two colours of the checker picture (render_scene.h).
const platform::Color kCheckerDark = platform::RGB(0x80, 0x50, 0x30);
const platform::Color kCheckerLight = platform::RGB(0xC0, 0xE0, 0xF0);

void Press(platform::PictureBox& view, int16_t button, float x, float y) {
  drv::MouseDown(view, button, 0, x, y);
  drv::MouseUp(view, button, 0, x, y);
}

void Select(int32_t row) {
  TreeViewForm.Show();
  drv::ClickNode(TreeViewForm.TreeView1, int16_t(row));
}

// 画像読込 in the map window, the picture named in the file window, both
// questions answered as given.
void ReadMapPicture(std::vector<std::string> answers) {
  for (const std::string& a : answers) drv::AnswerInputBox(a);
  drv::OnModal("frmOpenSave", [](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, kPicture);
    drv::Click(frmOpenSave.cmdOpenSave(0));
  });
  drv::Click(TreeViewForm.Command18);  // MapBMP
  drv::Click(Form7.Command1);          // 画像読込
}

// Every slot and the map picture name of a row, to see it untouched.
struct RowSlots {
  std::array<Point3, kLastPointSlot + 1> slots{};
  std::string mapFile;
  int16_t type = 0;
  static RowSlots Of(int32_t row) {
    RowSlots s;
    for (int k = 0; k <= kLastPointSlot; ++k) s.slots[size_t(k)] = PointTable(row, k);
    s.mapFile = ElementTable(row).MapFileName.str();
    s.type = ElementTable(row).ElementType;
    return s;
  }
  bool operator==(const RowSlots& o) const {
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k].X != o.slots[k].X || slots[k].Y != o.slots[k].Y || slots[k].Z != o.slots[k].Z) return false;
    return mapFile == o.mapFile && type == o.type;
  }
};

TEST(TexturePath, TheMapCommandsOnACircleAreRefusedAndLeaveItsPoints) {
  testing_support::StartProgramForTest("texture-element");
  testing_support::SaveCheckerPicture(kPicture, 64, 64);
  // A circle in the top view, and a node after it.
  platform::PictureBox& top = Form1.Picture1;
  const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
  drv::Click(Form1.Command44);  // 円形
  drv::Drag(top, platform::LeftButton, 0, cx, cy, cx + 20, cy + 10);
  Press(top, platform::RightButton, cx, cy);
  const int32_t circle = ToIndex(RowCount);
  ASSERT_GE(PointSlotsOf(circle), 12) << "the circle's points fill the map value slots";
  Select(circle);
  drv::Click(TreeViewForm.Command7);  // 次に追加
  const int32_t node = circle + 1;
  ASSERT_EQ(ElementTable(node).ElementType, TypeGroup);
  drv::ClearBoxes();

  const std::vector<std::string> refused{msg::kMapOnlyOnNodes};
  const struct {
    const char* what;
    std::function<void()> act;
  } commands[] = {
      {"画像読込, made the node's picture", [] { ReadMapPicture({"1"}); }},
      {"範囲確定", [] { drv::Click(Form7.Command4); }},
      {"a right click in the map picture", [] { Press(Form7.Picture1, platform::RightButton, 30, 30); }},
      {"全範囲指定", [] { drv::Click(Form7.Command6); }},
      {"再指定", [] { drv::Click(Form7.Command7); }},
      {"貼付位置 of the main window", [] { drv::Click(Form1.Command70); }},
      {"マップ設定 ＯＫ",
       [] {
         drv::Click(TreeViewForm.Command20);  // 貼付位置: the map settings
         drv::ClearBoxes();                   // the node number its load shows
         drv::Type(Form15.Text9, "100"), drv::Type(Form15.Text10, "0"), drv::Type(Form15.Text11, "100");
         drv::Click(Form15.Command1);
         EXPECT_TRUE(Form15.Visible()) << "the window stays for another choice";
       }},
      {"ReMap", [] { drv::Click(TreeViewForm.Command34); }},
      {"UnMap", [] { drv::Click(TreeViewForm.Command39); }},
      {"マップ面化", [] { drv::Click(TreeViewForm.Command40); }},
      {"the paste rectangle of a node stored after the circle was chosen",
       [&] {
         Select(node);
         ActiveView = 1;
         drv::Click(Form1.Command70);
         ASSERT_EQ(EditMode, 20);
         Select(circle);
         Press(top, platform::RightButton, cx, cy);
         EXPECT_EQ(EditMode, 0) << "the placement ends";
       }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    Select(circle);
    const RowSlots circleBefore = RowSlots::Of(circle), nodeBefore = RowSlots::Of(node);
    drv::ClearBoxes();
    c.act();
    EXPECT_EQ(drv::Messages(), refused);
    EXPECT_EQ(drv::PendingAnswers(), 0u) << "no question after the refusal";
    EXPECT_NE(EditMode, 20) << "no placement started";
    EXPECT_TRUE(RowSlots::Of(circle) == circleBefore) << "the circle keeps its points and its record";
    EXPECT_TRUE(RowSlots::Of(node) == nodeBefore);
  }
}

}  // namespace
}  // namespace selkirn
