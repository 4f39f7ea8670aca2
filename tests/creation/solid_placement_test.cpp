// Bezier spheres and cylinders placed from their template in the top view.
#include "bezier_edit/sphere_cylinder.h"
#include "creation_fixture.h"
#include "model/messages.h"
#include "views/persp_rotation.h"

namespace selkirn::testcreation {
namespace {

class SolidPlacementTest : public CreationTest {};

TEST_F(SolidPlacementTest, SphereTemplateDraggedThenMadeWhereItStands) {
  const int32_t before = Rows();
  driver::Click(Form1.Command47);  // "球体"
  EXPECT_EQ(EditMode, 33);
  PressTop(2, ScreenX(0), ScreenY(0));  // no template yet: nothing
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(EditMode, 33);

  DragTop(ScreenX(0), ScreenY(0), ScreenX(15), ScreenY(5));
  const float r = Form1.Picture1.ScaleHeight() / 4;
  EXPECT_FLOAT_EQ(TemplateRadius, r);
  EXPECT_FLOAT_EQ(PrimitiveTemplate(0, 0).X, 15);
  EXPECT_FLOAT_EQ(PrimitiveTemplate(0, 0).Z, 5);
  // The +X handle: within 1.2 pixels only.
  const float hx = ScreenX(15 + r), hy = ScreenY(5);
  PressTop(1, hx + 2, hy);
  EXPECT_EQ(TemplateHandle, kNoHandle);
  ReleaseTop();
  DragTop(hx + 1.1f, hy, hx - 2 * r - 20, hy);  // past the centre
  EXPECT_EQ(TemplateHandle, 7);
  EXPECT_NEAR(TemplateRadius, -r - 20, 1e-3);

  PressTop(2, 0, 0);
  const int32_t node = before + 1;
  ASSERT_EQ(Rows(), node + 7);
  EXPECT_EQ(NameOf(node), "ベジェ球体       ");
  EXPECT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  EXPECT_EQ(ChildCountOf(node), 7);
  EXPECT_FLOAT_EQ(ElementTable(node).Position.X, 15);
  EXPECT_FLOAT_EQ(ElementTable(node).Position.Z, 5);
  EXPECT_EQ(NameOf(node + 1), "*kyuu       ");
  EXPECT_EQ(ElementTable(node + 7).BezierFlag, kBezierNetMark);
  EXPECT_EQ(TreeList(node).Text, NameOf(node));
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PrimitiveInProgress, 1);
  EXPECT_GT(ElementTable(node).BoundsMax.Y, 0);  // the node's box from its members
}

TEST_F(SolidPlacementTest, CylinderTakesTheFrontViewForItsRadius) {
  driver::Click(Form1.mnuSakuseiIt(6));  // "柱体"
  EXPECT_EQ(EditMode, 37);
  EXPECT_EQ(Form1.Text13.Text(), "円柱を作成する");
  PressTop(1, ScreenX(-10), ScreenY(0));
  ReleaseTop();
  EXPECT_FLOAT_EQ(TemplateRadius, Form1.Picture2.ScaleHeight() / 4);
  // The -Z handle sizes along Z, upwards on the screen.
  const float hx = ScreenX(-10), hy = ScreenY(-TemplateRadius);
  DragTop(hx, hy, hx, hy - 6);
  EXPECT_EQ(TemplateHandle, 4);
  EXPECT_FLOAT_EQ(TemplateRadius, Form1.Picture2.ScaleHeight() / 4 + 6);
  const int32_t node = Rows() + 1;
  PressTop(2, 0, 0);
  EXPECT_EQ(NameOf(node), "ベジェ円柱       ");
  // Seven rings of the template whatever the divisions; the net follows them.
  EXPECT_EQ(ChildCountOf(node), 7);
  EXPECT_FLOAT_EQ(PointTable(node + 7, 1).Y, CylinderHeight);
  EXPECT_FLOAT_EQ(PointTable(node + 4, 7).X, TemplateRadius);
  EXPECT_EQ(SolidTable(ToIndex(SolidNumberOf(node))).Rows, 3 * CylinderHeightDivisions + 1);
  EXPECT_FLOAT_EQ(ElementTable(node).Position.X, -10);
}

// The settings window's divisions shape the net, not the member rings; the
// perspective rotation is not touched by the make.
TEST_F(SolidPlacementTest, TheSphereNetHasTheDivisionsOfTheSettings) {
  PrimitiveDivisions = 8;
  ObjectRotationY = 15;
  driver::Click(Form1.Command47);
  PressTop(1, ScreenX(0), ScreenY(0));
  ReleaseTop();
  const int32_t node = Rows() + 1;
  PressTop(2, 0, 0);
  ASSERT_EQ(ChildCountOf(node), 7);
  for (int32_t k = 1; k <= 7; ++k) EXPECT_EQ(PointCountOf(node + k), 13) << k;
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(node)));
  EXPECT_EQ(solid.Rows, 13);
  EXPECT_EQ(solid.Columns, 25);
  const float r = TemplateRadius;
  EXPECT_NEAR(PointTable(node + 1, 3).Y, r, 1e-3);   // the +Y pole
  EXPECT_NEAR(PointTable(node + 4, 1).X, -r, 1e-3);  // the equator starts on -X
  EXPECT_NEAR(PointTable(node + 4, 7).X, r, 1e-3);   // half way round
  EXPECT_NEAR(PointTable(node + 7, 2).Y, -r, 1e-3);  // the -Y pole
  EXPECT_EQ(ObjectRotationY, 15);
}

TEST_F(SolidPlacementTest, AMakeIntoFullTablesChangesNothingAndKeepsTheTemplate) {
  for (platform::CommandButton* command : {&Form1.Command47, &Form1.Command48}) {  // "球体", "柱体"
    SCOPED_TRACE(command->Caption());
    SetUp();
    driver::Click(*command);
    const int16_t mode = EditMode;
    PressTop(1, ScreenX(0), ScreenY(0));
    ReleaseTop();
    const auto withTemplate = PixelsOf(Form1.Picture1);
    RowCount = RowCountVar = float(kLastRow - 5);  // a sphere needs 8 rows, a cylinder 6
    PressTop(2, 0, 0);
    EXPECT_EQ(driver::Messages().back(), msg::kRowsFull);
    EXPECT_EQ(Rows(), kLastRow - 5);
    EXPECT_EQ(EditMode, mode);
    EXPECT_EQ(PrimitiveInProgress, 1);
    EXPECT_EQ(PixelsOf(Form1.Picture1), withTemplate);
  }
}

}  // namespace
}  // namespace selkirn::testcreation
