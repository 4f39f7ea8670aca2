// 親ｸﾛｰﾝ and 子ｸﾛｰﾝ as the user presses them: masters get numbers once and
// can be chosen again, a clone takes its master's kind and box and keeps
// its own place, Form35 places whatever row is selected at OK, and the
// refusals leave the rows and the chosen master alone.
#include <functional>

#include "tree/form35.h"
#include "tree_fixture.h"
#include "views/redraw.h"

namespace selkirn::testtree {
namespace {

class Clones : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    for (const char* name : {"E", "F", "G"}) AddRow(name, 2, TypeElement, 3);
    RebuildNodeTree();
    CurrentClone = 0;
    Form35.Hide();
  }
  static void Press(int32_t row, platform::CommandButton& button) {
    ClickNode(row);
    Click(button);
  }
  static platform::CommandButton& Master() { return TreeViewForm.Command10; }
  static platform::CommandButton& Clone() { return TreeViewForm.Command27; }
};

TEST_F(Clones, MastersAreNumberedOnceAndAChosenMasterIsCopiedIntoTheClone) {
  Press(2, Master());
  Press(3, Master());
  EXPECT_EQ(CloneCount, 2);
  EXPECT_EQ(ElementTable(3).CloneMark, kCloneMaster);
  EXPECT_EQ(ElementTable(3).CloneNumber, 2);
  EXPECT_EQ(CloneLinkTable(2).ToDouble(), 3);
  EXPECT_EQ(CurrentClone, 2);

  // Choosing the first master again gives no new number.
  ElementRecord& master = ElementTable(2);
  master.BezierFlag = 555, master.CurveFlag = 1, master.DisplayState = 2, master.TreeLevel = 3;
  master.ElementType = TypeBezierSolid, master.BoundsMax = {9, 8, 7}, master.BoundsMin = {-1, -2, -3};
  Press(2, Master());
  EXPECT_EQ(CloneCount, 2);
  EXPECT_EQ(ElementTable(2).CloneNumber, 1);
  EXPECT_EQ(CurrentClone, 1);

  // A redraw draws the clones but leaves the chosen master alone.
  ElementTable(4).CloneMark = kCloneInstance, ElementTable(4).CloneNumber = 2;
  RedrawOrthoViews();
  EXPECT_EQ(CurrentClone, 1);

  ElementRecord& g = ElementTable(4);
  g.Position = {5, 6, 7}, g.Colour = {10, 20, 30};
  const Point3 point = PointTable(4, 2);
  const int16_t level = g.TreeLevel;
  Press(4, Clone());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(g.CloneMark, kCloneInstance);
  EXPECT_EQ(g.CloneNumber, 1);
  EXPECT_EQ(g.BezierFlag, 555);
  EXPECT_EQ(g.CurveFlag, 1);
  EXPECT_EQ(g.DisplayState, 2);
  EXPECT_EQ(g.TreeLevel, level);  // its place in the tree stays: a master's level would hang it elsewhere
  EXPECT_EQ(g.ElementType, TypeBezierSolid);
  EXPECT_EQ(g.BoundsMax.Y, 8);
  EXPECT_EQ(g.BoundsMin.Z, -3);
  EXPECT_EQ(g.Position.Z, 7);  // its own place, colour and points stay
  EXPECT_EQ(g.Colour.G, 20);
  EXPECT_EQ(PointTable(4, 2).Y, point.Y);
  EXPECT_EQ(g.Name.str(), "ｸﾛｰﾝ        ");
  EXPECT_EQ(TreeList(4).Text, "ｸﾛｰﾝ");
  EXPECT_EQ(TreeViewForm.TreeView1.Item(4).Text(), "ｸﾛｰﾝ");
  EXPECT_TRUE(Form35.Visible());
  EXPECT_EQ(CurrentClone, 1);  // the next clone gets the same master
}

TEST_F(Clones, PlacementGoesToTheRowSelectedAtOkAndKeepsItsTexts) {
  Press(2, Master());
  Press(4, Clone());
  pt::Type(Form35.Text1, "12.5");
  pt::Type(Form35.Text2, "abc");
  pt::Type(Form35.Text3, " -3x");
  ClickNode(3);  // the user has moved on before pressing OK
  Click(Form35.Command1);
  EXPECT_FALSE(Form35.Visible());
  EXPECT_EQ(ElementTable(3).Position.X, 12.5f);
  EXPECT_EQ(ElementTable(3).Position.Y, 0);
  EXPECT_EQ(ElementTable(3).Position.Z, -3);
  EXPECT_EQ(ElementTable(4).Position.X, 0);

  Press(4, Clone());
  EXPECT_EQ(Form35.Text1.Text(), "12.5");
  Click(Form35.Command2);  // キャンセル stores nothing
  EXPECT_FALSE(Form35.Visible());
  EXPECT_EQ(ElementTable(4).Position.X, 0);
}

TEST_F(Clones, RefusalsLeaveRowsAndTheChosenMasterAsTheyWere) {
  const struct {
    const char* what;
    std::function<void()> before;
    int32_t row;
    bool master;  // 親ｸﾛｰﾝ, else 子ｸﾛｰﾝ
    const char* message;
  } cases[] = {
      {"root as master", [] {}, 1, true, "ノード指定不適につき終了！"},
      {"root as clone", [] { Press(2, Master()); }, 1, false, "ノード指定不適につき終了！"},
      {"no master chosen", [] {}, 3, false, "親クローンが指定されていないので中止"},
      {"master of itself", [] { Press(2, Master()); }, 2, false, "親クローン自身はクローンにできないので中止"},
      {"master moved away", [] { Press(2, Master()); ElementTable(2).CloneMark = 0; }, 3, false,
       "親クローンが指定されていないので中止"},
      {"numbers used up", [] { CloneCount = 100; }, 3, true, "クローン番号が上限（100）を超えるので中止"},
      {"count past every table", [] { CloneCount = 1e12; }, 3, true, "クローン番号が上限（100）を超えるので中止"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.before();
    const double clone = CurrentClone, count = CloneCount;
    ClickNode(c.row);
    pt::ClearBoxes();  // a click on the root has its own message
    Click(c.master ? Master() : Clone());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(CurrentClone, clone);
    EXPECT_EQ(CloneCount, count);
    EXPECT_NE(ElementTable(c.row).CloneMark, kCloneInstance);
    EXPECT_EQ(platform::RTrim(TreeList(3).Text), "F");
    EXPECT_FALSE(Form35.Visible());
  }
}

}  // namespace
}  // namespace selkirn::testtree
