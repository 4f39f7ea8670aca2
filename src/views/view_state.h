// The working state that the drawing routines of the orthographic views
// share with each other and with the editing subsystems.
//
// Every drawing routine of the top, front and side views overwrites the
// part of this state it uses and leaves it as it ends: the mouse handlers
// of the views and the editors read what the last drawing left (the anchor
// of a rubber box in RedrawCross*, the end points of the last segment, the
// zoomed position of the last row drawn). Units are picture pixels unless
// said otherwise.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

// ViewZoom times the Position of the row drawn last; the view mapping adds
// them after the zoom and the pan.
extern float RowOffsetX, RowOffsetY, RowOffsetZ;
// The centre while a routine draws; afterwards where it drew its cross.
extern float RedrawCrossXTop, RedrawCrossYTop;
extern float RedrawCrossXFront, RedrawCrossYFront;
extern float RedrawCrossXSide, RedrawCrossYSide;

// Screen end points of the last point or segment drawn in each view.
extern float LineFromXTop, LineFromYTop, LineToXTop, LineToYTop;
extern float LineFromXFront, LineFromYFront, LineToXFront, LineToYFront;
extern float LineFromXSide, LineFromYSide, LineToXSide, LineToYSide;

// A clone master's own Position while it is drawn at one of its instances.
extern Point3 CloneSavedPosition;

// True while the orthographic views show the red mark of a picked line
// (the line pick's, a tree click's); a redraw of the views takes it away.
extern bool PickedLineMarked;
// The same for the perspective view, whose mark is drawn with the XOR pen
// (a second drawing takes it back); its redraw takes it away.
extern bool PickedLinePerspMarked;

// A rubber box in a view's pixels.
struct RubberBox {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// A point of a view picture, pixels.
struct ScreenPoint {
  float X = 0, Y = 0;
};
// The box of a two- or three-click edit, and its corners (x1, y1), (x2, y1),
// (x2, y2), (x1, y2) as entries 1..4.
extern RubberBox RubberBoxTop, RubberBoxFront, RubberBoxSide;
extern platform::Table<ScreenPoint, 5> RubberCornersTop, RubberCornersFront, RubberCornersSide;

// The orthographic view of the last enlarge button (1..3), or the view whose
// bar button "表示" was pressed last (1..4); 0 until either happens.
extern int16_t DisplayTargetView;

// 4 while a mouse button is held in a view or on the main window's background.
extern int16_t DragState;

// Splitter drag on the main window's background: the current mouse position
// (twips; LineInputState1/2 hold the previous one) and the distance dragged.
extern float LineInputState3, LineInputState4;
extern float SplitterDeltaX, SplitterDeltaY;

// The control column 3k - 2 of the Bezier column last drawn selected.
extern float CurrentControlColumn;
// The control row 3m - 2 of the m-th member of the solid whose column is edited.
extern float CurrentControlRow;

// The point being dragged, relative to its row's Position; only (1, 1) is used.
extern platform::Table2<Point3, 4, 4> DragPoint;

}  // namespace selkirn
