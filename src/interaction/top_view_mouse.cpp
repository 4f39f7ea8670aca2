#include "interaction/top_view_mouse.h"

namespace selkirn {

void WireTopViewMouse() {}

}  // namespace selkirn
