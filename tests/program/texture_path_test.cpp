// The texture map as the help pages walk a user through it: a 24-bit
// picture read in the map window and made the node's map picture, its
// source box chosen and fixed with a right click, the paste rectangle
// placed in a view with 貼付位置, the paste method taken in the map
// settings, and a frame rendered. And the same commands on an element row,
// whose point slots are not node values: each is refused and the row keeps
// every point.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "files/open_save_window.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "user_clicks.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/testing.h"
#include "platform/treeview.h"
#include "render/form15.h"
#include "render/form4.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render_scene.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;
using testing_support::Press;

constexpr const char* kPicture = "C:\\Selkirn\\GXDAT\\mapfile\\check.bmp";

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

// The objects the map is put on, as drawing and the tree's makers leave
// them; each gives the row of its node.
//
// A node over three octagons one above the other, made a solid by `maker`.
int32_t MadeSolid(platform::CommandButton& maker) {
  const int32_t node = testing_support::AppendTestRow("ring", 2, TypeGroup, KindPointSet, 13);
  ChildCountOf(node) = 3;
  for (int i = 0; i < 3; ++i) {
    const int32_t row = testing_support::AppendTestRow("ring", 3, TypeElement, KindClosedPolygon, 8);
    const float y = -40.0f + 40.0f * float(i), r = 45.0f - 5.0f * float(i);
    for (int k = 0; k < 8; ++k) {
      const double a = 2 * 3.14159265358979 * k / 8;
      PointTable(row, k + 1) = {float(r * std::cos(a)), y, float(r * std::sin(a))};
    }
  }
  RebuildNodeTree();
  Select(node);
  drv::Click(maker);
  drv::ClearBoxes();  // the makers' notes
  return node;
}
int32_t GridSolid() { return MadeSolid(TreeViewForm.Command13); }    // 立体化
int32_t BezierSolid() { return MadeSolid(TreeViewForm.Command14); }  // Be立体化
// A solid of revolution (回転体) of an open profile drawn left of the axis
// in the front view.
int32_t RevolvedSolid() {
  platform::PictureBox& front = Form1.Picture2;
  const float cx = front.ScaleWidth() / 2, cy = front.ScaleHeight() / 2;
  drv::Click(Form1.Command36);  // 開線
  testing_support::PlacePoint(front, cx - 40, cy - 40);
  testing_support::PlacePoint(front, cx - 60, cy);
  testing_support::PlacePoint(front, cx - 30, cy + 40);
  drv::Click(Form1.Command43);  // Ｏｋ
  const int32_t profile = ToIndex(RowCount);
  Select(profile);
  drv::Click(TreeViewForm.Command19);  // 回転体
  drv::ClearBoxes();                   // the confirmations of each ring
  return profile + 1;
}
// A polygon facing the front view under a node, made a map face.
int32_t MapFace() {
  const int32_t node = testing_support::AppendTestRow("face", 2, TypeGroup, KindPointSet, 13);
  ChildCountOf(node) = 1;
  const int32_t polygon = testing_support::AppendTestRow("poly", 3, TypeElement, KindClosedPolygon,
                                                         {{-50, -40, 0}, {50, -40, 0}, {50, 40, 0}, {-50, 40, 0}});
  ElementTable(polygon).KindCode = "PL";
  UpdateElementBounds(polygon);
  RebuildNodeTree();
  Select(node);
  drv::Click(TreeViewForm.Command40);  // マップ面化
  return node;
}

// Pixels of the render picture in each hue of the checker picture, which
// the shading keeps apart: the dark squares blue, the light ones warm.
struct Hues {
  int blue = 0, warm = 0;
};
Hues HuesOfTheFrame() {
  Hues h;
  for (uint32_t p : Form4.Picture1.Pixels()) {
    const int r = int((p >> 16) & 0xFF), b = int(p & 0xFF);
    h.blue += b > r + 24;
    h.warm += r > b + 12;
  }
  return h;
}

// Also when the map window is left with END and no box ever chosen (no
// 範囲指定, 全範囲指定 or 範囲確定): the whole picture is mapped.
TEST(TexturePath, TheMapPictureShowsOnEachKindOfObject) {
  const struct {
    const char* what;
    int32_t (*build)();
    bool boxChosen;
  } objects[] = {{"a grid solid", GridSolid, true},
                 {"a Bezier solid", BezierSolid, true},
                 {"a solid of revolution", RevolvedSolid, true},
                 {"a map face", MapFace, true},
                 {"a grid solid, no box chosen", GridSolid, false},
                 {"a Bezier solid, no box chosen", BezierSolid, false},
                 {"a solid of revolution, no box chosen", RevolvedSolid, false},
                 {"a map face, no box chosen", MapFace, false}};
  for (const auto& o : objects) {
    SCOPED_TRACE(o.what);
    const bool boxChosen = o.boxChosen;
    testing_support::StartProgramForTest("texture-path");
    testing_support::SaveCheckerPicture(kPicture, 128, 96);
    const int32_t node = o.build();
    ASSERT_TRUE(RowHoldsNodeParameters(node));
    drv::ClearBoxes();

    // 貼付図 (MapPicNm) steps the paste view round to the front view.
    for (int i = 0; i < 3 && Form1.Text8.Text() != "2"; ++i) drv::Click(Form1.Command34);
    ASSERT_EQ(ActiveView, 2);

    // The map window: the picture read and made the node's, in the paste view.
    Select(node);
    ReadMapPicture({"1", "1"});
    EXPECT_EQ(platform::RTrim(ElementTable(node).MapFileName.str()), kPicture);
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Z, 2);
    // Boxcheck, then a right click fixes the box.
    if (boxChosen) {
      drv::Click(Form7.Command2);  // 範囲指定
      Press(Form7.Picture1, platform::RightButton, 50, 40);
      EXPECT_EQ(PointTable(node, kMapFlagSlot).Y, 1);
      EXPECT_EQ(PointTable(node, kSourceEndSlot).X, 80);
    }
    drv::Click(Form7.Command3);  // END
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).X, boxChosen ? 1 : 0);

    // MapArea: the rectangle about the object in the front view, stored
    // with a right click.
    drv::Click(Form1.Command70);  // 貼付位置
    ASSERT_EQ(EditMode, 20);
    Press(Form1.Picture2, platform::RightButton, 5, 5);
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
    EXPECT_LT(PointTable(node, kMapMinSlot).X, PointTable(node, kMapMaxSlot).X);
    drv::ClearBoxes();

    // The map settings: plane paste, taken with ＯＫ.
    drv::Click(TreeViewForm.Command20);  // 貼付位置
    drv::Click(Form15.Option1);          // 平面貼付
    drv::Click(Form15.Command1);         // ＯＫ
    EXPECT_EQ(PointTable(node, kMapFlagSlot).Y, 1);
    drv::ClearBoxes();

    drv::Click(Form1.mnuToolItem(8));  // レンダリング
    drv::Click(Form4.Command1);        // 実行
    EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
    for (const std::string& m : drv::Messages()) ADD_FAILURE() << "the render said " << m;
    const std::string look = "C:\\texture_" + std::to_string(&o - objects) + ".png";
    drv::SavePng(Form4.Picture1, platform::MapPath(look));  // for a look
    const Hues hues = HuesOfTheFrame();
    EXPECT_GT(hues.blue, 200) << "the dark squares of the picture";
    EXPECT_GT(hues.warm, 200) << "the light squares of the picture";
  }
}

// A polygon lying in the top view under a node, made a map face.
int32_t FloorMapFace() {
  const int32_t node = testing_support::AppendTestRow("floor", 2, TypeGroup, KindPointSet, 13);
  ChildCountOf(node) = 1;
  const int32_t polygon = testing_support::AppendTestRow(
      "poly", 3, TypeElement, KindClosedPolygon, {{-127, 0, -85.5f}, {73, 0, -85.5f}, {73, 0, 84.5f}, {-127, 0, 84.5f}});
  ElementTable(polygon).KindCode = "PL";
  UpdateElementBounds(polygon);
  RebuildNodeTree();
  Select(node);
  drv::Click(TreeViewForm.Command40);  // マップ面化
  return node;
}
// A Bezier sphere placed in the top view with the main window's maker.
int32_t PlacedSphere() {
  drv::Click(Form1.Command47);
  const float cx = Form1.Picture1.ScaleWidth() / 2, cy = Form1.Picture1.ScaleHeight() / 2;
  Press(Form1.Picture1, platform::LeftButton, cx, cy);
  Press(Form1.Picture1, platform::RightButton, cx, cy);
  for (int32_t r = ToIndex(RowCount); r >= 2; --r)
    if (MemberKindOf(r) == float(KindBezierSphereNode)) return r;
  return 0;
}

// The map as the windows lead a user to it, never opening the map
// settings: MapBMP, 画像読込 made the node's map picture in the paste
// view, END with no box chosen, the paste rectangle of 貼付位置 stored
// with a right click in the top view, and a frame rendered. The picture
// shows, the whole of it. A render in between, of the map while its view
// was still 0, leaves the box beside MapPicNm naming the view the next
// map stores.
TEST(TexturePath, AMapMadeAsTheWindowsLeadShowsWithoutTheMapSettings) {
  const struct {
    const char* what;
    int32_t (*build)();
  } objects[] = {{"a map face on the floor", FloorMapFace}, {"a Bezier sphere", PlacedSphere}};
  for (const auto& o : objects) {
    SCOPED_TRACE(o.what);
    testing_support::StartProgramForTest("texture-windows");
    testing_support::SaveCheckerPicture(kPicture, 128, 96);
    const int32_t node = o.build();
    ASSERT_TRUE(RowHoldsNodeParameters(node));
    drv::ClearBoxes();
    for (int i = 0; i < 3 && Form1.Text8.Text() != "1"; ++i) drv::Click(Form1.Command34);  // MapPicNm
    ASSERT_EQ(Form1.Text8.Text(), "1");

    // First made the node's picture without a map view, and rendered.
    Select(node);
    ReadMapPicture({"1", "0"});
    drv::Click(Form7.Command3);  // END
    EXPECT_GE(PointTable(node, kMapFlagSlot).Y, 1) << "the picture made the node's map is applied";
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Z, 0);
    drv::Click(Form1.mnuToolItem(8));  // レンダリング
    drv::Click(Form4.Command1);        // 実行
    EXPECT_EQ(Form1.Text8.Text(), "1");
    drv::ClearBoxes();

    // Again, in the paste view the box shows.
    ReadMapPicture({"1", "1"});
    EXPECT_EQ(platform::Val(Form1.Text8.Text()), PointTable(node, kMapSettingsSlot).Z) << "the view beside MapPicNm is the one stored";
    drv::Click(Form7.Command3);  // END
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).X, 0) << "no box chosen";
    drv::Click(Form1.Command70);  // 貼付位置
    ASSERT_EQ(EditMode, 20);
    Press(Form1.Picture1, platform::RightButton, 5, 5);
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
    drv::ClearBoxes();

    drv::Click(Form4.Command1);  // 実行
    EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
    for (const std::string& m : drv::Messages()) ADD_FAILURE() << "the render said " << m;
    const Hues hues = HuesOfTheFrame();
    EXPECT_GT(hues.blue, 200) << "the dark squares of the picture";
    EXPECT_GT(hues.warm, 200) << "the light squares of the picture";

    // ReMap takes the map off again.
    drv::Click(TreeViewForm.Command34);
    Form4.Picture1.Cls();
    drv::Click(Form4.Command1);
    const Hues off = HuesOfTheFrame();
    EXPECT_LT(off.blue + off.warm, 50) << "rendered in its own colour";
  }
}

// The paste rectangle of the top view as 貼付位置 and the drags left it, pixels.
struct TopRect {
  float x1, y1, x2, y2;
};
TopRect TopCorners() { return {PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop}; }

// 貼付位置 in the top view; what it drew there is checked against the
// pixels before it: the outline and the handles at the two corners.
TopRect PlaceInTopView() {
  for (int i = 0; i < 3 && Form1.Text8.Text() != "1"; ++i) drv::Click(Form1.Command34);  // MapPicNm
  EXPECT_EQ(ActiveView, 1);
  platform::PictureBox& top = Form1.Picture1;
  const std::vector<uint32_t> before = top.Pixels();
  drv::Click(Form1.Command70);  // 貼付位置
  EXPECT_EQ(EditMode, 20);
  const TopRect r = TopCorners();
  const std::vector<uint32_t> after = top.Pixels();
  const auto drawn = [&](float x, float y) {
    const size_t i = size_t(std::lround(y)) * size_t(top.ScaleWidth()) + size_t(std::lround(x));
    return i < after.size() && after[i] != before[i];
  };
  // Each handle read just outside the rectangle, where the outline does not
  // cross it out again.
  EXPECT_TRUE(drawn(r.x1 - 2, r.y1 - 2)) << "the handle of corner 1";
  EXPECT_TRUE(drawn(r.x2 + 1.5f, r.y2 + 1.5f)) << "the handle of corner 2";
  EXPECT_TRUE(drawn((r.x1 + r.x2) / 2, r.y1)) << "the outline";
  return r;
}

Point3 StoredMin(int32_t node) { return PointTable(node, kMapMinSlot); }
Point3 StoredMax(int32_t node) { return PointTable(node, kMapMaxSlot); }

// A solid of revolution made in the tree window carries its box, so the
// paste rectangle frames it and can be dragged out; and a stored range that
// spans nothing in its view (a rectangle dragged to one point, or the range
// of one point an earlier run left) counts as none: 貼付位置 starts from
// the box again. A stored range with room is kept.
TEST(TexturePath, ThePasteRectangleOfASolidOfRevolutionFramesItsBox) {
  testing_support::StartProgramForTest("texture-revolved");
  const int32_t node = RevolvedSolid();
  const int32_t profile = node - 1;
  ASSERT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  // Twelve steps reach the four axis directions: the box is the profile's
  // widest ring, and its height.
  float radius = 0, low = PointTable(profile, 1).Y, high = low;
  for (int k = 1; k <= 3; ++k) {
    const Point3& p = PointTable(profile, k);
    radius = std::max(radius, std::hypot(p.X, p.Z));
    low = std::min(low, p.Y), high = std::max(high, p.Y);
  }
  ASSERT_GT(radius, 10);
  const ElementRecord& solid = ElementTable(node);
  for (const Point3& corner : {solid.BoundsMax, Point3{-solid.BoundsMin.X, solid.BoundsMin.Y, -solid.BoundsMin.Z}}) {
    EXPECT_NEAR(corner.X, radius, 1e-3);
    EXPECT_NEAR(corner.Z, radius, 1e-3);
  }
  EXPECT_EQ(solid.BoundsMin.Y, low);
  EXPECT_EQ(solid.BoundsMax.Y, high);
  Select(node);

  // The rectangle about the box; a right click stores the box.
  const float side = 2 * radius * ViewZoom;
  TopRect r = PlaceInTopView();
  EXPECT_NEAR(r.x2 - r.x1, side, 1e-2);
  EXPECT_NEAR(r.y2 - r.y1, side, 1e-2);
  testing_support::Press(Form1.Picture1, platform::RightButton, 5, 5);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
  EXPECT_NEAR(StoredMin(node).X, solid.BoundsMin.X, 1e-3);
  EXPECT_NEAR(StoredMax(node).Z, solid.BoundsMax.Z, 1e-3);
  EXPECT_EQ(StoredMax(node).Y, high);
  drv::ClearBoxes();

  const struct {
    const char* what;
    std::function<void()> store;
  } empty[] = {
      {"corner 2 dragged onto corner 1",
       [] {
         const TopRect r = PlaceInTopView();
         drv::Drag(Form1.Picture1, platform::LeftButton, 0, r.x2, r.y2, r.x1, r.y1);
         testing_support::Press(Form1.Picture1, platform::RightButton, 5, 5);
       }},
      {"the range of one point a model of an earlier run holds",
       [node] {
         PointTable(node, kMapSettingsSlot).Y = 1, PointTable(node, kMapSettingsSlot).Z = 1;
         PointTable(node, kMapMinSlot) = PointTable(node, kMapMaxSlot) = {};
       }},
  };
  for (const auto& c : empty) {
    SCOPED_TRACE(c.what);
    c.store();
    drv::ClearBoxes();
    ASSERT_EQ(StoredMin(node).X, StoredMax(node).X);
    ASSERT_EQ(StoredMin(node).Z, StoredMax(node).Z);
    r = PlaceInTopView();
    EXPECT_NEAR(r.x2 - r.x1, side, 1e-2) << "from the box again";
    EXPECT_NEAR(r.y2 - r.y1, side, 1e-2);
    // Corner 2 drags it out; the right click stores what the user sees.
    drv::Drag(Form1.Picture1, platform::LeftButton, 0, r.x2, r.y2, r.x2 + 20, r.y2 + 10);
    testing_support::Press(Form1.Picture1, platform::RightButton, 5, 5);
    EXPECT_NEAR(StoredMax(node).X - StoredMin(node).X, 2 * radius + 20 / ViewZoom, 1e-2);
    EXPECT_NEAR(StoredMax(node).Z - StoredMin(node).Z, 2 * radius + 10 / ViewZoom, 1e-2);
    drv::ClearBoxes();
  }

  // The stored range with room is where 貼付位置 starts.
  r = PlaceInTopView();
  EXPECT_NEAR(r.x2 - r.x1, side + 20, 1e-2);
  EXPECT_NEAR(r.y2 - r.y1, side + 10, 1e-2);
  for (const std::string& m : drv::Messages()) ADD_FAILURE() << "said " << m;
}

}  // namespace
}  // namespace selkirn
