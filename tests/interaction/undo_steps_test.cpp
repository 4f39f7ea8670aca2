// Stepping through the undo history with the main window's "Undo" (forward
// again through the steps stepped back) and "Redo" (back one step).
#include <functional>

#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "interaction/palettes.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class UndoStepTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    UndoNewest = UndoPosition = 0;
    Form12.Unload();  // filled afresh at its next showing
    row = AddLine({{0, 0, 0}, {10, 0, 0}});
  }
  void Undo() { drv::Click(Form1.Command41); }
  void Redo() { drv::Click(Form1.Command42); }
  // "移動" of the selected row in the top view: base point, preview,
  // execution, by (dx, 0, 8).
  void MouseMove(float dx) {
    drv::Click(Form1.Command52);
    Click(2, Cx, Cy);
    Click(1, Cx + dx, Cy + 8);
    Click(2, Cx, Cy);
  }
  // The main window's "数値移動" by the typed offsets.
  static void NumericMove(const char* dx, const char* dy, const char* dz) {
    drv::Type(Form1.Text17, dx);
    drv::Type(Form1.Text18, dy);
    drv::Type(Form1.Text24, dz);
    drv::Click(Form1.Command63);
  }
  // "横線記憶" of the other row, then the square selected again.
  static void RememberLineOf(int32_t other, int32_t square) {
    SelectedRow = other;
    drv::Click(Form37.Command14);  // "横線記憶"
    SelectedRow = square;
  }
  // "１点全座記憶" of the other row's point, then the square selected again.
  static void RememberPointOf(int32_t other, int32_t point, int32_t square) {
    SelectedRow = other, SelectedPoint = point;
    drv::Click(Form37.Command11);  // "１点全座記憶"
    SelectedRow = square;
  }
  // A row as a step restores it: its header (kind, count) and its points.
  static std::vector<float> Shape(int32_t r) {
    std::vector<float> v;
    for (int32_t k = 0; k <= PointSlotsOf(r); ++k)
      for (float c : {PointTable(r, k).X, PointTable(r, k).Y, PointTable(r, k).Z}) v.push_back(c);
    return v;
  }
  int32_t row = 0;
};

// Past either end the steps say so, restore nothing and keep the history.
TEST_F(UndoStepTest, AtTheEndsTheStepsSaySoAndKeepTheHistory) {
  Undo();
  Redo();
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"これ以上進めません！", "これ以上戻れません"}));
  EXPECT_EQ(UndoPosition, 0);
  EXPECT_EQ(UndoNewest, 0);
  drv::ClearBoxes();
  SelectedRow = row;
  NumericMove("89", "0", "0");
  Undo();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上進めません！"});
  EXPECT_EQ(PointTable(row, 2).X, 99);
  drv::ClearBoxes();
  Redo();  // the edit undone
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(PointTable(row, 2).X, 10);
  Redo();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(PointTable(row, 2).X, 10);
  EXPECT_EQ(UndoPosition, 0);
  EXPECT_EQ(UndoNewest, 1);
  drv::ClearBoxes();
  Undo();  // and redone
  EXPECT_EQ(PointTable(row, 2).X, 99);
  EXPECT_TRUE(drv::Messages().empty());
}

// Two moves of one element in the top view ("移動", base point, preview,
// execution): back, back, forward, forward.
TEST_F(UndoStepTest, TwoMovesStepBackAndForwardOneMoveAtATime) {
  SelectedRow = row;
  for (float dx : {12.0f, 5.0f}) {
    drv::Click(Form1.Command52);  // 移動
    Click(2, Cx, Cy);
    Click(1, Cx + dx, Cy + 8);
    Click(2, Cx, Cy);
  }
  ASSERT_EQ(PointTable(row, 1).X, 17);
  const float afterFirst = 12, beforeFirst = 0, afterSecond = 17;
  Redo();
  EXPECT_EQ(PointTable(row, 1).X, afterFirst);
  Redo();
  EXPECT_EQ(PointTable(row, 1).X, beforeFirst);
  EXPECT_EQ(PointTable(row, 1).Z, 0);
  Undo();
  EXPECT_EQ(PointTable(row, 1).X, afterFirst);
  Undo();
  EXPECT_EQ(PointTable(row, 1).X, afterSecond);
  EXPECT_EQ(PointTable(row, 1).Z, 16);
  EXPECT_TRUE(drv::Messages().empty());
}

// Each drag of "修正" is a step of its own: a step back undoes the last
// drag, and a step forward brings it back.
TEST_F(UndoStepTest, APointDragInTheFixIsUndoneAndRedone) {
  const int32_t square = AddPolygon({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}});
  SelectedRow = square;
  SelectedPoint = 1;
  RedrawTopView();
  drv::Click(Form1.Command92);  // 修正
  DragTo(Cx + 20, Cy, Cx + 30, Cy - 5);       // point 2 to (30, 0, -5)
  DragTo(Cx + 20, Cy + 20, Cx + 25, Cy + 30);  // point 3 to (25, 0, 30)
  ASSERT_EQ(PointTable(square, 2).X, 30);
  ASSERT_EQ(PointTable(square, 3).Z, 30);
  Redo();
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(PointTable(square, 2).X, 30);  // the first drag stays
  EXPECT_EQ(PointTable(square, 3).X, 20);
  EXPECT_EQ(PointTable(square, 3).Z, 20);
  Undo();
  EXPECT_EQ(PointTable(square, 3).X, 25);
  EXPECT_EQ(PointTable(square, 3).Z, 30);
  EXPECT_EQ(PointTable(square, 2).Z, -5);
  EXPECT_TRUE(drv::Messages().empty());
}

// "数変" records its element before and after the change: two edits are
// still two steps back, each showing its edit undone, and two forward.
TEST_F(UndoStepTest, TwoNumericElementEditsStepBackAndForwardOneAtATime) {
  SelectedRow = row;
  for (const char* x : {"5", "8"}) {
    drv::Click(Form1.Command57);  // "数変"
    drv::Type(Form12.Text1, x);   // the element's X position: the points move by what is typed
    drv::Click(Form12.Command1);
  }
  ASSERT_EQ(PointTable(row, 2).X, 23);
  const struct {
    bool back;
    float x;
    const char* message;
  } steps[] = {{true, 15, nullptr}, {true, 10, nullptr},  {true, 10, "これ以上戻れません"},
               {false, 15, nullptr}, {false, 23, nullptr}, {false, 23, "これ以上進めません！"},
               {true, 15, nullptr}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.x);
    drv::ClearBoxes();
    s.back ? Redo() : Undo();
    EXPECT_EQ(PointTable(row, 2).X, s.x);
    EXPECT_EQ(drv::Messages(), s.message ? std::vector<std::string>{s.message} : std::vector<std::string>{});
  }
}

// The amounts typed in 数変 and 物体数値変更 are the user's: a step back or
// forward over their OK keeps them for the next showing, while the
// position boxes show where the row now stands.
TEST_F(UndoStepTest, AStepKeepsTheAmountsTypedInTheNumericWindows) {
  const struct {
    const char* name;
    platform::Form* form;
    std::function<void()> show;
    platform::TextBox* amount;  // a typed angle or factor
    platform::TextBox* positionX;
    platform::CommandButton* ok;
  } cases[] = {
      {"数変", &Form12, [] { drv::Click(Form1.Command57); }, &Form12.Text6, &Form12.Text1, &Form12.Command1},
      {"物体数値変更", &Form13,
       [] {
         Form37.Show();
         drv::Click(Form37.Command5);
       },
       &Form13.Text7, &Form13.Text1, &Form13.Command1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.form->Unload();
    SelectedRow = CurrentNode = float(row);
    c.show();
    ASSERT_TRUE(c.form->Visible());
    drv::Type(*c.amount, "90");
    drv::Type(*c.positionX, "4");
    drv::Click(*c.ok);
    ASSERT_FALSE(c.form->Visible());
    const Point3 moved = ElementTable(row).Position;
    auto state = [&] {
      std::vector<float> v = Shape(row);
      v.push_back(ElementTable(row).Position.X);
      return v;
    };
    const std::vector<float> edited = state();
    Redo();
    EXPECT_NE(state(), edited);
    c.show();
    EXPECT_EQ(c.amount->Text(), "90");
    EXPECT_EQ(c.positionX->Text(), platform::SingleToText(ElementTable(row).Position.X));
    c.form->Hide();
    Undo();
    EXPECT_EQ(state(), edited);
    c.show();
    EXPECT_EQ(c.amount->Text(), "90");
    EXPECT_EQ(c.positionX->Text(), platform::SingleToText(moved.X));
    c.form->Hide();
    Redo();
  }
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// A mouse move, then "数値移動": back to after the mouse move, back to
// before it, then forward through both again.
TEST_F(UndoStepTest, AMouseMoveThenANumericMoveAreTwoSteps) {
  SelectedRow = row;
  MouseMove(12);
  NumericMove("5", "0", "-3");
  ASSERT_EQ(PointTable(row, 1).X, 17);
  ASSERT_EQ(PointTable(row, 1).Z, 5);
  const struct {
    bool back;
    float x, z;
  } steps[] = {{true, 12, 8}, {true, 0, 0}, {false, 12, 8}, {false, 17, 5}};
  for (const auto& s : steps) {
    s.back ? Redo() : Undo();
    EXPECT_EQ(PointTable(row, 1).X, s.x);
    EXPECT_EQ(PointTable(row, 1).Z, s.z);
  }
  EXPECT_TRUE(drv::Messages().empty());
}

// "数値移動" of one line, then "指定ノード移動" of the node that holds it and
// a second line: one step back leaves both lines as the numeric move left
// them, the second back before it, and forward brings both moves again.
TEST_F(UndoStepTest, ANodeMoveAfterANumericMoveIsUndoneWhole) {
  const int32_t node = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
  ChildCountOf(node) = 2;
  const int32_t first = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}}, {}, 3);
  const int32_t second = AddRow(TypeElement, KindOpenLine, {{0, 0, 5}, {10, 0, 5}}, {}, 3);
  RebuildNodeTree();
  SelectedRow = first;
  NumericMove("40", "0", "0");
  CurrentNode = float(node);
  drv::Click(Form1.mnuEditItem(8));  // 指定ノード移動
  drv::Type(Form28.Text1, "0");
  drv::Type(Form28.Text2, "0");
  drv::Type(Form28.Text3, "7");
  drv::Click(Form28.Command1);
  ASSERT_EQ(PointTable(first, 1).X, 40);
  ASSERT_EQ(PointTable(second, 1).Z, 12);
  const struct {
    bool back;
    float firstX, firstZ, secondZ, boxMaxX;
  } steps[] = {{true, 40, 0, 5, 50},  // the node move undone whole
               {true, 0, 0, 5, 0},    // the fixture's rows were never measured
               {false, 40, 0, 5, 50},
               {false, 40, 7, 12, 50}};
  for (const auto& s : steps) {
    s.back ? Redo() : Undo();
    EXPECT_EQ(PointTable(first, 1).X, s.firstX);
    EXPECT_EQ(PointTable(first, 1).Z, s.firstZ);
    EXPECT_EQ(PointTable(second, 1).Z, s.secondZ);
    EXPECT_EQ(ElementTable(first).BoundsMax.X, s.boxMaxX);  // the box comes back with the points
  }
  EXPECT_TRUE(drv::Messages().empty());
}

// Every command that changes the selected row by a typed value, a memory
// or an edge, after a mouse move: one step back shows the state after the
// mouse move, the next the state before it, and forward comes back.
TEST_F(UndoStepTest, EveryTypedChangeOfARowIsOneStepOfItsOwn) {
  Form37.Show();
  const struct {
    const char* name;
    std::function<void(int32_t square, int32_t other)> change;
  } cases[] = {
      {"数値移動", [](int32_t, int32_t) { NumericMove("0", "4", "0"); }},
      {"２分割",
       [](int32_t, int32_t) {
         SelectedPoint = 1;
         drv::Click(Form1.Command67);
       }},
      {"２結合",
       [](int32_t, int32_t) {
         SelectedPoint = 1;
         drv::Click(Form1.Command68);
       }},
      {"数値調整",
       [](int32_t, int32_t) {
         drv::Click(Form37.Command17);
         drv::Type(Form21.Text(2), "3");
         drv::Click(Form21.Command(1));  // "実行１"
       }},
      {"１点全座数値",
       [](int32_t, int32_t) {
         SelectedPoint = 2;
         drv::Click(Form37.Command19);
         drv::Type(Form22.Text(3), "40");
         drv::Click(Form22.Command(1));
       }},
      {"１点単座数値",
       [](int32_t, int32_t) {
         SelectedPoint = 3;
         drv::Click(Form37.Command20);
         drv::Click(Form25.Option(2));
         drv::Type(Form25.Text(1), "7");
         drv::Click(Form25.Command(1));
       }},
      {"点群単座数値",
       [](int32_t, int32_t) {
         drv::Click(Form37.Command21);
         drv::Click(Form27.Option(3));
         drv::Type(Form27.Text(3), "3");
         drv::Type(Form27.Text(4), "-9");
         drv::Click(Form27.Command(1));
       }},
      {"横線転写",
       [](int32_t square, int32_t other) {
         RememberLineOf(other, square);
         drv::Click(Form37.Command15);
       }},
      {"１点全座転写",
       [](int32_t square, int32_t other) {
         RememberPointOf(other, 2, square);
         SelectedPoint = 1;
         drv::Click(Form37.Command12);
       }},
      {"単座を点群へ",
       [](int32_t square, int32_t other) {
         RememberPointOf(other, 1, square);
         drv::Click(Form37.Command13);
         drv::Click(Form24.Option(1));
         drv::Type(Form24.Text(4), "2");
         drv::Type(Form24.Text(5), "4");
         drv::Click(Form24.Command(1));
       }},
      {"部分複写",
       [](int32_t square, int32_t other) {
         RememberLineOf(other, square);
         drv::Click(Form1.Command65);
         drv::Type(Form20.Text(1), "1");
         drv::Type(Form20.Text(2), "2");
         drv::Click(Form20.Command(1));  // "実行"
       }},
      {"点群単座複写",
       [](int32_t square, int32_t other) {
         RememberLineOf(other, square);
         drv::Click(Form37.Command18);
         drv::Click(Form23.Option(2));
         drv::Type(Form23.Text(2), "2");
         drv::Click(Form23.Command(1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UndoNewest = UndoPosition = 0;
    const int32_t square = AddPolygon({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}});
    const int32_t other = AddLine({{50, 60, 70}, {80, 90, 100}});
    SelectedRow = square;
    const std::vector<float> before = Shape(square);
    MouseMove(12);
    const std::vector<float> moved = Shape(square);
    c.change(square, other);
    const std::vector<float> changed = Shape(square);
    ASSERT_NE(changed, moved);
    Redo();
    EXPECT_EQ(Shape(square), moved);
    Redo();
    EXPECT_EQ(Shape(square), before);
    Undo();
    EXPECT_EQ(Shape(square), moved);
    Undo();
    EXPECT_EQ(Shape(square), changed);
    EXPECT_TRUE(drv::Messages().empty());
    drv::ClearBoxes();
  }
}

// A typed change while "修正" is armed is one step of its own between the
// drags before and after it.
TEST_F(UndoStepTest, ATypedChangeBetweenTwoDragsOfTheFixIsAStepOfItsOwn) {
  const int32_t square = AddPolygon({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}});
  SelectedRow = square;
  SelectedPoint = 1;
  RedrawTopView();
  drv::Click(Form1.Command92);              // 修正
  DragTo(Cx + 20, Cy, Cx + 30, Cy - 5);      // point 2 to (30, 0, -5)
  Form37.Show();
  SelectedPoint = 4;
  drv::Click(Form37.Command20);  // "１点単座数値": point 4's X
  drv::Click(Form25.Option(1));
  drv::Type(Form25.Text(1), "-6");
  drv::Click(Form25.Command(1));
  ASSERT_EQ(EditMode, ModeEditLinePoints);
  DragTo(Cx + 20, Cy + 20, Cx + 25, Cy + 30);  // point 3 to (25, 0, 30)
  ASSERT_EQ(PointTable(square, 4).X, -6);
  ASSERT_EQ(PointTable(square, 3).Z, 30);
  const struct {
    bool back;
    float x2, x3, x4;
  } steps[] = {{true, 30, 20, -6}, {true, 30, 20, 0},  {true, 20, 20, 0},
               {false, 30, 20, 0}, {false, 30, 20, -6}, {false, 30, 25, -6}};
  for (const auto& s : steps) {
    s.back ? Redo() : Undo();
    EXPECT_EQ(PointTable(square, 2).X, s.x2);
    EXPECT_EQ(PointTable(square, 3).X, s.x3);
    EXPECT_EQ(PointTable(square, 4).X, s.x4);
  }
  EXPECT_TRUE(drv::Messages().empty());
}

}  // namespace
}  // namespace selkirn::testtopview
