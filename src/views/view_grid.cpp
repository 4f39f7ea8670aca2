/*
 * Draws the grid and the centre lines of the three orthographic views with the XOR pen, so a
 * second drawing at the same centre and picture size takes them away again. Each view's centre is
 * recomputed before its lines are placed.
 */
#include "views/view_grid.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_colours.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

// Offsets come in steps of 2, so a multiple of 10 is every fifth line: 2, 4, 6 and 8 are fine, 10
// is brighter.
platform::Color GridColour(int offset) {
  if (offset == 0) return kGridCentreColour;
  return offset % 10 == 0 ? kGridFifthColour : kGridFineColour;
}

void DrawGridInView(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawXorPen;
  SetViewCentre(v);
  const float w = picture.ScaleWidth(), h = picture.ScaleHeight();
  const float cx = v.centreX, cy = v.centreY;
  const float hw = w / 2, hh = h / 2;
  // The line through the centre is drawn once in each direction.
  for (int i = 0; float(i) <= hh; i += 2) picture.Line(0, cy + float(i), w, cy + float(i), GridColour(i));
  // Starting at 0 here would XOR the centre line a second time and erase it.
  for (int i = 2; float(i) <= hh; i += 2) picture.Line(0, cy - float(i), w, cy - float(i), GridColour(i));
  for (int i = 0; float(i) <= hw; i += 2) picture.Line(cx + float(i), 1, cx + float(i), h, GridColour(i));
  for (int i = 2; float(i) <= hw; i += 2) picture.Line(cx - float(i), 1, cx - float(i), h, GridColour(i));
}

}  // namespace

void DrawViewGrid() {
  for (int i = 0; i < 3; ++i) DrawGridInView(*AllViews()[i]);
}

// Switching on and off is the same drawing; GridOn only records which of the two it was.
void ToggleViewGrid() {
  GridOn = GridOn == 0 ? 1 : 0;
  DrawViewGrid();
}

void DrawViewCentreLines() {
  for (int i = 0; i < 3; ++i) {
    const ViewDescriptor& v = *AllViews()[i];
    platform::PictureBox& picture = v.Picture();
    picture.DrawMode = platform::DrawXorPen;
    SetViewCentre(v);
    const float w = picture.ScaleWidth(), h = picture.ScaleHeight();
    picture.Line(0, v.centreY, w, v.centreY, kCentreLineColour);
    picture.Line(v.centreX, 1, v.centreX, h, kCentreLineColour);
  }
}

}  // namespace selkirn
