// The fixture of the object and node operation tests: a started program
// with an empty document at zoom 1 without pan, the three views centred,
// and small models built row by row.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "interaction/top_view_state.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "ring_bezier_solid.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testediting {

namespace drv = platform::testing;

class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("editing");
    testing_support::CentreViewsAtOrigin();
    EditMode = ModeIdle;
    ObjectCopyMode = 0;
    NodeCentreX = NodeCentreY = NodeCentreZ = 0;
  }

  static int32_t AddRow(int16_t type, float kind, std::initializer_list<Point3> points, Point3 position = {},
                        int16_t level = 2) {
    return testing_support::AppendTestRow("r", level, type, kind, points, position);
  }
  static int32_t AddLine(std::initializer_list<Point3> points, Point3 position = {}, int16_t level = 2) {
    return AddRow(TypeElement, KindOpenLine, points, position, level);
  }
  // A grid solid of `members` two-point rows, (k, 0, 0)-(k, 10, 0) for the
  // k-th, at the given level; the tree rebuilt.
  static int32_t AddGridSolid(int members = 3, int16_t level = 2) {
    const int32_t head = AddRow(TypeSolid, KindSolidNode, {}, {}, level);
    PointCountOf(head) = 13;  // a head's slots are its node parameters
    ChildCountOf(head) = float(members);
    SolidNumberOf(head) = GiveSolidNumber();
    for (int k = 1; k <= members; ++k) {
      const int32_t m = AddRow(TypeMember, KindOpenLine, {{float(k), 0, 0}, {float(k), 10, 0}}, {}, int16_t(level + 1));
      SolidNumberOf(m) = SolidNumberOf(head);
    }
    RebuildNodeTree();
    return head;
  }
  // A Bezier solid made from a node of three square rings (sides of 10
  // from (x0, y, 0), 10 apart in Y): a net of 7 control rows. Returns the node.
  static int32_t AddBezierSolid(float x0 = 0, int16_t level = 2) {
    return testing_support::AppendRingBezierSolid(x0, level);
  }
  static const SolidRecord& SolidOf(int32_t row) { return SolidTable(ToIndex(SolidNumberOf(row))); }
  static void Expect(const Point3& p, float x, float y, float z, float tolerance = 1e-5f) {
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
    EXPECT_NEAR(p.Z, z, tolerance);
  }
  static std::vector<std::string> Messages() { return drv::Messages(); }

 private:
  static float GiveSolidNumber() {
    SolidCounterCopy += 1;
    SolidCounter = SolidCounterCopy;
    return SolidCounterCopy;
  }
};

}  // namespace selkirn::testediting
