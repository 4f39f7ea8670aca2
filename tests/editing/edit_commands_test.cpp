// The edit menu, the node and placement buttons and the point memory as the
// user gives them, and the numeric windows refusing what is not a number.
#include "editing/element_offsets.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/point_memory.h"
#include "editing/typed_numbers.h"
#include "editing_fixture.h"
#include "picture_pixels.h"
#include "views/redraw.h"

namespace selkirn::testediting {
namespace {

class EditCommandTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    for (platform::Form* f : {static_cast<platform::Form*>(&Form12), static_cast<platform::Form*>(&Form13),
                              static_cast<platform::Form*>(&Form28), static_cast<platform::Form*>(&Form29),
                              static_cast<platform::Form*>(&Form30), static_cast<platform::Form*>(&Form31)})
      f->Unload();
  }
  static void Menu(int16_t item) { drv::Click(Form1.mnuEditItem(item)); }
  static std::string Status() { return Form1.Text13.Text(); }
  static std::vector<std::vector<uint32_t>> OrthoPixels() {
    return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels()};
  }
};

TEST_F(EditCommandTest, ScaleItemsThreeAndFourArmTheSameMode) {
  CurrentNode = float(AddGridSolid());
  for (int16_t item : {3, 4}) {
    EditMode = ModeIdle;
    EditModeStep = 0;
    Menu(item);
    EXPECT_EQ(EditMode, ModeScaleObject);
    EXPECT_EQ(EditModeStep, 1);
    EXPECT_EQ(Status(), "現在選択されている物体の拡大縮小をする");
    EXPECT_DOUBLE_EQ(SelectedRow, CurrentNode);
  }
}

// The box is drawn with the XOR pen; an edit armed over another edit's box,
// its own included, starts on views drawn afresh, so its box shows.
TEST_F(EditCommandTest, AnEditArmedOverAnotherShowsItsOwnBox) {
  CurrentNode = float(AddLine({{0, 0, 0}, {40, 20, 30}}));
  SelectedRow = CurrentNode;
  RebuildNodeTree();
  RedrawFourViews();  // the views show the model, as the user sees it
  const auto blank = OrthoPixels();
  drv::Click(Form1.Command103);  // "N移動"
  const auto nodeBox = OrthoPixels();
  EXPECT_NE(nodeBox, blank);
  drv::Click(Form1.Command103);
  EXPECT_EQ(OrthoPixels(), nodeBox);
  EXPECT_EQ(EditMode, ModeMoveNode);
  EXPECT_EQ(EditModeStep, 1);
  EXPECT_EQ(Status(), "現在選択されているノード（子含む）を移動させる");

  drv::Click(Form1.Command54);  // "複写" of the element, over the node's box
  const auto elementBox = OrthoPixels();
  drv::Click(Form1.Command52);  // "移動": the same box, drawn once
  EXPECT_EQ(EditMode, ModeMoveElement);
  EXPECT_EQ(OrthoPixels(), elementBox);
  EXPECT_NE(elementBox, blank);
}

TEST_F(EditCommandTest, AnObjectItemOnAnElementRefusesAndDisarms) {
  CurrentNode = float(AddLine({{0, 0, 0}, {1, 0, 0}}));
  const auto blank = OrthoPixels();
  Menu(1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"選定されたのが物体以外なのでキャンセル"});
  EXPECT_EQ(EditMode, ModeIdle);
  EXPECT_EQ(OrthoPixels(), blank);
}

// A node or object edit takes the tree's node as the selected row: the
// boxes 現在選行 and 現在選点 name what the next edit takes, not the line
// picked before.
TEST_F(EditCommandTest, ANodeOrObjectEditShowsTheRowItTakes) {
  AddLine({{0, 0, 0}, {1, 0, 0}});
  const int32_t picked = AddLine({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}});
  const int32_t solid = AddGridSolid();
  platform::Control* commands[] = {&Form1.Command103, &Form1.Command104, &Form1.Command46, &Form1.Command100,
                                   &Form1.mnuEditItem(1), &Form1.mnuEditItem(8)};
  for (platform::Control* command : commands) {
    SCOPED_TRACE(command->Name());
    SelectedRow = picked;  // as a pick left them
    SelectedPoint = 2;
    ShowSelection();
    CurrentNode = float(solid);
    drv::Click(*command);
    EXPECT_DOUBLE_EQ(SelectedRow, solid);
    EXPECT_EQ(Form1.Text9.Text(), std::to_string(solid));
    EXPECT_EQ(Form1.Text10.Text(), "2");
    Form28.Unload();
  }
}

TEST_F(EditCommandTest, TheMirrorItemKeepsTheArmedModeAndRebuildsTheTree) {
  const int32_t line = AddLine({{0, 0, 0}, {50, 0, 0}});
  const int32_t shape = AddLine({{1, 0, 5}});
  RebuildNodeTree();
  EditMode = ModeMoveNode;
  SelectedRow = line;
  LinePickView = 1;
  CurrentNode = float(shape);
  Menu(7);
  EXPECT_EQ(EditMode, ModeMoveNode);
  EXPECT_EQ(Status(), "現在選択されている物体のミラー複写を行なう");
  ASSERT_EQ(RowCount, shape + 1);
  EXPECT_FLOAT_EQ(PointTable(shape + 1, 1).Z, -5);
  EXPECT_EQ(TreeRowCount, RowCount);
}

TEST_F(EditCommandTest, ThePartialCopyWindowShowsTheRememberedRowOnceThereIsOne) {
  const int32_t line = AddLine({{0, 0, 0}, {1, 0, 0}});
  SelectedRow = line;
  drv::Click(Form1.Command65);  // "部分複写"
  EXPECT_TRUE(Form20.Visible());
  EXPECT_EQ(Form20.Text(3).Text(), "");
  EXPECT_EQ(Form20.Text(4).Text(), std::to_string(line));
  drv::Click(Form1.Command62);  // "全点記憶"
  drv::Click(Form1.Command65);
  EXPECT_EQ(Form20.Text(3).Text(), std::to_string(line));
}

// A placed shape turns about the middle of its box as the views show it.
TEST_F(EditCommandTest, ANumericNodeTurnIsAboutTheBoxWhereItIsDrawn) {
  const int32_t square = AddLine({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {100, 0, 100});
  RebuildNodeTree();
  CurrentNode = float(square);
  Menu(10);
  EXPECT_FLOAT_EQ(NodeCentreX, 100);
  EXPECT_FLOAT_EQ(NodeCentreZ, 100);
  drv::Type(Form30.Text2, "90");
  drv::Click(Form30.Command1);
  Expect(PointTable(square, 1), -5, 0, 5, 1e-4f);  // turned about its own middle
  Expect(ElementTable(square).Position, 100, 0, 100);
}

// Every box is read first: one that holds no number refuses the command
// before anything changes, and the window stays for the correction.
TEST_F(EditCommandTest, ATextThatIsNoNumberRefusesTheWholeCommand) {
  const int32_t line = AddLine({{1, 2, 3}, {4, 5, 6}});
  RebuildNodeTree();
  const struct {
    const char* what;
    std::function<void()> open;
    platform::TextBox* box;
    const char* text;
    platform::CommandButton* ok;
    platform::Form* window;
  } cases[] = {
      {"Form28", [] { Menu(8); }, &Form28.Text2, "abc", &Form28.Command1, &Form28},
      {"Form29", [] { Menu(9); }, &Form29.Text4, "", &Form29.Command1, &Form29},
      {"Form31", [] { Menu(11); }, &Form31.Text1, "2x", &Form31.Command1, &Form31},
      {"Form12", [] { drv::Click(Form1.Command57); }, &Form12.Text5, "x", &Form12.Command1, &Form12},
      {"Form13", [] { Form13.Show(); }, &Form13.Text4, "1a", &Form13.Command1, &Form13},
      {"数値移動", [] {}, &Form1.Text18, "", &Form1.Command63, nullptr},
      {"数値複写", [] {}, &Form1.Text24, "-", &Form1.Command58, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentNode = SelectedRow = float(line);
    c.open();
    drv::Type(*c.box, c.text);
    drv::ClearBoxes();
    const float rows = RowCount;
    const int16_t steps = UndoNewest;
    drv::Click(*c.ok);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNotANumber});
    Expect(PointTable(line, 1), 1, 2, 3);
    Expect(ElementTable(line).Position, 0, 0, 0);
    EXPECT_EQ(RowCount, rows);
    EXPECT_EQ(UndoNewest, steps);  // no step: nothing changed
    if (c.window) { EXPECT_TRUE(c.window->Visible()); }
    drv::Type(*c.box, "0");
  }
}

TEST_F(EditCommandTest, TheOriginAndPlacementResets) {
  const int32_t line = AddLine({{1, 0, 0}}, {5, 6, 7});
  const int32_t head = AddBezierSolid();
  ElementTable(head).Position = {1, 2, 3};
  ElementTable(head + 1).Position = {4, 4, 4};
  SelectedRow = line;
  drv::Click(Form1.Command56);  // "原点"
  Expect(ElementTable(line).Position, 0, 0, 0);
  EXPECT_EQ(Status(), "選択された要素（連続線、ポリゴン）の配置を原点にする");
  CurrentNode = float(line);
  drv::Click(Form1.Command72);  // "配置復帰" refuses an element
  EXPECT_EQ(Messages(), std::vector<std::string>{"対象は物体です、要素の場合は別コマンド"});
  CurrentNode = float(head);
  drv::Click(Form1.Command72);
  Expect(ElementTable(head).Position, 0, 0, 0);
  Expect(ElementTable(head + 1).Position, 4, 4, 4);  // members keep theirs
}

TEST_F(EditCommandTest, TheCloneReplacementNeedsAClone) {
  const int32_t line = AddLine({{1, 0, 0}});
  CurrentNode = float(line);
  ElementTable(line).CloneNumber = 0;
  drv::Click(Form1.Command76);  // "ｸﾛｰﾝ再配"
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(EditMode, ModeIdle);
}

// The memory holds a whole row, and a Bezier member's knot row only from
// its own solid's net.
TEST_F(EditCommandTest, TheMemoryHoldsEightyPointsAndOnlyItsOwnKnotRow) {
  const int32_t line = AddLine({});
  PointCountOf(line) = 80;
  for (int k = 1; k <= 80; ++k) PointTable(line, k) = {float(k), 0, 0};
  const int32_t head = AddBezierSolid();
  ControlCopyBuffer(2) = {-1, -1, -1};
  SelectedRow = line;
  CurrentRow = float(head);  // left over from a pick in the solid
  drv::Click(Form1.Command62);
  EXPECT_FLOAT_EQ(PointCopyBuffer(80).X, 80);
  EXPECT_FLOAT_EQ(PointCopyBuffer(0).Z, 80);
  EXPECT_FLOAT_EQ(ControlCopyBuffer(2).X, -1);  // the line is no member of that solid
  SelectedRow = head + 2;
  drv::Click(Form1.Command62);
  const int32_t g = ToIndex(SolidOf(head).FirstGridRow) + 3;
  EXPECT_FLOAT_EQ(ControlCopyBuffer(2).X, ControlGrid(g, 2).X);
  EXPECT_EQ(CurrentControlRow, 4);
  EXPECT_EQ(CopySourceRow, head + 2);
}

}  // namespace
}  // namespace selkirn::testediting

namespace selkirn::testediting {
namespace {

// "部分複写" then "実行": a range of the remembered line onto the same
// points of the picked one, the two joined over the range.
TEST_F(EditCommandTest, ThePartialCopyCopiesARangeAndJoinsTheRows) {
  const int32_t from = AddLine({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  const int32_t to = AddLine({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  SelectedRow = from;
  drv::Click(Form1.Command62);  // "全点記憶"
  SelectedRow = to;
  drv::Click(Form1.Command65);  // "部分複写"
  EXPECT_EQ(Form20.Text(1).Text(), "1");
  drv::Type(Form20.Text(1), "2");
  drv::Type(Form20.Text(2), "3");
  drv::Click(Form20.Command(1));  // "実行"
  Expect(PointTable(to, 1), 0, 0, 0);
  Expect(PointTable(to, 2), 2, 2, 2);
  Expect(PointTable(to, 3), 3, 3, 3);
  Expect(PointTable(to, 4), 0, 0, 0);
  EXPECT_EQ(ElementTable(to).JoinGroup, 1);
  EXPECT_EQ(ElementTable(from).JoinGroup, 1);
  EXPECT_EQ(ElementTable(to).JoinLastPoint, 3);
  EXPECT_FALSE(Form20.Visible());
  drv::Click(Form1.Command65);
  EXPECT_EQ(Form20.Text(1).Text(), "2");  // only hidden, it keeps the range
  drv::Click(Form20.Command(2));
  EXPECT_FALSE(Form20.Visible());
}

}  // namespace
}  // namespace selkirn::testediting
