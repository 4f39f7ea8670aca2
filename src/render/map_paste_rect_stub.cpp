// Stand-in until the map commands are built: the paste rectangle's state
// and its corner pick.
#include "render/map_paste_rect.h"

namespace selkirn {

PasteRectPixels PasteRectPixelsTop;
float PasteCorner1XTop = 0, PasteCorner1YTop = 0, PasteCorner2XTop = 0, PasteCorner2YTop = 0;
float PasteMinX = 0, PasteMinY = 0, PasteMinZ = 0, PasteMaxX = 0, PasteMaxY = 0, PasteMaxZ = 0;
float PasteWidth = 0, PasteHeight = 0;
float MapScaleH = 0, MapScaleV = 0;
float PasteCentreX = 0, PasteCentreY = 0, PasteCentreZ = 0;
float MapBoxWidth = 0, MapBoxHeight = 0;

namespace {

bool Near(float x, float y, float cx, float cy) { return cx - 2 <= x && x <= cx + 2 && cy - 2 <= y && y <= cy + 2; }

}  // namespace

void PickPasteRectCornerTop(float x, float y, int16_t& which) {
  which = Near(x, y, PasteCorner1XTop, PasteCorner1YTop)   ? 1
          : Near(x, y, PasteCorner2XTop, PasteCorner2YTop) ? 2
                                                           : 0;
}

}  // namespace selkirn
