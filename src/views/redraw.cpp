/*
 * Sends each orthographic repaint to the one shared redraw, and orders the wider refreshes: views
 * first, then the row count, the selection and the clicked node.
 */
#include "views/redraw.h"

#include "model/tables.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/ortho_redraw.h"
#include "views/persp.h"

namespace selkirn {

void RedrawTopView() { RedrawOrthoView(TopView()); }
void RedrawFrontView() { RedrawOrthoView(FrontView()); }
void RedrawSideView() { RedrawOrthoView(SideView()); }

void RedrawOrthoViews() { RedrawThreeOrthoViews(); }
void RedrawOrthoViews(void (*beforeView)(int view)) { RedrawThreeOrthoViews(beforeView); }

void RedrawFourViews() {
  RedrawOrthoViews();
  RedrawPerspView();
}

void ShowTreeRowCount() {
  if (TreeViewForm.IsLoaded()) TreeViewForm.Text3.SetText(platform::DoubleToText(RowCountVar));
}

void ShowChangedModel() {
  RedrawFourViews();
  ShowTreeRowCount();
  // The rows named may have moved or gone.
  ShowSelection();
  // Tested again because the check inside ShowTreeRowCount guards only the row count text.
  if (TreeViewForm.IsLoaded()) TreeViewForm.ShowClickedNode();
}

}  // namespace selkirn
