// The row record editor as the user drives it: 内容修正 fills page 1,
// 後画面 page 2, each OK writes its own page into the selected row, and
// values the model cannot hold are refused with nothing written.
#include "tree/record_editor.h"

#include "editing/undo_history.h"
#include "files/file_messages.h"
#include "files/model_reader.h"
#include "model/state.h"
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

// A level the tree cannot hang the row at, as the model would stand, is
// refused as a file holding it is, so that every model the editor leaves
// saves to a file that opens again. Rows A 2, B 3, C 4, D 3 under the root.
class RecordEditorLevels : public TreeWindowTest {};

TEST_F(RecordEditorLevels, OkTakesOnlyLevelsTheTreeCanHang) {
  const struct {
    int32_t row;
    const char* level;
    const char* refusal;  // none: taken
  } cases[] = {
      {3, "3", nullptr},                      // as it stands
      {5, "5", nullptr},                      // one deeper than C
      {4, "2", nullptr},                      // C up to A's level: D still one deeper
      {1, "1", nullptr},                      // the root as it stands
      {5, "6", msg::kReasonTreeLevel},        // two deeper than C
      {2, "3", msg::kReasonTreeLevel},        // two deeper than the root
      {3, "1", msg::kReasonTreeLevel},        // the root's level
      {3, "2", msg::kReasonTreeLevel},        // C at 4 would then skip one
      {1, "2", msg::kReasonTreeLevel},        // the root keeps its level
      {5, "0", msg::kRecordLevel},            // outside 1..100, told as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " to " + c.level);
    testing_support::StartProgramForTest("tree");
    Model({{"A", 2}, {"B", 3}, {"C", 4}, {"D", 3}});
    ClickNode(c.row);
    Click(TreeViewForm.Command11);
    pt::ClearBoxes();
    const std::string saved = testing_support::SavedModelBytes("C:\\before.mdl");
    ClearUndoHistory();
    pt::Type(Form41.Box(5), c.level);
    Click(Form41.Command3);
    if (c.refusal) {
      EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
      EXPECT_TRUE(Form41.Visible());  // stays open for a correction
      EXPECT_EQ(UndoNewest, 0);
      EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == saved);
      Form41.Hide();
      continue;
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Form41.Visible());
    EXPECT_EQ(ElementTable(c.row).TreeLevel, std::stoi(c.level));
    const std::vector<int16_t> levels = Levels();
    testing_support::SavedModelBytes("C:\\edited.mdl");
    pt::ClearBoxes();
    ASSERT_TRUE(LoadModelFile("C:\\edited.mdl", LoadInto::NewDocument));  // 開く
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Levels(), levels);
  }
}

// The root's page, as the program starts and right after 開く (no node
// clicked: the editor takes the root): 列位置 shows 1, the level the tree
// holds and the files write, and its OK is taken, leaving the model as it was.
TEST_F(RecordEditorLevels, TheRootsPageShowsLevelOneAndTakesItsOk) {
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "after 開く" : "as the program starts");
    testing_support::StartProgramForTest("tree");
    Model({{"A", 2}, {"B", 3}});
    if (opened) {
      testing_support::SavedModelBytes("C:\\model.mdl");
      ASSERT_TRUE(LoadModelFile("C:\\model.mdl", LoadInto::NewDocument));
    }
    const std::string saved = testing_support::SavedModelBytes("C:\\before.mdl");
    ASSERT_EQ(CurrentNode, 1);
    pt::ClearBoxes();
    Click(TreeViewForm.Command11);  // 内容修正
    ASSERT_TRUE(Form41.Visible());
    EXPECT_EQ(Form41.Box(5).Text(), "1");
    Click(Form41.Command3);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_FALSE(Form41.Visible());
    EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == saved);
  }
}

}  // namespace
}  // namespace selkirn::testtree
