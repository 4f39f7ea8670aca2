// The edit menu's node dialogs: the node chosen in the tree moved, copied,
// turned or scaled by typed values, with everything below it.
#include "editing/node_numeric_dialogs.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

// Each test starts from the same four-row subtree, a group holding a line and a solid, and the
// solid holding one member, with the group as the chosen node. A test presses an edit menu item,
// types into the dialog it opens and confirms, then reads the points back from the model tables.
// The rows stand one after another in tree order, so a copied block can be checked by its distance
// from the old row count.
class NodeNumericTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    // A dialog left loaded would keep the text typed in an earlier test, and boxes a test does not
    // fill would no longer hold their defaults.
    for (NodeNumericDialog* d : {&Form28, &Form29, &Form30, &Form31}) d->Unload();
    group = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
    // Direct children only: the line and the solid. The member is counted by the solid, and the
    // counts have to be set before the tree is rebuilt below.
    ChildCountOf(group) = 2;
    line = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {}, 3);
    solid = AddRow(TypeSolid, KindSolidNode, {}, {}, 3);
    ChildCountOf(solid) = 1;
    member = AddRow(TypeMember, KindOpenLine, {{0, 5, 0}, {10, 5, 0}}, {}, 4);
    RebuildNodeTree();
    CurrentNode = float(group);
  }
  // The edit menu item, the typed values, OK.
  static void Run(int16_t item, NodeNumericDialog& dialog, std::initializer_list<const char*> typed) {
    drv::Click(Form1.mnuEditItem(item));
    platform::TextBox* boxes[] = {&dialog.Text1, &dialog.Text2, &dialog.Text3, &dialog.Text4};
    int i = 0;
    // Boxes are filled from Text1 on, four at most; a shorter list leaves the remaining boxes as
    // the dialog filled them.
    for (const char* text : typed) drv::Type(*boxes[i++], text);
    drv::Click(dialog.Command1);
  }
  int32_t group = 0, line = 0, solid = 0, member = 0;
};

TEST_F(NodeNumericTest, TheDialogsOpenWithTheirDefaults) {
  const struct {
    int16_t item;
    NodeNumericDialog* dialog;
    const char* value;
  } cases[] = {{8, &Form28, "0"}, {9, &Form29, "0"}, {10, &Form30, "0"}, {11, &Form31, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    drv::Click(Form1.mnuEditItem(c.item));
    EXPECT_TRUE(c.dialog->Visible());
    EXPECT_EQ(c.dialog->Text2.Text(), c.value);
  }
  EXPECT_EQ(Form29.Text4.Text(), "1");
  EXPECT_EQ(Form29.Caption(), "数値複写");
}

TEST_F(NodeNumericTest, AMoveChangesEveryObjectOfTheSubtreeOnce) {
  // Starts at a nonzero value so that the check for 0 below shows the move has cleared it.
  ObjectCopyMode = 1;
  Run(8, Form28, {"3", "0", "-2"});
  EXPECT_FLOAT_EQ(PointTable(line, 2).X, 13);
  EXPECT_FLOAT_EQ(PointTable(member, 1).X, 3);  // once, though the walk meets the member too
  EXPECT_FLOAT_EQ(PointTable(member, 1).Z, -2);
  EXPECT_EQ(ObjectCopyMode, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_FALSE(Form28.Visible());
}

TEST_F(NodeNumericTest, CopiesAreBlocksOfTheSubtreeAtMultiplesOfTheOffset) {
  const struct {
    const char* count;
    int blocks;
  } cases[] = {{"3", 3}, {"2.5", 2}, {"0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // The copies of the previous case are still in the model, so each case starts afresh before
    // the row count is read.
    SetUp();
    const int32_t rows = ToIndex(RowCount);
    Run(9, Form29, {"10", "0", "0", c.count});
    ASSERT_EQ(RowCount, rows + 4 * c.blocks);
    for (int k = 1; k <= c.blocks; ++k) {
      // The row before block k. For k = 2 this is rows + 4, so the group's copy is rows + 5, the
      // line's rows + 6 and the member's rows + 8; the line's second point then has X 10 + 20 =
      // 30.
      const int32_t block = rows + 4 * (k - 1);
      EXPECT_EQ(ElementTable(block + 1).ElementType, TypeGroup);
      EXPECT_FLOAT_EQ(PointTable(block + 2, 2).X, 10 + 10 * k);  // the line's copy
      EXPECT_FLOAT_EQ(PointTable(block + 4, 1).X, 10 * k);       // the member's copy
    }
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(TreeRowCount, RowCount);
  }
}

TEST_F(NodeNumericTest, TurnsAndScalesWorkAboutTheNodesCentre) {
  Run(11, Form31, {"2", "0", "1"});  // the box runs X 0..10, Y 0..5: centre (5, 2.5, 0)
  // 5 + (0 - 5) * 2 = -5, and the other end is 5 + (10 - 5) * 2 = 15.
  EXPECT_FLOAT_EQ(PointTable(line, 1).X, -5);
  EXPECT_FLOAT_EQ(PointTable(line, 2).X, 15);
  EXPECT_FLOAT_EQ(PointTable(member, 1).Y, 5);  // a factor 0 leaves Y
  // Works on the scaled points. A half turn about X = 5 takes X to 10 - X, so -5 becomes 15 and 15
  // becomes -5.
  Run(10, Form30, {"0", "180", "0"});  // about Y through the new centre (5, 2.5, 0)
  EXPECT_NEAR(PointTable(line, 1).X, 15, 1e-4);
  EXPECT_NEAR(PointTable(line, 2).X, -5, 1e-4);
}

TEST_F(NodeNumericTest, TheRootIsRefusedOnceAndTheRestMoves) {
  CurrentNode = 1;
  Run(8, Form28, {"1", "0", "0"});
  // One message for the whole walk; the rows below the root are still moved, so the line's first
  // point goes from X 0 to 1.
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"指定位置不適切(選定ノードの変更必要)"});
  EXPECT_FLOAT_EQ(PointTable(line, 1).X, 1);
}

}  // namespace
}  // namespace selkirn::testtopview
