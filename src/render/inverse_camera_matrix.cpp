/*
 * Fills InverseCameraMatrix by transposing a rotation matrix, whose transpose is its inverse.
 */
#include "render/inverse_camera_matrix.h"

#include "geometry/matrix.h"

namespace selkirn {

void BuildInverseCameraMatrix(double a, double b, double c) {
  InverseCameraMatrix = Transposed(ObjectRotationFor(a, b, c));
}

}  // namespace selkirn
