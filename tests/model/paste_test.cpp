// Pasting the clipboard: placement after or under the target, the tree
// mirror after a paste, joining a solid, the copy/paste mode's independent
// solids, and every refusal (with a pending cut put back as it was).
#include "model/clipboard.h"
#include "model/messages.h"
#include "model/paste.h"
#include "model/solids.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using Paste = ModelTest;

// Rows 2..9 elements, row 10 a group of two, 13 and 14 elements, and the
// five-row subtree of the group at row 15, copied with 子含複写.
class PasteFiveRows : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    for (int i = 2; i <= 9; ++i) AddElement("e", 2, {{0, 0, 0}});
    AddGroup(2, 2);
    AddElement("child1", 3, {{0, 0, 0}});
    AddElement("child2", 3, {{0, 0, 0}});
    AddElement("after1", 2, {{0, 0, 0}});
    AddElement("after2", 2, {{0, 0, 0}});
    AddGroup(2, 4);
    for (const char* name : {"c1", "c2", "c3", "c4"}) AddElement(name, 3, {{float(name[1]), 0, 0}});
    RebuildNodeTree();
    ClickNode(15);
    Click(TreeViewForm.Command4);
    ClickNode(10);
  }
};

TEST_F(PasteFiveRows, AfterTheTargetsSubtree) {
  PlaceAfter();
  Click(TreeViewForm.Command5);  // 子含貼付
  EXPECT_EQ(RowCount, 24);
  EXPECT_EQ(TreeRowCount, 24);
  EXPECT_EQ(ElementTable(13).ElementType, TypeGroup);
  EXPECT_EQ(ElementTable(13).TreeLevel, 2);
  EXPECT_EQ(ElementTable(17).Name.str(), Padded("c4"));
  EXPECT_EQ(ElementTable(17).TreeLevel, 3);
  EXPECT_EQ(ElementTable(18).Name.str(), Padded("after1"));
  EXPECT_EQ(ChildCountOf(10), 2);
  ExpectTreeMirrorsRows();
  // The clipboard stays: the same rows paste again.
  ClickNode(2);
  Click(TreeViewForm.Command5);
  EXPECT_EQ(RowCount, 29);
  ExpectTreeMirrorsRows();
}

TEST_F(PasteFiveRows, AsTheTargetsLastChild) {
  PlaceAsChild();
  Click(TreeViewForm.Command5);
  EXPECT_EQ(ElementTable(13).TreeLevel, 3);
  EXPECT_EQ(ElementTable(14).TreeLevel, 4);
  EXPECT_EQ(ChildCountOf(10), 3);
  ExpectTreeMirrorsRows();
  EXPECT_EQ(TreeViewForm.TreeView1.Item(13).Parent()->Index(), 10);
}

// Another command collecting a subtree between the copy and the paste does
// not change what is pasted.
TEST_F(PasteFiveRows, TheHeldRowsSurviveOtherCollections) {
  ClipRowCount = 1;
  ClipTreeList(1).Text = "other";
  PlaceAfter();
  Click(TreeViewForm.Command5);
  EXPECT_EQ(RowCount, 24);
  EXPECT_EQ(TreeList(13).Text, ElementTable(13).Name.str());
}

TEST_F(PasteFiveRows, PastesPastTheRowTableAreRefused) {
  RowCount = 23998;
  RowCountVar = 23998;
  const int16_t tree = TreeRowCount;
  EXPECT_FALSE(PasteSubtree());
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kRowsFull});
  EXPECT_EQ(RowCount, 23998);
  EXPECT_EQ(TreeRowCount, tree);
}

// A member cut out of one Bezier solid and pasted after a member of another
// joins it; a ring already closed gains no second closing point, an open
// one is closed, and a full name loses its last character.
TEST_F(Paste, AfterAMemberTheRowJoinsThatSolid) {
  const int32_t first = AddBezierSolid(2, 4);  // 2, members 3..6
  const int32_t second = AddBezierSolid(2);     // 7, members 8..10
  const int32_t square = AddElement("abcdefghijkl", 2, {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}});
  ElementTable(second + 1).Name = "*first";
  RebuildNodeTree();
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(3);                  // cut "*ring1": 5 points, closed
  EXPECT_EQ(ChildCountOf(first), 3);
  PlaceAfter();
  const int32_t node = second - 1;  // the second solid moved up by the cut row
  ClickNode(node + 1);              // its first member
  const int32_t pasted = node + 2;  // right after it
  EXPECT_EQ(ElementTable(pasted).Name.str(), Padded("*ring1"));
  EXPECT_EQ(ElementTable(pasted).ElementType, TypeMember);
  EXPECT_EQ(TreeList(pasted).Type, TypeMember);
  EXPECT_EQ(PointCountOf(pasted), 5);
  EXPECT_EQ(ChildCountOf(node), 4);
  EXPECT_EQ(SolidNumberOf(pasted), SolidNumberOf(node));  // not the solid it was cut from
  ExpectTreeMirrorsRows();

  Click(TreeViewForm.Command3);  // 中止
  ClickNode(square);
  Click(TreeViewForm.Command4);  // 子含複写 of the open square
  ClickNode(pasted);
  Click(TreeViewForm.Command5);
  const int32_t joined = pasted + 1;
  EXPECT_EQ(ElementTable(joined).Name.str(), "*abcdefghijk");
  EXPECT_EQ(PointCountOf(joined), 5);
  EXPECT_EQ(PointTable(joined, 5).Z, PointTable(joined, 1).Z);
  EXPECT_EQ(ChildCountOf(node), 5);
  EXPECT_EQ(SolidNumberOf(joined), SolidNumberOf(node));
}

// A ring cut out of its solid is held as a plain element naming no solid
// (it would hold the solid's control rows); a refused paste puts it back
// naming its solid again.
TEST_F(Paste, ARingCutOutAndPutBackNamesItsSolid) {
  const int32_t solid = AddBezierSolid(2);
  const auto before = Rows();
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(solid + 2);          // cut "*ring2"
  EXPECT_EQ(ClipHeldSolidNumber(1), 0);
  EXPECT_EQ(ClipPointTable(1, kHeaderSlot).Y, 0);
  CurrentNode = 0;
  EXPECT_FALSE(PasteSubtree());
  EXPECT_EQ(Rows(), before);
}

// Pasting after a node whose subtree ends with a member row joins nothing:
// only a member row as the target takes a row into its solid.
TEST_F(Paste, AfterASubtreeEndingInAMemberNothingJoins) {
  AddGroup(2, 1);
  const int32_t solid = AddBezierSolid(3);  // rows 3..6
  const int32_t e = AddElement("plain", 2, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  RebuildNodeTree();
  ClickNode(e);
  Click(TreeViewForm.Command4);
  for (int32_t target : {solid - 1, solid}) {
    ClickNode(target);
    PlaceAfter();
    Click(TreeViewForm.Command5);
    EXPECT_EQ(ElementTable(7).Name.str(), Padded("plain")) << target;
    EXPECT_EQ(ElementTable(7).ElementType, TypeElement) << target;
    EXPECT_EQ(PointCountOf(7), 3) << target;
    EXPECT_EQ(ChildCountOf(solid), 3) << target;
  }
}

// A refused paste of a cut puts the model back exactly as before the cut;
// a refused paste of a copy or of deleted rows adds nothing.
TEST_F(Paste, RefusedPastesLeaveTheModelAsItWas) {
  const int32_t group = AddGroup(2, 2);
  const int32_t grid = AddGroup(3, 2);
  AddRing("g1", 4, 0);
  AddRing("g2", 4, 10);
  AddBezierSolid(3);  // 6, members 7..9
  RebuildNodeTree();
  ASSERT_EQ(ChildCountOf(group), 2);
  ElementTable(grid).ElementType = TypeSolid;
  TreeList(grid).Type = TypeSolid;
  const auto before = Rows();

  Click(TreeViewForm.Command2);
  ClickNode(grid);  // cut the grid solid: the group loses a child
  EXPECT_EQ(ChildCountOf(group), 1);
  ClickNode(4);     // a member row now: a solid cannot go there
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNotAsChild});
  EXPECT_EQ(Rows(), before);
  ExpectTreeMirrorsRows();
  EXPECT_EQ(ContinuousMoveMode, 1);

  // A second refusal of the same clipboard is no longer a pending cut.
  pt::ClearBoxes();
  CurrentNode = 7;
  EXPECT_FALSE(PasteSubtree());
  EXPECT_EQ(Rows(), before);

  // Copy/paste mode onto a solid: refused, the mode disarmed, no row changed.
  Click(TreeViewForm.Command1);
  ClickNode(grid);
  ClickNode(6);
  EXPECT_EQ(Messages().back(), msg::kNotAsChild);
  EXPECT_EQ(CopyPasteMode, 0);
  EXPECT_EQ(CloneGridLastRow, 0);
  EXPECT_EQ(Rows(), before);
}

// In the copy/paste mode a pasted Bezier solid gets its own number, record
// and net; the source keeps its own.
TEST_F(Paste, TheCopyPasteModeMakesIndependentBezierSolids) {
  const int32_t source = AddBezierSolid(2);  // solid 2, grid rows 1..7
  const int32_t target = AddElement("e", 2, {{0, 0, 0}});
  RebuildNodeTree();
  ASSERT_EQ(SolidNumberOf(source), 2);
  Click(TreeViewForm.Command1);
  ClickNode(source);
  PlaceAfter();
  ClickNode(target);
  const int32_t copy = target + 1;
  EXPECT_EQ(SolidNumberOf(copy), 3);
  for (int32_t m = copy + 1; m <= copy + 3; ++m) EXPECT_EQ(SolidNumberOf(m), 3);
  EXPECT_EQ(SolidCounterCopy, 3);
  EXPECT_EQ(SolidTable(3).FirstGridRow, 8);
  EXPECT_EQ(SolidTable(3).LastGridRow, 14);
  EXPECT_EQ(SolidTable(2).FirstGridRow, 1);
  for (int j = 1; j <= 13; ++j) EXPECT_EQ(ControlGrid(8 + 4, j).X, ControlGrid(1 + 4, j).X);
  EXPECT_EQ(SolidNumberOf(source), 2);
  ExpectTreeMirrorsRows();
  // The same clipboard pasted again gives a further solid.
  CurrentNode = float(target);
  ASSERT_TRUE(PasteCopiedSubtree());
  EXPECT_EQ(SolidNumberOf(target + 1), 4);
  EXPECT_EQ(SolidTable(4).FirstGridRow, 15);
  // A plain paste of this clipboard beside its source is a solid of its
  // own too, never one named by the slot in the clipped header.
  CurrentNode = float(target);
  ASSERT_TRUE(PasteSubtree());
  EXPECT_EQ(SolidNumberOf(target + 1), 5);
  EXPECT_EQ(SolidTable(5).FirstGridRow, 22);
}

// A grid solid copied with 子含複写 and pasted beside its source takes a
// number of its own for its node and members; it has no net to copy.
TEST_F(Paste, APlainPasteBesideItsSourceNumbersAGridSolidAfresh) {
  const int32_t grid = AddGroup(2, 2);
  AddRing("g1", 3, 0);
  AddRing("g2", 3, 10);
  const int32_t target = AddElement("e", 2, {{0, 0, 0}});
  RebuildNodeTree();
  ASSERT_TRUE(MakeSolidFromNode(grid));
  const float source = SolidNumberOf(grid), gridEnd = LastUsedGridRow;
  ClickNode(grid);
  Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(target);
  PlaceAfter();
  Click(TreeViewForm.Command5);  // 子含貼付
  const int32_t copy = target + 1;
  ASSERT_EQ(ElementTable(copy).ElementType, TypeSolid);
  EXPECT_EQ(SolidNumberOf(copy), SolidCounterCopy);
  EXPECT_NE(SolidNumberOf(copy), source);
  for (int32_t m = copy + 1; m <= copy + 2; ++m) EXPECT_EQ(SolidNumberOf(m), SolidNumberOf(copy)) << m;
  for (int32_t m = grid; m <= grid + 2; ++m) EXPECT_EQ(SolidNumberOf(m), source) << m;
  EXPECT_EQ(LastUsedGridRow, gridEnd);
  ExpectTreeMirrorsRows();
}

TEST_F(Paste, ACopiedPasteNeedsTheCopyPasteModesClipboard) {
  const int32_t source = AddBezierSolid(2);
  const int32_t target = AddElement("e", 2, {{0, 0, 0}});
  RebuildNodeTree();
  ClickNode(source);
  Click(TreeViewForm.Command4);  // 子含複写: the headers hold solid numbers
  CurrentNode = float(target);
  const auto before = Rows();
  EXPECT_FALSE(PasteCopiedSubtree());
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNoPasteCopy});
  EXPECT_EQ(Rows(), before);
  // Nor may the new solid numbers pass the solid table.
  Click(TreeViewForm.Command1);
  ClickNode(source);
  SolidCounterCopy = float(kLastSolid);
  CurrentNode = float(target);
  EXPECT_FALSE(PasteCopiedSubtree());
  EXPECT_EQ(Messages().back(), msg::kSolidsFull);
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace selkirn::testmodel
