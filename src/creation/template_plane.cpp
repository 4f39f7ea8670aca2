/*
 * Holds the geometry shared by the templates of the three orthographic views. PlaneOf gives a
 * view's plane, whose members build offsets from a centre and measure the cursor against it.
 * TemplateScreen turns model points into the pixels that DrawHandleBox and NearScreenPoint work
 * with. Cursor, zoom and pans are read from shared state at each call.
 */
#include "creation/template_plane.h"

#include "model/state.h"
#include "platform/controls.h"
#include "views/view_colours.h"

namespace selkirn {

namespace {

const TemplatePlane kPlanes[3] = {
    {OrthoView::Top, 0, 1, 2, -1},    // h = +X, u = -Z
    {OrthoView::Front, 0, 1, 1, 1},   // h = +X, u = +Y
    {OrthoView::Side, 2, -1, 1, 1},   // h = -Z, u = +Y
};

}  // namespace

// The view codes run from 1 to 3, so kPlanes must keep the order top, front, side.
const TemplatePlane& PlaneOf(OrthoView view) { return kPlanes[static_cast<int>(view) - 1]; }

// In the side view, a = 10, fh = 1, fu = 0.5 gives Z = -10, Y = 5 and X = 0.
Point3 TemplatePlane::Offset(double a, double fh, double fu) const {
  Point3 p{};
  AxisOf(p, hAxis) = static_cast<float>(hSign * a * fh);
  AxisOf(p, uAxis) = static_cast<float>(uSign * a * fu);
  return p;
}

Point3 TemplatePlane::CursorPoint() const {
  const Point3 cursor{CursorModelX, CursorModelY, CursorModelZ};
  Point3 p{};
  AxisOf(p, hAxis) = AxisOf(cursor, hAxis);
  AxisOf(p, uAxis) = AxisOf(cursor, uAxis);
  return p;
}

float TemplatePlane::CursorAlongH(const Point3& c) const {
  return hSign * (AxisOf(CursorPoint(), hAxis) - AxisOf(c, hAxis));
}
float TemplatePlane::CursorAlongU(const Point3& c) const {
  return uSign * (AxisOf(CursorPoint(), uAxis) - AxisOf(c, uAxis));
}

ScreenPoint TemplateScreen(const ViewDescriptor& v, const Point3& p) {
  const platform::PictureBox& picture = v.Picture();
  const float cx = picture.ScaleWidth() / 2, cy = picture.ScaleHeight() / 2;
  const float pan[3] = {ViewPanX, ViewPanY, ViewPanZ};
  // The pan is added after zooming, so it counts in pixels: zoom 2, coordinate 30 and pan 5 give
  // 65.
  const float wx = ViewZoom * AxisOf(p, v.axisX) + pan[v.axisX];
  const float wy = ViewZoom * AxisOf(p, v.axisY) + pan[v.axisY];
  return {cx + v.signX * wx, cy + v.signY * wy};
}

void DrawHandleBox(platform::PictureBox& picture, ScreenPoint s, bool filled) {
  const float h = HandleHalfSize;
  picture.Box(s.X - h, s.Y - h, s.X + h, s.Y + h, platform::RGB(0, 255, 255), filled);
}

bool NearScreenPoint(ScreenPoint s, float x, float y, float tolerance) {
  return s.X - tolerance <= x && x <= s.X + tolerance && s.Y - tolerance <= y && y <= s.Y + tolerance;
}

}  // namespace selkirn
