// The plane a template lies in, per orthographic view: the view's
// rightward axis h and upward axis u on the screen, and the mapping of a
// model point to the view's pixels that the template drawers and picks
// share, so a handle is picked exactly where it is drawn.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "views/view_mapping.h"

namespace selkirn {

struct TemplatePlane {
  OrthoView view;
  int8_t hAxis;  // model axis along h (0 X, 1 Y, 2 Z) and its sign
  float hSign;
  int8_t uAxis;  // model axis along u and its sign
  float uSign;

  const ViewDescriptor& Descriptor() const { return ViewOf(view); }
  platform::PictureBox& Picture() const { return Descriptor().Picture(); }
  // The TemplateActive code of the view (1 top, 2 front, 3 side).
  int16_t Code() const { return static_cast<int16_t>(view); }
  // The offset (fh, fu) times a, in model axes (depth coordinate 0).
  Point3 Offset(double a, double fh, double fu) const;
  // The point of the plane under the cursor: the two shown axes from
  // CursorModelX/Y/Z, the depth coordinate 0.
  Point3 CursorPoint() const;
  // The signed distance from c to the cursor along h, and along u.
  float CursorAlongH(const Point3& c) const;
  float CursorAlongU(const Point3& c) const;
};

const TemplatePlane& PlaneOf(OrthoView view);

// Pixels of an absolute model point in the view: zoom, pans and the
// picture's centre (half its scale size); no row offset.
ScreenPoint TemplateScreen(const ViewDescriptor& v, const Point3& p);
// The handle box about a screen point: ±HandleHalfSize, filled or outlined,
// with the picture's current draw mode.
void DrawHandleBox(platform::PictureBox& picture, ScreenPoint s, bool filled);
// True when (x, y) lies within tolerance of s in both directions, bounds included.
bool NearScreenPoint(ScreenPoint s, float x, float y, float tolerance);

}  // namespace selkirn
