// The texture-map paste rectangle of a node: where "貼付位置" placed it in
// the paste view, its stored range and the scales the map renderers derive.
//
// A stand-in until the map commands are built (map_paste_rect_stub.cpp):
// the state, the node parameter slots, the command that shows the
// rectangle and the corner pick.
#pragma once
#include <cstdint>

namespace selkirn {

// Node parameter slots of the map range (PointTable slots of the node row).
inline constexpr int kPasteSettingsSlot = 9;  // Y: PastePositionSet (1 placed), Z: MapView
inline constexpr int kMapMinSlot = 12;        // NodeParameters.MapMin, corner 1
inline constexpr int kMapMaxSlot = 13;        // NodeParameters.MapMax, corner 2

// The live rectangle in a view as drawn now, pixels: corner 1 (moves the
// whole) and corner 2 (resizes).
struct PasteRectPixels {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
extern PasteRectPixels PasteRectPixelsTop, PasteRectPixelsFront, PasteRectPixelsSide;
// The committed corners the pick tests, pixels.
extern float PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop;
extern float PasteCorner1XFront, PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront;
extern float PasteCorner1XSide, PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide;

// One view's rectangle: the live corners and the committed ones.
struct PasteRectOfView {
  PasteRectPixels& live;
  float &corner1X, &corner1Y, &corner2X, &corner2Y;
};
// view: 1 top, 2 front, 3 side.
PasteRectOfView PasteRectOf(int16_t view);

// Corners 1 and 2 in model units relative to the node's Position (not ordered).
extern float PasteMinX, PasteMinY, PasteMinZ, PasteMaxX, PasteMaxY, PasteMaxZ;
// Extents along the paste view's axes, map pixels per model unit, centre.
extern float PasteWidth, PasteHeight;
extern float MapScaleH, MapScaleV;
extern float PasteCentreX, PasteCentreY, PasteCentreZ;
// The source rectangle chosen in the map picture, pixels.
extern float MapBoxWidth, MapBoxHeight;

// "貼付位置" (Form1.Command70): the status text; CurrentRow := CurrentNode,
// EditMode := 20; the range from the node's stored map range when it was
// placed in a view, else from its bounds; in the view ActiveView names,
// the corners as the committed corners and the live rectangle (kept for
// the view whose mouse edits it), drawn red with the XOR pen with a
// filled square of half size 3.5 at corner 1 and 2.4 at corner 2.
void StartMapPastePlacement();

// which := 1 when (x, y) lies within 2 pixels of corner 1 on both axes
// (bounds included), else 2 for corner 2, else 0.
void PickPasteRectCornerTop(float x, float y, int16_t& which);
void PickPasteRectCornerFront(float x, float y, int16_t& which);
void PickPasteRectCorner(int16_t view, float x, float y, int16_t& which);

}  // namespace selkirn
