// The tree window's 回転体 and ベジェ面化: the primitive makers work on the
// selected row and bring their own refusals, tree refresh and redraws.
#include "bezier_edit/bezier_primitives.h"
#include "model/tables.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_view_form.h"

namespace selkirn {

void WirePrimitiveButtons(TreeViewFormWindow& form) {
  form.Command19.Click = [] { MakeRevolvedSolid(CurrentNode); };
  form.Command28.Click = [] { MakeBezierSurfaceFromPolygon(CurrentNode); };
}

}  // namespace selkirn
