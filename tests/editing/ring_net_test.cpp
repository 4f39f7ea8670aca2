// A ring of a Bezier solid and the solid's net agree after any command that
// moves the ring: the net is made again through the ring where it now
// stands (its knots on the ring's points, as Be立体化 makes it), and one
// step back gives back the ring and the net together, the saved model
// byte for byte, as one step forward gives both again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/undo_history.h"
#include "interaction/palettes.h"
#include "model/bounds.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/testing.h"
#include "ring_bezier_solid.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

class RingNet : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("ring_net"); }

  // The solid's boxes, and its rings' centres as a node edit measures
  // them: a measure alone is no step and stays when no step is in effect,
  // so the saves compare the rest.
  static void MeasureRingCentres(int32_t node) {
    MeasureRowBoxes(node, node + ToIndex(ChildCountOf(node)));
    for (int32_t r = node + 1; r <= node + ToIndex(ChildCountOf(node)); ++r)
      ElementTable(r).ObjectCentre = RunningBox::MiddleOf(ElementTable(r).BoundsMin, ElementTable(r).BoundsMax);
  }

  // Knot (k, p) of the net lies on point p of ring k: control rows and
  // columns 1, 4, 7, ..
  static void ExpectNetThroughRings(int32_t node) {
    const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
    const int32_t first = ToIndex(solid.FirstGridRow);
    const int32_t rings = ToIndex(ChildCountOf(node)), points = ToIndex(PointCountOf(node + 1));
    ASSERT_EQ(ToIndex(solid.Rows), 3 * rings - 2);
    ASSERT_EQ(ToIndex(solid.Columns), 3 * points - 2);
    for (int32_t k = 1; k <= rings; ++k)
      for (int32_t p = 1; p <= points; ++p) {
        const Point3 knot = ControlGrid(first + 3 * (k - 1), 3 * (p - 1) + 1), ring = PointTable(node + k, p);
        EXPECT_NEAR(knot.X, ring.X, 1e-4) << "ring " << k << " point " << p;
        EXPECT_NEAR(knot.Y, ring.Y, 1e-4) << "ring " << k << " point " << p;
        EXPECT_NEAR(knot.Z, ring.Z, 1e-4) << "ring " << k << " point " << p;
      }
  }
};

TEST_F(RingNet, EveryCommandOnARingMakesTheNetAgainAndOneStepBackTakesBoth) {
  const auto typeAndOk = [](platform::Form& form, std::initializer_list<std::pair<platform::TextBox*, const char*>> typed,
                            platform::CommandButton& ok) {
    for (const auto& [box, text] : typed) drv::Type(*box, text);
    drv::Click(ok);
    if (form.Visible()) form.Hide();
  };
  const auto treeClick = [](int32_t row) {
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(row));
  };
  const auto numericMove = [&] {
    typeAndOk(Form1, {{&Form1.Text17, "20"}, {&Form1.Text18, "0"}, {&Form1.Text24, "0"}}, Form1.Command63);
  };
  const struct {
    const char* what;
    std::function<void(int32_t ring)> command;
    std::vector<int32_t> rings = {1, 3};  // the first ring, and the last (it ends the net)
  } commands[] = {
      {"数値移動 by 20",
       [&](int32_t ring) {
         SelectedRow = ring;
         typeAndOk(Form1, {{&Form1.Text17, "20"}, {&Form1.Text18, "0"}, {&Form1.Text24, "0"}}, Form1.Command63);
       }},
      {"数変 by 2",
       [&](int32_t ring) {
         SelectedRow = ring;
         drv::Click(Form1.Command57);
         typeAndOk(Form12, {{&Form12.Text7, "2"}}, Form12.Command1);
       }},
      {"数値による微調整 of its points",
       [&](int32_t ring) {
         SelectedRow = ring;
         Form37.Show();
         drv::Click(Form37.Command17);
         typeAndOk(Form21, {{&Form21.Text(1), "3"}, {&Form21.Text(2), "4"}, {&Form21.Text(3), "5"}}, Form21.Command(1));
       }},
      {"現在選定中の点修正 of its second point",
       [&](int32_t ring) {
         SelectedRow = ring;
         SelectedPoint = 2;
         Form37.Show();
         drv::Click(Form37.Command19);
         typeAndOk(Form22, {{&Form22.Text(3), "-7"}, {&Form22.Text(4), "8"}, {&Form22.Text(5), "9"}}, Form22.Command(1));
       }},
      // The solid's node in the tree with its first ring picked: a click on
      // the node keeps the ring picked.
      {"tree clicks on the first ring and the solid, then 数値移動 by 20",
       [&](int32_t ring) {
         treeClick(ring);
         treeClick(ring - 1);
         ASSERT_EQ(SelectedRow, ring);
         ASSERT_EQ(CurrentNode, ring - 1);
         numericMove();
       },
       {1}},
  };
  for (const auto& c : commands) {
    for (int32_t which : c.rings) {
      SCOPED_TRACE(std::string(c.what) + ", ring " + std::to_string(which));
      testing_support::StartProgramForTest("ring_net");
      const int32_t node = testing_support::AppendRingBezierSolid(30);
      const int32_t ring = node + which;
      MeasureRingCentres(node);
      const std::string before = testing_support::SavedModelBytes("C:\\before.mdl");
      const Point3 wasPoint = PointTable(ring, 2);
      ClearUndoHistory();
      c.command(ring);
      drv::ClearBoxes();
      EXPECT_FALSE(SamePoint(PointTable(ring, 2), wasPoint)) << "the ring moved";
      ExpectNetThroughRings(node);
      EXPECT_EQ(UndoNewest, 1);
      const Point3 movedPoint = PointTable(ring, 2);
      const std::string moved = testing_support::SavedModelBytes("C:\\moved.mdl");
      drv::Click(Form1.Command42);  // one step back
      drv::ClearBoxes();
      EXPECT_TRUE(SamePoint(PointTable(ring, 2), wasPoint));
      ExpectNetThroughRings(node);
      EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == before) << "the saved model";
      drv::Click(Form1.Command41);  // and forward again
      drv::ClearBoxes();
      EXPECT_TRUE(SamePoint(PointTable(ring, 2), movedPoint));
      ExpectNetThroughRings(node);
      EXPECT_TRUE(testing_support::SavedModelBytes("C:\\again.mdl") == moved) << "the saved model, forward";
    }
  }
}

// The node edits of the edit menu move a node with its subtree; a ring
// clicked on its own is a member of its solid, which they pass over. The
// ring keeps its points and its stored box (the edit measures the ring as
// drawn, not as an empty node), the net stays through it, and nothing is a
// step.
TEST_F(RingNet, ANodeEditOfARingAloneLeavesRingBoxAndNet) {
  const struct {
    int16_t item;
    NodeNumericDialog* dialog;
    const char* typed[3];
  } edits[] = {{8, &Form28, {"5", "-6", "7"}}, {10, &Form30, {"30", "0", "0"}}, {11, &Form31, {"2", "2", "2"}}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.dialog->Name());
    testing_support::StartProgramForTest("ring_net");
    const int32_t node = testing_support::AppendRingBezierSolid(30);
    const int32_t ring = node + 2;
    MeasureRingCentres(node);
    const std::string before = testing_support::SavedModelBytes("C:\\before.mdl");
    ClearUndoHistory();
    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, int16_t(ring));
    drv::Click(Form1.mnuEditItem(e.item));
    drv::Type(e.dialog->Text1, e.typed[0]);
    drv::Type(e.dialog->Text2, e.typed[1]);
    drv::Type(e.dialog->Text3, e.typed[2]);
    drv::Click(e.dialog->Command1);
    drv::ClearBoxes();
    ExpectNetThroughRings(node);
    EXPECT_EQ(UndoNewest, 0);
    EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == before) << "the saved model";
  }
}

// Only a ring of the solid makes its net again: a row of ring type that
// stands under a group below the solid (as a model file may hold it) is
// none of its rings, and moving it leaves the net, handles shaped by hand
// included, as it was.
TEST_F(RingNet, ARowUnderAnotherNodeLeavesTheNetAbove) {
  const int32_t node = testing_support::AppendRingBezierSolid(30);
  const int32_t group = testing_support::AppendTestRow("Node", 2, TypeGroup, 0, kNodeParameterSlots);
  ChildCountOf(group) = 1;
  const int32_t stray = testing_support::AppendTestRow("*r", 3, TypeMember, KindClosedPolygon,
                                                       {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  RebuildNodeTree();
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
  ControlGrid(ToIndex(solid.FirstGridRow) + 1, 2).Y += 5;  // a handle shaped by hand
  const std::vector<Point3> net(&ControlGrid(ToIndex(solid.FirstGridRow), 0),
                                &ControlGrid(ToIndex(solid.LastGridRow), 0) + kLastGridColumn + 1);
  ClearUndoHistory();
  SelectedRow = stray;
  drv::Type(Form1.Text17, "20");
  drv::Type(Form1.Text18, "0");
  drv::Type(Form1.Text24, "0");
  drv::Click(Form1.Command63);  // 数値移動
  drv::ClearBoxes();
  EXPECT_NE(PointTable(stray, 1).X, 0) << "the row moved";
  EXPECT_EQ(std::memcmp(&ControlGrid(ToIndex(solid.FirstGridRow), 0), net.data(), net.size() * sizeof(Point3)), 0)
      << "the solid's net";
}

}  // namespace
}  // namespace selkirn
