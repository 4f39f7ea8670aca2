// The object rotation of the perspective view: the angles, degrees, by
// which the model is turned before it is projected.
//
// A stand-in until the perspective view is built (persp_rotation_stub.cpp):
// only the angles; the perspective drawers add their offsets to them.
#pragma once

namespace selkirn {

extern float ObjectRotationX, ObjectRotationY, ObjectRotationZ;

}  // namespace selkirn
