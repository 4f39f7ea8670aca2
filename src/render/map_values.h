// The map values of the row being rendered, set by the render run for a
// row with a texture map, and what the textured fills share to read it.
#pragma once
#include <cstdint>
#include <vector>

#include "geometry/point3.h"
#include "platform/color.h"

namespace selkirn {

extern float MapKindCur;       // the row's paste method: 1 plane, 2 cylinder, 3 box, 4 sphere, 5 plane 2, 6
extern float MapBoxCentreX, MapBoxCentreY;  // centre of the source box, picture pixels
extern float MapWrapRadius;    // radius of the box wrap; one turn spans the source box
extern int16_t MapBlueKeyOn;   // 1: plane-paste texels of pure blue are transparent
// The scales, picture pixels per model unit across and along the paste
// range, are MapScaleH and MapScaleV (render/map_paste_rect.h).

// floor(v) as a texture position; far-off or undefined positions (a
// grazing ray) become positions beyond every picture.
inline int TexelIndex(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  const int i = int(v);
  return i > v ? i - 1 : i;
}

// The texel a textured fill carries from pixel to pixel: the position and
// the colour start at 0, and a position beyond the right or bottom edge
// keeps the colour the last texel left (black before the first).
struct TexelWalk {
  int tx = 0, ty = 0;
  float r = 0, g = 0, b = 0;
  // Takes the texel at (ty, tx) of the table when the position lies within
  // the picture (0 or less counting as 1); true when one was taken.
  bool Take(const std::vector<platform::Color>& table);
};

// The model point of a camera-space point, undoing what the drivers did:
// the inverse camera matrix (on p / RenderScale when unscale), the eye,
// the inverse object rotation, the row offset (when rowOffset), WorldScale.
Point3 ModelPointOfCameraPoint(double px, double py, double pz, bool unscale, bool rowOffset);

}  // namespace selkirn
