// The tree window's map and render buttons: マップ面化 turns a node with a
// single polygon child into a map face, ReMap and UnMap write the node's
// map flag, and MapBMP, 貼付位置 and 個別指定 open the windows that work on
// the selected node themselves.
#include "model/messages.h"
#include "model/tables.h"
#include "render/form15.h"
#include "render/form39.h"
#include "render/map_picture.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_messages.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

inline constexpr const char* kChildCountUnfit = "子ノード数が不適につき不処理";

// The face is drawn through its one child: a "PL" polygon lends its colour,
// a "PB" surface its control net.
void MakeMapFace() {
  const int32_t node = ToIndex(CurrentNode);
  CurrentRow = CurrentNode;
  // The child count of an element row would be one of its points.
  if (!MapSettingsFit(node)) return;
  const int32_t child = node + 1;
  // A count of 1 with no row after the node names a stale row.
  if (ChildCountOf(node) != 1.0f || !IsModelRow(child)) {
    Refuse(kChildCountUnfit);
    return;
  }
  ElementRecord& n = ElementTable(node);
  const ElementRecord& c = ElementTable(child);
  const std::string kind = c.KindCode.str();
  if (kind == kKindBezierPolygon) {
    n.ElementType = TypeMapFaceBezier;
    MemberKindOf(node) = KindBezierOutline;
    SolidNumberOf(node) = SolidNumberOf(child);
  } else if (kind == kKindPolygon) {
    n.ElementType = TypeMapFace;
    n.Colour = c.Colour;
  } else {
    Refuse(msg::kMapFaceChildUnfit);
    return;
  }
  n.BoundsMax = c.BoundsMax;
  n.BoundsMin = c.BoundsMin;
}

void SetMapFlag(float flag) {
  const int32_t node = ToIndex(CurrentNode);
  if (MapSettingsFit(node)) PointTable(node, kMapFlagSlot).Y = flag;
}

}  // namespace

void WireMapButtons(TreeViewFormWindow& form) {
  form.Command40.Click = [] { MakeMapFace(); };
  form.Command34.Click = [] { SetMapFlag(0); };  // ReMap
  form.Command39.Click = [] { SetMapFlag(1); };  // UnMap
  form.Command18.Click = [] { Form7.Show(); };
  form.Command20.Click = [] { Form15.ShowForCurrentNode(); };
  form.Command29.Click = [] { Form39.Show(); };
}

}  // namespace selkirn
