// 立体化, Be立体化 and 解除 as the user presses them in the tree window:
// what the node and its members become, the control net of a Bezier solid,
// the refusals that leave the model alone, and the release that gives the
// members back and reloads the window. Node i stays row i throughout.
#include <array>
#include <functional>

#include "editing/element_offsets.h"
#include "files/model_reader.h"
#include "geometry/net_arrays.h"
#include "model/messages.h"
#include "picture_pixels.h"
#include "tree_fixture.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn::testtree {
namespace {

// Row 2 group G with members at rows 3.. (level 3), then row B at level 2.
class SolidCommands : public TreeWindowTest {
 protected:
  void Build(int members, int points) {
    ChildCountOf(AddRow("G", 2, TypeGroup)) = float(members);
    for (int k = 1; k <= members; ++k) {
      std::string name = "m";
      name += std::to_string(k);
      AddRow(name, 3, TypeElement, points);
    }
    AddRow("B", 2);
    RebuildNodeTree();
    ClickNode(G);
    pt::ClearBoxes();
  }
  static constexpr int32_t G = 2;
};

TEST_F(SolidCommands, SolidifyMakesTheNodeASolidOfItsSubtreeAndReleaseGivesItBack) {
  Build(3, 4);
  ElementTable(3).Name = "abcdefghijkl";  // 12 characters: "*" pushes the last one out
  ElementTable(G).CloneMark = kCloneMaster;
  RebuildNodeTree();
  const float before = SolidCounterCopy;
  Click(TreeViewForm.Command13);
  EXPECT_TRUE(Messages().empty());
  const float s = before + 1;
  EXPECT_EQ(SolidCounter, s);
  EXPECT_EQ(TreeViewForm.Text5.Text(), platform::SingleToText(s));
  const ElementRecord& g = ElementTable(G);
  EXPECT_EQ(platform::RTrim(g.Name.str()), "立体");
  EXPECT_EQ(g.ElementType, TypeSolid);
  EXPECT_EQ(g.KindCode.str(), "SD");
  EXPECT_EQ(g.TreeLevel, 2);
  EXPECT_EQ(g.CloneMark, kCloneMaster);  // a master stays its clones' master
  EXPECT_EQ(g.Colour.R, SolidColourR);
  EXPECT_EQ(MemberKindOf(G), 20);
  EXPECT_EQ(SolidNumberOf(G), s);
  EXPECT_EQ(PointCountOf(G), 13);
  EXPECT_EQ(ChildCountOf(G), 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"立体", "*abcdefghijk", "*m2", "*m3", "B"}));
  for (int32_t r = 3; r <= 5; ++r) {
    EXPECT_EQ(ElementTable(r).ElementType, TypeMember);
    EXPECT_EQ(SolidNumberOf(r), s);
  }
  // Member r holds points (k, r, k*k), k = 1..4.
  EXPECT_EQ(g.BoundsMin.X, 1);
  EXPECT_EQ(g.BoundsMax.X, 4);
  EXPECT_EQ(g.BoundsMin.Y, 3);
  EXPECT_EQ(g.BoundsMax.Y, 5);
  EXPECT_EQ(g.BoundsMax.Z, 16);
  EXPECT_EQ(g.ObjectCentre.X, 2.5f);
  EXPECT_EQ(g.ObjectCentre.Y, 4);
  EXPECT_EQ(g.ObjectCentre.Z, 8.5f);
  EXPECT_EQ(TreeViewForm.TreeView1.Item(G).Text(), TreeList(G).Text);
  ExpectIndexIsRow();

  TreeViewForm.Show();
  Click(TreeViewForm.Command21);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Node", "abcdefghijk", "m2", "m3", "B"}));
  EXPECT_EQ(ElementTable(G).ElementType, TypeGroup);
  EXPECT_EQ(ElementTable(G).KindCode.str(), "  ");
  EXPECT_EQ(SolidNumberOf(G), 0);
  EXPECT_EQ(ElementTable(G).BoundsMax.X, 0);
  EXPECT_EQ(ElementTable(G).ObjectCentre.X, 2.5f);  // kept
  for (int32_t r = 3; r <= 5; ++r) EXPECT_EQ(ElementTable(r).ElementType, TypeElement);
  EXPECT_EQ(Levels(), (std::vector<int16_t>{2, 3, 3, 3, 2}));
  EXPECT_TRUE(TreeViewForm.Visible());  // reloaded and shown again
  EXPECT_EQ(TreeViewForm.TreeView1.Item(1).Text(), "NodeB");
  ExpectIndexIsRow();
  EXPECT_EQ(SolidCounterCopy, s);  // nothing given back
}

// The slots of a node row's parameters (child count, rotation, place...).
std::vector<std::array<float, 3>> NodeParameters(int32_t node) {
  std::vector<std::array<float, 3>> slots;
  for (int k = 1; k <= kNodeParameterSlots; ++k) {
    const Point3& p = PointTable(node, k);
    slots.push_back({p.X, p.Y, p.Z});
  }
  return slots;
}

std::vector<uint32_t> ThreeViews() {
  std::vector<uint32_t> pixels;
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
    const std::vector<uint32_t> p = testing_support::PixelsOf(v->Picture());
    pixels.insert(pixels.end(), p.begin(), p.end());
  }
  return pixels;
}

// 解除 of a grid solid and of a Bezier solid leaves the plain group node
// that 次に追加 makes, with its name, level and parameters: they are drawn
// as no point and no element edit reaches them (a move of 5 in Y made the
// child count 8). The file it saves opens back the same, one step back
// gives the solid back whole, and the node is made a solid again.
TEST_F(SolidCommands, AReleasedSolidLeavesAPlainGroupNode) {
  struct Case {
    const char* what;
    platform::CommandButton* make;
    int16_t type;
  } const cases[] = {{"立体化", &TreeViewForm.Command13, TypeSolid},
                     {"Be立体化", &TreeViewForm.Command14, TypeBezierSolid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::StartFreshProgram();
    Build(3, 4);
    PointTable(G, kNodeRotationSlot) = {10, 20, 30};
    Click(*c.make);
    ASSERT_EQ(ElementTable(G).ElementType, c.type);
    const auto parameters = NodeParameters(G);
    const std::string solid = testing_support::SavedModelBytes("C:\\solid.txt");
    TreeViewForm.Show();
    ClickNode(G);
    Click(TreeViewForm.Command21);
    EXPECT_TRUE(Messages().empty());
    const std::string released = testing_support::SavedModelBytes("C:\\released.txt");
    const ElementRecord& g = ElementTable(G);
    EXPECT_EQ(platform::RTrim(g.Name.str()), "Node");
    EXPECT_EQ(g.ElementType, TypeGroup);
    EXPECT_EQ(TreeList(G).Type, TypeGroup);
    EXPECT_EQ(g.TreeLevel, 2);
    EXPECT_EQ(MemberKindOf(G), KindPointSet);
    EXPECT_EQ(SolidNumberOf(G), 0);
    EXPECT_EQ(PointCountOf(G), kNodeParameterSlots);
    EXPECT_EQ(NodeParameters(G), parameters);
    EXPECT_EQ(ChildCountOf(G), 3);
    ExpectIndexIsRow();

    // The views are drawn as they are with the node's slots out of use.
    RedrawFourViews();
    const std::vector<uint32_t> drawn = ThreeViews();
    PointCountOf(G) = 0;
    RedrawFourViews();
    EXPECT_EQ(testing_support::CountUnlikePixels(ThreeViews(), drawn), 0);
    PointCountOf(G) = kNodeParameterSlots;
    RedrawFourViews();

    Click(Form1.Command42);  // one step back: the solid
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\now.txt"), solid);
    Click(Form1.Command41);
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\now.txt"), released);

    // A tree click does not make it the element the edits take.
    ClickNode(G);
    EXPECT_NE(SelectedRow, G);
    pt::Type(Form1.Text17, "0");
    pt::Type(Form1.Text18, "5");
    pt::Type(Form1.Text24, "0");
    pt::ClearBoxes();
    Click(Form1.Command63);  // 数値移動
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoElementSelected});
    EXPECT_EQ(NodeParameters(G), parameters);
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\now.txt"), released);

    // Opened, the file gives the node back; the version the load gives
    // the model adds the camera to the next save, which opens back the same.
    const std::vector<std::string> names = Names();
    ASSERT_TRUE(LoadModelFile("C:\\released.txt", LoadInto::NewDocument));
    EXPECT_EQ(ElementTable(G).ElementType, TypeGroup);
    EXPECT_EQ(NodeParameters(G), parameters);
    EXPECT_EQ(Names(), names);
    const std::string opened = testing_support::SavedModelBytes("C:\\opened.txt");
    ASSERT_TRUE(LoadModelFile("C:\\opened.txt", LoadInto::NewDocument));
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\now.txt"), opened);

    TreeViewForm.Show();
    ClickNode(G);
    pt::ClearBoxes();
    Click(*c.make);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ElementTable(G).ElementType, c.type);
    EXPECT_EQ(ChildCountOf(G), 3);
  }
}

TEST_F(SolidCommands, InheritKeepsTheNodesColourAndSettings) {
  Build(3, 4);
  ElementRecord& g = ElementTable(G);
  g.Colour = {10, 20, 30};
  g.CloneMark = kCloneMaster;
  g.RenderMethod = 3;
  InheritOn = 1;
  Click(TreeViewForm.Command13);
  EXPECT_EQ(g.Colour.G, 20);
  EXPECT_EQ(g.CloneMark, kCloneMaster);
  EXPECT_EQ(g.RenderMethod, 3);
  InheritOn = 0;
}

TEST_F(SolidCommands, BezierSolidifyClosesTheRingsAndStoresTheNet) {
  Build(4, 8);
  const float lastGrid = LastUsedGridRow;
  Click(TreeViewForm.Command14);
  ASSERT_TRUE(Messages().empty());
  const float s = SolidCounter;
  EXPECT_EQ(ElementTable(G).ElementType, TypeBezierSolid);
  EXPECT_EQ(ElementTable(G).CurveFlag, 1);
  EXPECT_EQ(ElementTable(G).KindCode.str(), "BE");
  EXPECT_EQ(MemberKindOf(G), 11);
  for (int32_t r = 3; r <= 6; ++r) {
    EXPECT_EQ(PointCountOf(r), 9) << r;
    EXPECT_EQ(PointTable(r, 9).Y, PointTable(r, 1).Y);
    EXPECT_EQ(PointTable(r, 9).X, PointTable(r, 1).X);
    EXPECT_EQ(ElementTable(r).BezierFlag, r == 6 ? kBezierNetMark : 0) << r;
  }
  const SolidRecord& solid = SolidTable(ToIndex(s));
  EXPECT_EQ(solid.Rows, 10);
  EXPECT_EQ(solid.Columns, 25);
  EXPECT_EQ(solid.FirstGridRow, lastGrid + 1);
  EXPECT_EQ(solid.LastGridRow, lastGrid + 10);
  EXPECT_EQ(LastUsedGridRow, lastGrid + 10);
  EXPECT_EQ(solid.DivisionsU, 4);
  EXPECT_EQ(solid.ShadeFactor, 1);
  EXPECT_EQ(CurrentSolidRows, 10);
  EXPECT_EQ(CurrentSolidColumns, 25);
  // Knot row 3k - 2, column 3p - 2 is point p of member k.
  const int32_t f = ToIndex(solid.FirstGridRow);
  for (int k = 1; k <= 4; ++k)
    for (int p = 1; p <= 9; ++p) {
      EXPECT_EQ(ControlGrid(f + 3 * k - 3, 3 * p - 2).X, PointTable(2 + k, p).X) << k << "," << p;
      EXPECT_EQ(ControlGrid(f + 3 * k - 3, 3 * p - 2).Y, PointTable(2 + k, p).Y) << k << "," << p;
    }
  ExpectIndexIsRow();

  Click(TreeViewForm.Command21);
  EXPECT_TRUE(Messages().empty());
  for (int32_t r = 3; r <= 6; ++r) EXPECT_EQ(ElementTable(r).BezierFlag, 0) << r;  // 555 cleared
  EXPECT_EQ(Names(), (std::vector<std::string>{"Node", "m1", "m2", "m3", "m4", "B"}));
  EXPECT_EQ(LastUsedGridRow, lastGrid + 10);  // the net's rows stay used
  ExpectIndexIsRow();
}

// Rings that end on their first point already (a released solid's, a ring
// cut out of a solid) are taken as they are; when one does not, every ring
// gets the closing copy. ベジェ面化 takes its polygon alike.
TEST_F(SolidCommands, TheMakersAddNoSecondClosingPoint) {
  const struct {
    const char* what;
    std::vector<int32_t> closed;  // the rings that end on their first point
    platform::CommandButton& make;
    int32_t row;  // the node or polygon clicked
    float points, columns;
  } cases[] = {
      {"Be立体化, every ring closed", {3, 4, 5}, TreeViewForm.Command14, G, 5, 13},
      {"Be立体化, one ring open", {3, 5}, TreeViewForm.Command14, G, 6, 16},
      {"ベジェ面化 of a closed polygon", {3}, TreeViewForm.Command28, 3, 5, 13},
      {"ベジェ面化 of an open polygon", {}, TreeViewForm.Command28, 3, 6, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::StartFreshProgram();
    Build(3, 5);
    for (int32_t r : c.closed) PointTable(r, 5) = PointTable(r, 1);
    ClickNode(c.row);
    Click(c.make);
    const int32_t first = c.row == G ? 3 : c.row, last = c.row == G ? 5 : c.row;
    for (int32_t r = first; r <= last; ++r) {
      EXPECT_EQ(PointCountOf(r), c.points) << r;
      EXPECT_TRUE(SamePoint(PointTable(r, ToIndex(c.points)), PointTable(r, 1))) << r;
    }
    EXPECT_EQ(SolidTable(ToIndex(SolidCounter)).Columns, c.columns);
  }
}

TEST_F(SolidCommands, TheJoinMarkersOfTheMembersReachTheNet) {
  Build(4, 8);
  ElementTable(4).JoinGroup = 1;
  ElementTable(4).JoinFirstPoint = 1;
  ElementTable(4).JoinLastPoint = 8;
  Click(TreeViewForm.Command14);
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(NetAnchorX(2, 0), 1);
  EXPECT_EQ(NetAnchorZ(2, 0), 8);
  EXPECT_EQ(NetAnchorX(1, 0), 0);
}

// Each refusal says why, leaves the model as it was, byte for byte (the
// node's child count too), and is no step.
TEST_F(SolidCommands, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int members, points;
    std::function<void()> arrange;
    platform::CommandButton* button;
    const char* message;
  };
  TreeViewFormWindow& w = TreeViewForm;
  const auto kClickRoot = [] {
    ClickNode(1);
    pt::ClearBoxes();
  };
  // A Bezier solid of G's rings with the line B pasted as G's last child
  // (子含複写, 子に配置, 子含貼付): a plain row in its subtree after its rings.
  const auto kLineUnderASolid = [] {
    Click(TreeViewForm.Command14);
    ClickNode(6);
    Click(TreeViewForm.Command4);
    Click(TreeViewForm.Option1);
    ClickNode(G);
    Click(TreeViewForm.Command5);
    ASSERT_EQ(Levels(), (std::vector<int16_t>{2, 3, 3, 3, 3, 2}));
    ASSERT_EQ(ElementTable(6).ElementType, TypeElement);
    ASSERT_EQ(ChildCountOf(G), 3);
    ClickNode(G);
    pt::ClearBoxes();
  };
  const std::vector<Case> cases = {
      {"root", 3, 4, kClickRoot, &w.Command13, msg::kBadNode},
      {"root, release", 3, 4, kClickRoot, &w.Command21, msg::kBadNode},
      {"no children", 3, 4, [] { ClickNode(6); }, &w.Command14, msg::kNoMembers},
      {"group below", 3, 4, [] { ElementTable(4).ElementType = TypeGroup; }, &w.Command13, msg::kNotElements},
      {"release of plain rows", 3, 4, [] {}, &w.Command21, msg::kNotElements},
      {"two members", 2, 4, [] {}, &w.Command14, msg::kNetSizeUnfit},
      {"one point", 3, 1, [] {}, &w.Command14, msg::kNetSizeUnfit},
      {"unequal rings", 3, 4, [] { PointCountOf(4) = 3; }, &w.Command14, msg::kPointCountsDiffer},
      {"unequal rings, grid solid", 3, 4, [] { PointCountOf(5) = 5; }, &w.Command13, msg::kPointCountsDiffer},
      {"68 members", 68, 3, [] {}, &w.Command14, msg::kNetSizeUnfit},
      {"grid full", 3, 4, [] { LastUsedGridRow = kLastGridRow - 6; }, &w.Command14, msg::kGridFull},
      {"solids full", 3, 4, [] { SolidCounterCopy = kLastSolid; }, &w.Command13, msg::kSolidsFull},
      {"release of a solid with a line after its rings", 3, 4, kLineUnderASolid, &w.Command21, msg::kNotElements},
      {"Be立体化 of a solid with a line after its rings", 3, 4, kLineUnderASolid, &w.Command14, msg::kNotElements},
      {"立体化 of a solid with a line after its rings", 3, 4, kLineUnderASolid, &w.Command13, msg::kNotElements},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::StartFreshProgram();
    Build(c.members, c.points);
    ChildCountOf(G) = 7;  // no count a command would store
    c.arrange();
    const float solids = SolidCounterCopy, grid = LastUsedGridRow;
    const std::string before = testing_support::SavedModelBytes("C:\\before.txt");
    const int16_t steps = UndoNewest, position = UndoPosition;
    Click(*c.button);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.txt") == before) << "the saved model";
    EXPECT_EQ(UndoNewest, steps) << "no step";
    EXPECT_EQ(UndoPosition, position) << "no step";
    EXPECT_EQ(SolidCounterCopy, solids);
    EXPECT_EQ(LastUsedGridRow, grid);
    ExpectIndexIsRow();
  }
}

}  // namespace
}  // namespace selkirn::testtree
