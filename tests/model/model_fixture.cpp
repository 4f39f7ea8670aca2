#include "model_fixture.h"

#include "model/solids.h"

namespace selkirn::testmodel {

int32_t ModelTest::AddBezierSolid(int16_t level) {
  const int32_t node = AddGroup(level, 3);
  AddRing("ring1", int16_t(level + 1), 0);
  AddRing("ring2", int16_t(level + 1), 10);
  AddRing("ring3", int16_t(level + 1), 20);
  RebuildNodeTree();
  EXPECT_TRUE(MakeBezierSolidFromNode(node));
  return node;
}

}  // namespace selkirn::testmodel
