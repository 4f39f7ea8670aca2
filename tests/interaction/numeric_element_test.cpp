// The selected element changed by typed values: the dialog "数値入力"
// (Form12) and the main window's "数値移動" and "数値複写".
#include "editing/element_offsets.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "model/solids.h"
#include "interaction/palettes.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class NumericElementTest : public TopViewTest {
 protected:
  // The object palette's "数値変更", which shows Form13.
  static platform::CommandButton& Form37Button() {
    Form37.Show();
    return Form37.Command5;
  }
  void SetUp() override {
    TopViewTest::SetUp();
    Form12.Unload();  // filled afresh at its next showing
    UndoNewest = UndoPosition = 0;
  }
  static void Expect(const Point3& p, float x, float y, float z) {
    EXPECT_NEAR(p.X, x, 1e-5);
    EXPECT_NEAR(p.Y, y, 1e-5);
    EXPECT_NEAR(p.Z, z, 1e-5);
  }
  // Shows the dialog for the row, types into its boxes, presses OK.
  static void Transform(int32_t row, std::initializer_list<std::pair<platform::TextBox*, const char*>> typed) {
    SelectedRow = row;
    drv::Click(Form1.Command57);  // "数変"
    for (const auto& [box, text] : typed) drv::Type(*box, text);
    drv::Click(Form12.Command1);
  }
};

TEST_F(NumericElementTest, TheDialogTurnsScalesAndMovesAboutTheRowsOrigin) {
  const int32_t row = AddLine({{0, 1, 0}, {1, 0, 0}}, {0, 0, 0});
  Transform(row, {{&Form12.Text4, "90"}});  // about X: (0, 1, 0) to (0, 0, 1)
  Expect(PointTable(row, 1), 0, 0, 1);
  EXPECT_EQ(UndoNewest, 1);  // one step
  EXPECT_FALSE(Form12.Visible());

  Transform(row, {{&Form12.Text4, "0"}, {&Form12.Text7, "2"}, {&Form12.Text1, "10"}});
  Expect(PointTable(row, 2), 12, 0, 0);  // scaled, then moved
  Transform(row, {{&Form12.Text1, "0"}, {&Form12.Text7, "0"}, {&Form12.Text4, "90"}, {&Form12.Text6, "90"}});
  Expect(PointTable(row, 2), 0, 0, 12);  // Z first, then X; a factor 0 leaves X
}

TEST_F(NumericElementTest, TheDialogIsFilledFromThePositionWhenItLoads) {
  const int32_t row = AddLine({{1, 0, 0}}, {5, 6, 7});
  SelectedRow = row;
  drv::Click(Form1.Command57);
  EXPECT_EQ(Form12.Text1.Text(), "5");
  EXPECT_EQ(Form12.Text3.Text(), "7");
  EXPECT_EQ(Form12.Text5.Text(), "0");
  EXPECT_EQ(Form12.Text9.Text(), "1");
  drv::Click(Form12.Command1);  // the position boxes as filled leave the element where it is
  Expect(PointTable(row, 1), 1, 0, 0);
  Expect(ElementTable(row).Position, 5, 6, 7);
}

TEST_F(NumericElementTest, TheNumericMoveAndCopyUseTheMainWindowsOffsets) {
  const int32_t row = AddLine({{1, 2, 3}, {4, 5, 6}});
  AddLine({{9, 9, 9}});
  RebuildNodeTree();
  drv::Type(Form1.Text17, "10");
  drv::Type(Form1.Text18, "0");
  drv::Type(Form1.Text24, "-1");
  SelectedRow = row;
  EditMode = ModeSelectLine;
  drv::Click(Form1.Command63);  // "数値移動"
  Expect(PointTable(row, 1), 11, 2, 2);
  EXPECT_EQ(EditMode, 0);
  const float rows = RowCount;
  drv::Click(Form1.Command58);  // "数値複写": the copy goes directly behind
  ASSERT_EQ(RowCount, rows + 1);
  Expect(PointTable(row + 1, 1), 21, 2, 1);
  Expect(PointTable(row + 2, 1), 9, 9, 9);  // the row after moved up
  EXPECT_EQ(SelectedRow, row);
  EXPECT_EQ(TreeRowCount, rows + 1);
}

// A clone's master behind the copied row moves one row on; the clone still
// finds it.
TEST_F(NumericElementTest, TheNumericCopyKeepsTheClonesOfTheRowsBehindIt) {
  const int32_t row = AddLine({{1, 2, 3}});
  const int32_t master = AddLine({{5, 5, 5}});
  ElementTable(master).CloneMark = kCloneMaster;
  ElementTable(master).CloneNumber = 1;
  const int32_t clone = AddLine({});
  ElementTable(clone).CloneMark = kCloneInstance;
  ElementTable(clone).CloneNumber = 1;
  RebuildCloneLinkIndex();
  RebuildNodeTree();
  SelectedRow = row;
  drv::Click(Form1.Command58);
  EXPECT_EQ(CloneMasterOf(clone + 1, RowOneLink::Refuse), master + 1);
}

TEST_F(NumericElementTest, AMembersCopyJoinsItsSolidAndBezierMembersAreRefused) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 1;
  const int32_t member = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {1, 0, 0}}, {}, 3);
  const int32_t bezier = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
  ChildCountOf(bezier) = 1;
  const int32_t bezierMember = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {1, 0, 0}}, {}, 3);
  RebuildNodeTree();
  SelectedRow = member;
  drv::Click(Form1.Command58);
  EXPECT_EQ(ChildCountOf(solid), 2);
  EXPECT_EQ(ElementTable(member + 1).ElementType, TypeMember);
  const float rows = RowCount;
  SelectedRow = bezierMember + 1;  // moved up by the copy
  drv::ClearBoxes();
  drv::Click(Form1.Command58);
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"ベジェ立体の場合は対応外", "立体に作成後実行して下さい。"}));
  EXPECT_EQ(RowCount, rows);
  drv::ClearBoxes();
  SelectedRow = 0;  // nothing picked yet
  drv::Click(Form1.Command63);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{kNoElementSelected});
}

// "物体数値変更" (Form13) on the object selected in the tree: the members'
// stored points scaled, then turned; a Bezier solid's net too.
TEST_F(NumericElementTest, TheObjectDialogScalesTurnsAndPlacesTheSolid) {
  Form13.Unload();
  const int32_t head = AddBezierSolid(10);
  const int32_t first = ToIndex(SolidTable(ToIndex(SolidNumberOf(head))).FirstGridRow);
  CurrentNode = float(head);
  drv::Click(Form37Button());
  ASSERT_TRUE(Form13.Visible());
  EXPECT_EQ(Form13.Text4.Text(), "1");
  drv::Type(Form13.Text4, "2");
  drv::Type(Form13.Text5, "0");
  drv::Click(Form13.Command1);
  EXPECT_FLOAT_EQ(PointTable(head + 1, 1).X, 20);  // X doubled
  EXPECT_FLOAT_EQ(PointTable(head + 2, 1).Y, 10);  // a factor 0 leaves Y
  EXPECT_FLOAT_EQ(ControlGrid(first, 1).X, 20);    // the net follows
  EXPECT_FALSE(Form13.Visible());

  // An element takes only the position.
  const int32_t line = AddLine({{1, 0, 0}});
  CurrentNode = float(line);
  drv::Click(Form37Button());
  for (auto [box, text] : {std::pair{&Form13.Text1, "5"}, {&Form13.Text4, "3"}, {&Form13.Text7, "90"}})
    drv::Type(*box, text);
  drv::Click(Form13.Command1);
  EXPECT_FLOAT_EQ(ElementTable(line).Position.X, 5);
  EXPECT_FLOAT_EQ(PointTable(line, 1).X, 1);
}

}  // namespace
}  // namespace selkirn::testtopview
