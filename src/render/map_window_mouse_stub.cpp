// Stand-in of the map window's mouse on its picture, until the map window
// is built: the source box is picked, dragged and stored.
#include "model/state.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// The box as dragged: corner 1 and the far corner.
float DragX1 = 0, DragY1 = 0, DragX2 = 0, DragY2 = 0;
SELKIRN_STATE(DragX1, DragY1, DragX2, DragY2);

// Draws with the XOR pen, so a second call with unchanged corners takes the box off the picture
// again. The drag corners may change only between the erasing and the drawing call.
void DrawSourceBox(platform::PictureBox& p) {
  const platform::Color red = platform::RGB(255, 0, 0);
  p.DrawMode = platform::DrawXorPen;
  p.Box(DragX1, DragY1, DragX2, DragY2, red, false);
  p.Box(DragX1 - 3.5f, DragY1 - 3.5f, DragX1 + 3.5f, DragY1 + 3.5f, red, true);
  p.Box(DragX2 - 2.5f, DragY2 - 2.5f, DragX2 + 2.5f, DragY2 + 2.5f, red, true);
}

// Stores MapBox*, not the drag copy, so the corners of an unfinished drag are not what reaches the
// node.
void StoreSourceBox(Form7Window& form) {
  CurrentRow = CurrentNode;
  const int32_t node = ToIndex(CurrentNode);
  if (IsTableRow(node)) {
    PointTable(node, 2).Y = 1;   // MapFlag: the plane paste
    PointTable(node, 9).X = 1;   // SourceRangeSet
    PointTable(node, 10).X = MapBoxX1, PointTable(node, 10).Y = MapBoxY1;
    PointTable(node, 11).X = MapBoxX2, PointTable(node, 11).Y = MapBoxY2;
  }
  // Size first, then the centre from it: x from 20 to 80 gives a width of 60 and a centre of 50.
  MapBoxWidth = MapBoxX2 - MapBoxX1;
  MapBoxHeight = MapBoxY2 - MapBoxY1;
  MapBoxCentreX = MapBoxX1 + MapBoxWidth / 2;
  MapBoxCentreY = MapBoxY1 + MapBoxHeight / 2;
  form.Text1.SetText(platform::SingleToText(MapBoxX1));
  form.Text2.SetText(platform::SingleToText(MapBoxY1));
  form.Text3.SetText(platform::SingleToText(MapBoxX2));
  form.Text4.SetText(platform::SingleToText(MapBoxY2));
}

}  // namespace

void WireMapWindowMouse(Form7Window& form) {
  form.Picture1.MouseDown = [&form](int16_t button, int16_t, float x, float y) {
    if (button == 2) return StoreSourceBox(form);
    DragState = 4;
    PickMapBoxCorner(x, y, PickedHandle);
    // The drag starts from the box as set, so a click without movement puts the same corners back
    // on release.
    DragX1 = MapBoxX1, DragY1 = MapBoxY1, DragX2 = MapBoxX2, DragY2 = MapBoxY2;
  };
  form.Picture1.MouseMove = [&form](int16_t, int16_t, float x, float y) {
    if (EditMode != 21 || DragState != 4 || (PickedHandle != 1 && PickedHandle != 2)) return;
    DrawSourceBox(form.Picture1);
    if (PickedHandle == 1) {  // the whole box follows corner 1
      // The far corner moves first, while DragX1 and DragY1 still hold the old place: corner 1
      // going from 20 to 30 takes a far corner at 80 to 90.
      DragX2 += x - DragX1, DragY2 += y - DragY1;
      DragX1 = x, DragY1 = y;
    } else {
      DragX2 = x, DragY2 = y;
    }
    DrawSourceBox(form.Picture1);
  };
  form.Picture1.MouseUp = [](int16_t, int16_t, float, float) {
    // The right button starts no drag; without this test its release would overwrite the box with
    // the corners of the last drag.
    if (DragState != 4) return;
    DragState = 0;
    MapBoxX1 = DragX1, MapBoxY1 = DragY1, MapBoxX2 = DragX2, MapBoxY2 = DragY2;
  };
}

}  // namespace selkirn
