// A cut of 連続移動 that does not land is put back as the model stood before
// it, whatever solid it cut and whichever way it comes back: 中止, a paste
// the target refuses (either placement, by a click or by 子含貼付), arming
// the other mode, a step back. The saved model is the same byte for byte,
// no step is recorded, and the selection is the one the cut found: the
// tree on the row cut, 現在選行 on the line picked before or on the ring
// the cut click picked.
#include <algorithm>
#include <cstring>
#include <ostream>

#include "bezier_primitive_solids.h"
#include "creation/sweeps.h"
#include "editing/undo_history.h"
#include "model/messages.h"
#include "model/solids.h"
#include "model/state.h"
#include "ring_bezier_solid.h"
#include "tree_fixture.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

using testing_support::AppendTestRow;

// Appends a solid of one kind after the model; returns the row to cut.
struct SolidMaker {
  const char* what;
  int32_t (*make)();
};

int32_t BezierSphere() { return testing_support::AppendBezierSphere(); }
int32_t BezierCylinder() { return testing_support::AppendBezierCylinder(); }
int32_t SolidOfRevolution() { return testing_support::AppendRevolvedSolid(); }
int32_t BezierSolidFromNode() { return testing_support::AppendRingBezierSolid(60); }
// A solid keeps at least three rings, so the one cut comes out of four.
int32_t RingOfBezierSolid() { return testing_support::AppendRingBezierSolid(60, 2, 4) + 2; }
int32_t RingOfBezierSphere() { return BezierSphere() + 3; }
int32_t GridSolid() {
  const int32_t node = testing_support::AppendRingNode(8, 10, 5);
  EXPECT_TRUE(MakeSolidFromNode(node));
  return node;
}
int32_t SweepBody() {
  const int32_t group = AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
  ChildCountOf(group) = 1;
  AppendTestRow("sq", 3, TypeElement, KindClosedPolygon, {{-10, 4, -10}, {10, 4, -10}, {10, 4, 10}, {-10, 4, 10}});
  RebuildNodeTree();
  MakeSweepBodyFirstPart(50, 0, 0, group + 1);
  MakeSweepBodySecondPart(50, 0, 0, group + 1);
  RebuildNodeTree();
  EXPECT_EQ(ElementTable(group + 3).ElementType, TypeSolid);
  return group + 3;
}

const SolidMaker kSolids[] = {
    {"a Bezier sphere", BezierSphere},
    {"a Bezier cylinder", BezierCylinder},
    {"a solid of revolution", SolidOfRevolution},
    {"a Bezier solid made from a node", BezierSolidFromNode},
    {"a grid solid", GridSolid},
    {"a sweep body", SweepBody},
    {"a ring of a Bezier solid", RingOfBezierSolid},
    {"a ring of a Bezier sphere", RingOfBezierSphere},
};

// How the waiting cut comes back. The refused clicks land on another
// Bezier solid, standing after the cut rows.
enum class Way { Cancel, RefusedChildClick, RefusedSiblingClick, RefusedPasteButton, OtherModeArmed, StepBack };
struct PutBackWay {
  const char* what;
  Way way;
};
const PutBackWay kWays[] = {
    {"中止", Way::Cancel},
    {"a click 子に配置 on a ring the target refuses", Way::RefusedChildClick},
    {"a click 後に配置 on a solid the target refuses", Way::RefusedSiblingClick},
    {"子含貼付 beside the root", Way::RefusedPasteButton},
    {"複写/貼付 armed", Way::OtherModeArmed},
    {"a step back", Way::StepBack},
};

void PrintTo(const SolidMaker& m, std::ostream* os) { *os << m.what; }
void PrintTo(const PutBackWay& w, std::ostream* os) { *os << w.what; }

class CutPutBack : public TreeWindowTest,
                   public ::testing::WithParamInterface<std::tuple<SolidMaker, PutBackWay>> {};

// The model's rows, solid records and nets as bytes.
std::string ModelInMemory() {
  std::string bytes;
  const auto add = [&](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
  for (int32_t r = 1; r <= ToIndex(RowCount); ++r) {
    add(&ElementTable(r), sizeof(ElementRecord));
    add(PointTable.Row(r), sizeof(Point3) * size_t(PointSlotsOf(r) + 1));
  }
  for (int32_t s = 1; s <= ToIndex(SolidCounterCopy); ++s) {
    const SolidRecord& solid = SolidTable(s);
    add(&solid, sizeof solid);
    for (int32_t g = ToIndex(solid.FirstGridRow); g >= 1 && g <= ToIndex(solid.LastGridRow); ++g)
      add(ControlGrid.Row(g), sizeof(Point3) * size_t(ToIndex(solid.Columns) + 1));
  }
  return bytes;
}

TEST_P(CutPutBack, GivesTheModelBackAsItStoodAndIsNoStep) {
  const auto& [solid, way] = GetParam();
  const bool solidCut = std::strstr(solid.what, "ring") == nullptr;
  // A member row is a plain row in the clipboard: every solid takes it.
  if (!solidCut && (way.way == Way::RefusedChildClick || way.way == Way::RefusedSiblingClick)) GTEST_SKIP();
  const int32_t cut = solid.make();
  const int32_t rowsOfCut = CountSubtreeOfRow(cut);
  SCOPED_TRACE(std::string(solid.what) + ", " + way.what);
  const int32_t target = testing_support::AppendRingBezierSolid(-60);
  const int32_t line = AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {5, 5, 5}});
  RebuildNodeTree();
  ClickNode(line);
  pt::ClearBoxes();
  const std::string saved = testing_support::SavedModelBytes("C:\\before.mdl");
  const std::string rows = ModelInMemory();
  ClearUndoHistory();

  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(cut);
  ASSERT_EQ(ToIndex(RowCount), ToIndex(TreeRowCount));
  ASSERT_EQ(ClipHeldKind, ClipboardKind::PendingCut);
  const int32_t targetNow = target - rowsOfCut;
  switch (way.way) {
    case Way::Cancel: Click(TreeViewForm.Command3); break;
    case Way::RefusedChildClick:
    case Way::RefusedSiblingClick:
      Click(way.way == Way::RefusedChildClick ? TreeViewForm.Option1 : TreeViewForm.Option2);
      // On the target's first ring, or on its node.
      ClickNode(way.way == Way::RefusedChildClick ? targetNow + 1 : targetNow);
      EXPECT_EQ(Messages(), std::vector<std::string>{msg::kNotAsChild});
      break;
    case Way::RefusedPasteButton:
      Click(TreeViewForm.Option2);
      ClickNode(1);
      Click(TreeViewForm.Command5);  // 子含貼付
      EXPECT_EQ(Messages(), (std::vector<std::string>{msg::kBadSelection, msg::kBadSelection}));
      break;
    case Way::OtherModeArmed: Click(TreeViewForm.Command1); break;
    case Way::StepBack: Click(Form1.Command42); break;
  }
  pt::ClearBoxes();
  EXPECT_EQ(CurrentNode, cut);
  EXPECT_EQ(SelectedRow, solidCut ? line : cut);
  EXPECT_EQ(Form1.Text9.Text(), std::to_string(solidCut ? line : cut));
  EXPECT_NE(ClipHeldKind, ClipboardKind::PendingCut);
  ExpectIndexIsRow();
  EXPECT_TRUE(ModelInMemory() == rows) << "the rows, solids and nets in memory";
  EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == saved) << "the saved model";
  EXPECT_EQ(UndoNewest, 0);
}

std::string CaseName(const ::testing::TestParamInfo<CutPutBack::ParamType>& info) {
  const size_t s = size_t(std::find_if(std::begin(kSolids), std::end(kSolids),
                                       [&](const SolidMaker& m) { return m.make == std::get<0>(info.param).make; }) -
                          std::begin(kSolids));
  return "solid" + std::to_string(s) + "_way" + std::to_string(int(std::get<1>(info.param).way));
}

INSTANTIATE_TEST_SUITE_P(EveryKindEveryWay, CutPutBack,
                         ::testing::Combine(::testing::ValuesIn(kSolids), ::testing::ValuesIn(kWays)), CaseName);

}  // namespace
}  // namespace selkirn::testtree
