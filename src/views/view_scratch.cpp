/*
 * Defines the start values, all zero for the numbers, of the line ends, drag, splitter and control
 * grid state that drawing routines and mouse handlers pass to each other.
 */
#include "views/view_scratch.h"

namespace selkirn {

float LineFromXTop = 0, LineFromYTop = 0, LineToXTop = 0, LineToYTop = 0;
float LineFromXFront = 0, LineFromYFront = 0, LineToXFront = 0, LineToYFront = 0;
float LineFromXSide = 0, LineFromYSide = 0, LineToXSide = 0, LineToYSide = 0;

Point3 CloneSavedPosition;

int16_t DisplayTargetView = 0;
int16_t DragState = 0;

float LineInputState3 = 0, LineInputState4 = 0;
float SplitterDeltaX = 0, SplitterDeltaY = 0;

float CurrentControlColumn = 0;
float CurrentControlRow = 0;

platform::Table2<Point3, 4, 4> DragPoint;

}  // namespace selkirn
