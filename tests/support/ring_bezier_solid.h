// A small Bezier solid for the edit tests: made from a node of square rings
// (three unless told) 10 apart in Y.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"

namespace selkirn::testing_support {

// The rings have sides of 10 from (x0, y, 0) and lie one level below the
// node at `level`; three rings make a net of 7 control rows; the tree is
// rebuilt. Returns the node row.
inline int32_t AppendRingBezierSolid(float x0 = 0, int16_t level = 2, int rings = 3) {
  const int32_t head = AppendTestRow("r", level, TypeGroup, KindPointSet, {});
  ChildCountOf(head) = float(rings);
  for (int i = 0; i < rings; ++i) {
    const float y = 10.0f * float(i);
    AppendTestRow("r", int16_t(level + 1), TypeElement, KindClosedPolygon,
                  {{x0, y, 0}, {x0 + 10, y, 0}, {x0 + 10, y, 10}, {x0, y, 10}});
  }
  RebuildNodeTree();
  EXPECT_TRUE(MakeBezierSolidFromNode(head));
  RebuildNodeTree();
  return head;
}

}  // namespace selkirn::testing_support
