// 色指定 and Cｌ２ with the colour chooser answered and cancelled, and
// 点順逆転 and 上下逆 with the exact points that end up in each slot.
#include "model/messages.h"
#include "platform/color.h"
#include "tree_fixture.h"

namespace selkirn::testtree {
namespace {

// The colour tests share one small model: a plain element, and a Bezier solid node with one member
// row under it.
class ColourCommands : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("E", 2, TypeElement, 3);
    const int32_t solid = AddRow("S", 2, TypeBezierSolid, 0);
    SolidNumberOf(solid) = 5;
    // Z of slot 11 is where a solid node keeps the level of its second colour. The 9 matches none
    // of the levels expected below, so a command that stored nothing would fail on the first
    // answer.
    PointTable(solid, 11).Z = 9;
    AddRow("*m", 3, TypeMember, 3);
    RebuildNodeTree();
  }
  static void Press(int32_t row, platform::CommandButton& button) {
    ClickNode(row);
    Click(button);
  }
  // The root is row 1, so these numbers follow the order of the AddRow calls in SetUp and must
  // change with it.
  static constexpr int32_t E = 2, S = 3, M = 4;
};

TEST_F(ColourCommands, SetColourStoresTheChosenColourOnElementsAndSolids) {
  pt::AnswerColor(platform::RGB(200, 160, 130));
  Press(E, TreeViewForm.Command17);
  EXPECT_EQ(ElementTable(E).Colour.R, 200);
  EXPECT_EQ(ElementTable(E).Colour.G, 160);
  EXPECT_EQ(ElementTable(E).Colour.B, 130);

  // A solid takes the colour twice, in its node's row and as the surface colour of the record its
  // number points to.
  pt::AnswerColor(platform::RGB(1, 2, 3));
  Press(S, TreeViewForm.Command17);
  EXPECT_EQ(ElementTable(S).Colour.B, 3);
  EXPECT_EQ(SolidTable(5).SurfaceColour.R, 1);
  EXPECT_EQ(SolidTable(5).SurfaceColour.B, 3);

  // A member row keeps its colour though the chooser is shown.
  pt::AnswerColor(platform::RGB(9, 9, 9));
  Press(M, TreeViewForm.Command17);
  EXPECT_EQ(ElementTable(M).Colour.R, 0);

  // Cancel reports the colour chosen last.
  pt::CancelColor();
  Press(E, TreeViewForm.Command17);
  // The 9 was chosen for the member row and stored nowhere, yet the chooser remembers it. The
  // command stores what the chooser reports, even after a cancel.
  EXPECT_EQ(ElementTable(E).Colour.R, 9);
  // An empty queue shows that the chooser did open for the member row and used up its answer.
  EXPECT_EQ(pt::PendingAnswers(), 0u);
}

TEST_F(ColourCommands, SecondColourTakesTheLevelAndTheColour) {
  // The start is 3 * level - 2: level 3 gives 7, level 2 gives 4 and 2.5 gives 5.5. An answer of
  // 1, an empty or non-numeric text and a huge negative number all end as level 0 with start 0,
  // and the colour is still asked for and stored.
  struct Case {
    const char* answer;
    float level, start;
  } const cases[] = {{"3", 3, 7}, {"2", 2, 4}, {"1", 0, 0}, {"", 0, 0}, {"abc", 0, 0}, {"2.5", 2.5f, 5.5f}, {"-1e40", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    pt::AnswerInputBox(c.answer);
    pt::AnswerColor(platform::RGB(10, 20, 30));
    Press(S, TreeViewForm.Command16);
    EXPECT_EQ(PointTable(S, 11).Z, c.level);
    EXPECT_EQ(SolidTable(5).SecondColourStart, c.start);
    // The node's slot 3 holds the second colour, with red in X and blue in Z.
    EXPECT_EQ(PointTable(S, 3).X, 10);
    EXPECT_EQ(PointTable(S, 3).Z, 30);
  }
  EXPECT_EQ(pt::Boxes().back().kind, pt::ShownBox::ColorChooser);
}

// A level too large for the model (one past a Single would be saved as a
// text no model file reads back) is refused before anything changes, and
// no colour is asked for.
TEST_F(ColourCommands, SecondColourRefusesALevelTooLarge) {
  // Level 2 and start 4 are a matching pair, and none of these values is what an accepted answer
  // would leave, so a partial write shows.
  PointTable(S, 11).Z = 2, SolidTable(5).SecondColourStart = 4, PointTable(S, 3) = {1, 2, 3};
  // 1e30 still fits in a Single, so the limit lies below the range of the type.
  for (const char* answer : {"1e40", "1e30"}) {
    SCOPED_TRACE(answer);
    pt::ClearBoxes();
    pt::AnswerInputBox(answer);
    Press(S, TreeViewForm.Command16);
    EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kNumberOutOfRange});
    // The message is the last box shown, so no chooser followed it.
    EXPECT_EQ(pt::Boxes().back().kind, pt::ShownBox::Message);
    EXPECT_EQ(PointTable(S, 11).Z, 2);
    EXPECT_EQ(SolidTable(5).SecondColourStart, 4);
    EXPECT_EQ(PointTable(S, 3).X, 1);
  }
}

TEST_F(ColourCommands, SecondColourOnAnElementOnlySetsTheStartOfItsSolidRecord) {
  SolidNumberOf(E) = 6;
  // On an element slot 3 is a real vertex, here (3, 2, 9). Storing the colour there as on a solid
  // node would move the point.
  const Point3 p3 = PointTable(E, 3);
  pt::AnswerInputBox("3");
  pt::AnswerColor(platform::RGB(10, 20, 30));
  Press(E, TreeViewForm.Command16);
  EXPECT_EQ(SolidTable(6).SecondColourStart, 7);
  EXPECT_EQ(PointTable(E, 3).X, p3.X);
  EXPECT_EQ(PointTable(E, 3).Z, p3.Z);
  EXPECT_EQ(PointTable(E, 11).Z, 0);
}

class OrientationCommands : public TreeWindowTest {
 protected:
  static std::vector<float> Xs(int32_t row, int n) {
    std::vector<float> xs;
    for (int k = 1; k <= n; ++k) xs.push_back(PointTable(row, k).X);
    return xs;
  }
  // A solid node of the type with `members` member rows of 3 points each;
  // member k holds points (10k + p, k, p).
  static int32_t Solid(int16_t type, int members) {
    // Members are named with a single digit, so `members` must not exceed 9. The tree is rebuilt
    // only once the names and the child count are in place.
    const int32_t node = AddRow("S", 2, type, 0);
    ChildCountOf(node) = float(members);
    for (int k = 1; k <= members; ++k) {
      const int32_t r = AddRow("*m", 3, TypeMember, 3);
      ElementTable(r).Name = std::string("*m") + char('0' + k);
      ElementTable(r).Position = {float(k), 0, 0};
      ElementTable(r).BoundsMax = {float(k), float(k), float(k)};
      ElementTable(r).Colour = {float(k), 0, 0};
      for (int p = 1; p <= 3; ++p) PointTable(r, p) = {float(10 * k + p), float(k), float(p)};
    }
    RebuildNodeTree();
    return node;
  }
  // Grid rows 1..rows of solid 7, column j of row g holding (g, j, 0).
  static void Net(int32_t node, int rows, int columns) {
    SolidNumberOf(node) = 7;
    SolidRecord& s = SolidTable(7);
    // Net row g is table row 100 + g, so code that mixed up the two numberings would touch the
    // wrong rows.
    s.FirstGridRow = 101, s.LastGridRow = float(100 + rows), s.Rows = float(rows), s.Columns = float(columns);
    for (int g = 1; g <= rows; ++g)
      for (int j = 1; j <= columns; ++j) ControlGrid(100 + g, j) = {float(g), float(j), 0};
  }
};

TEST_F(OrientationCommands, PointOrderOfAClosedPolygonTurnsRoundAndBack) {
  const int32_t poly = AddRow("P", 2, TypeElement, 4);  // A B C D = x 1 2 3 4
  const int32_t line = AddRow("L", 2, TypeElement, 4);
  MemberKindOf(line) = KindOpenLine;
  RebuildNodeTree();
  ClickNode(poly);
  Click(TreeViewForm.Command35);
  EXPECT_EQ(Xs(poly, 4), (std::vector<float>{4, 3, 2, 1}));
  // AddRow gives point k a Z of k * k, so the fourth point brings 16 with it.
  EXPECT_EQ(PointTable(poly, 1).Z, 16);  // the whole point moves
  // The node is not clicked again: the polygon stays selected after the command, and a second turn
  // restores the order.
  Click(TreeViewForm.Command35);
  EXPECT_EQ(Xs(poly, 4), (std::vector<float>{1, 2, 3, 4}));
  // An open line is left alone by both commands.
  ClickNode(line);
  Click(TreeViewForm.Command35);
  EXPECT_EQ(Xs(line, 4), (std::vector<float>{1, 2, 3, 4}));
  Click(TreeViewForm.Command36);
  EXPECT_EQ(Xs(line, 4), (std::vector<float>{1, 2, 3, 4}));
  ExpectIndexIsRow();
}

TEST_F(OrientationCommands, PointOrderOfABezierSolidTurnsMembersAndNet) {
  const int32_t node = Solid(TypeBezierSolid, 2);
  Net(node, 4, 7);
  ClickNode(node);
  Click(TreeViewForm.Command35);
  EXPECT_EQ(Xs(node + 1, 3), (std::vector<float>{13, 12, 11}));
  EXPECT_EQ(Xs(node + 2, 3), (std::vector<float>{23, 22, 21}));
  // Column j changes places with column 8 - j in each row checked: 1 takes 7, 7 takes 1, and the
  // middle column 4 stays.
  EXPECT_EQ(ControlGrid(101, 1).Y, 7);
  EXPECT_EQ(ControlGrid(104, 7).Y, 1);
  EXPECT_EQ(ControlGrid(102, 4).Y, 4);
  // The command leaves the shared current-solid values set to this solid; SolidCounter holds its
  // number here, not a count.
  EXPECT_EQ(SolidCounter, 7);
  EXPECT_EQ(CurrentFirstGridRow, 101);
  EXPECT_EQ(CurrentLastGridRow, 104);
  EXPECT_EQ(CurrentSolidColumns, 7);
  EXPECT_EQ(CurrentSolidRows, 4);
}

TEST_F(OrientationCommands, UpsideDownExchangesTheShapesOfAGridSolidsMembers) {
  const int32_t node = Solid(TypeSolid, 5);
  ClickNode(node);
  Click(TreeViewForm.Command36);
  // Member k takes the shape of member 6 - k, so the third stays put. Points keep their order
  // within a member: the first row ends with 51, 52, 53.
  const int order[] = {5, 4, 3, 2, 1};
  for (int k = 1; k <= 5; ++k) {
    const ElementRecord& e = ElementTable(node + k);
    const int was = order[k - 1];
    EXPECT_EQ(e.Position.X, was) << k;
    EXPECT_EQ(e.BoundsMax.Y, was) << k;
    EXPECT_EQ(Xs(node + k, 3), (std::vector<float>{10.f * was + 1, 10.f * was + 2, 10.f * was + 3})) << k;
    EXPECT_EQ(e.Colour.R, k) << k;  // names and colours stay
    EXPECT_EQ(platform::RTrim(e.Name.str()), std::string("*m") + char('0' + k));
  }
  ExpectIndexIsRow();
}

TEST_F(OrientationCommands, UpsideDownOfABezierSolidExchangesItsGridRows) {
  const int32_t node = Solid(TypeBezierSolid, 2);
  Net(node, 7, 3);
  ClickNode(node);
  Click(TreeViewForm.Command36);
  for (int g = 1; g <= 7; ++g) {
    // Grid row g takes row 8 - g, while the columns keep their places, which the Y of column 3
    // shows.
    EXPECT_EQ(ControlGrid(100 + g, 1).X, 8 - g) << g;
    EXPECT_EQ(ControlGrid(100 + g, 3).Y, 3) << g;
  }
  // The member rows are exchanged along with the net, so the first now holds the second's points.
  EXPECT_EQ(Xs(node + 1, 3), (std::vector<float>{21, 22, 23}));
  EXPECT_EQ(SolidCounter, 7);
  EXPECT_EQ(CurrentSolidRows, 7);
}

}  // namespace
}  // namespace selkirn::testtree
