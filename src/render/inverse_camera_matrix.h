// The inverse camera matrix builder of the renderer core.
//
// Fills InverseCameraMatrix (geometry/matrix.h) with Rx(-a)Ry(-b)Rz(-c),
// the transpose of the object rotation for the same angles.
// The render drivers call it with the negated view angles right after
// BuildCameraMatrix with the view angles, which makes it that matrix's
// inverse; the textured fills map pixels back into the world with it.
#pragma once

namespace selkirn {

// Angles in degrees; elements formed in doubles, rounded to floats when stored.
void BuildInverseCameraMatrix(double a, double b, double c);

}  // namespace selkirn
