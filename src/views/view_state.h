// Drawing state of the orthographic views that other subsystems read.
//
// A stand-in for the views' own module until it is built in full.
#pragma once

#include "platform/table.h"

namespace selkirn {

// ViewZoom times the Position of the row being drawn; the view mapping adds
// them after the zoom and the pan.
extern float RowOffsetX, RowOffsetY, RowOffsetZ;
// Where the cross of the last redraw of each view stands, pixels.
extern float RedrawCrossXTop, RedrawCrossYTop;
extern float RedrawCrossXFront, RedrawCrossYFront;
extern float RedrawCrossXSide, RedrawCrossYSide;

// A rubber box in a view's pixels.
struct RubberBox {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct ScreenPoint {
  float X = 0, Y = 0;
};
// The box of a two- or three-click edit, and its corners (x1, y1), (x2, y1),
// (x2, y2), (x1, y2) as entries 1..4.
extern RubberBox RubberBoxTop, RubberBoxFront, RubberBoxSide;
extern platform::Table<ScreenPoint, 5> RubberCornersTop, RubberCornersFront, RubberCornersSide;

}  // namespace selkirn
