// The control nets of Bezier solids as the user copies, moves, opens and
// starts models: a pasted copy beside its source is a solid of its own, rows
// taken out and put back keep their solid, and every model opened or begun
// places its nets from the grid's first row.
#include <cmath>
#include <vector>

#include "files/open_save_window.h"
#include "files_fixture.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "editing/node_numeric_dialogs.h"
#include "model/messages.h"
#include "picture_pixels.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

class SolidNets : public FilesTest {
 protected:
  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  static void SaveAs(const std::string& name) { TypeNameAndOk(name), Menu(4); }
  static void Open(const std::string& name) { TypeNameAndOk(name), Menu(2); }
  static void Append(const std::string& name) { TypeNameAndOk(name), Menu(3); }

  // 球体 in the top view: a Bezier sphere about its centre.
  static void MakeSphere() {
    platform::PictureBox& top = Form1.Picture1;
    const float x = top.ScaleWidth() / 2, y = top.ScaleHeight() / 2;
    pt::Click(Form1.Command47);
    pt::Drag(top, platform::LeftButton, 0, x, y, x + 10, y);
    testing_support::Press(top, platform::RightButton, x, y);
  }
  // 円形 in the top view: an element a solid can be pasted after.
  static void MakeCircle() {
    platform::PictureBox& top = Form1.Picture1;
    const float x = top.ScaleWidth() / 2, y = top.ScaleHeight() / 2;
    pt::Click(Form1.Command44);
    pt::Drag(top, platform::LeftButton, 0, x, y, x + 30, y + 10);
    testing_support::Press(top, platform::RightButton, x, y);
  }
  static void ClickNode(int32_t row) { pt::ClickNode(TreeViewForm.TreeView1, int16_t(row)); }

  static const SolidRecord& SolidOf(int32_t node) { return SolidTable(ToIndex(SolidNumberOf(node))); }
  // The control points of the solid of a node, row by row.
  static std::vector<Point3> NetOf(int32_t node) {
    const SolidRecord& s = SolidOf(node);
    std::vector<Point3> net;
    for (int32_t g = ToIndex(s.FirstGridRow); g <= ToIndex(s.LastGridRow); ++g)
      for (int32_t c = 1; c <= ToIndex(s.Columns); ++c) net.push_back(ControlGrid(g, c));
    return net;
  }
  static std::vector<Point3> Moved(std::vector<Point3> net, float dx) {
    for (Point3& p : net) p.X += dx;
    return net;
  }
  // Pixels of the top view unlike the picture `empty`.
  static int DrawnPixels(const std::vector<uint32_t>& empty) {
    return testing_support::CountUnlikePixels(testing_support::PixelsOf(Form1.Picture1), empty);
  }
};

bool SameNet(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].X - b[i].X) > 1e-3f || std::abs(a[i].Y - b[i].Y) > 1e-3f || std::abs(a[i].Z - b[i].Z) > 1e-3f)
      return false;
  return true;
}

TEST_F(SolidNets, ACopyPastedBesideItsSourceMovesAloneAndStaysApartInTheFile) {
  const std::vector<uint32_t> empty = testing_support::PixelsOf(Form1.Picture1);
  MakeSphere();
  constexpr int32_t kSphere = 2, kCircle = 10, kCopy = 11;  // the node and its seven members, ...
  ASSERT_EQ(ElementTable(kSphere).ElementType, TypeBezierSolid);
  ASSERT_EQ(RowCount, 9);
  const int one = DrawnPixels(empty);
  MakeCircle();
  const int withCircle = DrawnPixels(empty);
  const std::vector<Point3> original = NetOf(kSphere);

  ClickNode(kSphere);
  pt::Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(kCircle);
  pt::Click(TreeViewForm.Option2);   // 後に配置
  pt::Click(TreeViewForm.Command5);  // 子含貼付
  ASSERT_EQ(RowCount, 18);
  ASSERT_EQ(ElementTable(kCopy).ElementType, TypeBezierSolid);
  EXPECT_NE(SolidNumberOf(kCopy), SolidNumberOf(kSphere));
  for (int32_t m = kCopy + 1; m <= kCopy + 7; ++m) EXPECT_EQ(SolidNumberOf(m), SolidNumberOf(kCopy)) << m;
  EXPECT_EQ(SolidOf(kCopy).FirstGridRow, SolidOf(kSphere).LastGridRow + 1);
  EXPECT_TRUE(SameNet(NetOf(kCopy), original));

  ClickNode(kCopy);
  pt::Click(Form1.mnuEditItem(8));  // ノード全体数値移動
  pt::Type(Form28.Text1, "100");
  pt::Click(Form28.Command1);
  EXPECT_TRUE(SameNet(NetOf(kSphere), original));
  EXPECT_TRUE(SameNet(NetOf(kCopy), Moved(original, 100)));
  EXPECT_GT(DrawnPixels(empty), withCircle + one / 2);  // two spheres in the view, not one
  EXPECT_TRUE(pt::Messages().empty());

  SaveAs("two.txt");
  Open("two.txt");
  ASSERT_EQ(RowCount, 18);
  EXPECT_NE(SolidNumberOf(kCopy), SolidNumberOf(kSphere));
  EXPECT_TRUE(SameNet(NetOf(kSphere), original));
  EXPECT_TRUE(SameNet(NetOf(kCopy), Moved(original, 100)));
  EXPECT_TRUE(pt::Messages().empty());
}

// Rows taken out with 削除 or 連続移動 and put back are the same solid, on
// the same net; a second paste of the same rows is a solid of its own.
TEST_F(SolidNets, RowsTakenOutAndPastedKeepTheirSolidAndNet) {
  MakeSphere();
  MakeSphere();
  MakeCircle();
  constexpr int32_t kSecond = 10, kCircleAfterCut = 10, kPasted = 11;
  const float number = SolidNumberOf(kSecond);
  const SolidRecord record = SolidOf(kSecond);
  const std::vector<Point3> net = NetOf(kSecond);
  const float gridEnd = LastUsedGridRow;
  auto expectSameSolid = [&](int32_t node) {
    EXPECT_EQ(SolidNumberOf(node), number);
    EXPECT_EQ(SolidOf(node).FirstGridRow, record.FirstGridRow);
    EXPECT_TRUE(SameNet(NetOf(node), net));
    EXPECT_EQ(LastUsedGridRow, gridEnd);  // no net was made
  };

  pt::Click(TreeViewForm.Option2);   // 後に配置
  pt::Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(kSecond);                // cut
  ASSERT_EQ(RowCount, 10);
  ClickNode(kCircleAfterCut);        // pasted after the circle
  ASSERT_EQ(RowCount, 18);
  expectSameSolid(kPasted);
  pt::Click(TreeViewForm.Command3);  // 中止

  ClickNode(kPasted);
  pt::Click(TreeViewForm.Command6);  // 削除
  ASSERT_EQ(RowCount, 10);
  ClickNode(kCircleAfterCut);
  pt::Click(TreeViewForm.Command5);  // 子含貼付
  ASSERT_EQ(RowCount, 18);
  expectSameSolid(kPasted);
  // The deleted rows stand in the model again: another paste is a copy.
  ClickNode(kCircleAfterCut);
  pt::Click(TreeViewForm.Command5);
  ASSERT_EQ(RowCount, 26);
  EXPECT_NE(SolidNumberOf(kPasted), number);
  EXPECT_EQ(SolidNumberOf(kPasted + 8), number);
  EXPECT_EQ(SolidOf(kPasted).FirstGridRow, gridEnd + 1);
  EXPECT_TRUE(SameNet(NetOf(kPasted), net));
  EXPECT_TRUE(pt::Messages().empty());
}

// A paste that would take more control rows than the grid has is refused
// before it changes anything, a pending cut put back where it was.
TEST_F(SolidNets, APasteWithoutRoomForItsNetChangesNothing) {
  MakeSphere();
  MakeCircle();
  ClickNode(2);
  pt::Click(TreeViewForm.Command4);  // 子含複写
  ClickNode(10);
  const float gridEnd = LastUsedGridRow;
  LastUsedGridRow = float(kLastGridRow) - 5;  // the grid almost full
  pt::Click(TreeViewForm.Command5);
  EXPECT_EQ(pt::Messages(), std::vector<std::string>{msg::kGridFull});
  EXPECT_EQ(RowCount, 10);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 10);
  EXPECT_EQ(LastUsedGridRow, float(kLastGridRow) - 5);
  LastUsedGridRow = gridEnd;
}

TEST_F(SolidNets, EveryOpenAndNewModelPlacesNetsFromTheGridsFirstRow) {
  MakeSphere();
  const SolidRecord made = SolidOf(2);
  ASSERT_EQ(made.FirstGridRow, 1);
  const std::vector<Point3> net = NetOf(2);
  SaveAs("ball.txt");
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    Open("ball.txt");
    ASSERT_EQ(RowCount, 9);
    ASSERT_TRUE(pt::Messages().empty()) << pt::Messages().front();
    EXPECT_EQ(SolidOf(2).FirstGridRow, 1);
    EXPECT_EQ(LastUsedGridRow, made.LastGridRow);
  }
  EXPECT_TRUE(SameNet(NetOf(2), net));

  Menu(1);  // 新規作成
  EXPECT_EQ(LastUsedGridRow, 0);
  MakeSphere();
  EXPECT_EQ(SolidOf(2).FirstGridRow, 1);
  // 追加読込 goes on after the model's own nets, and leaves them as they are.
  Append("ball.txt");
  ASSERT_EQ(RowCount, 17);
  EXPECT_EQ(SolidOf(2).FirstGridRow, 1);
  EXPECT_EQ(SolidOf(10).FirstGridRow, made.LastGridRow + 1);
  EXPECT_TRUE(SameNet(NetOf(2), net));
  EXPECT_TRUE(SameNet(NetOf(10), net));
  EXPECT_TRUE(pt::Messages().empty());
  // Every ring names its own sphere's number, the appended one's too.
  EXPECT_NE(SolidNumberOf(2), SolidNumberOf(10));
  for (int32_t node : {2, 10})
    for (int32_t ring = node + 1; ring <= node + 7; ++ring) EXPECT_EQ(SolidNumberOf(ring), SolidNumberOf(node)) << ring;
}

}  // namespace
}  // namespace selkirn::testfiles
