// Re-placing a clone instance in the X-Z plane (mode 50): left presses show
// the master's extent at the mouse, the right press makes the pressed point
// the clone's Position.
#include "interaction/top_view_blocks.h"
#include "platform/controls.h"
#include "model/tables.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

void DrawCyanBox(ViewEditState& e, const RubberBox& b) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  picture.Box(b.X1, b.Y1, b.X2, b.Y2, platform::RGB(0, 255, 255), false);
}

}  // namespace

void CloneStorePlacement(ViewEditState&) {
  const int32_t row = ToIndex(SelectedRow);
  if (IsTableRow(row)) {
    ElementTable(row).Position.X = CursorModelX;
    ElementTable(row).Position.Z = CursorModelZ;
  }
  RedrawFourViews();
  InputState = 0;
  EditMode = 0;
}

// The box in RubberBox is what the entering command drew, then the marker
// of the previous press: erasing it leaves one marker on the screen.
void CloneMoveMarker(ViewEditState& e, float x, float y) {
  const int32_t row = ToIndex(SelectedRow);
  const int32_t master = IsTableRow(row) ? CloneMasterOf(row, RowOneLink::Refuse) : 0;
  if (master == 0) return;  // no clone: nothing to show
  SetRowOffset(ElementTable(row).Position);
  SetViewCentre(e.view);
  const float s = ViewZoom;
  const Point3& lo = ElementTable(master).BoundsMin;
  const Point3& hi = ElementTable(master).BoundsMax;
  DrawCyanBox(e, e.rubberBox);
  e.rubberBox = {x + s * lo.X, y + s * lo.Z, x + s * hi.X, y + s * hi.Z};
  DrawCyanBox(e, e.rubberBox);
}

}  // namespace selkirn
