// The row record editor as the user drives it: 内容修正 fills page 1,
// 後画面 page 2, each OK writes its own page into the selected row, and
// values the model cannot hold are refused with nothing written.
#include "tree/record_editor.h"
#include "tree/tree_messages.h"
#include "tree_fixture.h"

namespace selkirn::testtree {
namespace {

class RecordEditor : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("E", 2, TypeElement, 13);
    ElementRecord& e = ElementTable(E);
    e.Position = {1.23456789f, -0.5f, 1e20f};
    e.CloneMark = kCloneMaster;
    e.Dummy2 = 2.5f;
    PointTable(E, 5) = {51, 52, 53};
    RebuildNodeTree();
    ClickNode(E);
    Click(TreeViewForm.Command11);
  }
  static constexpr int32_t E = 2;
};

TEST_F(RecordEditor, PagesShowTheRowAndOkWithoutChangesKeepsIt) {
  ASSERT_TRUE(Form41.Visible());
  EXPECT_EQ(Form41.Caption(), "");
  EXPECT_EQ(Form41.Box(1).Text(), "E           ");  // trailing blanks shown
  EXPECT_EQ(Form41.Box(5).Text(), "2");
  EXPECT_EQ(Form41.Box(8).Text(), "  ");
  EXPECT_EQ(Form41.Box(10).Text(), "1.234568");
  EXPECT_EQ(Form41.Box(11).Text(), "-.5");
  EXPECT_EQ(Form41.Box(28).Text(), "99");
  Click(Form41.Command3);
  EXPECT_FALSE(Form41.Visible());
  EXPECT_EQ(ElementTable(E).Position.X, 1.234568f);  // seven digits kept
  EXPECT_EQ(ElementTable(E).Position.Z, 1e20f);
  EXPECT_EQ(platform::RTrim(ElementTable(E).Name.str()), "E");
  EXPECT_EQ(ElementTable(E).TreeLevel, 2);

  Click(TreeViewForm.Command11);
  Click(Form41.Command1);  // 後画面
  ASSERT_TRUE(Form42.Visible());
  EXPECT_FALSE(Form41.Visible());
  EXPECT_EQ(Form42.Caption(), "Form42");
  EXPECT_EQ(Form42.Box(3).Text(), "2.5");
  EXPECT_EQ(Form42.Box(6).Text(), "13");  // point count
  // Slot 5 fills its boxes Z, X, Y.
  EXPECT_EQ(Form42.Box(19).Text(), "53");
  EXPECT_EQ(Form42.Box(20).Text(), "51");
  EXPECT_EQ(Form42.Box(21).Text(), "52");
  pt::Type(Form42.Box(19), "7");
  Click(Form42.Command3);
  EXPECT_EQ(PointTable(E, 5).Z, 7);
  EXPECT_EQ(PointTable(E, 5).X, 51);
  EXPECT_EQ(PointTable(E, 5).Y, 52);
}

TEST_F(RecordEditor, EditsOnPageOneSurviveTheTripToPageTwoAndCancelWritesNothing) {
  pt::Type(Form41.Box(1), "abcdefghijklmnop");
  pt::Type(Form41.Box(2), "2.5");  // halves to even
  pt::Type(Form41.Box(19), " 1 2abc");
  Click(Form41.Command1);
  Click(Form42.Command1);  // 前画面
  EXPECT_EQ(Form41.Box(1).Text(), "abcdefghijklmnop");
  Click(Form41.Command3);
  EXPECT_EQ(ElementTable(E).Name.str(), "abcdefghijkl");
  EXPECT_EQ(ElementTable(E).BezierFlag, 2);
  EXPECT_EQ(ElementTable(E).Colour.R, 12);

  Click(TreeViewForm.Command11);
  pt::Type(Form41.Box(4), "1");
  Click(Form41.Command2);
  EXPECT_FALSE(Form41.Visible());
  EXPECT_EQ(ElementTable(E).DisplayState, 0);
}

TEST_F(RecordEditor, OkRefusesValuesTheModelCannotHold) {
  struct Case {
    RecordPageWindow* page;
    int box;
    const char* text;
    const char* message;
  } const cases[] = {
      {&Form41, 2, "40000", msg::kRecordIntegerRange}, {&Form41, 7, "-32769", msg::kRecordIntegerRange},
      {&Form41, 5, "0", msg::kRecordLevel},            {&Form41, 5, "101", msg::kRecordLevel},
      {&Form41, 10, "1e39", msg::kRecordNumberRange},  {&Form42, 6, "81", msg::kRecordPointCount},
      {&Form42, 6, "-1", msg::kRecordPointCount},      {&Form42, 5, "3301", msg::kRecordSolidNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Click(TreeViewForm.Command11);
    if (c.page == &Form42) Click(Form41.Command1);
    pt::Type(c.page->Box(1), "changed");
    pt::Type(c.page->Box(c.box), c.text);
    pt::ClearBoxes();
    Click(c.page->Command3);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    EXPECT_TRUE(c.page->Visible());  // stays open for a correction
    EXPECT_EQ(platform::RTrim(ElementTable(E).Name.str()), "E");
    EXPECT_EQ(ElementTable(E).AnimationFlag, 0);
    EXPECT_EQ(ElementTable(E).TreeLevel, 2);
    EXPECT_EQ(PointCountOf(E), 13);
    c.page->Hide();
  }
  pt::Type(Form41.Box(2), "32767");
  Click(Form41.Command3);
  EXPECT_EQ(ElementTable(E).BezierFlag, 32767);
}

TEST_F(RecordEditor, OkWritesIntoTheRowSelectedWhenItIsPressed) {
  AddRow("F", 2);
  RebuildNodeTree();
  ClickNode(3);
  Click(Form41.Command3);
  EXPECT_EQ(platform::RTrim(ElementTable(3).Name.str()), "E");
  EXPECT_EQ(ElementTable(3).CloneMark, kCloneMaster);
}

}  // namespace
}  // namespace selkirn::testtree
