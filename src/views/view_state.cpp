/*
 * Defines the state that the view drawing routines leave behind for the mouse handlers and
 * editors, with its start values, and lists all of it in one SELKIRN_STATE call.
 */
#include "views/view_state.h"

#include "platform/state_reset.h"

namespace selkirn {

// One set serves all three views, so drawing another row replaces it; set it again before mapping
// points of an earlier row.
float RowOffsetX = 0, RowOffsetY = 0, RowOffsetZ = 0;
float RedrawCrossXTop = 0, RedrawCrossYTop = 0;
float RedrawCrossXFront = 0, RedrawCrossYFront = 0;
float RedrawCrossXSide = 0, RedrawCrossYSide = 0;
RubberBox RubberBoxTop, RubberBoxFront, RubberBoxSide;
platform::Table<ScreenPoint, 5> RubberCornersTop, RubberCornersFront, RubberCornersSide;

float LineFromXTop = 0, LineFromYTop = 0, LineToXTop = 0, LineToYTop = 0;
float LineFromXFront = 0, LineFromYFront = 0, LineToXFront = 0, LineToYFront = 0;
float LineFromXSide = 0, LineFromYSide = 0, LineToXSide = 0, LineToYSide = 0;

Point3 CloneSavedPosition;

int16_t DisplayTargetView = 0;
int16_t DragState = 0;

float LineInputState3 = 0, LineInputState4 = 0;
// Sums of the mouse moves: 15 then -5 leaves 10. The release clamps them before moving the
// pictures.
float SplitterDeltaX = 0, SplitterDeltaY = 0;

float CurrentControlColumn = 0;
float CurrentControlRow = 0;

platform::Table2<Point3, 4, 4> DragPoint;
bool PickedLineMarked = false;
// Must match the screen, since with the XOR pen one drawing too many brings the mark back.
bool PickedLinePerspMarked = false;
// Add each new variable of this file here too, or the macro does not cover it.
SELKIRN_STATE(PickedLineMarked, PickedLinePerspMarked, RowOffsetX, RowOffsetY, RowOffsetZ, RedrawCrossXTop, RedrawCrossYTop, RedrawCrossXFront,
              RedrawCrossYFront, RedrawCrossXSide, RedrawCrossYSide, RubberBoxTop, RubberBoxFront,
              RubberBoxSide, RubberCornersTop, RubberCornersFront, RubberCornersSide, LineFromXTop,
              LineFromYTop, LineToXTop, LineToYTop, LineFromXFront, LineFromYFront, LineToXFront,
              LineToYFront, LineFromXSide, LineFromYSide, LineToXSide, LineToYSide, CloneSavedPosition,
              DisplayTargetView, DragState, LineInputState3, LineInputState4, SplitterDeltaX, SplitterDeltaY,
              CurrentControlColumn, CurrentControlRow, DragPoint);

}  // namespace selkirn
