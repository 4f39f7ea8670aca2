// Commands that add, remove or move rows, pressed as the user presses them:
// when each returns, every view shows the model as a fresh redraw of all
// four draws it, the tree window's "全行数" agrees with the rows, and nothing
// of the command's mode is left on the pictures.
#include <functional>

#include "files/open_save_window.h"
#include "model/bounds.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/form35.h"
#include "tree/tree_view_form.h"
#include "views/persp.h"
#include "user_clicks.h"
#include "views/form2.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

namespace driver = platform::testing;
using testing_support::PlacePoint;
using testing_support::Press;
using testing_support::ViewsUnlikeAFreshRedraw;

class CommandRedrawTest : public ViewTest {
 protected:
  static float MidX(const platform::PictureBox& v) { return v.ScaleWidth() / 2; }
  static float MidY(const platform::PictureBox& v) { return v.ScaleHeight() / 2; }

  // A group node of three square rings one above the other, selected in
  // the tree window; returns the node's row.
  static int32_t AddRingNode() {
    const int32_t node = testing_support::AppendTestRow("G", 2, TypeGroup, KindPointSet, 13);
    ChildCountOf(node) = 3;
    for (int k = 0; k < 3; ++k) {
      const float y = 20.0f * k;
      testing_support::AppendTestRow("m", 3, TypeElement, KindClosedPolygon,
                                     {{-30, y, -30}, {30, y, -30}, {30, y, 30}, {-30, y, 30}});
    }
    RebuildNodeTree();
    return node;
  }
  static int32_t AddSquare(float x) {
    const int32_t r = testing_support::AppendTestRow("sq", 2, TypeElement, KindClosedPolygon,
                                                     {{x - 10, 0, -10}, {x + 10, 0, -10}, {x + 10, 0, 10}, {x - 10, 0, 10}});
    ElementTable(r).KindCode = "PL";
    return r;
  }
  static void SelectNode(int32_t row) {
    RebuildNodeTree();
    driver::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  }
  // The rows as they stand drawn in every view, as after the user's last redraw.
  static void ShowRows() {
    RebuildNodeTree();
    TreeViewForm.Unload();
    TreeViewForm.Show();
    RedrawFourViews();
  }
  static std::string CountShown() { return TreeViewForm.Text3.Text(); }
};

struct Case {
  const char* name;
  std::function<void()> setUp;   // the rows before, written into the tables
  std::function<void()> press;   // what the user does
};

TEST_F(CommandRedrawTest, EveryViewShowsTheModelWhenARowCommandReturns) {
  platform::PictureBox &top = Form1.Picture1, &front = Form1.Picture2, &side = Form1.Picture3;
  const Case cases[] = {
      {"円形 in the top view", [] {},
       [&] {
         driver::Click(Form1.Command44);
         driver::Drag(top, platform::LeftButton, 0, MidX(top), MidY(top), MidX(top) + 30, MidY(top) + 10);
         Press(top, platform::RightButton, MidX(top), MidY(top));
       }},
      {"正方 in the side view", [] {},
       [&] {
         driver::Click(Form1.Command45);
         driver::Drag(side, platform::LeftButton, 0, MidX(side), MidY(side), MidX(side) - 20, MidY(side));
         Press(side, platform::RightButton, MidX(side), MidY(side));
       }},
      {"閉線 in the front view", [] {},
       [&] {
         driver::Click(Form1.Command40);
         PlacePoint(front, MidX(front) - 50, MidY(front) - 30);
         PlacePoint(front, MidX(front) + 20, MidY(front) - 30);
         PlacePoint(front, MidX(front) + 20, MidY(front) + 25);
         driver::Click(Form1.Command43);  // Ｏｋ
       }},
      {"開線 in the front view", [] {},
       [&] {
         driver::Click(Form1.Command36);
         PlacePoint(front, MidX(front) - 40, MidY(front) + 10);
         PlacePoint(front, MidX(front) + 40, MidY(front) - 20);
         driver::Click(Form1.Command43);
       }},
      {"球体 in the top view", [] {},
       [&] {
         driver::Click(Form1.Command47);
         driver::Drag(top, platform::LeftButton, 0, MidX(top), MidY(top), MidX(top) + 10, MidY(top));
         Press(top, platform::RightButton, MidX(top), MidY(top));
       }},
      {"立体化", [] { SelectNode(AddRingNode()); }, [] { driver::Click(TreeViewForm.Command13); }},
      {"Be立体化", [] { SelectNode(AddRingNode()); }, [] { driver::Click(TreeViewForm.Command14); }},
      {"子ｸﾛｰﾝ and its placement", [] { AddSquare(-40), AddSquare(60); },
       [] {
         SelectNode(2);
         driver::Click(TreeViewForm.Command10);  // 親ｸﾛｰﾝ
         SelectNode(3);
         driver::Click(TreeViewForm.Command27);  // 子ｸﾛｰﾝ
         driver::Type(Form35.Text1, "50");
         driver::Type(Form35.Text3, "30");
         driver::Click(Form35.Command1);  // OK
       }},
      {"掃引 along a line",
       [] {
         CurrentNode = float(AddSquare(0));
         SelectedRow = testing_support::AppendTestRow("path", 2, TypeElement, KindOpenLine,
                                                      {{50, 0, 0}, {100, 0, 0}, {100, 0, 60}});
       },
       [] { driver::Click(Form1.Command99); }},
      {"N複写 in the top view", [] { CurrentNode = float(AddRingNode()); },
       [&] {
         driver::Click(Form1.Command104);
         Press(top, platform::RightButton, MidX(top), MidY(top));
         Press(top, platform::RightButton, MidX(top) + 70, MidY(top) + 20);
       }},
      {"次に追加", [] { SelectNode(AddSquare(0)); }, [] { driver::Click(TreeViewForm.Command7); }},
      {"削除", [] { AddSquare(-30), AddSquare(30); },
       [] {
         SelectNode(2);
         driver::Click(TreeViewForm.Command6);
       }},
      {"子含複写 and 子含貼付", [] { AddSquare(-30), AddSquare(30); },
       [] {
         SelectNode(2);
         driver::Click(TreeViewForm.Command4);
         SelectNode(3);
         driver::Click(TreeViewForm.Command5);
       }},
      {"新規作成", [] { AddSquare(0), AddSquare(40); }, [] {
         driver::AnswerMsgBox(platform::vbNo);  // no save of the model that goes
         driver::Click(Form1.mnuFileItem(1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::StartFreshProgram();
    c.setUp();
    ShowRows();
    const float rowsBefore = RowCount;
    const auto before = AllPixels();
    c.press();
    EXPECT_EQ(driver::PendingAnswers(), 0u);
    EXPECT_TRUE(RowCount != rowsBefore || AllPixels() != before);  // the command did something
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    EXPECT_EQ(CountShown(), platform::SingleToText(RowCount));
  }
}

TEST_F(CommandRedrawTest, ASolidMadeDuringTheRotationDisplayKeepsItsPicture) {
  SelectNode(AddRingNode());
  ShowRows();
  driver::Click(Form1.Command8);  // 回転表示
  ASSERT_EQ(EditMode, ModeRotatePerspective);
  driver::Click(TreeViewForm.Command13);  // 立体化
  const auto shown = PixelsOf(Form1.Picture4);
  RedrawPerspViewIfRotating();  // the rotation display's own picture of the rows
  EXPECT_TRUE(shown == PixelsOf(Form1.Picture4));
  EXPECT_EQ(CountShown(), platform::SingleToText(RowCount));
}

TEST_F(CommandRedrawTest, TheRightPressThatEndsTheCameraModeLeavesNoRubberBox) {
  RedrawFourViews();
  driver::Click(Form1.Command61);  // カメラ: the symbol shows
  ASSERT_EQ(EditMode, ModeEditCamera);
  platform::PictureBox& side = Form1.Picture3;
  driver::Drag(side, platform::RightButton, 0, MidX(side), MidY(side), MidX(side) + 40, MidY(side) + 30);
  EXPECT_EQ(EditMode, ModeIdle);
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

TEST_F(CommandRedrawTest, AnOpenedModelShowsWithTheViewsAndTheirBoxesAgreeing) {
  UpdateElementBounds(AddSquare(300));
  ShowRows();
  auto typeAndOk = [](const std::string& name) {
    driver::OnModal("frmOpenSave", [name](platform::Form&) {
      driver::Type(frmOpenSave.txtOpenSave, name);
      driver::Click(frmOpenSave.cmdOpenSave(0));
    });
  };
  typeAndOk("far.txt");
  driver::Click(Form1.mnuFileItem(4));  // 名前付け保存
  Form2.Show();
  driver::Click(Form2.Command1);  // 全体表示: the square fills the views, off the origin
  ASSERT_NE(ViewPanX, 0);
  driver::ClearBoxes();
  typeAndOk("far.txt");
  driver::Click(Form1.mnuFileItem(2));  // 開く
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{});
  ASSERT_EQ(RowCount, 2);
  EXPECT_EQ(Form1.Text13.Text(), "描画終わり");
  EXPECT_EQ(ViewZoom, 1);
  EXPECT_EQ(Form1.Text12.Text(), "1");
  for (float pan : {ViewPanX, ViewPanY, ViewPanZ}) EXPECT_EQ(pan, 0);
  for (platform::TextBox* box : {&Form1.Text4, &Form1.Text5, &Form1.Text6}) EXPECT_EQ(box->Text(), "0");
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  EXPECT_EQ(CountShown(), "2");
}

TEST_F(CommandRedrawTest, TheWholeModelFitTakesACloneWhereItIsDrawn) {
  AddSquare(0);
  ElementTable(AddSquare(0)).Position = {500, 0, 0};  // its own points stay about the origin
  ShowRows();
  SelectNode(2);
  driver::Click(TreeViewForm.Command10);  // 親ｸﾛｰﾝ
  SelectNode(3);
  driver::Click(TreeViewForm.Command27);  // 子ｸﾛｰﾝ
  driver::Type(Form35.Text1, "200");
  driver::Click(Form35.Command1);
  Form2.Show();
  driver::Click(Form2.Command1);  // 全体表示
  EXPECT_FLOAT_EQ(ExtentMinX, -10);
  EXPECT_FLOAT_EQ(ExtentMaxX, 210);
  // The master and its clone both lie inside the top view.
  const platform::PictureBox& top = Form1.Picture1;
  const float cx = MidX(top) + ViewPanX;
  for (float x : {-10.0f, 10.0f, 190.0f, 210.0f}) {
    const float px = cx + ViewZoom * x;
    EXPECT_GE(px, -0.5f) << x;
    EXPECT_LE(px, top.ScaleWidth()) << x;
  }
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

}  // namespace
}  // namespace selkirn::testviews
