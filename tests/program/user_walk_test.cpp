// A new user's walk through the whole program, headless: polygons, circles
// and squares drawn with the main window's buttons in the top, front and
// side views, a Bezier sphere and cylinder, a solid of revolution and a
// Bezier solid made in the tree window, undo and redo, the model saved,
// a new document, the file opened again with its rows unchanged, a frame
// rendered in the render window and saved as a BMP, a ".x" file exported
// from the tree window, the settings and help windows opened. No step may
// show a runtime error box or lose a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "files/open_save_window.h"
#include "help/form19.h"
#include "help/help_windows.h"
#include "interaction/palettes.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "user_clicks.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/testing.h"
#include "platform/treeview.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;
using testing_support::PlacePoint;
using testing_support::Press;

// One row as the user would compare it after reopening a file.
struct RowLook {
  std::string name, kindCode;
  float memberKind = 0, pointCount = 0;
  std::vector<Point3> points;
};

std::vector<RowLook> Model() {
  std::vector<RowLook> rows;
  for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
    RowLook look{ElementTable(r).Name.str(), ElementTable(r).KindCode.str(), MemberKindOf(r), PointCountOf(r), {}};
    for (int32_t k = 1; k <= PointSlotsOf(r); ++k) look.points.push_back(PointTable(r, k));
    rows.push_back(look);
  }
  return rows;
}

void ExpectSameModel(const std::vector<RowLook>& got, const std::vector<RowLook>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 2) + " " + want[i].name);
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].kindCode, want[i].kindCode);
    EXPECT_EQ(got[i].memberKind, want[i].memberKind);
    EXPECT_EQ(got[i].pointCount, want[i].pointCount);
    ASSERT_EQ(got[i].points.size(), want[i].points.size());
    for (size_t k = 0; k < got[i].points.size(); ++k) {
      const Point3 &g = got[i].points[k], &w = want[i].points[k];
      for (auto [a, b] : {std::pair{g.X, w.X}, {g.Y, w.Y}, {g.Z, w.Z}})
        EXPECT_NEAR(a, b, 1e-5 + 1e-6 * std::abs(b)) << "point " << k + 1;
    }
  }
}

// No box a user would read as a fault.
void ExpectNoErrorBox(const std::string& step) {
  for (const std::string& m : drv::Messages()) ADD_FAILURE() << step << ": the program said " << m;
  drv::ClearBoxes();
}

// The four views as the user sees them after a step, saved beside the
// model's files for a look.
void Look(const std::string& step) {
  const platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
  for (const platform::PictureBox* view : views)
    drv::SavePng(*view, platform::MapPath("C:\\" + step + "_" + view->Name() + ".png"));
}

// The user's mouse on a view.

void SaveAs(const std::string& name) {
  drv::OnModal("frmOpenSave", [name](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, name);
    drv::Click(frmOpenSave.cmdOpenSave(0));
  });
  drv::Click(Form1.mnuFileItem(4));  // 名前付け保存
}
void Open(const std::string& name) {
  drv::OnModal("frmOpenSave", [name](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, name);
    drv::Click(frmOpenSave.cmdOpenSave(0));
    if (frmOpenSave.Visible()) drv::Click(frmOpenSave.cmdOpenSave(1));
  });
  drv::Click(Form1.mnuFileItem(2));  // 開く
}

// Draws a closed polygon, a circle and a square in one view about its centre.
void DrawShapesIn(platform::PictureBox& view) {
  const float cx = view.ScaleWidth() / 2, cy = view.ScaleHeight() / 2;
  testing_support::DrawPolygonAndCircleIn(view);
  drv::Click(Form1.Command45);  // 正方
  drv::Drag(view, platform::LeftButton, 0, cx, cy, cx - 30, cy + 20);
  Press(view, platform::RightButton, cx, cy);
}

TEST(UserWalk, ModelSaveOpenRenderAndExport) {
  testing_support::StartProgramForTest("user-walk");
  ASSERT_EQ(ToIndex(RowCount), 1);

  // ---- shapes in the three views
  platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3};
  for (platform::PictureBox* view : views) {
    SCOPED_TRACE(view->Name());
    const int32_t before = ToIndex(RowCount);
    DrawShapesIn(*view);
    EXPECT_EQ(ToIndex(RowCount), before + 3);
    ExpectNoErrorBox("shapes in " + view->Name());
    Look("shapes_" + view->Name());
  }

  // ---- a Bezier sphere and cylinder placed in the top view
  for (platform::CommandButton* maker : {&Form1.Command47, &Form1.Command48}) {
    const int32_t before = ToIndex(RowCount);
    drv::Click(*maker);
    const float cx = Form1.Picture1.ScaleWidth() / 2 + 80, cy = Form1.Picture1.ScaleHeight() / 2;
    Press(Form1.Picture1, platform::LeftButton, cx, cy);
    Press(Form1.Picture1, platform::RightButton, cx, cy);
    EXPECT_GT(ToIndex(RowCount), before) << maker->Caption();
    ExpectNoErrorBox(maker->Caption());
    Look("maker" + std::to_string(before));
  }

  // ---- a solid of revolution from an open profile left of the axis in the
  // front view, made in the tree window
  {
    platform::PictureBox& front = Form1.Picture2;
    const float cx = front.ScaleWidth() / 2, cy = front.ScaleHeight() / 2;
    drv::Click(Form1.Command36);  // 開線
    PlacePoint(front, cx - 20, cy - 40);
    PlacePoint(front, cx - 50, cy);
    PlacePoint(front, cx - 20, cy + 40);
    drv::Click(Form1.Command43);  // Ｏｋ
    const int32_t profile = ToIndex(RowCount);
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(profile));
    drv::Click(TreeViewForm.Command19);  // 回転体
    EXPECT_EQ(ToIndex(RowCount), profile + 1 + 3);  // the node and a ring for each profile point
    // Each ring asks its confirmations: "bun", the divisions, the step angle.
    std::vector<std::string> confirmations;
    for (int ring = 0; ring < 3; ++ring) confirmations.insert(confirmations.end(), {"bun", "12", "30"});
    EXPECT_EQ(drv::Messages(), confirmations);
    drv::ClearBoxes();
    Look("revolved");
  }

  // ---- an element moved twice in the top view, then stepped back through
  // the history: "Redo" goes back one move at a time, "Undo" forward
  {
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, 2);  // the top view's polygon
    const Point3 before = PointTable(2, 1);
    platform::PictureBox& top = Form1.Picture1;
    const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
    for (int move = 0; move < 2; ++move) {
      drv::Click(Form1.Command52);  // 移動
      Press(top, platform::RightButton, cx, cy);
      Press(top, platform::LeftButton, cx + 12, cy + 8);
      Press(top, platform::RightButton, cx, cy);
    }
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, before.X + 24);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, before.Z + 16);
    ExpectNoErrorBox("move");
    drv::Click(Form1.Command42);  // Redo
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, before.X + 12);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, before.Z + 8);
    drv::Click(Form1.Command42);
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, before.X);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, before.Z);
    drv::Click(Form1.Command41);  // Undo
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, before.X + 12);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, before.Z + 8);
    drv::Click(Form1.Command41);
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, before.X + 24);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, before.Z + 16);
    ExpectNoErrorBox("undo and redo");
    Look("undo");
  }
  // ---- the top view's square made a Bezier surface in the tree window
  {
    const int32_t before = ToIndex(RowCount);
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, 4);  // the top view's square
    drv::Click(TreeViewForm.Command28);  // ベジェ面化
    EXPECT_EQ(ToIndex(RowCount), before);  // made in place
    EXPECT_EQ(MemberKindOf(4), 5);         // a closed Bezier outline
    // Its working notes, each confirmed with OK: the solid number, the end
    // of the arrays, the net's one grid row twice.
    EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"2 no soldnm", "5", "hairetu hajim end", "40", "40"}));
    drv::ClearBoxes();
    Look("surface");
  }

  // ---- the Bezier sphere moved whole with N移動 in the top view
  {
    int32_t sphere = 0;
    for (int32_t r = 2; r <= ToIndex(RowCount) && sphere == 0; ++r)
      if (MemberKindOf(r) == float(KindBezierSphereNode)) sphere = r;
    ASSERT_GT(sphere, 0);
    const Point3 member = PointTable(sphere + 1, 1);
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(sphere));
    platform::PictureBox& top = Form1.Picture1;
    const float cx = top.ScaleWidth() / 2, cy = top.ScaleHeight() / 2;
    drv::Click(Form1.Command103);  // N移動
    Press(top, platform::RightButton, cx, cy);
    Press(top, platform::LeftButton, cx - 10, cy + 5);
    Press(top, platform::RightButton, cx - 10, cy + 5);
    EXPECT_FLOAT_EQ(PointTable(sphere + 1, 1).X, member.X - 10);
    EXPECT_FLOAT_EQ(PointTable(sphere + 1, 1).Z, member.Z + 5);
    ExpectNoErrorBox("N移動");
    Look("node_moved");
  }

  // ---- a point of the top view's polygon dragged with the element
  // palette's 修正
  {
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, 2);
    const Point3 p = PointTable(2, 1);
    platform::PictureBox& top = Form1.Picture1;
    const float x = top.ScaleWidth() / 2 + ViewZoom * p.X + ViewPanX, y = top.ScaleHeight() / 2 + ViewZoom * p.Z + ViewPanZ;
    drv::Click(Form1.Command101);  // 要素修正: the element palette
    drv::Click(Form36.Command10);  // 修正
    drv::Drag(top, platform::LeftButton, 0, x, y, x + 6, y - 4);
    EXPECT_FLOAT_EQ(PointTable(2, 1).X, p.X + 6);
    EXPECT_FLOAT_EQ(PointTable(2, 1).Z, p.Z - 4);
    ExpectNoErrorBox("point drag");
    Look("point_drag");
  }

  const std::vector<RowLook> made = Model();

  // ---- save, new, open
  SaveAs("C:\\walk.txt");
  ExpectNoErrorBox("save");
  ASSERT_TRUE(std::filesystem::exists(platform::MapPath("C:\\walk.txt")));
  drv::AnswerMsgBox(platform::vbNo);
  drv::Click(Form1.mnuFileItem(1));  // 新規作成
  EXPECT_EQ(ToIndex(RowCount), 1);
  drv::ClearBoxes();
  Open("C:\\walk.txt");
  ExpectNoErrorBox("open");
  Look("opened");
  ExpectSameModel(Model(), made);

  // ---- a frame in the render window, saved as a BMP
  drv::Click(Form1.mnuToolItem(8));  // レンダリング, with the camera the program starts with
  ASSERT_TRUE(Form4.Visible());
  drv::Click(Form4.Command1);  // 実行
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  {
    const size_t black = size_t(testing_support::CountColour(Form4.Picture1, platform::RGB(0, 0, 0)));
    EXPECT_LT(black, Form4.Picture1.Pixels().size() / 2) << "the model fills much of the frame";
  }
  ExpectNoErrorBox("render");
  drv::OnModal("frmOpenSave", [](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, "C:\\walk.bmp");
    drv::Click(frmOpenSave.cmdOpenSave(0));
  });
  drv::Click(Form4.Command2);  // 保存
  ExpectNoErrorBox("save the frame");
  {
    const platform::Image saved = platform::LoadPicture("C:\\walk.bmp");
    EXPECT_EQ(saved.Width, int(Form4.Picture1.ScaleWidth()));
    EXPECT_EQ(saved.Height, int(Form4.Picture1.ScaleHeight()));
    EXPECT_EQ(saved.Pixels, Form4.Picture1.Pixels()) << "the file holds the frame shown";
  }
  EXPECT_TRUE(drv::SavePng(Form4.Picture1, platform::MapPath("C:\\walk_render.png")));

  // ---- ".x" from the tree window: the top view's polygon
  TreeViewForm.Show();
  drv::ClickNode(TreeViewForm.TreeView1, 2);
  drv::Click(TreeViewForm.Command31);  // XfileMake
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{" 2行をDirectX9用へ変換"});
  EXPECT_TRUE(std::filesystem::exists(platform::MapPath("C:\\Selkirn\\GXDAT\\Xtest\\D9Xfile000001.x")));
  drv::ClearBoxes();

  // ---- and the whole model, one file a shape; the message names the row
  // after the last
  drv::Click(TreeViewForm.Command37);  // To All Xfile
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{" " + std::to_string(ToIndex(RowCount) + 1) + "行をDirectX9用へ変換(全終了)"});
  EXPECT_TRUE(std::filesystem::exists(platform::MapPath("C:\\Selkirn\\GXDAT\\Xtest\\D9Xfile000012.x")));
  drv::ClearBoxes();

  // ---- settings: a handle length typed and taken with OK
  drv::Click(Form1.mnuSettei);
  ASSERT_TRUE(Form19.Visible());
  drv::Type(Form19.Text3, "0.7");
  drv::Click(Form19.Command1);  // OK
  EXPECT_FALSE(Form19.Visible());
  EXPECT_FLOAT_EQ(HandleFactorBefore, 0.7f);
  ExpectNoErrorBox("settings");

  // ---- help: the item pages, leafed through to the end and back, closed
  drv::Click(Form1.mnuHelpItem(1));  // 項目別表示
  ASSERT_TRUE(Form32.Visible());
  for (int page = 0; page < 12; ++page) drv::Click(Form32.Command2);  // 次頁
  for (int page = 0; page < 12; ++page) drv::Click(Form32.Command3);  // 前頁
  EXPECT_EQ(HelpPage, 1);
  drv::Click(Form32.Command1);  // 閉じる
  EXPECT_FALSE(Form32.Visible());
  ExpectNoErrorBox("help");

  // ---- the file saved over under its name, then read in again after the
  // model: every row a second time, in order
  drv::Click(Form1.mnuFileItem(5));  // 上書保存
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"C:\\walk.txt"});
  drv::ClearBoxes();
  const std::vector<RowLook> saved = Model();
  drv::OnModal("frmOpenSave", [](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, "C:\\walk.txt");
    drv::Click(frmOpenSave.cmdOpenSave(0));
    if (frmOpenSave.Visible()) drv::Click(frmOpenSave.cmdOpenSave(1));
  });
  drv::Click(Form1.mnuFileItem(3));  // 追加読込
  ExpectNoErrorBox("追加読込");
  std::vector<RowLook> twice = saved;
  twice.insert(twice.end(), saved.begin(), saved.end());
  ExpectSameModel(Model(), twice);
}

}  // namespace
}  // namespace selkirn
