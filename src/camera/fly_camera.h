// The camera of a fly-through frame.
#pragma once

namespace selkirn {

// Places the eye at FlyPath entry `frame`, looking at entry frame + 2, and
// sets ViewAngleX/Y/Z and the camera angles from that direction. Frames
// whose look-at entry lies beyond the fly path keep the camera as it is.
void SetCameraFromFlyPath(double frame);

}  // namespace selkirn
