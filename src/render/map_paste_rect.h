// The map commands of the main window and the texture-map paste rectangle
// of a node: where "貼付位置" placed it in the paste view, its stored range
// and the scales the map renderers derive; "貼付図", which opens the map
// window; and the corner picks of the rectangle and of the source box.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// The live rectangle in a view as drawn now, pixels: corner 1 (moves the
// whole) and corner 2 (resizes).
struct PasteRectPixels {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
extern PasteRectPixels PasteRectPixelsTop, PasteRectPixelsFront, PasteRectPixelsSide;
// The committed corners the picks test, pixels, per view.
extern float PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop;
extern float PasteCorner1XFront, PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront;
extern float PasteCorner1XSide, PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide;

// One view's committed corners and its live rectangle.
struct PasteCorners {
  float &x1, &y1, &x2, &y2;
  PasteRectPixels& live;
};
PasteCorners CornersOf(OrthoView view);

// Corners 1 and 2 in model units relative to the node's Position (not ordered).
extern float PasteMinX, PasteMinY, PasteMinZ, PasteMaxX, PasteMaxY, PasteMaxZ;
// Extents along the paste view's axes, map pixels per model unit, centre.
extern float PasteWidth, PasteHeight;
extern float MapScaleH, MapScaleV;
extern float PasteCentreX, PasteCentreY, PasteCentreZ;
// The source rectangle chosen in the map picture, pixels.
extern float MapBoxWidth, MapBoxHeight;

// "貼付位置" (Form1.Command70): the status text; CurrentRow := CurrentNode;
// the three views' centres and XOR pens; RowOffset := ViewZoom times the
// node's Position; ViewPictureLoaded := 1, EditMode := 20; the range from
// the node's stored map range when it was placed in a view and spans
// something across that view, else from its bounds; in the view ActiveView
// names, the corners as that view's committed and live corners, drawn red
// with the XOR pen with a filled square of half size 3.5 at corner 1 and
// 2.4 at corner 2 (pressed twice, it takes the rectangle off again).
void StartMapPastePlacement();
// "貼付図" (Form1.Command71): the status text, and the map window shown.
void ShowMapSourceWindow();

// which := 1 when (x, y) lies within 2 pixels (3 in the side view) of
// corner 1 on both axes (bounds included), else 2 for corner 2, else 0: the
// view's committed corners, or the source box in the map window.
void PickPasteRectCornerTop(float x, float y, int16_t& which);
void PickPasteRectCornerFront(float x, float y, int16_t& which);
void PickPasteRectCornerSide(float x, float y, int16_t& which);
void PickMapBoxCorner(float x, float y, int16_t& which);

}  // namespace selkirn
