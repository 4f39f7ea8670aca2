#include "views/redraw.h"

#include "views/ortho_redraw.h"

namespace selkirn {

void RedrawTopView() { RedrawOrthoView(TopView()); }
void RedrawFrontView() { RedrawOrthoView(FrontView()); }
void RedrawSideView() { RedrawOrthoView(SideView()); }

void RedrawOrthoViews() {
  RedrawTopView();
  RedrawFrontView();
  RedrawSideView();
}

}  // namespace selkirn
