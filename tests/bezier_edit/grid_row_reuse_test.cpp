// A control grid nearly full, as the user meets it: the rows of solids
// deleted from the model go to new nets at once, also after 開く, a step
// back gives a deleted solid its net again, a pending cut keeps its rows,
// the paste of a deleted solid whose rows went to another takes rows of its
// own, and a net that finds no room is refused with nothing changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editing/node_numeric_dialogs.h"
#include "editing/undo_history.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "files/saved_model.h"
#include "model/messages.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model/window_hooks.h"
#include "model_start.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;
using testing_support::AppendTestRow;
using testing_support::SavedModelBytes;
using testing_support::ViewsUnlikeAFreshRedraw;

using Messages = std::vector<std::string>;

// Two saved files alike byte for byte; else the first line that differs.
::testing::AssertionResult SameFile(const std::string& saved, const std::string& expected) {
  if (saved == expected) return ::testing::AssertionSuccess();
  const size_t at = size_t(std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first - saved.begin());
  const auto lineAt = [at](const std::string& s) {
    const size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = from == std::string::npos ? 0 : from + 1;
    return s.substr(start, s.find('\n', at) - start);
  };
  return ::testing::AssertionFailure() << "the files differ at byte " << at << ": \"" << lineAt(saved) << "\" against \""
                                       << lineAt(expected) << "\"";
}

// The grid as the fixture fills it, 7,999 of its 8,000 rows in use:
//   rows 1..7           small solid A (3 rings)
//   rows 8..7897        39 solids of 67 rings and 3 of 15
//   rows 7898..7904     small solid B
//   rows 7905..7999     five spheres drawn with 球体, 19 rows each
// In the rows of the model, a plain point row (`mark`) stands before the
// spheres: rows pasted after it go where the first sphere stands.
constexpr int32_t kSphereRows = 19;
constexpr int32_t kFirstSphereRow = 7905;
constexpr int32_t kFirstRowOfB = 7898;

class GridRowReuse : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("gridreuse");
    testing_support::CentreViewsAtOrigin();
    WriteSphereFile();
    // The big solids are made as a loaded file would bring them, without
    // a redraw for each.
    const auto redraw = RedrawViewsHook;
    RedrawViewsHook = nullptr;
    smallA = AppendRingSolid(3);
    for (int k = 0; k < 39; ++k) AppendRingSolid(67);
    for (int k = 0; k < 3; ++k) AppendRingSolid(15);
    smallB = AppendRingSolid(3);
    RedrawViewsHook = redraw;
    mark = AppendTestRow("mark", 2, TypeElement, KindPointSet, {{0, 0, 0}});
    RebuildNodeTree();
    TreeViewForm.Unload();
    TreeViewForm.Show();
    RedrawFourViews();
    ClearUndoHistory();
    for (int32_t& sphere : spheres) sphere = DrawSphere();
    ASSERT_EQ(LastUsedGridRow, kFirstSphereRow + 5 * kSphereRows - 1);
    ASSERT_EQ(SolidOf(smallB).FirstGridRow, kFirstRowOfB);
    drv::ClearBoxes();
  }

  // "C:\sphere.txt": a model of one sphere, for 追加読込; then 新規作成.
  void WriteSphereFile() {
    DrawSphere();
    ASSERT_TRUE(SaveModelFile("C:\\sphere.txt"));
    if (ModelChangedSinceSaved()) drv::AnswerMsgBox(platform::vbNo);
    drv::Click(Form1.mnuFileItem(1));  // 新規作成
    ASSERT_EQ(RowCount, 1);
    ASSERT_EQ(LastUsedGridRow, 0);
  }
  // A Bezier solid made from a node of `rings` triangles: 3 rings - 2 grid
  // rows of 10 columns. Returns its node row; the caller rebuilds the tree.
  static int32_t AppendRingSolid(int rings) {
    const int32_t node = AppendRingNode(rings);
    MirrorRowsIntoTreeList(true);  // the maker keeps the node's level from there
    EXPECT_TRUE(MakeBezierSolidFromNode(node));
    return node;
  }
  static int32_t AppendRingNode(int rings) {
    const int32_t node = AppendTestRow("n", 2, TypeGroup, KindPointSet, {});
    ChildCountOf(node) = float(rings);
    for (int k = 0; k < rings; ++k) {
      const float y = float(k);
      AppendTestRow("t", 3, TypeElement, KindClosedPolygon, {{0, y, 0}, {4, y, 0}, {0, y, 4}}, {300, 0, 300});
    }
    return node;
  }
  // 球体 (or 柱体): its centre clicked in the top view, made with a right
  // click. Returns the row its node takes.
  static int32_t DrawShape(platform::CommandButton& button) {
    const int32_t node = ToIndex(RowCount) + 1;
    const float x = ViewCentreXTop + 10 * float(node % 7), y = ViewCentreYTop;
    drv::Click(button);
    testing_support::Press(Form1.Picture1, platform::LeftButton, x, y);
    testing_support::Press(Form1.Picture1, platform::RightButton, x, y);
    return node;
  }
  static int32_t DrawSphere() { return DrawShape(Form1.Command47); }
  static void SelectNode(int32_t row) { drv::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }
  static void Delete(int32_t row) {
    SelectNode(row);
    drv::Click(TreeViewForm.Command6);  // 削除
  }
  static void Back() { drv::Click(Form1.Command42); }
  static void Forward() { drv::Click(Form1.Command41); }
  static std::string Saved(const char* path = "C:\\reuse.txt") { return SavedModelBytes(path); }
  static void Open(const std::string& name) {
    if (ModelChangedSinceSaved()) drv::AnswerMsgBox(platform::vbNo);
    drv::OnModal("frmOpenSave", [name](platform::Form&) {
      drv::Type(frmOpenSave.txtOpenSave, name);
      drv::Click(frmOpenSave.cmdOpenSave(0));
    });
    drv::Click(Form1.mnuFileItem(2));  // 開く
  }
  static const SolidRecord& SolidOf(int32_t row) { return SolidTable(ToIndex(SolidNumberOf(row))); }
  // The first grid rows of the model's Bezier solids, in order.
  static std::vector<int32_t> NetStarts() {
    std::vector<int32_t> firsts;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r)
      if (ElementTable(r).ElementType == TypeBezierSolid) firsts.push_back(ToIndex(SolidOf(r).FirstGridRow));
    std::sort(firsts.begin(), firsts.end());
    return firsts;
  }
  // Those of now that `before` did not have.
  static std::vector<int32_t> NewNetStarts(const std::vector<int32_t>& before) {
    const std::vector<int32_t> now = NetStarts();
    std::vector<int32_t> added;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
  }
  // The Bezier solids of the model as they are drawn and saved: each one's
  // place and the points of its net, in the order of the rows.
  static std::vector<float> BezierSolids() {
    std::vector<float> values;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      if (ElementTable(r).ElementType != TypeBezierSolid) continue;
      const SolidRecord& s = SolidOf(r);
      const Point3& at = ElementTable(r).Position;
      values.insert(values.end(), {at.X, at.Y, at.Z, s.Rows, s.Columns});
      for (int32_t g = ToIndex(s.FirstGridRow); g <= ToIndex(s.LastGridRow); ++g)
        for (int32_t c = 1; c <= ToIndex(s.Columns); ++c)
          values.insert(values.end(), {ControlGrid(g, c).X, ControlGrid(g, c).Y, ControlGrid(g, c).Z});
    }
    return values;
  }
  static std::vector<Point3> NetOf(int32_t row) {
    const SolidRecord& s = SolidOf(row);
    std::vector<Point3> net;
    for (int32_t g = ToIndex(s.FirstGridRow); g <= ToIndex(s.LastGridRow); ++g)
      for (int32_t c = 1; c <= ToIndex(s.Columns); ++c) net.push_back(ControlGrid(g, c));
    return net;
  }
  // The first member row that names a number other than its solid node's,
  // or a solid number that two nodes name; "" when there is none.
  static std::string MembersNamingAnotherSolid() {
    std::vector<char> named(kLastSolid + 1, 0);
    int32_t head = 0;
    for (int32_t r = 2; r <= ToIndex(RowCount); ++r) {
      const int16_t type = ElementTable(r).ElementType;
      const int32_t s = ToIndex(SolidNumberOf(r));
      if (type == TypeMember) {
        if (head != 0 && s != ToIndex(SolidNumberOf(head)))
          return "row " + std::to_string(r) + " names " + std::to_string(s) + ", its node " + std::to_string(head);
        continue;
      }
      head = IsSolidNode(type) ? r : 0;
      if (head == 0) continue;
      if (s < 1 || s > kLastSolid || named[size_t(s)]) return "node " + std::to_string(r) + " names " + std::to_string(s);
      named[size_t(s)] = 1;
    }
    return "";
  }
  // The top view as a fresh redraw of the model draws it, its cross in the
  // middle (開く puts it at the origin, a press where it was pressed).
  static std::vector<uint32_t> TopViewAsDrawn() {
    SelectedRow = CurrentRow = 0;
    CursorXTop = ViewCentreXTop;
    CursorYTop = ViewCentreYTop;
    RedrawFourViews();
    return Form1.Picture1.Pixels();
  }

  int32_t smallA = 0, smallB = 0, mark = 0, spheres[5] = {};
};

// Five spheres deleted with 削除 leave their rows free (the fifth waits in
// the clipboard with its net saved apart): 球体 draws a new sphere in the
// first of them.
// Two steps back and five more give the deleted spheres their nets again,
// the steps forward bring the new sphere back, and the file it saves opens
// as the model drawn: the one that the save and 開く which made room before
// give with the same sphere.
TEST_F(GridRowReuse, DeletedSpheresGiveTheirRowsToANewOne) {
  const std::string beforeDeleting = Saved();
  for (int k = 0; k < 5; ++k) Delete(spheres[0]);  // each time the next sphere moves up into the row
  ASSERT_EQ(RowCount, spheres[0] - 1);
  const std::string deleted = Saved("C:\\deleted.txt");

  const int32_t sphere = DrawSphere();
  EXPECT_EQ(drv::Messages(), Messages{});
  ASSERT_EQ(ElementTable(sphere).ElementType, TypeBezierSolid);
  EXPECT_EQ(SolidOf(sphere).FirstGridRow, kFirstSphereRow);
  EXPECT_EQ(SolidOf(sphere).LastGridRow, kFirstSphereRow + kSphereRows - 1);
  EXPECT_EQ(LastUsedGridRow, kFirstSphereRow + 5 * kSphereRows - 1);
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  const std::string drawn = Saved("C:\\drawn.txt");
  const std::vector<uint32_t> drawnTop = TopViewAsDrawn();

  Back();
  EXPECT_TRUE(SameFile(Saved(), deleted));
  for (int k = 0; k < 5; ++k) Back();
  EXPECT_TRUE(SameFile(Saved(), beforeDeleting));  // every deleted sphere with its net as it was
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  for (int k = 0; k < 6; ++k) Forward();
  EXPECT_TRUE(SameFile(Saved(), drawn));
  EXPECT_EQ(drv::Messages(), Messages{});

  // The file opens as the model drawn, with its nets as the save wrote
  // them: the model the save and 開く that made room before give, with the
  // same sphere drawn, saved and opened.
  Open("deleted.txt");
  DrawSphere();
  EXPECT_EQ(drv::Messages(), Messages{});
  EXPECT_TRUE(TopViewAsDrawn() == drawnTop);
  Saved("C:\\made.txt");
  Open("made.txt");
  const std::vector<float> made = BezierSolids();
  Open("drawn.txt");
  EXPECT_EQ(drv::Messages(), Messages{});
  EXPECT_TRUE(BezierSolids() == made);
  EXPECT_TRUE(TopViewAsDrawn() == drawnTop);
}

// Every command that makes nets puts them in the free rows when there is
// no room after the last row in use, and its step back gives the rows
// their old values. Spheres 1 to 4 deleted leave 76 rows free.
TEST_F(GridRowReuse, EveryCommandThatMakesNetsTakesTheFreeRows) {
  for (int k = 0; k < 4; ++k) Delete(spheres[0]);
  const int32_t last = spheres[0], before = mark;  // the fifth sphere moved up, and the row before it
  int32_t node = 0;  // a node of three rings for Be立体化
  const struct {
    const char* name;
    std::function<void()> command;
    std::vector<int32_t> nets;  // first grid rows of the new solids
  } cases[] = {
      {"球体", [] { DrawSphere(); }, {kFirstSphereRow}},
      {"柱体", [] { DrawShape(Form1.Command48); }, {kFirstSphereRow}},
      {"Be立体化",
       [&node] {
         SelectNode(node);
         drv::Click(TreeViewForm.Command14);
       },
       {kFirstSphereRow}},
      {"ノード全体数値複写, three copies",
       [last] {
         CurrentNode = float(last);
         drv::Click(Form1.mnuEditItem(9));
         drv::Type(Form29.Text1, "30");
         drv::Type(Form29.Text2, "0");
         drv::Type(Form29.Text3, "0");
         drv::Type(Form29.Text4, "3");
         drv::Click(Form29.Command1);
       },
       {kFirstSphereRow, kFirstSphereRow + kSphereRows, kFirstSphereRow + 2 * kSphereRows}},
      {"追加読込",
       [] {
         drv::OnModal("frmOpenSave", [](platform::Form&) {
           drv::Type(frmOpenSave.txtOpenSave, "sphere.txt");
           drv::Click(frmOpenSave.cmdOpenSave(0));
         });
         drv::Click(Form1.mnuFileItem(3));
       },
       {kFirstSphereRow}},
      {"複写/貼付",
       [last, before] {
         drv::Click(TreeViewForm.Command1);
         SelectNode(last);    // the copy
         SelectNode(before);  // the paste after it
         drv::Click(TreeViewForm.Command3);  // 中止
       },
       {kFirstSphereRow}},
      {"子含複写 and 子含貼付",
       [last, before] {
         SelectNode(last);
         drv::Click(TreeViewForm.Command4);
         SelectNode(before);
         drv::Click(TreeViewForm.Command5);
       },
       {kFirstSphereRow}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.name == std::string("Be立体化")) {  // its node is there before the command
      node = AppendRingNode(3);
      RebuildNodeTree();
      TreeViewForm.Unload();
      TreeViewForm.Show();
    }
    const std::string saved = Saved();
    const std::vector<int32_t> nets = NetStarts();
    c.command();
    EXPECT_EQ(drv::Messages(), Messages{});
    EXPECT_EQ(NewNetStarts(nets), c.nets);
    EXPECT_EQ(LastUsedGridRow, kFirstSphereRow + 5 * kSphereRows - 1);
    EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
    const std::string after = Saved();
    Back();
    EXPECT_TRUE(SameFile(Saved(), saved));
    Forward();
    EXPECT_TRUE(SameFile(Saved(), after));
    Back();  // the next case starts from the same model
    drv::ClearBoxes();
  }
}

// A sphere cut by 連続移動, its paste pending, keeps its rows: 球体 finds
// no room and changes nothing, and the paste gives the sphere back under its
// number with its own net, the model saving as before the cut.
TEST_F(GridRowReuse, RowsOfAPendingCutStayItsOwn) {
  const int32_t first = spheres[0], before = mark;
  const float number = SolidNumberOf(first);
  const std::string saved = Saved();
  const int32_t rows = ToIndex(RowCount);
  drv::Click(TreeViewForm.Command2);  // 連続移動
  SelectNode(first);                  // the cut
  ASSERT_EQ(RowCount, rows - 8);
  DrawSphere();
  EXPECT_EQ(drv::Messages(), Messages{msg::kGridFull});
  EXPECT_EQ(RowCount, rows - 8);
  EXPECT_EQ(LastUsedGridRow, kFirstSphereRow + 5 * kSphereRows - 1);
  drv::ClearBoxes();
  drv::Click(Form1.Command49);  // 中止 of the sphere
  SelectNode(before);           // the paste after it
  EXPECT_EQ(drv::Messages(), Messages{});
  ASSERT_EQ(ElementTable(first).ElementType, TypeBezierSolid);
  EXPECT_EQ(SolidNumberOf(first), number);
  EXPECT_EQ(SolidOf(first).FirstGridRow, kFirstSphereRow);
  EXPECT_TRUE(SameFile(Saved(), saved));
  drv::Click(TreeViewForm.Command3);  // 中止 of the tree window's mode
}

// A 削除 makes room at once: the deleted sphere waits in the clipboard with
// its net saved apart, so 球体 draws a new sphere in its rows. Its 子含貼付
// then needs rows of its own: refused while the grid is full, changing
// nothing; once 解除 frees another sphere's rows, it lands there under a new
// number, as it was drawn. Stepped back to before the new sphere, the paste
// gives the sphere back under its number in its own rows.
TEST_F(GridRowReuse, ADeletedSphereWaitingInTheClipboardGivesItsRowsAtOnce) {
  const int32_t first = spheres[0], before = mark;
  const float number = SolidNumberOf(first);
  const std::vector<Point3> net = NetOf(first);
  const std::string saved = Saved();
  const auto paste = [before] {
    SelectNode(before);
    drv::Click(TreeViewForm.Command5);  // 子含貼付
  };
  Delete(first);
  const int32_t sphere = DrawSphere();
  EXPECT_EQ(drv::Messages(), Messages{});
  ASSERT_EQ(ElementTable(sphere).ElementType, TypeBezierSolid);
  EXPECT_EQ(SolidOf(sphere).FirstGridRow, kFirstSphereRow);
  const std::string drawn = Saved("C:\\drawn.txt");

  paste();
  EXPECT_EQ(drv::Messages(), Messages{msg::kGridFull});
  EXPECT_TRUE(SameFile(Saved(), drawn));
  drv::ClearBoxes();

  const int32_t second = spheres[1] - 8;  // moved up into the deleted sphere's place
  SelectNode(second);
  drv::Click(TreeViewForm.Command21);  // 解除
  ASSERT_EQ(ElementTable(second).ElementType, TypeGroup);
  const std::string released = Saved("C:\\released.txt");
  paste();
  EXPECT_EQ(drv::Messages(), Messages{});
  ASSERT_EQ(ElementTable(first).ElementType, TypeBezierSolid);
  EXPECT_GT(SolidNumberOf(first), number);
  EXPECT_EQ(SolidOf(first).FirstGridRow, kFirstSphereRow + kSphereRows);
  const std::vector<Point3> pasted = NetOf(first);
  EXPECT_TRUE(std::equal(pasted.begin(), pasted.end(), net.begin(), net.end(), SamePoint));
  EXPECT_EQ(SolidOf(sphere + 8).FirstGridRow, kFirstSphereRow);  // the new sphere keeps its rows
  EXPECT_EQ(MembersNamingAnotherSolid(), "");
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");

  Back();
  EXPECT_TRUE(SameFile(Saved(), released));
  Back();
  Back();  // the new sphere
  paste();
  EXPECT_EQ(drv::Messages(), Messages{});
  EXPECT_EQ(SolidNumberOf(first), number);
  EXPECT_TRUE(SameFile(Saved(), saved));
}

// In a model saved and opened again, every ring names the number its solid
// has: in a full grid, a sphere deleted between two others gives its rows to
// a new one, and
// the file it saves opens with no two solids naming one number. (The first
// sphere deleted before the save makes the file's numbers differ from those
// the model had.)
TEST_F(GridRowReuse, AfterAnOpenEveryRingNamesItsSolid) {
  Delete(spheres[0]);
  Saved("C:\\fewer.txt");
  Open("fewer.txt");
  ASSERT_EQ(drv::Messages(), Messages{});
  EXPECT_EQ(MembersNamingAnotherSolid(), "");
  DrawSphere();  // the grid full again
  ASSERT_EQ(LastUsedGridRow, kFirstSphereRow + 5 * kSphereRows - 1);
  const int32_t middle = spheres[1];  // the second of the five
  ASSERT_EQ(ElementTable(middle).ElementType, TypeBezierSolid);
  const float firstRow = SolidOf(middle).FirstGridRow;
  Delete(middle);
  const int32_t sphere = DrawSphere();
  EXPECT_EQ(drv::Messages(), Messages{});
  ASSERT_EQ(ElementTable(sphere).ElementType, TypeBezierSolid);
  EXPECT_EQ(SolidOf(sphere).FirstGridRow, firstRow);
  EXPECT_EQ(MembersNamingAnotherSolid(), "");
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
  Saved("C:\\again.txt");
  Open("again.txt");
  EXPECT_EQ(drv::Messages(), Messages{});
  EXPECT_EQ(MembersNamingAnotherSolid(), "");
}

// With the rows of A and B free, two runs of 7 rows, nothing longer fits:
// 球体, 柱体 (13 rows, fewer than the 14 free) and a copy of a sphere are
// refused and change nothing. Nets of 7 rows fit, first in A's rows, then
// in B's, and a third is refused.
TEST_F(GridRowReuse, WhenEvenTheFreeRowsAreTooFewNothingChanges) {
  Delete(smallA);
  Delete(smallB - 4);  // A's four rows gone before it
  const int32_t sphere = spheres[4] - 8;
  SelectNode(sphere);
  drv::Click(TreeViewForm.Command4);  // 子含複写: B leaves the clipboard
  const std::string before = Saved();
  const int32_t rows = ToIndex(RowCount);
  const struct {
    const char* name;
    std::function<void()> command;
  } refused[] = {
      {"球体", [] { DrawSphere(); }},
      {"柱体", [] { DrawShape(Form1.Command48); }},
      {"ノード全体数値複写, one copy",
       [sphere] {
         CurrentNode = float(sphere);
         drv::Click(Form1.mnuEditItem(9));
         drv::Type(Form29.Text4, "1");
         drv::Click(Form29.Command1);
       }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    c.command();
    EXPECT_EQ(drv::Messages(), Messages{msg::kGridFull});
    EXPECT_EQ(RowCount, rows);
    EXPECT_TRUE(SameFile(Saved(), before));
    drv::ClearBoxes();
    drv::Click(Form1.Command49);  // 中止 of a shape still armed
  }

  std::vector<int32_t> nodes;
  for (int k = 0; k < 3; ++k) nodes.push_back(AppendRingNode(3));
  RebuildNodeTree();
  TreeViewForm.Unload();
  TreeViewForm.Show();
  for (int32_t node : nodes) {
    SelectNode(node);
    drv::Click(TreeViewForm.Command14);  // Be立体化
  }
  EXPECT_EQ(drv::Messages(), Messages{msg::kGridFull});
  EXPECT_EQ(SolidOf(nodes[0]).FirstGridRow, 1);
  EXPECT_EQ(SolidOf(nodes[1]).FirstGridRow, kFirstRowOfB);
  EXPECT_EQ(ElementTable(nodes[2]).ElementType, TypeGroup);  // left as it was
}

// Spheres 3 to 5 deleted and the clipboard given another copy free the
// run from sphere 3's first row to the grid's last: a net of 58 rows (20
// rings) takes it whole, and the last row in use becomes the grid's last.
TEST_F(GridRowReuse, AFreeRunReachingTheEndIsTakenToTheLastRow) {
  for (int k = 0; k < 3; ++k) Delete(spheres[2]);
  SelectNode(spheres[0]);
  drv::Click(TreeViewForm.Command4);  // 子含複写: the fifth sphere leaves the clipboard
  const int32_t node = AppendRingNode(20);
  RebuildNodeTree();
  TreeViewForm.Unload();
  TreeViewForm.Show();
  SelectNode(node);
  drv::Click(TreeViewForm.Command14);  // Be立体化
  EXPECT_EQ(drv::Messages(), Messages{});
  EXPECT_EQ(SolidOf(node).FirstGridRow, kFirstSphereRow + 2 * kSphereRows);
  EXPECT_EQ(SolidOf(node).LastGridRow, kLastGridRow);
  EXPECT_EQ(LastUsedGridRow, kLastGridRow);
  EXPECT_EQ(ViewsUnlikeAFreshRedraw(), "");
}

}  // namespace
}  // namespace selkirn
