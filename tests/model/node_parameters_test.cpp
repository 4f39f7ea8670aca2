// Which rows keep node values in point slots 1 to 13: the test the map
// commands ask before they store into a row.
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using NodeParameters = ModelTest;

TEST_F(NodeParameters, OnlyNodeRowsOfTheModelHoldThem) {
  const struct {
    int16_t type;
    bool holds;
  } cases[] = {{TypeElement, false}, {TypeMember, false},       {TypeSolid, true}, {TypeBezierSolid, true},
               {TypeMapFace, true},  {TypeMapFaceBezier, true}, {TypeGroup, true}, {28, false}};
  for (const auto& c : cases) {
    const int32_t row = AddRow("r", 2, c.type, 0);
    EXPECT_EQ(RowHoldsNodeParameters(row), c.holds) << "type " << c.type;
  }
  // Rows outside the model hold nothing, whatever a stale record says.
  ElementTable(ToIndex(RowCount) + 1).ElementType = TypeGroup;
  ElementTable(0).ElementType = TypeGroup;
  EXPECT_FALSE(RowHoldsNodeParameters(ToIndex(RowCount) + 1));
  EXPECT_FALSE(RowHoldsNodeParameters(0));
  EXPECT_FALSE(RowHoldsNodeParameters(-1));
}

}  // namespace
}  // namespace selkirn::testmodel
