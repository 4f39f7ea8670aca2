// A clone shows its own master, or nothing, whatever the commands that
// remove, insert or move rows do around it: 削除 of the master leaves the
// clone drawing nothing and its XfileMake refused; a step back gives it
// its master again, in the views and in the file; the delete, insert, copy
// and cut of other rows, the master's own copy and cut, and the steps over
// them keep it on its master's row.
#include <filesystem>
#include <functional>
#include <utility>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/primitive_templates.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "export/x_export.h"
#include "bezier_primitive_solids.h"
#include "export_fixture.h"
#include "files/open_save_window.h"
#include "model/tree_mirror.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/form2.h"
#include "views/redraw.h"

namespace selkirn::testexport {
namespace {

using Pictures = std::vector<std::vector<uint32_t>>;

class CloneRows : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    TreeViewForm.Show();
    testing_support::CentreViewsAtOrigin();
  }

  static void Select(int32_t row) { pt::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }
  // A file menu command whose file window takes the name and OK.
  static void FileMenu(int16_t item, const std::string& name) {
    pt::OnModal("frmOpenSave", [name](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, name);
      pt::Click(frmOpenSave.cmdOpenSave(0));
    });
    pt::Click(Form1.mnuFileItem(item));
  }
  static void Back() { pt::Click(Form1.Command42); }
  static void Forward() { pt::Click(Form1.Command41); }

  // The four views as a redraw leaves them.
  static Pictures Views() {
    RedrawFourViews();
    Pictures p;
    for (const platform::PictureBox* v : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4})
      p.push_back(v->Pixels());
    return p;
  }
  // The views as they would be with the row not drawn at all.
  static Pictures ViewsWithout(int32_t row) {
    int16_t& shown = ElementTable(row).DisplayState;
    const int16_t was = shown;
    shown = DisplayHidden;
    Pictures p = Views();
    shown = was;
    RedrawFourViews();
    return p;
  }

  // XfileMake on the row: the vertex and face lines of the file it wrote,
  // empty when it wrote none; its one message in `message`.
  static std::vector<std::string> Exported(int32_t row, std::string* message = nullptr) {
    const double before = XFileCounter;
    PressXfileMake(row);
    const std::vector<std::string> shown = pt::Messages();
    pt::ClearBoxes();
    if (message) *message = shown.size() == 1 ? shown.front() : "";
    if (XFileCounter == before) return {};
    return Block(XFileName(int(XFileCounter)));
  }
  static std::string NoMasterMessage(int32_t row) {
    return "親クローンが見つからないため変換不可（" + platform::Str(row) + "行）";
  }

  // The clone at `clone` shows the master at `master`: the link leads
  // there and XfileMake writes the shape it wrote at the start.
  void ExpectShowsItsMaster(int32_t master, int32_t clone) {
    EXPECT_EQ(CloneMasterOf(clone, RowOneLink::Refuse), master);
    std::string message;
    EXPECT_EQ(Exported(clone, &message), shape);
    EXPECT_EQ(message, platform::Str(clone) + "行をDirectX9用へ変換");
  }

  // The clone at `clone` shows nothing: it has no master, the views draw
  // it as they would without it, and XfileMake refuses it.
  static void ExpectShowsNothing(int32_t clone) {
    EXPECT_EQ(CloneMasterOf(clone, RowOneLink::Refuse), 0);
    EXPECT_EQ(Views(), ViewsWithout(clone));
    std::string message;
    EXPECT_EQ(Exported(clone, &message), std::vector<std::string>{});
    EXPECT_EQ(message, NoMasterMessage(clone));
  }

  // The masters: a grid solid of three rings, a solid of revolution of a
  // profile and a Bezier sphere.
  static int32_t AddGrid() { return AddGridSolid({Diamond(0), Diamond(5, 2), Diamond(10)}); }

  static int32_t AddRevolved() {
    const int32_t profile =
        testing_support::AppendTestRow("prof", 2, TypeElement, KindOpenLine, {{10, 0, 0}, {14, 10, 0}, {10, 20, 0}});
    RebuildNodeTree();
    const int32_t node = ToIndex(RowCount) + 1;
    MakeRevolvedSolid(profile);
    return node;
  }

  static int32_t AddSphere() { return testing_support::AppendBezierSphereAt(20, {0, 0, 0}); }

  std::vector<std::string> shape;  // what the clone exported first
};

// 削除 of the master takes the clone's shape away, in the views and the
// file, rather than lending it the solid that moves up into the master's
// row; a command that rebuilds the tree changes nothing of that, and the
// steps back over them give the clone its master again, the step forward
// over the delete takes it away again.
TEST_F(CloneRows, ACloneOfADeletedMasterShowsNothingUntilTheDeleteIsSteppedBack) {
  const struct {
    const char* what;
    std::function<int32_t()> master;
    bool cloneAbove;
  } cases[] = {
      {"a solid of revolution, the clone below", AddRevolved, false},
      {"a solid of revolution, the clone above", AddRevolved, true},
      {"a grid solid, the clone below", AddGrid, false},
      {"a grid solid, the clone above", AddGrid, true},
      {"a sphere, the clone below", AddSphere, false},
      {"a sphere, the clone above", AddSphere, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int32_t clone = c.cloneAbove ? AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}}) : 0;
    const int32_t master = c.master();
    // The solid the delete moves up into the master's row.
    AddGridSolid({Diamond(0, 30), Diamond(40, 30)});
    if (!c.cloneAbove) clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
    MakeCloneInTree(master, clone, "60", "0", "-40");
    shape = Exported(clone);
    ASSERT_FALSE(shape.empty());
    const Pictures withMaster = Views();
    ASSERT_NE(withMaster, ViewsWithout(clone));

    Select(master);
    pt::Click(TreeViewForm.Command6);  // 削除
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
    const int32_t shown = c.cloneAbove ? clone : ToIndex(RowCount);  // the clone's row now
    ExpectShowsNothing(shown);

    // A closed polygon and a circle drawn after it: each rebuilds the tree.
    testing_support::DrawPolygonAndCircleIn(Form1.Picture1);
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
    ExpectShowsNothing(shown);

    Back(), Back(), Back();
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{});
    EXPECT_EQ(Views(), withMaster);
    ExpectShowsItsMaster(master, clone);
    Forward();
    ExpectShowsNothing(shown);
  }
}

// The commands that remove, insert or move other rows, or copy or move the
// master itself, keep the clone on its master's row, and so do the steps
// back and forward over them. The model: a polygon A, the master (a grid
// solid of three rings), a polygon B, the clone.
TEST_F(CloneRows, RowsMovingAroundAMasterKeepItsClonesOnIt) {
  struct Rows {
    int32_t master, clone;
  };
  const struct {
    const char* what;
    std::function<void()> command;
    Rows after;
  } cases[] = {
      {"削除 of the row above the master", [] { Select(2), pt::Click(TreeViewForm.Command6); }, {2, 7}},
      {"次に追加 after the row above the master", [] { Select(2), pt::Click(TreeViewForm.Command7); }, {4, 9}},
      {"数値複写 of the row above the master",
       [] {
         Select(2);
         pt::Type(Form1.Text17, "30");
         pt::Click(Form1.Command58);
       },
       {4, 9}},
      {"子含複写 of the master and 子含貼付 after B: the copy is a master of its own",
       [] {
         Select(3), pt::Click(TreeViewForm.Command4);
         Select(7), pt::Click(TreeViewForm.Command5);
       },
       {3, 12}},
      {"連続移動 of the master after B",
       [] {
         pt::Click(TreeViewForm.Command2);
         Select(3);  // the cut: the clone has no master until the paste
         EXPECT_EQ(CloneMasterOf(4, RowOneLink::Refuse), 0);
         Select(3);  // B, where the cut goes after
         pt::Click(TreeViewForm.Command3);  // 中止: the mode ends
       },
       {4, 8}},
      {"追加読込 of the master saved as a part: the part's master takes a number of its own",
       [] {
         std::filesystem::remove(platform::MapPath("C:\\master.txt"));  // of an earlier run
         Select(3), FileMenu(6, "master.txt");  // 部品保存
         FileMenu(3, "master.txt");
         EXPECT_EQ(ElementTable(9).CloneMark, kCloneMaster);  // after the clone
         EXPECT_EQ(ElementTable(9).CloneNumber, 2);
       },
       {3, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    AddPolygon({{0, 0, 0}, {5, 0, 0}, {0, 5, 0}});
    const int32_t master = AddGrid();
    AddPolygon({{0, 0, 0}, {-5, 0, 0}, {0, -5, 0}});
    const int32_t clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
    ASSERT_EQ(master, 3);
    ASSERT_EQ(clone, 8);
    MakeCloneInTree(master, clone, "60", "0", "-40");
    shape = Exported(clone);
    ASSERT_FALSE(shape.empty());

    c.command();
    ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
    ExpectShowsItsMaster(c.after.master, c.after.clone);
    Back();
    ExpectShowsItsMaster(master, clone);
    Forward();
    ExpectShowsItsMaster(c.after.master, c.after.clone);
  }
}

// A pasted copy of a master is a master of the same number: once the
// master itself is deleted, its clone shows the copy, as the model would
// read back from its file; a step back gives it the master again.
TEST_F(CloneRows, ACloneOfADeletedMasterShowsAStandingCopyOfIt) {
  AddPolygon({{0, 0, 0}, {5, 0, 0}, {0, 5, 0}});
  const int32_t master = AddGrid();
  AddPolygon({{0, 0, 0}, {-5, 0, 0}, {0, -5, 0}});
  const int32_t clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
  MakeCloneInTree(master, clone, "60", "0", "-40");
  shape = Exported(clone);
  ASSERT_FALSE(shape.empty());
  Select(master), pt::Click(TreeViewForm.Command4);  // 子含複写
  Select(7), pt::Click(TreeViewForm.Command5);       // 子含貼付 after B: the copy at 8, the clone at 12
  ExpectShowsItsMaster(master, 12);

  Select(master), pt::Click(TreeViewForm.Command6);  // 削除: the copy moves up to 4
  ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
  ExpectShowsItsMaster(4, 8);
  Back();
  ExpectShowsItsMaster(master, 12);
}

// 追加読込 of a model file whose clone master 1 is a sphere, into a model
// whose master 1 is a grid solid: the file's clone numbers go on from the
// model's, so each clone shows its own master in the views, in the files
// and in the bounds 全体表示 stores; one step back gives the model as it
// was saved before, byte for byte, and one forward the append again.
TEST_F(CloneRows, AnAppendedModelsClonesKeepToTheirOwnMasters) {
  const auto fitWholeModel = [] {
    Form2.Show();
    pt::Click(Form2.Command1);  // 全体表示: every row measured, a clone as its master
    Form2.Hide();
  };
  const auto saved = [] { return testing_support::SavedModelBytes("C:\\now.txt"); };
  // The file: a sphere, master 1, and its clone, saved with 名前付け保存.
  const int32_t sphere = AddSphere();
  const int32_t sphereClone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
  MakeCloneInTree(sphere, sphereClone, "-60", "0", "40");
  ASSERT_EQ(ElementTable(sphere).CloneNumber, 1);
  const std::vector<std::string> sphereShape = Exported(sphereClone);
  ASSERT_FALSE(sphereShape.empty());
  std::filesystem::remove(platform::MapPath("C:\\sphere.txt"));  // of an earlier run
  FileMenu(4, "sphere.txt");
  ASSERT_EQ(pt::Messages(), std::vector<std::string>{});

  // The model of the next run: a grid solid, master 1, and its clone.
  SetUp();
  const int32_t master = AddGrid();
  const int32_t clone = AddPolygon({{9, 9, 9}, {9, 8, 9}, {8, 9, 9}});
  MakeCloneInTree(master, clone, "60", "0", "-40");
  ASSERT_EQ(ElementTable(master).CloneNumber, 1);
  shape = Exported(clone);
  ASSERT_FALSE(shape.empty());
  ASSERT_NE(shape, sphereShape);
  fitWholeModel();
  const Pictures views = Views();
  const std::string before = saved();
  const int32_t rows = ToIndex(RowCount);
  const auto appended = [rows](int32_t fileRow) { return rows + fileRow - 1; };

  FileMenu(3, "sphere.txt");
  ASSERT_EQ(pt::Messages(), std::vector<std::string>{});
  ASSERT_EQ(RowCount, appended(sphereClone));
  EXPECT_EQ(ElementTable(appended(sphere)).CloneNumber, 2);
  EXPECT_EQ(ElementTable(appended(sphereClone)).CloneNumber, 2);
  EXPECT_EQ(CloneCount, 2);
  ExpectShowsItsMaster(master, clone);
  // The appended clone shows the sphere, its net as the file keeps it (to
  // seven digits).
  EXPECT_EQ(CloneMasterOf(appended(sphereClone), RowOneLink::Refuse), appended(sphere));
  const std::vector<Point3> sphereVertices = Vertices(sphereShape);
  const std::vector<Point3> appendedVertices = Vertices(Exported(appended(sphereClone)));
  ASSERT_EQ(appendedVertices.size(), sphereVertices.size());
  for (size_t k = 0; k < sphereVertices.size(); ++k) {
    EXPECT_NEAR(appendedVertices[k].X, sphereVertices[k].X, 1e-3) << k;
    EXPECT_NEAR(appendedVertices[k].Y, sphereVertices[k].Y, 1e-3) << k;
    EXPECT_NEAR(appendedVertices[k].Z, sphereVertices[k].Z, 1e-3) << k;
  }
  // Without the appended rows, the views show what they showed before.
  for (int32_t r = rows + 1; r <= ToIndex(RowCount); ++r) ElementTable(r).DisplayState = DisplayHidden;
  EXPECT_EQ(Views(), views);
  for (int32_t r = rows + 1; r <= ToIndex(RowCount); ++r) ElementTable(r).DisplayState = DisplayShown;
  fitWholeModel();
  const auto box = [](int32_t r) {
    const ElementRecord& e = ElementTable(r);
    return std::vector<float>{e.BoundsMax.X, e.BoundsMax.Y, e.BoundsMax.Z, e.BoundsMin.X, e.BoundsMin.Y, e.BoundsMin.Z};
  };
  EXPECT_EQ(box(clone), box(master));
  EXPECT_EQ(box(appended(sphereClone)), box(appended(sphere)));
  EXPECT_NE(box(master), box(appended(sphere)));
  const std::string after = saved();  // the boxes as 全体表示 measured them go with the append

  Back();
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{});
  EXPECT_EQ(saved(), before);
  ExpectShowsItsMaster(master, clone);
  Forward();
  EXPECT_EQ(saved(), after);
}

}  // namespace
}  // namespace selkirn::testexport
