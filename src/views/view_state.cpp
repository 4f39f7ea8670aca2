#include "views/view_state.h"

namespace selkirn {

float RowOffsetX = 0, RowOffsetY = 0, RowOffsetZ = 0;
float RedrawCrossXTop = 0, RedrawCrossYTop = 0;
float RedrawCrossXFront = 0, RedrawCrossYFront = 0;
float RedrawCrossXSide = 0, RedrawCrossYSide = 0;
RubberBox RubberBoxTop, RubberBoxFront, RubberBoxSide;
platform::Table<ScreenPoint, 5> RubberCornersTop, RubberCornersFront, RubberCornersSide;

}  // namespace selkirn
