// Stand-in until the perspective view is built: the object rotation angles.
#include "views/persp_rotation.h"

namespace selkirn {

float ObjectRotationX = 0, ObjectRotationY = 0, ObjectRotationZ = 0;

}  // namespace selkirn
