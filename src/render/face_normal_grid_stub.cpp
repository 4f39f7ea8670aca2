// Stand-in of the renderer's normal grid until the renderer core is built:
// the table alone, which the patch normals of the mesh export fill.
#include "render/face_normal_grid.h"

namespace selkirn {

platform::Table2<Point3, kLastFaceNormalIndex + 1, kLastFaceNormalIndex + 1> FaceNormalGrid;

}  // namespace selkirn
