// The element edits of a ring of a placed grid solid, by clicks in each
// orthographic view and typed: the edit ends with every view, its own
// included, showing the solid as it now stands (the rings and the column
// lines between them where the rows are, no outline of the old place, no
// base-point box or rubber box), as a fresh redraw of the model draws it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

constexpr Point3 kPlaced{60, 10, 40};

// Three square rings (sides 80, 30 apart in Y) made a solid with 立体化
// and standing at kPlaced; its middle ring selected, as 横線調査 leaves it.
class SolidRingEdit : public ::testing::Test {
 public:
  void SetUp() override {
    testing_support::StartProgramForTest("ring-edits");
    const int32_t node = testing_support::AppendRingNode(40, 30);
    ASSERT_TRUE(MakeSolidFromNode(node));
    RebuildNodeTree();
    solid = node;
    ElementTable(solid).Position = kPlaced;
    ring = solid + 2;
    SelectedRow = float(ring);
    RedrawFourViews();
    drv::ClearBoxes();
  }

  // Where the view draws the ring's first point, and a press `across` and
  // `down` pixels from it.
  ScreenPoint Corner(OrthoView v) const { return ViewMapper(ViewOf(v), kPlaced)(PointTable(ring, 1)); }
  void At(OrthoView v, int16_t button, float across, float down) const {
    const ScreenPoint c = Corner(v);
    testing_support::Press(ViewOf(v).Picture(), button, c.X + across, c.Y + down);
  }

  std::vector<Point3> Points(int32_t row) const {
    return {PointTable.Row(row) + 1, PointTable.Row(row) + 1 + PointSlotsOf(row)};
  }

  int32_t solid = 0, ring = 0;
};

struct RingEdit {
  const char* what;
  std::function<void(const SolidRingEdit&, OrthoView)> run;
  bool copy;
};

// The two-click edits: base point, a preview 20 right and 10 down, the
// executing press; the three-click edits: the pivot on the corner, the
// reference 20 to the right, the target 40 to the right (twice as far) or
// 20 right and 20 down (an eighth turn).
const std::vector<RingEdit>& MouseEdits() {
  static const std::vector<RingEdit> edits = {
      {"移動",
       [](const SolidRingEdit& t, OrthoView v) {
         drv::Click(Form1.Command52);
         t.At(v, platform::RightButton, 0, 0);
         t.At(v, platform::LeftButton, 20, 10);
         t.At(v, platform::RightButton, 20, 10);
       },
       false},
      {"拡大",
       [](const SolidRingEdit& t, OrthoView v) {
         drv::Click(Form1.Command53);
         t.At(v, platform::RightButton, 0, 0);
         t.At(v, platform::LeftButton, 20, 0);
         t.At(v, platform::RightButton, 20, 0);
         t.At(v, platform::LeftButton, 40, 0);
         t.At(v, platform::RightButton, 40, 0);
       },
       false},
      {"回転",
       [](const SolidRingEdit& t, OrthoView v) {
         drv::Click(Form1.Command55);
         t.At(v, platform::RightButton, 0, 0);
         t.At(v, platform::LeftButton, 20, 0);
         t.At(v, platform::RightButton, 20, 0);
         t.At(v, platform::LeftButton, 20, 20);
         t.At(v, platform::RightButton, 20, 20);
       },
       false},
      {"複写",
       [](const SolidRingEdit& t, OrthoView v) {
         drv::Click(Form1.Command54);
         t.At(v, platform::RightButton, 0, 0);
         t.At(v, platform::LeftButton, 20, 10);
         t.At(v, platform::RightButton, 20, 10);
       },
       true},
  };
  return edits;
}

TEST_F(SolidRingEdit, AnEditByMouseInAnyViewLeavesEveryViewShowingTheSolidAsItStands) {
  for (OrthoView v : {OrthoView::Top, OrthoView::Front, OrthoView::Side}) {
    for (const RingEdit& edit : MouseEdits()) {
      SCOPED_TRACE(std::string(edit.what) + " in " + ViewOf(v).Picture().Name());
      SetUp();
      const std::vector<Point3> before = Points(ring);
      edit.run(*this, v);
      EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
      // The edit took place: the ring (or its copy, one more member) moved.
      const int32_t changed = edit.copy ? ring + 1 : ring;
      EXPECT_EQ(ToIndex(ChildCountOf(solid)), edit.copy ? 4 : 3);
      EXPECT_EQ(ElementTable(changed).ElementType, TypeMember);
      bool moved = false;
      for (size_t k = 0; k < before.size(); ++k) moved |= !SamePoint(Points(changed)[k], before[k]);
      EXPECT_TRUE(moved);
      EXPECT_EQ(TreeViewForm.Text3.Text(), platform::SingleToText(RowCount));  // "全行数"
      EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
    }
  }
}

TEST_F(SolidRingEdit, ATypedMoveOrCopyLeavesEveryViewShowingTheSolidAsItStands) {
  const struct {
    const char* what;
    platform::CommandButton* command;
    int32_t members;
  } cases[] = {{"数値移動", &Form1.Command63, 3}, {"数値複写", &Form1.Command58, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const Point3 first = PointTable(ring, 1);
    drv::Type(Form1.Text17, "15");
    drv::Type(Form1.Text18, "-5");
    drv::Type(Form1.Text24, "25");
    drv::Click(*c.command);
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
    EXPECT_EQ(ToIndex(ChildCountOf(solid)), c.members);
    const Point3 now = PointTable(c.members == 4 ? ring + 1 : ring, 1);
    EXPECT_FLOAT_EQ(now.X, first.X + 15);
    EXPECT_FLOAT_EQ(now.Z, first.Z + 25);
    EXPECT_EQ(TreeViewForm.Text3.Text(), platform::SingleToText(RowCount));
    EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
  }
}

}  // namespace
}  // namespace selkirn
