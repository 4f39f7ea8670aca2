// The map face, map flag and render window buttons, the mesh export
// buttons with the rows they pass over and the counts they report, and the
// inherit switch.
#include <filesystem>
#include <functional>

#include "export/form40.h"
#include "platform/files.h"
#include "render/form15.h"
#include "render/form39.h"
#include "render/map_picture.h"
#include "tree_fixture.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

// Row 2 node N with one child C at row 3.
class MapFace : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("N", 2, TypeGroup);
    AddRow("C", 3);
    RebuildNodeTree();
    ChildCountOf(2) = 1;
    ElementRecord& n = ElementTable(2);
    n.Colour = {1, 2, 3};
    ElementRecord& c = ElementTable(3);
    c.Colour = {40, 50, 60}, c.BoundsMax = {4, 5, 6}, c.BoundsMin = {-4, -5, -6};
    SolidNumberOf(3) = 17;
  }
};

TEST_F(MapFace, TheChildsKindDecidesTheFace) {
  const struct {
    const char* kind;
    float childCount;
    int16_t type;      // of the node afterwards
    float red;         // its colour
    float boundsMaxX;
    float memberKind;
    float solid;
    const char* message;
  } cases[] = {
      {"PL", 1, TypeMapFace, 40, 4, 0, 0, nullptr},
      {"PB", 1, TypeMapFaceBezier, 1, 4, 5, 17, nullptr},
      {"LN", 1, TypeGroup, 1, 0, 0, 0, "子ノードの種類が不適につき不処理"},
      {"SQ", 1, TypeGroup, 1, 0, 0, 0, "子ノードの種類が不適につき不処理"},
      {"PL", 2, TypeGroup, 1, 0, 0, 0, "子ノード数が不適につき不処理"},
      {"PL", 0, TypeGroup, 1, 0, 0, 0, "子ノード数が不適につき不処理"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.childCount));
    SetUp();
    ElementTable(3).KindCode = c.kind;
    ChildCountOf(2) = c.childCount;
    ClickNode(2);
    CurrentRow = 0;
    for (int press = 0; press < 2; ++press) Click(TreeViewForm.Command40);  // a second press changes nothing
    EXPECT_EQ(CurrentRow, 2);
    const ElementRecord& n = ElementTable(2);
    EXPECT_EQ(n.ElementType, c.type);
    EXPECT_EQ(n.Colour.R, c.red);
    EXPECT_EQ(n.BoundsMax.X, c.boundsMaxX);
    EXPECT_EQ(MemberKindOf(2), c.memberKind);
    EXPECT_EQ(SolidNumberOf(2), c.solid);
    EXPECT_EQ(platform::RTrim(n.Name.str()), "N");
    const std::vector<std::string> shown = c.message ? std::vector<std::string>{c.message, c.message}
                                                     : std::vector<std::string>{};
    EXPECT_EQ(Messages(), shown);
  }
}

TEST_F(MapFace, ACountOfOneOnTheLastRowNamesNoChild) {
  ElementTable(3).ElementType = TypeGroup;
  ChildCountOf(3) = 1;
  ElementTable(4).KindCode = "PL";  // a stale row beyond the model
  ClickNode(3);
  Click(TreeViewForm.Command40);
  EXPECT_EQ(Messages(), std::vector<std::string>{"子ノード数が不適につき不処理"});
  EXPECT_EQ(ElementTable(3).ElementType, TypeGroup);
}

TEST_F(MapFace, MapFlagAndTheWindowsOfTheSelectedNode) {
  ClickNode(2);
  Click(TreeViewForm.Command39);  // UnMap
  EXPECT_EQ(PointTable(2, 2).Y, 1);
  Click(TreeViewForm.Command34);  // ReMap
  EXPECT_EQ(PointTable(2, 2).Y, 0);

  for (platform::Form* f : std::initializer_list<platform::Form*>{&Form7, &Form15, &Form39}) f->Hide();
  Click(TreeViewForm.Command18);
  Click(TreeViewForm.Command20);
  Click(TreeViewForm.Command29);
  EXPECT_TRUE(Form7.Visible());
  EXPECT_TRUE(Form15.Visible());
  EXPECT_TRUE(Form39.Visible());

  // 1行毎 then OK gives the selected node its own method.
  FaceDivisionsU = FaceDivisionsV = 4;
  Click(Form39.Option2);
  ClickNode(3);
  Click(Form39.Command1);
  EXPECT_EQ(ElementTable(3).RenderMethod, 4);
  EXPECT_EQ(ElementTable(2).RenderMethod, 0);
  EXPECT_EQ(FaceDivisionsU, 5);
  EXPECT_FALSE(Form39.Visible());
}

// Rows 2 polygon, 3 group, 4 grid solid with its rings 5 and 6, 7 Bezier
// solid of one patch, 8 open line: rows 2, 4 and 7 are exported.
class Export : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    AddRow("P", 2, TypeElement, 3);
    AddRow("G", 2, TypeGroup);
    const int32_t solid = AddRow("S", 2, TypeSolid);
    ChildCountOf(solid) = 2;
    for (float y : {0.0f, 1.0f}) {
      const int32_t ring = AddRow("*ring", 3, TypeMember, 4);
      const Point3 diamond[] = {{1, y, 0}, {0, y, 1}, {-1, y, 0}, {0, y, -1}};
      for (int k = 1; k <= 4; ++k) PointTable(ring, k) = diamond[k - 1];
    }
    const int32_t bezier = AddRow("B", 2, TypeBezierSolid);
    SolidNumberOf(bezier) = 1;
    SolidTable(1).Columns = SolidTable(1).Rows = 4, SolidTable(1).FirstGridRow = 1, SolidTable(1).LastGridRow = 4;
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= 4; ++b) ControlGrid(a, b) = {float(b), 0, float(a)};
    MemberKindOf(AddRow("L", 2)) = KindOpenLine;
    RebuildNodeTree();
    XFileCounter = 0;  // a new document of an earlier test kept its count
    TreeViewForm.Text7.SetText("D9Xfile");
    std::filesystem::remove_all(platform::MapPath(kFolder));
    platform::EnsureFolder(kFolder);
  }
  static constexpr const char* kFolder = "C:\\Selkirn\\GXDAT\\Xtest";
  static bool Exported(const std::string& name) { return platform::FileExists(std::string(kFolder) + "\\" + name); }
};

TEST_F(Export, XfileMakeExportsTheSelectedRowOrRowTwoForTheRoot) {
  const struct {
    int32_t row;
    float files;
    const char* message;
  } cases[] = {{1, 1, " 2行をDirectX9用へ変換"}, {2, 1, " 2行をDirectX9用へ変換"}, {7, 1, " 7行をDirectX9用へ変換"},
               {3, 0, "閉線・立体でない行につき変換不可（ 3行）"}, {8, 0, "閉線・立体でない行につき変換不可（ 8行）"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    ClickNode(c.row);
    pt::ClearBoxes();
    Click(TreeViewForm.Command31);
    EXPECT_EQ(XFileCounter, c.files);
    const std::vector<std::string> shown = c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(Messages(), shown);
  }
  pt::Type(TreeViewForm.Text7, "abc");
  ClickNode(4);
  Click(TreeViewForm.Command31);
  EXPECT_EQ(TreeViewForm.Text8.Text(), "000001");
  EXPECT_TRUE(Exported("abc000001.x"));
}

// Answering the export's message or the inherit switch's input box leaves
// the keyboard with the tree window: Enter goes on to its buttons, not to
// the main window's Node, which would hide it.
TEST_F(Export, TheTreeWindowKeepsTheKeyboardAfterItsMessageOrInputBox) {
  Click(Form1.Command37);  // Node
  ASSERT_TRUE(TreeViewForm.Visible());
  ClickNode(2);
  for (platform::CommandButton* button : {&TreeViewForm.Command31, &TreeViewForm.Command30}) {
    pt::Type(Form1.Text13, "");  // the user was in the main window before
    ASSERT_EQ(pt::KeyboardWindow(), &Form1);
    pt::ClearBoxes();
    Click(*button);
    ASSERT_EQ(pt::Boxes().size(), 1u);
    EXPECT_EQ(pt::KeyboardWindow(), &TreeViewForm) << pt::Boxes()[0].Prompt;
  }
  EXPECT_EQ(pt::Boxes()[0].kind, pt::ShownBox::Input);
}

// A range within the row table is held to the model's rows; a number that
// names no row of the table is refused and exports nothing.
TEST_F(Export, RangesAreHeldToTheModelAndReportTheRowAfterThem) {
  const std::string outOfRange = "数値が範囲を外れるので中止";
  const struct {
    const char* first;  // Text9 and Text10; nullptr for To All Xfile
    const char* last;
    float files;
    const char* reported;  // nullptr: refused
  } cases[] = {
      {nullptr, nullptr, 3, " 9"}, {"3", "7", 2, " 8"},     {"2", "1", 0, " 2"},     {"0", "24000", 3, " 9"},
      {"7", "7", 1, " 8"},         {"5", "6", 0, " 7"},     {"abc", "", 0, " 2"},    {"1e30", "1", 0, nullptr},
      {"2", "1e30", 0, nullptr},   {"-5", "7", 0, nullptr}, {"2", "24001", 0, nullptr}, {"2", "1e400", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first ? std::string(c.first) + " to " + c.last : "all");
    SetUp();
    if (c.first) {
      pt::Type(TreeViewForm.Text9, c.first);
      pt::Type(TreeViewForm.Text10, c.last);
    }
    pt::ClearBoxes();
    Click(c.first ? TreeViewForm.Command38 : TreeViewForm.Command37);
    EXPECT_EQ(XFileCounter, c.files);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.reported ? std::string(c.reported) + "行をDirectX9用へ変換(全終了)"
                                                              : outOfRange});
    EXPECT_EQ(Exported("D9Xfile000001.x"), c.files > 0);
    EXPECT_FALSE(Exported("D9Xfile00000" + std::to_string(int(c.files) + 1) + ".x"));
  }
}

TEST_F(Export, FrameJoinerTakesTheBaseNameWhenItLoads) {
  Form40.Unload();
  pt::Type(TreeViewForm.Text7, "frames");
  Click(TreeViewForm.Command33);
  EXPECT_TRUE(Form40.Visible());
  EXPECT_EQ(Form40.Text1.Text(), "frames");
}

TEST_F(Export, InheritSwitchFollowsTheAnswer) {
  const struct {
    std::function<void()> answer;
    int16_t on;
    const char* shown;
  } cases[] = {
      {[] { pt::AnswerInputBox("1"); }, 1, "する"},  {[] { pt::AnswerInputBox("2"); }, 0, "しない"},
      {[] { pt::AnswerInputBox(" 1.0"); }, 1, "する"}, {[] { pt::CancelInputBox(); }, 0, "しない"},
  };
  for (const auto& c : cases) {
    InheritOn = 1 - c.on;
    c.answer();
    Click(TreeViewForm.Command30);
    EXPECT_EQ(InheritOn, c.on);
    EXPECT_EQ(TreeViewForm.Text6.Text(), c.shown);
  }
  EXPECT_EQ(Form1.Text13.Text(), "現在情報（色、複写行、クローン）を継承する");
  const pt::ShownBox& box = pt::Boxes().back();
  EXPECT_EQ(box.Title, "InputBox 継承");
  EXPECT_EQ(box.Prompt, "継承の場合は１を入力してください。");
}

}  // namespace
}  // namespace selkirn::testtree
