/*
 * Turns two model corners into one screen box per orthographic view, stored for the edit that
 * follows and drawn with the XOR pen.
 */
#include "editing/edit_boxes.h"

#include "platform/controls.h"

namespace selkirn {

std::array<EditBoxView, 3> EditBoxViews() {
  return {{
      {FrontView(), RubberBoxFront, RubberCornersFront},
      {TopView(), RubberBoxTop, RubberCornersTop},
      {SideView(), RubberBoxSide, RubberCornersSide},
  }};
}

void SetAndDrawEditBox(const EditBoxView& b, ScreenPoint p, ScreenPoint q) {
  platform::PictureBox& picture = b.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  b.box = {p.X, p.Y, q.X, q.Y};
  // The corners go round from p in slots 1 to 4: with p (10, 40) and q (30, 20), slot 2 is (30,
  // 40) and slot 4 is (10, 20).
  b.corners(1) = {p.X, p.Y};
  b.corners(2) = {q.X, p.Y};
  b.corners(3) = {q.X, q.Y};
  b.corners(4) = {p.X, q.Y};
  picture.Box(p.X, p.Y, q.X, q.Y, platform::RGB(0, 255, 255), false);
}

void SetAndDrawEditBoxes(const Point3& lo, const Point3& hi) {
  for (const EditBoxView& v : EditBoxViews()) {
    SetViewCentre(v.view);
    const ViewMapper map(v.view);
    SetAndDrawEditBox(v, map(lo), map(hi));
  }
}

}  // namespace selkirn
