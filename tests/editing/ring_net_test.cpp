// A ring of a Bezier solid and the solid's net agree after any command that
// moves the ring: the net is made again through the ring where it now
// stands (its knots on the ring's points, as Be立体化 makes it), and one
// step back gives back the ring and the net together, the saved model
// byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/numeric_dialogs.h"
#include "editing/undo_history.h"
#include "interaction/palettes.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/testing.h"
#include "ring_bezier_solid.h"
#include "views/form1.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

class RingNet : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("ring_net"); }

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
  const struct {
    const char* what;
    std::function<void(int32_t ring)> command;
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
  };
  for (const auto& c : commands) {
    for (int32_t which : {1, 3}) {  // the first ring, and the last (it ends the net)
      SCOPED_TRACE(std::string(c.what) + ", ring " + std::to_string(which));
      testing_support::StartProgramForTest("ring_net");
      const int32_t node = testing_support::AppendRingBezierSolid(30);
      const int32_t ring = node + which;
      const std::string before = testing_support::SavedModelBytes("C:\\before.mdl");
      const Point3 wasPoint = PointTable(ring, 2);
      ClearUndoHistory();
      c.command(ring);
      drv::ClearBoxes();
      EXPECT_FALSE(SamePoint(PointTable(ring, 2), wasPoint)) << "the ring moved";
      ExpectNetThroughRings(node);
      EXPECT_EQ(UndoNewest, 1);
      drv::Click(Form1.Command42);  // one step back
      drv::ClearBoxes();
      EXPECT_TRUE(SamePoint(PointTable(ring, 2), wasPoint));
      ExpectNetThroughRings(node);
      EXPECT_TRUE(testing_support::SavedModelBytes("C:\\after.mdl") == before) << "the saved model";
    }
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
