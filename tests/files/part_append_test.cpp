// A part file goes back into a model: 追加読込 of what 部品保存 wrote
// appends the node and its subtree after the model's rows as saved, each
// solid a number and a net of its own, the whole append one step back; a
// part that does not fit or is damaged is refused and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/model_reader.h"
#include "files/open_save_window.h"
#include "files/saved_model.h"
#include "files_fixture.h"
#include "model/messages.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn::testfiles {
namespace {

using Messages = std::vector<std::string>;

// Alike to the 7 digits the files keep.
bool SameNet(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](float x, float y) {
           return std::abs(x - y) <= 1e-5f * std::max(1.0f, std::abs(y));
         });
}

class PartAppend : public FilesTest {
 protected:
  // The mixed model: 2 a line, 3 a polygon, 4 a grid solid with rings 5..7,
  // 8 a Bezier solid with rings 9..11. The polygon has a colour and a map.
  void SetUp() override {
    FilesTest::SetUp();
    testing_support::BuildMixedModel();
    ElementTable(3).Colour = {10, 200, 30};
    ElementTable(3).MapFileName = "wood.bmp";
    TreeViewForm.Show();
    ASSERT_EQ(RowCount, 11);
    ASSERT_EQ(ElementTable(8).ElementType, TypeBezierSolid);
  }

  static void Menu(int16_t index) { pt::Click(Form1.mnuFileItem(index)); }
  // The tree takes no click on the root: its part, the whole model, is
  // saved with the root as the node the tree names.
  static void SavePart(int32_t node, const std::string& name) {
    if (node == 1)
      CurrentNode = 1;
    else
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(node));
    TypeNameAndOk(name);
    Menu(6);  // 部品保存
  }
  static void Append(const std::string& name) { TypeNameAndOk(name), Menu(3); }
  static void Back() { pt::Click(Form1.Command42); }
  static void Forward() { pt::Click(Form1.Command41); }
  static std::string Saved() { return testing_support::SavedModelBytes("C:\\model.txt"); }

  static const SolidRecord& SolidOf(int32_t row) { return SolidTable(ToIndex(SolidNumberOf(row))); }
  // A row as drawn and saved, its solid number and level aside.
  static std::string RowText(int32_t r) {
    const ElementRecord& e = ElementTable(r);
    std::ostringstream out;
    out << e.Name.str() << '|' << e.BezierFlag << '|' << e.CurveFlag << '|' << e.ElementType << '|' << e.KindCode.str()
        << '|' << platform::RTrim(e.MapFileName.str()) << '|' << e.Colour.R << ',' << e.Colour.G << ',' << e.Colour.B
        << '|' << e.Position.X << ',' << e.Position.Y << ',' << e.Position.Z << '|' << MemberKindOf(r) << '|'
        << PointCountOf(r) << '|';
    for (int32_t k = 1; k <= PointSlotsOf(r); ++k)
      out << PointTable(r, k).X << ',' << PointTable(r, k).Y << ',' << PointTable(r, k).Z << ';';
    return out.str();
  }
  // The control points of a row's solid.
  static std::vector<float> NetOf(int32_t row) {
    const SolidRecord& s = SolidOf(row);
    std::vector<float> net;
    for (int32_t g = ToIndex(s.FirstGridRow); g <= ToIndex(s.LastGridRow); ++g)
      for (int32_t c = 1; c <= ToIndex(s.Columns); ++c) net.insert(net.end(), {ControlGrid(g, c).X, ControlGrid(g, c).Y, ControlGrid(g, c).Z});
    return net;
  }
  static std::string CameraText() {
    std::ostringstream out;
    out << CameraAngle1 << ',' << CameraAngle2 << ',' << CameraAngle3 << ',' << EyeX << ',' << EyeY << ',' << EyeZ << ','
        << ProjectionDistance << ',' << ConeWidth << ',' << ConeHeight << ',' << LightSettings(1).ToText() << ','
        << DataVersion << ',' << HeaderSpareValue;
    return out.str();
  }
};

// A part's masters take numbers after every number in use, also one the
// model's rows carry above its count (a count that lags, as after opening
// a file whose header under-counts): the model's master 4 keeps its link.
TEST_F(PartAppend, APartsMastersTakeNumbersAfterEveryNumberInUse) {
  ElementTable(2).CloneMark = kCloneMaster;  // the line master 4, the polygon its clone
  ElementTable(2).CloneNumber = 4;
  ElementTable(3).CloneMark = kCloneInstance;
  ElementTable(3).CloneNumber = 4;
  RebuildCloneLinkIndex();
  SavePart(2, "line.txt");
  ASSERT_EQ(pt::Messages(), Messages{});
  CloneCount = 1;
  Append("line.txt");
  EXPECT_EQ(pt::Messages(), Messages{});
  ASSERT_EQ(RowCount, 12);
  EXPECT_EQ(ElementTable(12).CloneNumber, 5);
  EXPECT_EQ(CloneLinkTable(5).ToDouble(), 12);
  EXPECT_EQ(CloneLinkTable(4).ToDouble(), 2);
  EXPECT_EQ(CloneMasterOf(3, RowOneLink::Refuse), 2);
  EXPECT_EQ(CloneCount, 5);
}

// The whole model kept apart (the root's part) appended twice: two copies
// after the model's rows, each row as saved (its level from the node's 2), each solid a
// number and net of its own, each clone master a clone number of its own;
// the model's rows, camera and settings as they were; each append one step
// back.
TEST_F(PartAppend, APartAppendedTwiceGivesTwoIndependentCopiesEachOneStepBack) {
  constexpr int32_t n = 11;
  ElementTable(2).CloneMark = kCloneMaster;  // the line a clone master, the polygon its clone
  ElementTable(2).CloneNumber = 1;
  CloneLinkTable(1) = 2;
  ElementTable(3).CloneMark = kCloneInstance;
  ElementTable(3).CloneNumber = 1;
  CloneCount = 1;
  SavePart(1, "all.txt");
  ASSERT_EQ(pt::Messages(), Messages{});
  CameraAngle1 = 30;  // a camera the part must not touch
  EyeZ = -250;
  std::vector<std::string> rows;
  for (int32_t r = 1; r <= n; ++r) rows.push_back(RowText(r));
  const std::vector<float> net = NetOf(8);
  const std::string camera = CameraText();
  const std::string before = Saved();

  Append("all.txt");
  EXPECT_EQ(pt::Messages(), Messages{});
  const std::string once = Saved();
  Append("all.txt");
  EXPECT_EQ(pt::Messages(), Messages{});
  const std::string twice = Saved();
  ASSERT_EQ(RowCount, 3 * n);

  for (int32_t copy = 0; copy <= 2; ++copy) {
    SCOPED_TRACE(copy);
    const int32_t at = copy * n;
    for (int32_t r = 1; r <= n; ++r) {
      EXPECT_EQ(RowText(at + r), rows[size_t(r - 1)]) << "row " << at + r;
      // Levels as the part saved them: the root's node at 2, each row one
      // deeper than it stood under the root.
      if (copy > 0) {
        EXPECT_EQ(ElementTable(at + r).TreeLevel, r == 1 ? 2 : ElementTable(r).TreeLevel + 1) << "row " << at + r;
      }
    }
    for (const int32_t head : {at + 4, at + 8})
      for (int32_t ring = head + 1; ring <= head + 3; ++ring) EXPECT_EQ(SolidNumberOf(ring), SolidNumberOf(head)) << ring;
    EXPECT_TRUE(SameNet(NetOf(at + 8), net));
  }
  const int32_t heads[] = {4, 8, n + 4, n + 8, 2 * n + 4, 2 * n + 8};
  std::vector<int32_t> gridRows(kLastGridRow + 1, 0);
  for (const int32_t head : heads) {
    EXPECT_EQ(std::count_if(std::begin(heads), std::end(heads),
                            [head](int32_t other) { return SolidNumberOf(other) == SolidNumberOf(head); }),
              1)
        << "the solid of row " << head << " is its own";
    if (ElementTable(head).ElementType != TypeBezierSolid) continue;
    for (int32_t g = ToIndex(SolidOf(head).FirstGridRow); g <= ToIndex(SolidOf(head).LastGridRow); ++g)
      EXPECT_EQ(gridRows[size_t(g)]++, 0) << "grid row " << g << " of row " << head;
  }
  EXPECT_EQ(CameraText(), camera);
  // Each copy's master a clone number of its own, its clone following: the
  // model's clone still shows the model's master.
  for (int32_t copy = 0; copy <= 2; ++copy) {
    EXPECT_EQ(ElementTable(copy * n + 2).CloneNumber, copy + 1) << copy;
    EXPECT_EQ(ElementTable(copy * n + 3).CloneNumber, copy + 1) << copy;
    EXPECT_EQ(CloneLinkTable(copy + 1).ToDouble(), copy * n + 2) << copy;
  }
  EXPECT_EQ(CloneCount, 3);

  Back();
  EXPECT_EQ(Saved(), once);
  Back();
  EXPECT_EQ(Saved(), before);
  Forward();
  Forward();
  EXPECT_EQ(Saved(), twice);
  EXPECT_EQ(pt::Messages(), Messages{});

  // The model with its two copies opens again as saved.
  std::vector<std::string> all;
  for (int32_t r = 1; r <= 3 * n; ++r) all.push_back(RowText(r));
  TypeNameAndOk("model.txt");
  Menu(2);  // 開く
  EXPECT_EQ(pt::Messages(), Messages{});
  ASSERT_EQ(RowCount, 3 * n);
  for (int32_t r = 1; r <= 3 * n; ++r) EXPECT_EQ(RowText(r), all[size_t(r - 1)]) << "row " << r;
  for (int32_t copy = 0; copy <= 2; ++copy) EXPECT_TRUE(SameNet(NetOf(copy * n + 8), net)) << copy;
}

// A part goes into another model: a ring kept apart comes back a plain
// element (the last ring without the mark its solid's net follows, taking no
// control rows), a clone master takes the model's next clone number, and a
// part written at the header-only version reads as any part.
TEST_F(PartAppend, APartGoesIntoAnotherModel) {
  ElementTable(2).CloneMark = kCloneMaster;
  ElementTable(2).CloneNumber = 4;
  DataVersion = kVersionHeaderOnly;  // as a header-only file leaves it: the part writer copies it
  SavePart(2, "line.txt");
  DataVersion = kVersionAfterLoad;
  SavePart(10, "ring.txt");
  SavePart(11, "last.txt");
  ASSERT_EQ(ElementTable(11).BezierFlag, kBezierNetMark);
  if (ModelChangedSinceSaved()) pt::AnswerMsgBox(platform::vbNo);  // 新規作成 without saving
  Menu(1);
  ASSERT_EQ(RowCount, 1);
  ASSERT_EQ(LastUsedGridRow, 0);
  pt::ClearBoxes();
  const float version = DataVersion;
  for (const char* name : {"line.txt", "ring.txt", "last.txt"}) Append(name);
  EXPECT_EQ(pt::Messages(), Messages{});
  ASSERT_EQ(RowCount, 4);
  EXPECT_EQ(ElementTable(2).CloneNumber, 1);  // the first number the new model gives out
  EXPECT_EQ(CloneCount, 1);
  EXPECT_EQ(CloneLinkTable(1).ToDouble(), 2);
  for (const int32_t r : {3, 4}) {
    EXPECT_EQ(ElementTable(r).ElementType, TypeElement) << r;
    EXPECT_EQ(platform::RTrim(ElementTable(r).Name.str()), "m") << r;
    EXPECT_EQ(ElementTable(r).TreeLevel, 2) << r;
    EXPECT_EQ(ElementTable(r).BezierFlag, 0) << r;
    EXPECT_EQ(SolidNumberOf(r), 0) << r;
    EXPECT_EQ(PointCountOf(r), 5) << r;  // the ring's four points and its closing copy
  }
  EXPECT_EQ(LastUsedGridRow, 0);
  EXPECT_EQ(DataVersion, version);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);
}

// A part whose nets find no room in the control grid, and a damaged part,
// are refused with the reason and change nothing; 開く takes no part.
TEST_F(PartAppend, APartThatDoesNotFitOrIsDamagedIsRefused) {
  ElementTable(8).CloneMark = kCloneMaster;
  ElementTable(8).CloneNumber = 1;
  SavePart(8, "ball.txt");
  const std::string ball = ReadBytes(OnC("ball.txt"));
  const size_t position = ball.find("\r\n0,0,0\r\n");  // the node's position
  ASSERT_NE(position, std::string::npos);
  std::string letter = ball;
  letter.replace(position, 9, "\r\n0,x,0\r\n");
  WriteBytes("letter.txt", letter);
  WriteBytes("short.txt", ball.substr(0, ball.size() - 40));
  // The first ring's clone line (its block's eleventh) a master past the
  // link table: read as a model, the part fails before it, for another reason.
  size_t clone = ball.find("\"*m");
  ASSERT_NE(clone, std::string::npos);
  for (int line = 1; line <= 10; ++line) clone = ball.find("\r\n", clone) + 2;
  std::string late = ball;
  late.replace(clone, ball.find("\r\n", clone) - clone, "99,101,0");
  WriteBytes("late.txt", late);
  const struct {
    const char* name;
    const char* file;
    int16_t menu;
    float lastUsedGridRow;  // the grid in use up to this row (0: as it is)
    double cloneCount;      // the clone numbers given out (0: as they are)
    Messages said;
  } cases[] = {
      {"no room", "ball.txt", 3, kLastGridRow - 5, 0, {msg::kGridFull}},
      {"no clone number left", "ball.txt", 3, 0, kLastClone, {msg::ModelNotLoaded(msg::kReasonClone)}},
      {"a letter for a number", "letter.txt", 3, 0, 0, {msg::ModelNotLoaded(msg::kReasonNotNumber)}},
      {"a clone number past 100 in its second row", "late.txt", 3, 0, 0, {msg::ModelNotLoaded(msg::kReasonClone)}},
      {"cut short", "short.txt", 3, 0, 0, {msg::ModelNotLoaded(msg::kReasonEarlyEnd)}},
      {"開く", "ball.txt", 2, 0, 0, {msg::ModelNotLoaded(msg::kReasonPartFile)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float lastUsedBefore = LastUsedGridRow, newLastBefore = NewLastGridRow;
    const double cloneCountBefore = CloneCount;
    if (c.lastUsedGridRow > 0) LastUsedGridRow = NewLastGridRow = c.lastUsedGridRow;
    if (c.cloneCount > 0) CloneCount = c.cloneCount;
    pt::ClearBoxes();
    const std::string before = Saved();
    const float lastUsed = LastUsedGridRow;
    ASSERT_FALSE(ModelChangedSinceSaved());  // 開く asks nothing
    pt::OnModal("frmOpenSave", [&c](platform::Form&) {
      pt::Type(frmOpenSave.txtOpenSave, c.file);
      pt::Click(frmOpenSave.cmdOpenSave(0));
      if (frmOpenSave.Visible()) pt::Click(frmOpenSave.cmdOpenSave(1));
    });
    Menu(c.menu);
    EXPECT_EQ(pt::Messages(), c.said);
    EXPECT_EQ(RowCount, 11);
    EXPECT_EQ(LastUsedGridRow, lastUsed);
    EXPECT_EQ(Saved(), before);
    LastUsedGridRow = lastUsedBefore;
    NewLastGridRow = newLastBefore;
    CloneCount = cloneCountBefore;
  }
}

}  // namespace
}  // namespace selkirn::testfiles
