// Rows placed at a Position through every object and node transform: what
// the user sees moves as the command says, about the centre the user sees,
// whether the command comes from a dialog or from clicks in the views.
#include <cmath>
#include <functional>
#include <tuple>

#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/numeric_line_fixes.h"
#include "interaction/palettes.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

constexpr Point3 kPlaced{100, 50, 0};

// A node of a line (0, 0, 0)-(20, 6, 10), a point (4, 2, -10) and a grid
// solid of two rows, all placed at (100, 50, 0): drawn within X 100..120,
// Y 50..56, Z -10..10, around (110, 53, 0).
// The cases of the table below drive the fixture from outside.
class PlacedTransformTest : public TopViewTest {
 public:
  void SetUp() override {
    TopViewTest::SetUp();
    for (platform::Form* f : std::initializer_list<platform::Form*>{&Form12, &Form13, &Form28, &Form29, &Form30, &Form31})
      f->Unload();
    ObjectCopyMode = 0;
    group = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
    ChildCountOf(group) = 3;
    line = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}, {20, 6, 10}}, kPlaced, 3);
    point = AddRow(TypeElement, KindPointSet, {{4, 2, -10}}, kPlaced, 3);
    solid = AddRow(TypeSolid, KindSolidNode, {}, kPlaced, 3);
    PointCountOf(solid) = 13;
    ChildCountOf(solid) = 2;
    AddRow(TypeMember, KindOpenLine, {{2, 1, 0}, {18, 1, 0}}, {}, 4);
    AddRow(TypeMember, KindOpenLine, {{2, 5, 5}, {18, 5, 5}}, {}, 4);
    RebuildNodeTree();
  }

  // Where point k of the row is drawn: an element at its own Position, a
  // solid's member at the solid's.
  static Point3 Drawn(int32_t row, int k) {
    const int32_t placer = ElementTable(row).ElementType == TypeMember ? NearestSolidHeadAbove(row) : row;
    const Point3 &p = PointTable(row, k), &at = ElementTable(placer).Position;
    return {p.X + at.X, p.Y + at.Y, p.Z + at.Z};
  }
  struct Spot {
    int32_t row;
    int k;
  };
  std::vector<Spot> Spots() const {
    return {{line, 1}, {line, 2}, {point, 1}, {solid + 1, 1}, {solid + 1, 2}, {solid + 2, 1}, {solid + 2, 2}};
  }

  // The user's clicks in a view, at the pixel of a drawn model point
  // (across, down) on the view's two axes.
  void TopClick(int16_t button, float x, float z) { Click(button, Cx + x, Cy + z); }
  static void FrontClick(int16_t button, float x, float y) {
    drv::MouseDown(Form1.Picture2, button, 0, ViewCentreXFront + x, ViewCentreYFront - y);
    drv::MouseUp(Form1.Picture2, button, 0, ViewCentreXFront + x, ViewCentreYFront - y);
  }
  // The three-click protocol of a scale or a turn in the top view: the
  // pivot, the reference, the target, each a left click then a right one.
  void TopPivotEdit(float px, float pz, float rx, float rz, float tx, float tz) {
    TopClick(2, px, pz);
    TopClick(1, rx, rz);
    TopClick(2, rx, rz);
    TopClick(1, tx, tz);
    TopClick(2, tx, tz);
  }
  // The base point and the target of a two-click move by (5, 3) in the top view.
  void TopMoveBy5And3() {
    TopClick(2, 110, 0);
    TopClick(2, 115, 3);
  }
  static void TypeAndOk(platform::TextBox& box, const char* text, platform::CommandButton& ok) {
    drv::Type(box, text);
    drv::Click(ok);
  }

  int32_t group = 0, line = 0, point = 0, solid = 0;
};

// What a command does to each drawn point, by what it works on: the whole
// node, the solid alone or the line alone; a copy leaves its source and
// puts the changed points into rows appended after the model.
enum class Target { Node, Object, Line };

struct Case {
  const char* what;
  Target target;
  bool copy;
  std::function<void(PlacedTransformTest&)> run;
  std::function<Point3(const Point3&)> expect;
};

Point3 ScaledX2(const Point3& p) { return {110 + 2 * (p.X - 110), p.Y, p.Z}; }
Point3 Scaled2(const Point3& p) { return {110 + 2 * (p.X - 110), 53 + 2 * (p.Y - 53), 2 * p.Z}; }
// A quarter turn about the vertical through (110, *, 0) that takes +X to -Z,
// as a drag from right of the pivot to above it in the top view.
Point3 TurnedInTop(const Point3& p) { return {110 + p.Z, p.Y, -(p.X - 110)}; }
Point3 Moved(const Point3& p) { return {p.X + 5, p.Y, p.Z + 3}; }

// Every object and node transform, from its dialog or by clicks.
const std::vector<Case>& TransformCases() {
  static const std::vector<Case> cases = {
      {"拡大縮小 2 1 1", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(11));
         PlacedTransformTest::TypeAndOk(Form31.Text1, "2", Form31.Command1);
       },
       ScaledX2},
      {"拡大縮小 1 0 0.5", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(11));
         drv::Type(Form31.Text2, "0");  // a factor 0 leaves its axis
         PlacedTransformTest::TypeAndOk(Form31.Text3, "0.5", Form31.Command1);
       },
       [](const Point3& p) { return Point3{p.X, p.Y, 0.5f * p.Z}; }},
      {"ノード数値回転 90 0 0", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(10));
         PlacedTransformTest::TypeAndOk(Form30.Text1, "90", Form30.Command1);
       },
       [](const Point3& p) { return Point3{p.X, 53 - p.Z, p.Y - 53}; }},
      {"ノード数値回転 0 0 90", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(10));
         PlacedTransformTest::TypeAndOk(Form30.Text3, "90", Form30.Command1);
       },
       [](const Point3& p) { return Point3{110 - (p.Y - 53), 53 + (p.X - 110), p.Z}; }},
      {"指定ノード移動", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(8));
         drv::Type(Form28.Text1, "5");
         PlacedTransformTest::TypeAndOk(Form28.Text3, "3", Form28.Command1);
       },
       Moved},
      {"数値複写", Target::Node, true,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.mnuEditItem(9));
         drv::Type(Form29.Text1, "5");
         PlacedTransformTest::TypeAndOk(Form29.Text3, "3", Form29.Command1);
       },
       Moved},
      {"N拡大", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         PlacedTransformTest::FrontClick(1, 110, 53);  // the depth the top view cannot show
         drv::Click(Form1.Command46);
         t.TopPivotEdit(110, 0, 120, 0, 130, 0);
       },
       Scaled2},
      {"N回転", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.Command100);
         t.TopPivotEdit(110, 0, 120, 0, 110, -10);
       },
       TurnedInTop},
      {"N回転 in the front view", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.Command100);
         // From right of the pivot to up and right of it: an eighth turn.
         for (auto [button, x, y] : {std::tuple{2, 110, 53}, {1, 120, 53}, {2, 120, 53}, {1, 120, 63}, {2, 120, 63}})
           PlacedTransformTest::FrontClick(int16_t(button), float(x), float(y));
       },
       [](const Point3& p) {
         const float h = std::sqrt(0.5f), dx = p.X - 110, dy = p.Y - 53;
         return Point3{110 + h * (dx - dy), 53 + h * (dx + dy), p.Z};
       }},
      {"N移動", Target::Node, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.Command103);
         t.TopMoveBy5And3();
       },
       Moved},
      {"N複写", Target::Node, true,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.group);
         drv::Click(Form1.Command104);
         t.TopMoveBy5And3();
       },
       Moved},
      {"物体の拡大縮小", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.mnuEditItem(3));
         PlacedTransformTest::FrontClick(1, 110, 53);  // the depth, from a preview in the front view
         t.TopPivotEdit(110, 0, 120, 0, 130, 0);
       },
       Scaled2},
      {"物体の回転", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.mnuEditItem(2));
         t.TopPivotEdit(110, 0, 120, 0, 110, -10);
       },
       TurnedInTop},
      {"物体の移動", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.mnuEditItem(1));
         t.TopMoveBy5And3();
       },
       Moved},
      {"物体の配置", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.mnuEditItem(6));
         t.TopMoveBy5And3();
       },
       Moved},
      {"物体の複写", Target::Object, true,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.mnuEditItem(5));
         t.TopMoveBy5And3();
       },
       Moved},
      {"数値入力, position boxes as filled", Target::Line, false,
       [](PlacedTransformTest& t) {
         SelectedRow = t.line;
         drv::Click(Form1.Command57);  // "数変"
         drv::Click(Form12.Command1);
       },
       [](const Point3& p) { return p; }},
      {"数値入力, X座標 105", Target::Line, false,
       [](PlacedTransformTest& t) {
         SelectedRow = t.line;
         drv::Click(Form1.Command57);
         drv::Type(Form12.Text1, "105");
         PlacedTransformTest::TypeAndOk(Form12.Text3, "3", Form12.Command1);
       },
       Moved},
      {"物体数値変更 X倍率 2", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         Form37.Show();
         drv::Click(Form37.Command5);  // "数値変更": about the solid's own origin
         PlacedTransformTest::TypeAndOk(Form13.Text4, "2", Form13.Command1);
       },
       [](const Point3& p) { return Point3{100 + 2 * (p.X - 100), p.Y, p.Z}; }},
      {"物体数値変更 位置 X 130, X倍率 2", Target::Object, false,
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         Form37.Show();
         drv::Click(Form37.Command5);
         drv::Type(Form13.Text1, "130");
         PlacedTransformTest::TypeAndOk(Form13.Text4, "2", Form13.Command1);
       },
       [](const Point3& p) { return Point3{130 + 2 * (p.X - 100), p.Y, p.Z}; }},
  };
  return cases;
}

TEST_F(PlacedTransformTest, EveryTransformActsWhereTheRowsAreDrawn) {
  for (const Case& c : TransformCases()) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<Point3> before;
    for (const Spot& s : Spots()) before.push_back(Drawn(s.row, s.k));
    const int32_t rows = ToIndex(RowCount);
    c.run(*this);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    const int32_t first = c.target == Target::Node ? group : c.target == Target::Object ? solid : line;
    const int32_t copyShift = c.copy ? rows + 1 - first : 0;
    if (c.copy) {
      EXPECT_EQ(RowCount, rows + (c.target == Target::Node ? 6 : 3));
    } else {
      EXPECT_EQ(RowCount, rows);
    }
    const std::vector<Spot> spots = Spots();
    for (size_t i = 0; i < spots.size(); ++i) {
      const Spot& s = spots[i];
      const bool affected = c.target == Target::Node || (c.target == Target::Object && s.row > solid) ||
                            (c.target == Target::Line && s.row == line);
      SCOPED_TRACE(i);
      const Point3 want = affected ? c.expect(before[i]) : before[i];
      const Point3 got = Drawn(affected ? s.row + copyShift : s.row, s.k);
      EXPECT_NEAR(got.X, want.X, 1e-3);
      EXPECT_NEAR(got.Y, want.Y, 1e-3);
      EXPECT_NEAR(got.Z, want.Z, 1e-3);
      if (affected && c.copy) {  // the source stays
        const Point3 source = Drawn(s.row, s.k);
        EXPECT_NEAR(source.X, before[i].X, 1e-3);
        EXPECT_NEAR(source.Z, before[i].Z, 1e-3);
      }
    }
  }
}

std::string Saved() { return testing_support::SavedModelBytes("C:\\steps.txt"); }

// Commands beside the transforms that change rows, run for the whole-step
// test below.
const std::vector<std::pair<const char*, std::function<void(PlacedTransformTest&)>>>& OtherRowCommands() {
  static const std::vector<std::pair<const char*, std::function<void(PlacedTransformTest&)>>> cases = {
      {"数値複写",
       [](PlacedTransformTest& t) {
         SelectedRow = t.line;
         drv::Type(Form1.Text17, "5");
         drv::Type(Form1.Text18, "0");
         drv::Type(Form1.Text24, "3");
         drv::Click(Form1.Command58);
       }},
      {"数値移動 of a member",
       [](PlacedTransformTest& t) {
         SelectedRow = t.solid + 1;
         drv::Type(Form1.Text17, "40");
         drv::Type(Form1.Text18, "0");
         drv::Type(Form1.Text24, "0");
         drv::Click(Form1.Command63);
       }},
      {"ﾐﾗｰ複写",
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         SelectedRow = t.line;
         LinePickView = 1;
         drv::Click(Form1.Command3);
       }},
      {"縦線数値修正",
       [](PlacedTransformTest& t) {
         CurrentRow = t.solid;
         SelectedPoint = 1;
         FixAxis = 2;
         Form37.Show();
         drv::Click(Form37.Command25);
         drv::Type(Form26.Text(4), "9");
         drv::Click(Form26.Command(1));
       }},
      {"原点",
       [](PlacedTransformTest& t) {
         SelectedRow = t.line;
         drv::Click(Form1.Command56);
       }},
      {"配置復帰",
       [](PlacedTransformTest& t) {
         CurrentNode = float(t.solid);
         drv::Click(Form1.Command72);
       }},
      {"２分割 of a solid's ring",
       [](PlacedTransformTest& t) {
         SelectedRow = t.solid + 1;
         SelectedPoint = 1;
         drv::Click(Form1.Command67);
       }},
  };
  return cases;
}

// Each command is one step: one step back gives the file saved before it
// byte for byte, one step forward the file saved after it. And the command
// leaves every box it changed (the rows', their solid's and their node's,
// with the centres, and the groups' that hold them) as a fresh measure of
// all rows finds them.
TEST_F(PlacedTransformTest, EachCommandIsOneWholeStepAndLeavesItsBoxesMeasured) {
  std::vector<std::pair<std::string, std::function<void(PlacedTransformTest&)>>> commands;
  for (const Case& c : TransformCases())
    commands.emplace_back(c.target == Target::Node ? std::string("node: ") + c.what : c.what, c.run);
  for (const auto& [what, run] : OtherRowCommands()) commands.emplace_back(what, run);
  for (const auto& [what, run] : commands) {
    SCOPED_TRACE(what);
    SetUp();
    MeasureRowBoxes(2, ToIndex(RowCount));
    const std::string before = Saved();
    run(*this);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    const std::string after = Saved();
    if (after == before) continue;  // the boxes as filled: nothing to step over

    MeasureRowBoxes(2, ToIndex(RowCount));
    EXPECT_EQ(Saved(), after) << "the boxes differ from a fresh measure";

    drv::Click(Form1.Command42);
    EXPECT_EQ(Saved(), before);
    drv::Click(Form1.Command41);
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    drv::ClearBoxes();
  }
}

// The box a node edit starts with stands around the rows where they are
// drawn; the node keeps the box of its rows' own coordinates.
TEST_F(PlacedTransformTest, TheNodeBoxIsDrawnAroundThePlacedRows) {
  CurrentNode = float(group);
  drv::Click(Form1.Command103);  // N移動
  EXPECT_FLOAT_EQ(RubberBoxTop.X1, Cx + 100);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y1, Cy - 10);
  EXPECT_FLOAT_EQ(RubberBoxTop.X2, Cx + 120);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y2, Cy + 10);
  EXPECT_FLOAT_EQ(RubberBoxFront.Y1, ViewCentreYFront - 50);
  EXPECT_FLOAT_EQ(RubberBoxFront.Y2, ViewCentreYFront - 56);
  EXPECT_FLOAT_EQ(ElementTable(group).BoundsMin.X, 0);
  EXPECT_FLOAT_EQ(ElementTable(group).BoundsMax.X, 20);
  EXPECT_EQ(Top().Point(Cx + 100, Cy), platform::RGB(255, 0, 0));  // cyan over white
}

}  // namespace
}  // namespace selkirn::testtopview
