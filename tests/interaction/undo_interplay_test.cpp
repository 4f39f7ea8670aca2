// A step back or forward taken while a command is still in progress, and
// steps over the tree window's commands: the command is ended first, no
// later press of it writes into rows the step took away or changed, the
// model saves as it stands and the views and the tree show it.
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

#include "camera/view_cone_edit.h"
#include "editing/form12.h"
#include "editing/numeric_dialogs.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "interaction/palettes.h"
#include "model/bounds.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/text.h"
#include "render/form4.h"
#include "top_view_fixture.h"
#include "tree/node_tree_control.h"
#include "tree/record_editor.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form2.h"
#include "acting_front_end.h"
#include "model_start.h"

namespace selkirn::testtopview {
namespace {

using testing_support::PlacePoint;
using testing_support::ViewsUnlikeAFreshRedraw;

std::string Saved() { return testing_support::SavedModelBytes("C:\\steps.txt"); }

// The cases of the table below drive the fixture from outside.
class UndoInterplayTest : public TopViewTest {
 public:
  using TopViewTest::Click;
  using TopViewTest::Cx;
  using TopViewTest::Cy;
  using TopViewTest::DragTo;
  using TopViewTest::Top;
  void SetUp() override {
    TopViewTest::SetUp();
    Form12.Unload();
    square = AddPolygon({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}});
    MeasureRowBoxes(2, square);  // as a command that made it would leave it
    RebuildNodeTree();
    TreeViewForm.Unload();
    TreeViewForm.Show();
    RedrawFourViews();
  }
  static void Back() { drv::Click(Form1.Command42); }
  static void Forward() { drv::Click(Form1.Command41); }
  // "数値複写" of the square: the copy follows it, 30 to the right, and is
  // the row selected.
  void CopySquare() {
    SelectedRow = square;
    drv::Type(Form1.Text17, "30");
    drv::Type(Form1.Text18, "0");
    drv::Type(Form1.Text24, "0");
    drv::Click(Form1.Command58);
    SelectedRow = CurrentNode = RowCount;
  }
  // The tree window shows every row, and the selections name rows.
  static void ExpectTreeShowsTheRows() {
    EXPECT_EQ(TreeRowCount, RowCount);
    EXPECT_EQ(TreeViewForm.TreeView1.Count(), ToIndex(RowCount));
    EXPECT_EQ(TreeViewForm.Text3.Text(), platform::SingleToText(RowCount));  // "全行数"
    EXPECT_LE(SelectedRow, RowCount);
    EXPECT_LE(CurrentNode, RowCount);
    const std::vector<std::string> shown = NodeTexts();
    RebuildNodeTree();
    EXPECT_EQ(shown, NodeTexts()) << "the node texts differ from a fresh build of the tree";
  }
  static std::vector<std::string> NodeTexts() {
    std::vector<std::string> texts;
    for (int32_t r = 1; r <= ToIndex(RowCount); ++r) {
      const platform::TreeNode* node = TreeNodeOfRow(r);
      texts.push_back(node ? node->Text() : "(none)");
    }
    return texts;
  }
  // Every row of the model is whole: named, with its points.
  static void ExpectNoHalfRow() {
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      SCOPED_TRACE(r);
      EXPECT_NE(Trim(std::string(ElementTable(r).Name)), "");
    }
  }
  int32_t square = 0;
};

// What the step back undoes: the earlier edit, or the command itself when
// it had changed rows already (a line being drawn is closed first).
enum class Undoes { EarlierEdit, TheCommand };

struct Case {
  const char* name;
  std::function<void(UndoInterplayTest&)> begin;  // the command's first presses
  std::function<void(UndoInterplayTest&)> goOn;   // the presses that would end it
  Undoes undoes;
};

TEST_F(UndoInterplayTest, AStepInTheMiddleOfACommandEndsItFirst) {
  const Case cases[] = {
      {"閉線 with two points",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command40);
         PlacePoint(t.Top(), t.Cx - 60, t.Cy - 40);
         PlacePoint(t.Top(), t.Cx + 10, t.Cy - 40);
       },
       [](UndoInterplayTest& t) {
         PlacePoint(t.Top(), t.Cx + 10, t.Cy + 30);
         drv::Click(Form1.Command43);
       },
       Undoes::TheCommand},
      {"移動 with its base point",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command52);
         t.Click(2, t.Cx + 40, t.Cy);
       },
       [](UndoInterplayTest& t) {
         t.Click(1, t.Cx + 52, t.Cy + 8);
         t.Click(2, t.Cx + 40, t.Cy);
       },
       Undoes::EarlierEdit},
      {"複写 with its base point",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command54);
         t.Click(2, t.Cx + 40, t.Cy);
       },
       [](UndoInterplayTest& t) {
         t.Click(1, t.Cx + 52, t.Cy + 8);
         t.Click(2, t.Cx + 40, t.Cy);
       },
       Undoes::EarlierEdit},
      {"拡大 with its pivot and reference",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command53);
         t.Click(2, t.Cx + 30, t.Cy);
         t.Click(1, t.Cx + 50, t.Cy);
         t.Click(2, t.Cx + 50, t.Cy);
       },
       [](UndoInterplayTest& t) {
         t.Click(1, t.Cx + 70, t.Cy);
         t.Click(2, t.Cx + 70, t.Cy);
       },
       Undoes::EarlierEdit},
      {"円形 half placed",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command44);
         t.DragTo(t.Cx - 40, t.Cy - 40, t.Cx - 20, t.Cy - 30);
       },
       [](UndoInterplayTest& t) { t.Click(2, t.Cx - 40, t.Cy - 40); },
       Undoes::EarlierEdit},
      {"修正 with a picked point",
       [](UndoInterplayTest& t) {
         drv::Click(Form1.Command92);
         t.Click(1, t.Cx + 50, t.Cy + 20);
       },
       [](UndoInterplayTest& t) {
         t.DragTo(t.Cx + 50, t.Cy + 20, t.Cx + 60, t.Cy + 35);
         t.Click(2, t.Cx + 60, t.Cy + 35);
       },
       Undoes::EarlierEdit},
      {"カメラ with the symbol shown",
       [](UndoInterplayTest&) { drv::Click(Form1.Command61); },
       [](UndoInterplayTest& t) {
         const ScreenPoint middle = ConeScreenTop(2);
         t.DragTo(middle.X, middle.Y, middle.X + 40, middle.Y + 25);
         t.Click(2, t.Cx, t.Cy);
       },
       Undoes::EarlierEdit},
      {"連続移動 with its cut pending",
       [](UndoInterplayTest& t) {
         drv::Click(TreeViewForm.Command2);
         drv::ClickNode(TreeViewForm.TreeView1, int16_t(t.square + 1));
       },
       [](UndoInterplayTest& t) { drv::ClickNode(TreeViewForm.TreeView1, int16_t(t.square)); },
       Undoes::EarlierEdit},
      {"内容修正 open on the copy",
       [](UndoInterplayTest&) { drv::Click(TreeViewForm.Command11); },
       [](UndoInterplayTest&) { drv::Click(Form41.Command3); },  // OK
       Undoes::EarlierEdit},
      {"連続移動 with its cut pending, the tree window closed",
       [](UndoInterplayTest& t) {
         drv::Click(TreeViewForm.Command2);
         drv::ClickNode(TreeViewForm.TreeView1, int16_t(t.square + 1));
         drv::CloseForm(TreeViewForm);
         EXPECT_EQ(ToIndex(RowCount), t.square + 1);  // the cut went back: a save keeps its rows
       },
       [](UndoInterplayTest& t) {
         TreeViewForm.Show();
         drv::ClickNode(TreeViewForm.TreeView1, int16_t(t.square));
       },
       Undoes::EarlierEdit},
      {"数変 open on the copy",
       [](UndoInterplayTest&) {
         drv::Click(Form1.Command57);
         drv::Type(Form12.Text1, "100");
       },
       [](UndoInterplayTest&) { drv::Click(Form12.Command1); },
       Undoes::EarlierEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string beforeEdit = Saved();
    CopySquare();
    const std::string afterEdit = Saved();
    c.begin(*this);
    Back();
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    EXPECT_EQ(LineInProgress, 0);
    EXPECT_EQ(EditMode, ModeIdle);
    const std::string back = Saved();
    EXPECT_EQ(back, c.undoes == Undoes::EarlierEdit ? beforeEdit : afterEdit);
    ExpectTreeShowsTheRows();
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");

    c.goOn(*this);  // the command is over: its presses change no row
    EXPECT_EQ(Saved(), back);
    ExpectNoHalfRow();
    ExpectTreeShowsTheRows();
    drv::ClearBoxes();

    Forward();
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    if (c.undoes == Undoes::EarlierEdit) EXPECT_EQ(Saved(), afterEdit);
    else EXPECT_EQ(RowCount, 4);  // the closed line comes back after the copy
    ExpectNoHalfRow();
    ExpectTreeShowsTheRows();
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    Back();
    EXPECT_EQ(Saved(), back);
    drv::ClearBoxes();
  }
}

// A Bezier sphere drawn with "球体" in the top view, 40 to the left: its node row.
int32_t DrawSphere(UndoInterplayTest& t) {
  const int32_t node = ToIndex(RowCount) + 1;
  drv::Click(Form1.Command47);
  t.DragTo(t.Cx - 40, t.Cy, t.Cx - 30, t.Cy);
  t.Click(2, t.Cx - 40, t.Cy);
  EXPECT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  return node;
}

void SelectNode(int32_t row) { drv::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }

struct CommandCase {
  const char* name;
  std::function<int32_t(UndoInterplayTest&)> setUp;  // the rows before; returns the row the command works on
  std::function<void(UndoInterplayTest&, int32_t)> command;
};

int32_t TheCopy(UndoInterplayTest&) { return ToIndex(RowCount); }

// Commands of the tree window and the file menu, each one whole step: one
// step back gives the file saved before it byte for byte, with the tree
// showing the rows, one step forward the file saved after it.
TEST_F(UndoInterplayTest, EachTreeAndFileCommandIsOneWholeStep) {
  const CommandCase cases[] = {
      {"削除", TheCopy, [](UndoInterplayTest&, int32_t row) { SelectNode(row), drv::Click(TreeViewForm.Command6); }},
      {"名前変更", TheCopy,
       [](UndoInterplayTest&, int32_t row) {
         SelectNode(row);
         drv::Type(TreeViewForm.Text2, "renamed");
         drv::Click(TreeViewForm.Command9);
       }},
      {"連続移動, the cut and its paste", DrawSphere,
       [](UndoInterplayTest& t, int32_t sphere) {
         drv::Click(TreeViewForm.Command2);
         SelectNode(sphere);
         SelectNode(t.square);
         drv::Click(TreeViewForm.Command3);  // 中止
       }},
      {"子含複写 and 子含貼付 of a Bezier sphere", DrawSphere,
       [](UndoInterplayTest& t, int32_t sphere) {
         SelectNode(sphere);
         drv::Click(TreeViewForm.Command4);
         SelectNode(t.square);
         drv::Click(TreeViewForm.Command5);
       }},
      {"削除 of a Bezier sphere", DrawSphere,
       [](UndoInterplayTest&, int32_t sphere) { SelectNode(sphere), drv::Click(TreeViewForm.Command6); }},
      {"解除 of a Bezier sphere", DrawSphere,
       [](UndoInterplayTest&, int32_t sphere) { SelectNode(sphere), drv::Click(TreeViewForm.Command21); }},
      {"親ｸﾛｰﾝ", TheCopy,
       [](UndoInterplayTest& t, int32_t) { SelectNode(t.square), drv::Click(TreeViewForm.Command10); }},
      {"子ｸﾛｰﾝ",
       [](UndoInterplayTest& t) {
         SelectNode(t.square);
         drv::Click(TreeViewForm.Command10);
         return ToIndex(RowCount);
       },
       [](UndoInterplayTest&, int32_t copy) { SelectNode(copy), drv::Click(TreeViewForm.Command27); }},
      {"追加読込 of a model with a Bezier sphere", DrawSphere,
       [](UndoInterplayTest&, int32_t) {
         ASSERT_TRUE(SaveModelFile("C:\\part.txt"));
         drv::OnModal("frmOpenSave", [](platform::Form&) {
           drv::Type(frmOpenSave.txtOpenSave, "part.txt");
           drv::Click(frmOpenSave.cmdOpenSave(0));
         });
         drv::Click(Form1.mnuFileItem(3));
       }},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CopySquare();
    const int32_t row = c.setUp(*this);
    const std::string before = Saved();
    const float gridBefore = LastUsedGridRow;
    c.command(*this, row);
    const std::string after = Saved();
    const float gridAfter = LastUsedGridRow;
    ASSERT_NE(after, before);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});

    Back();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(LastUsedGridRow, gridBefore);
    ExpectTreeShowsTheRows();
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    Forward();
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(LastUsedGridRow, gridAfter);
    ExpectTreeShowsTheRows();
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    drv::ClearBoxes();
  }
}

// The append window stays up after its load: each of its OKs, and a
// command given while it is up, is a step of its own, stepped back one at
// a time.
TEST_F(UndoInterplayTest, EachOkOfAWindowThatStaysUpIsAStepOfItsOwn) {
  ASSERT_TRUE(SaveModelFile("C:\\part.txt"));
  std::vector<std::string> saves{Saved()};
  drv::OnModal("frmOpenSave", [&](platform::Form& window) {
    for (int i = 0; i < 2; ++i) {
      drv::Type(frmOpenSave.txtOpenSave, "part.txt");
      drv::Click(frmOpenSave.cmdOpenSave(0));
      ASSERT_TRUE(window.Visible());
      saves.push_back(Saved());
    }
    SelectedRow = square;
    drv::Type(Form1.Text17, "5");
    drv::Click(Form1.Command63);  // 数値移動
    saves.push_back(Saved());
  });
  drv::Click(Form1.mnuFileItem(3));  // 追加読込
  ASSERT_EQ(saves.size(), 4u);
  for (size_t i = 1; i < saves.size(); ++i) ASSERT_NE(saves[i], saves[i - 1]);
  EXPECT_EQ(UndoNewest, 3);
  for (size_t i = saves.size() - 1; i > 0; --i) {
    Back();
    EXPECT_EQ(Saved(), saves[i - 1]);
    ExpectTreeShowsTheRows();
  }
  for (size_t i = 1; i < saves.size(); ++i) {
    Forward();
    EXPECT_EQ(Saved(), saves[i]);
  }
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

using testing_support::ActingFrontEnd;

// A render (a step back pressed while it runs), a save, the whole-model fit
// and a question cancelled between two edits are no steps and leave the
// history whole: the main window is locked during the render, and two
// steps back undo the two edits.
TEST_F(UndoInterplayTest, ARenderAndASaveBetweenEditsLeaveTheHistoryWhole) {
  const std::string beforeEdits = Saved();
  CopySquare();
  const std::string afterCopy = Saved();
  drv::Click(Form1.Command60);  // レンダリング
  {
    ActingFrontEnd acting([] { drv::Click(Form1.Command42); });
    platform::InstallFrontEnd(&acting);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the next hand-back reaches the desktop
    drv::Click(Form4.Command1);  // 実行
    platform::InstallFrontEnd(nullptr);
  }
  EXPECT_EQ(Saved(), afterCopy);
  Form4.Hide();
  SelectedRow = square;
  drv::Type(Form1.Text17, "5");
  drv::Click(Form1.Command63);  // 数値移動
  drv::AnswerMsgBox(platform::vbCancel);
  drv::Click(Form1.mnuFileItem(1));  // 新規作成, its question cancelled
  ASSERT_EQ(ToIndex(RowCount), square + 1);
  EXPECT_EQ(drv::PendingAnswers(), 0u);
  drv::ClearBoxes();
  drv::OnModal("frmOpenSave", [](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, "kept.txt");
    drv::Click(frmOpenSave.cmdOpenSave(0));
  });
  drv::Click(Form1.mnuFileItem(4));  // 名前付け保存
  Form2.Show();
  drv::Click(Form2.Command1);  // 全体表示
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  Back();
  EXPECT_EQ(Saved(), afterCopy);
  Back();
  EXPECT_EQ(Saved(), beforeEdits);
  ExpectTreeShowsTheRows();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// "横線修正" of a Bezier sphere: its ring above the centre picked, the ring's
// knot farthest in +X picked and dragged 20 pixels out. The fix commits at
// its right press; a step taken before it commits the fix first, so one
// step forward brings back the model the right press leaves. Armed with
// nothing dragged, the fix has nothing to commit.
TEST_F(UndoInterplayTest, AStepInAKnotDragCommitsTheFixFirst) {
  std::string committed;
  for (const char* end : {"the right press", "a step back", "a step back with nothing dragged"}) {
    SCOPED_TRACE(end);
    const bool rightPress = end == std::string("the right press"), dragged = end != std::string("a step back with nothing dragged");
    SetUp();
    const std::string beforeSphere = Saved();
    drv::Click(Form1.Command47);  // 球体
    Click(1, Cx, Cy);
    Click(2, Cx, Cy);
    drv::Click(Form1.Command38);  // 横線調査
    drv::AnswerMsgBox(platform::vbYes);
    DragTo(Cx - 5, Cy - 55, Cx + 5, Cy - 35);
    const int32_t head = ToIndex(CurrentRow), ring = ToIndex(SelectedRow);
    ASSERT_GT(ring, head);
    const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(head)));
    const int32_t gridRow = ToIndex(solid.FirstGridRow) + 3 * (ring - head) - 3;
    int32_t knot = 1;
    for (int32_t c = 1; c <= ToIndex(solid.Columns); c += 3)
      if (ControlGrid(gridRow, c).X > ControlGrid(gridRow, knot).X) knot = c;
    const std::string beforeDrag = Saved();
    drv::ClearBoxes();
    drv::Click(Form1.Command39);  // 横線修正
    if (!dragged) {  // the fix commits nothing: the step undoes the sphere
      Back();
      EXPECT_EQ(Saved(), beforeSphere);
      continue;
    }
    const ScreenPoint k = ViewMapper(TopView(), ElementTable(head).Position)(ControlGrid(gridRow, knot));
    Click(1, k.X, k.Y);
    ASSERT_EQ(ToIndex(SelectedPoint), knot);
    DragTo(k.X, k.Y, k.X + 20, k.Y);
    if (rightPress) {
      Click(2, Cx, Cy);
      committed = Saved();
      ASSERT_NE(committed, beforeDrag);
      continue;
    }
    Back();
    EXPECT_EQ(Saved(), beforeDrag);
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    Forward();
    EXPECT_EQ(Saved(), committed);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  }
}

// "新規作成" and "開く" empty the history, a cut of 連続移動 still pending
// included: a step back says so and changes nothing, and the steps of the
// next model never bring the old model's rows into it.
TEST_F(UndoInterplayTest, ANewOrOpenedModelStartsTheHistoryAfresh) {
  const struct {
    const char* name;
    std::function<void()> replace;
  } cases[] = {
      {"新規作成",
       [] {
         drv::AnswerMsgBox(platform::vbNo);  // the changed model is not kept
         drv::Click(Form1.mnuFileItem(1));
       }},
      {"開く",
       [] {
         drv::OnModal("frmOpenSave", [](platform::Form&) {
           drv::Type(frmOpenSave.txtOpenSave, "one.txt");
           drv::Click(frmOpenSave.cmdOpenSave(0));
         });
         drv::AnswerMsgBox(platform::vbNo);
         drv::Click(Form1.mnuFileItem(2));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ASSERT_TRUE(SaveModelFile("C:\\one.txt"));
    CopySquare();
    drv::Click(TreeViewForm.Command2);  // 連続移動: the copy cut, its paste pending
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(RowCount));
    c.replace();
    drv::ClearBoxes();
    const std::string opened = Saved();
    Back();
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上戻れません"});
    EXPECT_EQ(Saved(), opened);
    drv::ClearBoxes();
    drv::Click(Form1.Command40);  // 閉線
    PlacePoint(Top(), Cx - 60, Cy - 40);
    PlacePoint(Top(), Cx + 10, Cy - 40);
    PlacePoint(Top(), Cx + 10, Cy + 30);
    drv::Click(Form1.Command43);  // Ｏｋ
    const std::string drawn = Saved();
    Back();
    EXPECT_EQ(Saved(), opened);
    ExpectTreeShowsTheRows();
    Forward();
    EXPECT_EQ(Saved(), drawn);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  }
}

// A Bezier sphere copied with "子含複写", its drawing stepped back, then
// pasted with "子含貼付": the pasted sphere is a whole solid with its own
// net, the model saves and opens again, and the paste is a
// step like any other with nothing ahead of it.
TEST_F(UndoInterplayTest, ASolidPastedAfterItsSourceWasSteppedBackIsWhole) {
  const int32_t sphere = DrawSphere(*this);
  const int32_t members = ToIndex(RowCount) - sphere;
  SelectNode(sphere);
  drv::Click(TreeViewForm.Command4);  // 子含複写
  Back();
  ASSERT_EQ(ToIndex(RowCount), sphere - 1);
  const std::string beforePaste = Saved();
  SelectNode(square);
  drv::Click(TreeViewForm.Command5);  // 子含貼付
  ASSERT_EQ(ToIndex(RowCount), sphere + members);
  const int32_t pasted = sphere;
  ASSERT_EQ(ElementTable(pasted).ElementType, TypeBezierSolid);
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(pasted)));
  EXPECT_GT(solid.LastGridRow, 0);
  EXPECT_GE(ToIndex(solid.FirstGridRow), 1);
  EXPECT_NE(ControlGrid(ToIndex(solid.FirstGridRow) + 3, 1).X, 0);  // the net holds the sphere's points
  const std::string pastedModel = Saved();
  Forward();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上進めません！"});
  drv::ClearBoxes();
  Back();
  EXPECT_EQ(Saved(), beforePaste);
  Forward();
  EXPECT_EQ(Saved(), pastedModel);
  drv::OnModal("frmOpenSave", [](platform::Form&) {
    drv::Type(frmOpenSave.txtOpenSave, "steps.txt");
    drv::Click(frmOpenSave.cmdOpenSave(0));
  });
  drv::AnswerMsgBox(platform::vbNo);
  drv::Click(Form1.mnuFileItem(2));  // 開く
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  ASSERT_EQ(ToIndex(RowCount), sphere + members);  // the loader numbers the solids afresh
  EXPECT_GT(SolidTable(ToIndex(SolidNumberOf(pasted))).LastGridRow, 0);
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

// A step back over "２分割" takes the new point away again: the picked
// point stays within the row, so a typed change of it ("１点全座数値")
// changes a point the row has, never a slot beyond its points.
TEST_F(UndoInterplayTest, AStepKeepsThePickedPointWithinItsRow) {
  SelectedRow = square;
  SelectedPoint = 4;
  drv::Click(Form1.Command67);  // ２分割: a point 5 on the closing edge
  ASSERT_EQ(PointCountOf(square), 5);
  SelectedPoint = 5;
  Back();
  ASSERT_EQ(PointCountOf(square), 4);
  EXPECT_EQ(SelectedPoint, 4);
  Form37.Show();
  drv::Click(Form37.Command19);  // １点全座数値
  drv::Type(Form22.Text(3), "40");
  drv::Click(Form22.Command(1));
  EXPECT_EQ(PointTable(square, 4).X, 40);
  EXPECT_EQ(PointTable(square, 5).X, 0);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// A solid made with "立体化" or a clone master made with "親ｸﾛｰﾝ", copied
// with "子含複写", the making stepped back, the copy pasted with "子含貼付"
// and the source made again: the two have numbers of their own.
TEST_F(UndoInterplayTest, ANumberPastedAfterAStepBackIsNotGivenOutAgain) {
  const struct {
    const char* name;
    platform::CommandButton& make;
    bool rings;  // the source is a node of rings, or the square
    float ElementRecord::*number;
  } cases[] = {
      {"立体化", TreeViewForm.Command13, true, nullptr},
      {"親ｸﾛｰﾝ", TreeViewForm.Command10, false, &ElementRecord::CloneNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    int32_t source = square;
    if (c.rings) {
      source = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
      ChildCountOf(source) = 3;
      for (float y : {0.0f, 20.0f, 40.0f})
        testing_support::AppendTestRow("m", 3, TypeElement, KindClosedPolygon, {{-30, y, -30}, {30, y, -30}, {30, y, 30}});
      RebuildNodeTree();
    }
    auto number = [&c](int32_t row) { return c.number ? ElementTable(row).*c.number : SolidNumberOf(row); };
    SelectNode(source);
    drv::Click(c.make);
    ASSERT_GT(number(source), 0);
    drv::Click(TreeViewForm.Command4);  // 子含複写
    Back();
    ASSERT_EQ(number(source), 0);
    const int32_t rows = ToIndex(RowCount);
    SelectNode(square);
    drv::Click(TreeViewForm.Command5);  // 子含貼付, after the square
    const int32_t pasted = square + 1;
    if (source > square) source += ToIndex(RowCount) - rows;
    ASSERT_GT(number(pasted), 0);
    SelectNode(source);
    drv::Click(c.make);
    EXPECT_GT(number(source), 0);
    EXPECT_NE(number(source), number(pasted));
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  }
}

// A step forward while a line is drawn closes the line first: the line is
// a new edit, so the step undone before it is gone and there is nothing to
// step forward to; one step back then takes the whole line away.
TEST_F(UndoInterplayTest, AStepForwardInTheMiddleOfALineClosesItAsANewEdit) {
  const std::string before = Saved();
  CopySquare();
  Back();
  drv::Click(Form1.Command36);  // 開線
  PlacePoint(Top(), Cx - 60, Cy - 40);
  PlacePoint(Top(), Cx + 10, Cy - 40);
  Forward();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上進めません！"});
  ASSERT_EQ(ToIndex(RowCount), square + 1);
  EXPECT_EQ(PointCountOf(square + 1), 2);
  ExpectNoHalfRow();
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  drv::ClearBoxes();
  Back();
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// "縦線修正" of a grid solid made with "立体化": a column picked in the front
// view, its point dragged in the top view. The right press measures the
// boxes, which one step back takes with the drag; a step back before the
// right press commits the fix first: one step forward brings back what the
// right press leaves.
TEST_F(UndoInterplayTest, AStepInAColumnDragCommitsTheFixFirst) {
  std::string committed;
  for (bool rightPress : {true, false}) {
    SCOPED_TRACE(rightPress ? "the right press" : "a step back");
    SetUp();
    const int32_t node = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
    ChildCountOf(node) = 3;
    for (float y : {0.0f, 30.0f, 60.0f})
      testing_support::AppendTestRow("m", 3, TypeElement, KindClosedPolygon,
                                     {{-40, y, -40}, {40, y, -40}, {40, y, 40}, {-40, y, 40}});
    RebuildNodeTree();
    SelectNode(node);
    drv::Click(TreeViewForm.Command13);  // 立体化
    platform::PictureBox& front = Form1.Picture2;
    const float fx = front.ScaleWidth() / 2, fy = front.ScaleHeight() / 2;
    drv::Click(Form1.Command2);  // 縦線調査
    drv::AnswerMsgBox(platform::vbYes);
    drv::Drag(front, platform::LeftButton, 0, fx + 35, fy - 20, fx + 45, fy - 10);
    ASSERT_GT(SelectedPoint, 0);
    const std::string beforeDrag = Saved();
    drv::ClearBoxes();
    drv::Click(Form1.Command25);  // 縦線修正
    const ScreenPoint q = ViewMapper(TopView())(PointTable(ToIndex(SelectedRow), ToIndex(SelectedPoint)));
    DragTo(q.X + 30, q.Y + 30, q.X + 25, q.Y + 20);
    if (rightPress) {
      Click(2, Cx, Cy);
      committed = Saved();
      ASSERT_NE(committed, beforeDrag);
      Back();  // the drag and its commit, boxes and all
      EXPECT_EQ(Saved(), beforeDrag);
      continue;
    }
    Back();
    EXPECT_EQ(Saved(), beforeDrag);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    Forward();
    EXPECT_EQ(Saved(), committed);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace selkirn::testtopview
