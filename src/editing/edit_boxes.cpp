#include "editing/edit_boxes.h"

#include "platform/controls.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

struct EditBoxView {
  const ViewDescriptor& view;
  RubberBox& box;
  platform::Table<ScreenPoint, 5>& corners;
};

void SetAndDrawEditBox(const EditBoxView& b, const Point3& lo, const Point3& hi) {
  SetViewCentre(b.view);
  platform::PictureBox& picture = b.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  const ViewMapper map(b.view);
  const ScreenPoint p = map(lo), q = map(hi);
  b.box = {p.X, p.Y, q.X, q.Y};
  b.corners(1) = {p.X, p.Y};
  b.corners(2) = {q.X, p.Y};
  b.corners(3) = {q.X, q.Y};
  b.corners(4) = {p.X, q.Y};
  picture.Box(p.X, p.Y, q.X, q.Y, platform::RGB(0, 255, 255), false);
}

}  // namespace

void SetAndDrawEditBoxes(const Point3& lo, const Point3& hi) {
  const EditBoxView views[] = {
      {FrontView(), RubberBoxFront, RubberCornersFront},
      {TopView(), RubberBoxTop, RubberCornersTop},
      {SideView(), RubberBoxSide, RubberCornersSide},
  };
  for (const EditBoxView& v : views) SetAndDrawEditBox(v, lo, hi);
}

}  // namespace selkirn
