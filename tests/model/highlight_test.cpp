// The subtree highlight: what is drawn in red, where the walk stops, and
// clone instances drawn as their masters without changing the masters.
#include "views/highlight.h"
#include "model_fixture.h"
#include "views/persp.h"

namespace selkirn::testmodel {
namespace {

class Highlight : public ModelTest {
 protected:
  static int RedPixels() {
    int n = 0;
    for (uint32_t px : Form1.Picture1.Pixels()) n += px == platform::ToPixel(platform::RGB(255, 0, 0));
    return n;
  }
  static void Show(int32_t row) {
    ClickNode(row);
    PerspDragAngleX = 9;
    Click(TreeViewForm.Command8);  // 選択Ｎ表示
  }
  static bool RedAt(float x, float z) {  // a model point in the top view
    return Form1.Picture1.Point(172 + x, 128.5f + z) == platform::RGB(255, 0, 0);
  }
  // A point set of one point at (x, 0, z).
  static int32_t AddDot(int16_t level, float x, float z) {
    return AddElement("dot", level, {{x, 0, z}}, KindPointSet);
  }
};

TEST_F(Highlight, AGroupShowsEachOfItsChildren) {
  const int32_t group = AddGroup(2, 3);
  AddDot(3, 10, 10);
  AddDot(3, 20, 10);
  AddDot(3, 30, 10);
  AddDot(2, 40, 10);  // outside the group
  RebuildNodeTree();
  Show(group);
  EXPECT_TRUE(RedAt(10, 10) && RedAt(20, 10) && RedAt(30, 10));
  EXPECT_FALSE(RedAt(40, 10));
  EXPECT_EQ(PerspDragAngleX, 0);
  EXPECT_EQ(SubtreeStop, 0);
}

TEST_F(Highlight, AGroupWithoutChildrenShowsNothing) {
  const int32_t group = AddGroup(2, 0);
  AddDot(3, 10, 10);
  RebuildNodeTree();
  Show(group);
  EXPECT_EQ(RedPixels(), 0);
  EXPECT_EQ(PerspDragAngleX, 9);
}

// A count beyond the real children runs into the next row outside the
// subtree and stops there.
TEST_F(Highlight, TheWalkStopsAtTheFirstRowOutsideTheSubtree) {
  const int32_t group = AddGroup(2, 5);
  AddDot(3, 10, 10);
  AddDot(2, 40, 10);
  AddDot(3, 50, 10);
  RebuildNodeTree();
  Show(group);
  EXPECT_TRUE(RedAt(10, 10));
  EXPECT_FALSE(RedAt(40, 10));
  EXPECT_FALSE(RedAt(50, 10));
  EXPECT_EQ(SubtreeStop, 1);
}

TEST_F(Highlight, ASolidShowsItsMembersAtTheNodesPosition) {
  const int32_t solid = AddGroup(2, 2);
  ElementTable(solid).ElementType = TypeSolid;
  ElementTable(solid).Position = {0, 0, 50};
  AddDot(3, 10, 0);
  AddDot(3, 20, 0);
  const int32_t after = AddDot(2, 30, 0);
  RebuildNodeTree();
  Show(solid);
  EXPECT_TRUE(RedAt(10, 50) && RedAt(20, 50));
  EXPECT_FALSE(RedAt(10, 0));
  EXPECT_FALSE(RedAt(30, 0));
  double cursor = solid;
  SubtreeStop = 0;
  HighlightNodeSubtree(cursor);
  EXPECT_EQ(cursor, after - 1);  // the last member
}

// An instance draws its master at the instance's place; a master whose
// subtree holds its own instance is drawn once, not without end; an
// instance without a master is passed over.
TEST_F(Highlight, ClonesDrawTheirMasterAndLeaveItAsItWas) {
  const int32_t group = AddGroup(2, 4);
  const int32_t dot = AddDot(3, 10, 10);             // master 1, an element
  const int32_t master = AddGroup(3, 2);             // master 2, a group
  AddDot(4, 20, 20);
  const int32_t inner = AddDot(4, 0, 0);             // an instance of 2 inside 2
  const int32_t outer = AddDot(3, 0, 0);             // an instance of 1
  const int32_t orphan = AddDot(3, 0, 0);
  ElementTable(dot).CloneMark = ElementTable(master).CloneMark = kCloneMaster;
  ElementTable(dot).CloneNumber = 1;
  ElementTable(master).CloneNumber = 2;
  ElementTable(dot).DisplayState = DisplayHidden;
  ElementTable(inner).CloneMark = ElementTable(outer).CloneMark = kCloneInstance;
  ElementTable(inner).CloneNumber = 2;
  ElementTable(outer).CloneNumber = 1;
  ElementTable(outer).Position = {0, 0, 40};
  ElementTable(orphan).CloneMark = kCloneInstance;
  ElementTable(orphan).CloneNumber = 250;  // no such clone
  RebuildNodeTree();
  RebuildCloneLinkIndex();
  CurrentClone = 5;
  Show(group);
  EXPECT_TRUE(RedAt(10, 10));
  EXPECT_TRUE(RedAt(20, 20));
  EXPECT_TRUE(RedAt(10, 50));  // master 1 at the outer instance
  EXPECT_EQ(ElementTable(dot).Position.Z, 0);
  EXPECT_EQ(ElementTable(dot).DisplayState, DisplayHidden);
  EXPECT_EQ(CurrentClone, 5);  // the user's clone choice stays
}

TEST_F(Highlight, CloneLinksAreRebuiltFromTheMasters) {
  const int32_t a = AddDot(2, 0, 0);
  const int32_t b = AddDot(2, 0, 0);
  const int32_t c = AddDot(2, 0, 0);
  for (int32_t r : {a, b}) ElementTable(r).CloneMark = kCloneMaster, ElementTable(r).CloneNumber = 3;
  ElementTable(c).CloneMark = kCloneMaster;
  ElementTable(c).CloneNumber = 0;
  const int32_t d = AddDot(2, 0, 0);  // a number past every table, as the record editor may type it
  ElementTable(d).CloneMark = kCloneMaster;
  ElementTable(d).CloneNumber = 1e10f;
  CloneLinkTable(7) = 12.0;  // a link of an earlier document
  CloneCount = 0;
  RebuildCloneLinkIndex();
  EXPECT_EQ(CloneLinkTable(3).ToDouble(), b);  // the later master wins
  EXPECT_TRUE(CloneLinkTable(7).IsEmpty());
  EXPECT_TRUE(CloneLinkTable(0).IsEmpty());
}

}  // namespace
}  // namespace selkirn::testmodel
