/*
 * Gives the three views' pivot-edit globals their single storage, base points starting at zero.
 */
#include "interaction/pivot_drag_state.h"

#include "platform/state_reset.h"

namespace selkirn {

PivotDrag ObjectDragTop;
PivotDrag ObjectDragFront;
PivotDrag ObjectDragSide;

float BasePointXTop = 0, BasePointYTop = 0;
float BasePointXFront = 0, BasePointYFront = 0;
float BasePointXSide = 0, BasePointYSide = 0;
// The list names each variable singly, so one added above is not covered until entered here.
SELKIRN_STATE(ObjectDragTop, ObjectDragFront, ObjectDragSide, BasePointXTop, BasePointYTop, BasePointXFront,
              BasePointYFront, BasePointXSide, BasePointYSide);

}  // namespace selkirn
