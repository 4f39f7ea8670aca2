// Stand-in of the renderer's normal grid until the renderer core is built:
// the table alone, which the patch normals of the mesh export fill.
#include "render/face_normal_grid.h"
#include "platform/state_reset.h"

namespace selkirn {

platform::Table2<Point3, kLastFaceNormalIndex + 1, kLastFaceNormalIndex + 1> FaceNormalGrid;
SELKIRN_STATE(FaceNormalGrid);

}  // namespace selkirn
