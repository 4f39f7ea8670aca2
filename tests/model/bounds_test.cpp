// Bounding boxes of rows and nodes, the model extents, and the node box
// that a node edit starts with.
#include "editing/node_bounds.h"
#include "model/bounds.h"
#include "model_fixture.h"
#include "views/view_state.h"

namespace selkirn::testmodel {
namespace {

using Bounds = ModelTest;

TEST_F(Bounds, ARowsBoxComesFromItsPoints) {
  const int32_t r = AddElement("e", 2, {{1, 5, -2}, {3, -1, 0}, {2, 2, 4}});
  UpdateElementBounds(r);
  EXPECT_EQ(ElementTable(r).BoundsMax.X, 3);
  EXPECT_EQ(ElementTable(r).BoundsMax.Y, 5);
  EXPECT_EQ(ElementTable(r).BoundsMax.Z, 4);
  EXPECT_EQ(ElementTable(r).BoundsMin.X, 1);
  EXPECT_EQ(ElementTable(r).BoundsMin.Y, -1);
  EXPECT_EQ(ElementTable(r).BoundsMin.Z, -2);
  // One point: a box of no size; no points: whatever slot 1 holds.
  PointCountOf(r) = 0;
  UpdateElementBounds(r);
  EXPECT_EQ(ElementTable(r).BoundsMax.Y, 5);
  EXPECT_EQ(ElementTable(r).BoundsMin.Y, 5);
}

TEST_F(Bounds, ANodesBoxIsTheUnionOfItsMembersBoxes) {
  const int32_t node = AddGroup(2, 2);
  const int32_t a = AddElement("a", 3, {{0, 0, 0}, {1, 1, 1}});
  const int32_t b = AddElement("b", 3, {{-4, 2, 0}});
  ElementTable(b).Position = {100, 0, 0};  // positions are not added
  UpdateElementBounds(a);
  UpdateElementBounds(b);
  UpdateNodeBoundsFromChildren(node, 2);
  EXPECT_EQ(ElementTable(node).BoundsMin.X, -4);
  EXPECT_EQ(ElementTable(node).BoundsMax.Y, 2);
  UpdateNodeBoundsFromChildren(node, 0);  // still the row after the node
  EXPECT_EQ(ElementTable(node).BoundsMax.X, 1);
}

TEST_F(Bounds, TheModelExtentsAddPositionsAndSkipMembersOfSolids) {
  const int32_t e = AddElement("e", 2, {{-1, -1, -1}, {1, 1, 1}});
  ElementTable(e).Position = {10, 0, 0};
  UpdateElementBounds(e);
  const int32_t solid = AddGroup(2, 1);
  ElementTable(solid).ElementType = TypeSolid;
  ElementTable(solid).BoundsMax = {2, 2, 2};
  const int32_t member = AddElement("m", 3, {{500, 0, 0}});
  UpdateElementBounds(member);
  double row = 1;
  ComputeModelExtents(row);
  EXPECT_EQ(ExtentMaxX, 11);
  EXPECT_EQ(ExtentMinX, 0);  // the root's own zero box takes part
  EXPECT_GT(row, RowCount);
  // A solid node whose count reaches past the model ends the walk.
  ChildCountOf(solid) = 1e6f;
  row = 2;
  ComputeModelExtents(row);
  EXPECT_GT(row, RowCount);
}

// The node box: its members measured, drawn as a cyan XOR rectangle in the
// three views (twice leaves nothing), the rubber boxes set.
TEST_F(Bounds, MarkingANodeDrawsItsBoxInTheThreeViews) {
  const int32_t node = AddGroup(2, 2);
  AddElement("a", 3, {{0, 0, 0}, {20, 10, 0}});
  const int32_t solid = AddGroup(3, 2);
  ElementTable(solid).ElementType = TypeSolid;
  AddElement("m1", 4, {{-5, 0, -8}});
  AddElement("m2", 4, {{0, 30, 0}});
  RebuildNodeTree();
  const std::vector<uint32_t> clean = Form1.Picture1.Pixels();
  ClickNode(node);
  MarkNodeBounds(CurrentNode);
  const ElementRecord& n = ElementTable(node);
  EXPECT_EQ(n.BoundsMin.X, -5);
  EXPECT_EQ(n.BoundsMax.Y, 30);
  EXPECT_EQ(n.BoundsMin.Z, -8);
  EXPECT_EQ(n.ObjectCentre.X, 7.5f);
  EXPECT_EQ(EditModeStep, 1);
  // Top view: x = cx + X, y = cy + Z with cx = 172, cy = 128.5.
  EXPECT_EQ(RubberBoxTop.X1, 167);
  EXPECT_EQ(RubberBoxTop.Y1, 120.5f);
  EXPECT_EQ(RubberBoxTop.X2, 192);
  EXPECT_EQ(RubberCornersTop(2).X, 192);
  EXPECT_EQ(RubberCornersTop(2).Y, 120.5f);
  EXPECT_EQ(RubberBoxFront.Y2, ViewCentreYFront - 30);
  EXPECT_EQ(Form1.Picture1.Point(167, 125), platform::RGB(255, 0, 0));  // cyan over white
  MarkNodeBounds(CurrentNode);
  EXPECT_EQ(Form1.Picture1.Pixels(), clean);
}

// A solid whose child count is 0 or less moves on; a group with no element
// under it gets a box of zeros.
TEST_F(Bounds, MarkingEndsWhateverTheChildCounts) {
  const int32_t node = AddGroup(2, 1);
  const int32_t solid = AddGroup(3, 0);
  ElementTable(solid).ElementType = TypeBezierSolid;
  ChildCountOf(solid) = -3;
  ElementTable(node).BoundsMax = {9, 9, 9};
  RebuildNodeTree();
  ClickNode(node);
  MarkNodeBounds(CurrentNode);
  EXPECT_EQ(EditModeStep, 1);
  const int32_t empty = AddGroup(2, 0);
  RebuildNodeTree();
  ClickNode(empty);
  MarkNodeBounds(CurrentNode);
  EXPECT_EQ(ElementTable(empty).BoundsMax.X, 0);
  EXPECT_EQ(ElementTable(empty).ObjectCentre.Z, 0);
}

}  // namespace
}  // namespace selkirn::testmodel
