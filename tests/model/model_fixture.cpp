/*
 * Appends a group and its ring rows, then turns that group into a solid.
 */
#include "model_fixture.h"

#include <string>

#include "model/solids.h"

namespace selkirn::testmodel {

int32_t ModelTest::AddBezierSolid(int16_t level, int rings) {
  const int32_t node = AddGroup(level, float(rings));
  for (int k = 1; k <= rings; ++k) AddRing("ring" + std::to_string(k), int16_t(level + 1), 10.0f * float(k - 1));
  RebuildNodeTree();
  // On failure the test goes on and still gets the row.
  EXPECT_TRUE(MakeBezierSolidFromNode(node));
  return node;
}

}  // namespace selkirn::testmodel
