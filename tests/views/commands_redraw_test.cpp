// Commands that add, remove, move or refuse to change rows, pressed as the
// user presses them: when each returns, every view shows the model as a
// fresh redraw of all four draws it, the tree window's "全行数" agrees with
// the rows, and nothing of the command's mode is left on the pictures.
#include <functional>

#include "camera/view_cone_edit.h"
#include "files/open_save_window.h"
#include "interaction/palettes.h"
#include "model/bounds.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tree/form35.h"
#include "tree/record_editor.h"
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

// The helpers write rows straight into the model tables and skip the edit commands, so a row added
// here is unknown to the tree window until RebuildNodeTree runs. AddRingNode rebuilds at once;
// AddSquare and AddNodeOverSquare leave that to SelectNode or ShowRows. On a fresh program the
// root is row 1, so the first row added is row 2, which is why the tests can name rows 2 and 3
// outright.
class CommandRedrawTest : public ViewTest {
 protected:
  static float MidX(const platform::PictureBox& v) { return v.ScaleWidth() / 2; }
  static float MidY(const platform::PictureBox& v) { return v.ScaleHeight() / 2; }

  // A group node of three square rings one above the other, selected in
  // the tree window; returns the node's row.
  static int32_t AddRingNode() {
    const int32_t node = testing_support::AppendTestRow("G", 2, TypeGroup, KindPointSet, 13);
    // The child count is written by hand and must equal the number of level 3 rows the loop puts
    // under the level 2 node.
    ChildCountOf(node) = 3;
    for (int k = 0; k < 3; ++k) {
      // Heights 0, 20 and 40 for the three rings.
      const float y = 20.0f * k;
      testing_support::AppendTestRow("m", 3, TypeElement, KindClosedPolygon,
                                     {{-30, y, -30}, {30, y, -30}, {30, y, 30}, {-30, y, 30}});
    }
    RebuildNodeTree();
    return node;
  }
  // The square lies flat at height 0 and reaches 10 to either side of x: AddSquare(-40) covers X
  // from -50 to -30. Point 4 is (x - 10, 0, 10), so the edge that closes the polygon runs along X
  // = x - 10 back to point 1. The tree is not rebuilt here.
  static int32_t AddSquare(float x) {
    const int32_t r = testing_support::AppendTestRow("sq", 2, TypeElement, KindClosedPolygon,
                                                     {{x - 10, 0, -10}, {x + 10, 0, -10}, {x + 10, 0, 10}, {x - 10, 0, 10}});
    ElementTable(r).KindCode = "PL";
    return r;
  }
  static void SelectNode(int32_t row) {
    // Rebuilt before the click because rows may have been written since the last rebuild, and the
    // click finds its node by row number.
    RebuildNodeTree();
    driver::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  }
  // The rows as they stand drawn in every view, as after the user's last redraw.
  static void ShowRows() {
    // Several cases select a node in setUp and press their command right after this, so the
    // selection has to outlast both the rebuild and the unloading of the window.
    RebuildNodeTree();
    TreeViewForm.Unload();
    TreeViewForm.Show();
    RedrawFourViews();
  }
  static std::string CountShown() { return TreeViewForm.Text3.Text(); }
  static std::vector<std::vector<uint32_t>> FourViews() {
    auto pixels = AllPixels();
    // The perspective picture goes on the end of the list, so comparing two results of this
    // function covers it together with the others.
    pixels.push_back(PixelsOf(Form1.Picture4));
    return pixels;
  }
  // A node whose one child is a square of the given kind code.
  static int32_t AddNodeOverSquare(const char* kind) {
    // AddSquare appends at level 2 right behind the node, so the square is row node + 1; raising
    // its level to 3 afterwards is what makes it the child the count promises. The kind code given
    // replaces the "PL" that AddSquare wrote.
    const int32_t node = testing_support::AppendTestRow("N", 2, TypeGroup, KindPointSet, 13);
    ChildCountOf(node) = 1;
    ElementTable(AddSquare(0)).KindCode = kind;
    ElementTable(node + 1).TreeLevel = 3;
    return node;
  }
  // The name typed into the open window and OK, then the window closed.
  static void OpenThroughTheWindow(const std::string& name) {
    // Must be called before the command that opens the window, since it just leaves a handler for
    // it. The handler runs after this function has returned, so the name is captured by value; a
    // reference would dangle.
    driver::OnModal("frmOpenSave", [name](platform::Form&) {
      driver::Type(frmOpenSave.txtOpenSave, name);
      driver::Click(frmOpenSave.cmdOpenSave(0));
      driver::Click(frmOpenSave.cmdOpenSave(1));  // ｷｬﾝｾﾙ: a picture open leaves it up
    });
  }
};

// The order is setUp, ShowRows, the "before" pictures, then press. Whatever setUp does is
// therefore already in the pictures and cannot pass for an effect of the command. With message
// left null, the press must change the row count or at least one picture.
struct Case {
  const char* name;
  std::function<void()> setUp;   // the rows before, written into the tables
  std::function<void()> press;   // what the user does
  const char* message = nullptr; // the one message shown, when the command refuses
};

TEST_F(CommandRedrawTest, EveryViewShowsTheModelWhenACommandReturns) {
  // The press lambdas capture these references, which is sound because the table is run inside
  // this same function.
  platform::PictureBox &top = Form1.Picture1, &front = Form1.Picture2, &side = Form1.Picture3;
  const Case cases[] = {
      {"円形 in the top view", [] {},
       [&] {
         // The left drag gives the size, here 30 across and 10 down from the middle, and the right
         // press finishes. The loop expects ModeIdle at the end, so a press sequence has to carry
         // its command through to the end of its mode.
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
         // The line commands take any number of placed points, so it is this button and not a
         // right press that ends them.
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
         // The two squares are rows 2 and 3. The master is marked first, then the other row is
         // selected and made its clone; the placement typed into Form35 takes effect with OK.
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
         // The command finds its two rows through these globals: the square, row 2, in CurrentNode
         // and the path, row 3, in SelectedRow. Neither is clicked in the tree.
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
         // Answers are queued before the click that raises the question. The loop later expects
         // none pending, so the case also fails if the question is never asked.
         driver::AnswerMsgBox(platform::vbNo);  // no save of the model that goes
         driver::Click(Form1.mnuFileItem(1));
       }},
      {"カメラ, the cone's middle dragged in the top view, the right press", [] { AddSquare(0); },
       [&] {
         driver::Click(Form1.Command61);
         // The handle's place is read after カメラ has been pressed, and the drag starts exactly on
         // it.
         const ScreenPoint middle = ConeScreenTop(2);
         driver::Drag(top, platform::LeftButton, 0, middle.X, middle.Y, middle.X + 40, middle.Y + 25);
         Press(top, platform::RightButton, MidX(top), MidY(top));
       }},
      {"２結合 on a polygon's closing edge", [] { AddSquare(0); },
       [&] {
         driver::Click(Form1.Command66);  // 縁調査
         driver::AnswerMsgBox(platform::vbYes);
         // At zoom 1 without pan the closing edge stands 10 left of the middle. The drag runs from
         // 14 to 6 left and from 3 above to 3 below, so it straddles that edge and touches no
         // other. The edge begins at point 4, hence SelectedPoint is 4, and no edge follows it.
         driver::Drag(top, platform::LeftButton, 0, MidX(top) - 14, MidY(top) - 3, MidX(top) - 6, MidY(top) + 3);
         ASSERT_EQ(SelectedPoint, 4);
         // Drops the boxes of the edge search, so that the refusal is the one message left to
         // compare.
         driver::ClearBoxes();
         driver::Click(Form1.Command68);
       },
       "選択された縁の次の縁が無いので結合できません"},
      {"the record editor's OK on its second page", [] { SelectNode(AddSquare(0)); },
       [] {
         driver::Click(TreeViewForm.Command11);  // 内容修正
         driver::Click(Form41.Command1);         // 後画面
         // Moves the corner from -10 to -45, which pulls the square out of shape and so shows in
         // the pictures.
         driver::Type(Form42.Box(7), "-45");     // point 1 across
         driver::Click(Form42.Command3);
       }},
      {"マップ面化 on a node over a 正方 square", [] { SelectNode(AddNodeOverSquare(kKindSquare)); },
       [] { driver::Click(TreeViewForm.Command40); }, "子ノードの種類が不適につき不処理"},
      {"XfileMake on a map face",
       [] {
         // The node is row 2 and its square row 3, so the row named in the refusal is the node's.
         // The type is changed before SelectNode rebuilds the tree.
         const int32_t node = AddNodeOverSquare(kKindPolygon);
         ElementTable(node).ElementType = TypeMapFace;
         SelectNode(node);
       },
       [] { driver::Click(TreeViewForm.Command31); }, "閉線・立体でない行につき変換不可（ 2行）"},
      {"図読込 into the top view",
       [] {
         AddSquare(0);
         // 1200 pixels are 40 by 30; the vector's length has to match the size given.
         const platform::Image grey{40, 30, std::vector<uint32_t>(1200, 0x808080)};
         platform::SavePicture(grey, platform::CurDir() + "\\ref.bmp");
       },
       [] {
         // The window's handler and the input box answer are both waiting before the click, since
         // the command asks for them while it runs.
         OpenThroughTheWindow("ref.bmp");
         driver::AnswerInputBox("1");
         driver::Click(Form1.Command64);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh program, rows, modes and view settings of one case would reach the next, and
    // the fixed row numbers would no longer hold.
    testing_support::StartFreshProgram();
    c.setUp();
    ShowRows();
    const float rowsBefore = RowCount;
    const auto before = FourViews();
    driver::ClearBoxes();
    c.press();
    // A leftover answer means that a question the case counted on did not come up.
    EXPECT_EQ(driver::PendingAnswers(), 0u);
    if (c.message) {
      EXPECT_EQ(driver::Messages(), std::vector<std::string>{c.message});
    } else {
      // Guards against a press that hits nothing: unchanged views would agree with a fresh redraw
      // and the checks below would pass.
      EXPECT_TRUE(RowCount != rowsBefore || FourViews() != before);  // the command did something
    }
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    // RowCount is a float, so the expected text is made with SingleToText.
    EXPECT_EQ(CountShown(), platform::SingleToText(RowCount));
  }
}

// One view enlarged and the four brought back, by every button of each:
// the views that were hidden show the model again, not a blank picture.
TEST_F(CommandRedrawTest, EveryViewThatShowsAgainIsDrawn) {
  struct Button {
    const char* name;
    platform::Control* control;
  };
  const Button enlarge[] = {{"上面", &Form1.Command17}, {"正面", &Form1.Command5}, {"側面", &Form1.Command22},
                            {"ﾊﾟｰｽ", &Form1.Command97}};
  const Button restore[] = {{"全画面", &Form1.Command6},
                            {"全画面 of the perspective bar", &Form1.Command7},
                            {"全面", &Form1.Command85},
                            {"the palette's 全画面", &Form38.Command5}};
  // Four ways in times four ways back gives 16 runs, each from a fresh program.
  for (const Button& one : enlarge)
    for (const Button& back : restore) {
      SCOPED_TRACE(std::string(one.name) + ", then " + back.name);
      testing_support::StartFreshProgram();
      AddSquare(0), AddSquare(40);
      ShowRows();
      // The palette has to be up because one of the restore buttons sits on it.
      Form38.Show();
      driver::Click(*one.control);
      // Makes sure that one view really was enlarged; otherwise the restore button would have
      // nothing to bring back.
      ASSERT_NE(SingleViewLayout, 0);
      driver::Click(*back.control);
      for (const platform::PictureBox* v : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4})
        EXPECT_TRUE(v->Visible()) << v->Name();
      EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    }
}

TEST_F(CommandRedrawTest, ASolidMadeDuringTheRotationDisplayKeepsItsPicture) {
  SelectNode(AddRingNode());
  ShowRows();
  driver::Click(Form1.Command8);  // 回転表示
  ASSERT_EQ(EditMode, ModeRotatePerspective);
  driver::Click(TreeViewForm.Command13);  // 立体化
  // Taken before the redraw below, which paints over the same picture; taken later, it would be
  // compared with itself. The mode is still the rotation display, so the picture is held against
  // that display's own drawing.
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
  // The right button travels 40 by 30 here, while the camera case in the table presses it in one
  // spot. A press that moves is what could leave a box behind.
  driver::Drag(side, platform::RightButton, 0, MidX(side), MidY(side), MidX(side) + 40, MidY(side) + 30);
  EXPECT_EQ(EditMode, ModeIdle);
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

TEST_F(CommandRedrawTest, AnOpenedModelShowsWithTheViewsAndTheirBoxesAgreeing) {
  UpdateElementBounds(AddSquare(300));
  ShowRows();
  // The handler is set again ahead of the second window, so saving and opening each have their
  // own.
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
  // The pan must be off zero at this point, or the checks for zero after opening would hold even
  // if opening reset nothing.
  ASSERT_NE(ViewPanX, 0);
  driver::ClearBoxes();
  typeAndOk("far.txt");
  driver::Click(Form1.mnuFileItem(2));  // 開く
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{});
  // The root and the square.
  ASSERT_EQ(RowCount, 2);
  EXPECT_EQ(Form1.Text13.Text(), "描画終わり");
  EXPECT_EQ(ViewZoom, 1);
  EXPECT_EQ(Form1.Text12.Text(), "1");
  // Zoom and pan are checked both as values and as the text in their boxes, because the two could
  // part when a file is opened.
  for (float pan : {ViewPanX, ViewPanY, ViewPanZ}) EXPECT_EQ(pan, 0);
  for (platform::TextBox* box : {&Form1.Text4, &Form1.Text5, &Form1.Text6}) EXPECT_EQ(box->Text(), "0");
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  EXPECT_EQ(CountShown(), "2");
}

TEST_F(CommandRedrawTest, TheWholeModelFitTakesACloneWhereItIsDrawn) {
  AddSquare(0);
  // The 500 is a decoy. Its own points would end the row at X = 10 and this position at 510,
  // whereas the placement of 200 typed below gives 200 + 10 = 210, the extent expected.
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
  // A model X lands at the view's middle plus the pan plus zoom times X. The four values tried are
  // the left and right edges of the master, -10 and 10, and of the clone, 190 and 210.
  const float cx = MidX(top) + ViewPanX;
  for (float x : {-10.0f, 10.0f, 190.0f, 210.0f}) {
    const float px = cx + ViewZoom * x;
    // Half a unit of slack for an edge that falls right on the border after rounding.
    EXPECT_GE(px, -0.5f) << x;
    EXPECT_LE(px, top.ScaleWidth()) << x;
  }
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

}  // namespace
}  // namespace selkirn::testviews
