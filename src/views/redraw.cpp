#include "views/redraw.h"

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

}  // namespace selkirn
