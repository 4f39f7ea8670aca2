// The animation window: アニメ fills it from the selected row or offers the
// last clicked point as the centre, ｱﾆﾒ決定 writes the row only when the
// flag box counts as 1, ｱﾆﾒ取消 switches the row and the run off, and the
// root is refused by both.
#include "tree/form43.h"
#include "tree_fixture.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

class Animation : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("E", 2);
    AddRow("F", 2);
    RebuildNodeTree();
    AnimationOn = AnimationFrames = 0;
  }
  static void Open(int32_t row) {
    ClickNode(row);
    Click(TreeViewForm.Command32);
  }
};

TEST_F(Animation, SetWritesTheRowWhenTheFlagCountsAsOne) {
  Form1.Text1.SetText("4");
  Form1.Text2.SetText("5");
  Form1.Text3.SetText("6");
  Open(2);
  ASSERT_TRUE(Form43.Visible());
  EXPECT_EQ(Form43.Text8.Text(), "4");  // the last clicked point
  EXPECT_EQ(Form43.Text10.Text(), "6");
  pt::Type(Form43.Text1, " 1.0 ");
  pt::Type(Form43.Text2, "2.5");
  pt::Type(Form43.Text16, "30");
  pt::Type(Form43.Text11, "1");
  pt::Type(Form43.Text12, "12");
  Click(Form43.Command1);
  EXPECT_FALSE(Form43.Visible());
  const ElementRecord& e = ElementTable(2);
  EXPECT_EQ(e.AnimationFlag, 1);
  EXPECT_EQ(e.PlacementStep.X, 2.5f);
  EXPECT_EQ(e.RotationCentre.Y, 5);
  EXPECT_EQ(e.Rotation.X, 30);
  EXPECT_EQ(AnimationOn, 1);
  EXPECT_EQ(AnimationFrames, 12);

  // A flag of "1x" does not count: the row stays, the run settings are taken.
  Open(3);
  pt::Type(Form43.Text1, "1x");
  pt::Type(Form43.Text12, "3");
  Click(Form43.Command1);
  EXPECT_EQ(ElementTable(3).AnimationFlag, 0);
  EXPECT_EQ(ElementTable(3).Rotation.X, 0);
  EXPECT_EQ(AnimationFrames, 3);

  // Reopened on the animated row, the boxes show its values.
  Open(2);
  EXPECT_EQ(Form43.Text2.Text(), "2.5");
  EXPECT_EQ(Form43.Text16.Text(), "30");
  EXPECT_EQ(Form43.Text12.Text(), "3");  // never filled
}

TEST_F(Animation, ClearSwitchesOffButKeepsTheCurrentPose) {
  ElementRecord& e = ElementTable(2);
  e.AnimationFlag = 1;
  e.RotationStep = {1, 2, 3};
  e.Rotation = {10, 20, 30};
  e.Placement = {4, 5, 6};
  AnimationOn = 1, AnimationFrames = 9;
  Open(2);
  Click(Form43.Command3);
  EXPECT_EQ(e.AnimationFlag, 0);
  EXPECT_EQ(e.RotationStep.Y, 0);
  EXPECT_EQ(e.Rotation.Y, 20);
  EXPECT_EQ(e.Placement.Z, 6);
  EXPECT_EQ(AnimationOn, 0);
  EXPECT_EQ(AnimationFrames, 0);
  EXPECT_FALSE(Form43.Visible());
}

TEST_F(Animation, TheRootIsRefusedAndTheWindowStaysOpen) {
  for (platform::CommandButton* button : {&Form43.Command1, &Form43.Command3}) {
    Open(1);
    pt::ClearBoxes();
    pt::Type(Form43.Text1, "1");
    AnimationOn = 5;
    Click(*button);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ノード指定不適につき不可！"}));
    EXPECT_TRUE(Form43.Visible());
    EXPECT_EQ(ElementTable(1).AnimationFlag, 0);
    EXPECT_EQ(AnimationOn, 5);
  }
}

}  // namespace
}  // namespace selkirn::testtree
